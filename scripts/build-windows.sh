#!/usr/bin/env bash
# Cross-builds the Windows programs with MinGW-w64 into build-windows/:
# daubwise.exe (the Win32 window), daubwise-cli.exe, daubwise-practice.exe,
# the tests of the Win32 backend and window (platform_win32_test.exe,
# ui_win32_test.exe), linked statically so they run on a bare Windows (and
# under Wine). GoogleTest is built once from Debian's source package with the
# same toolchain. With wixl installed, the installer
# build-windows/daubwise-<version>-x64.msi is made too.
#
# Installs what is missing first (scripts/setup.sh's package list). Set
# DAUBWISE_WINDOWS_BUILD_DIR to build elsewhere.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${DAUBWISE_WINDOWS_BUILD_DIR:-$repo/build-windows}"
toolchain="$repo/cmake/toolchains/x86_64-w64-mingw32.cmake"
deps="$build_dir/deps"

if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null || [[ ! -d /usr/src/googletest ]]; then
    DAUBWISE_SETUP_PACKAGES_ONLY=1 "$repo/scripts/setup.sh"
fi

if [[ ! -f "$deps/lib/cmake/GTest/GTestConfig.cmake" ]]; then
    echo "build-windows: building GoogleTest for Windows" >&2
    cmake -S /usr/src/googletest -B "$build_dir/googletest" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$deps" -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON >&2
    cmake --build "$build_dir/googletest" --parallel "$(nproc)" >&2
    cmake --install "$build_dir/googletest" >&2
fi

# Rebuilds of the same sources come from the compiler cache, as in setup.sh.
launcher=()
if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR="$repo" CCACHE_NOHASHDIR=1
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

cmake -S "$repo" -B "$build_dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${launcher[@]}" \
    -DGTest_DIR="$deps/lib/cmake/GTest" -DDAUBWISE_WITH_QT=OFF -DDAUBWISE_WITH_BENCH=OFF \
    ${DAUBWISE_CMAKE_ARGS:-} >&2
cmake --build "$build_dir" --parallel "$(nproc)" \
    --target daubwise daubwise-cli daubwise-practice platform_win32_test ui_win32_test >&2
# The installer, daubwise-<version>-x64.msi, when wixl is there.
if command -v wixl >/dev/null; then
    cmake --build "$build_dir" --target daubwise-msi >&2
fi
