#!/usr/bin/env bash
# Installs everything Daubwise needs on Debian 12 and builds it into build/.
# Safe to run again: it installs only what is missing and rebuilds only what
# changed. Set DAUBWISE_BUILD_DIR to build elsewhere.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${DAUBWISE_BUILD_DIR:-$repo/build}"

packages=(
    build-essential cmake ninja-build g++ pkg-config ccache
    libgtest-dev libgmock-dev libbenchmark-dev clang-format
    libx11-dev libxext-dev libxtst-dev libxdamage-dev xvfb xauth openbox x11-utils
    qt6-base-dev libgl-dev libcpp-httplib-dev
    libpng-dev
    imagemagick xdotool python3
    g++-mingw-w64-x86-64-posix googletest wine wine64 wixl
    chromium firefox-esr curl
    # The reference of the benchmark figures only, never linked into Daubwise.
    libopencv-dev
    qt6-multimedia-dev libssl-dev openssl ca-certificates trayer
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    echo "setup: installing ${missing[*]}" >&2
    # sudo resets the environment, so the variable goes through env.
    as_root=(env DEBIAN_FRONTEND=noninteractive)
    if [[ $(id -u) -ne 0 ]]; then
        if ! command -v sudo >/dev/null; then
            echo "setup: run this as root or install sudo to install the packages" >&2
            exit 1
        fi
        as_root=(sudo "${as_root[@]}")
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

# scripts/build-windows.sh only wants the packages.
if [[ ${DAUBWISE_SETUP_PACKAGES_ONLY:-} == 1 ]]; then exit 0; fi

# Rebuilds of the same sources (another build folder, a fresh clone) come from
# the compiler cache; paths are taken relative to the clone so clones share it.
launcher=()
if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR="$repo" CCACHE_NOHASHDIR=1
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

cmake -S "$repo" -B "$build_dir" -G Ninja "${launcher[@]}" ${DAUBWISE_CMAKE_ARGS:-} >&2
cmake --build "$build_dir" --parallel "$(nproc)" >&2
