#!/usr/bin/env bash
# Installs what Daubwise needs on Debian 12 and builds it into build/.
#
#   scripts/setup.sh [run|tests|ci]        (ci when not given)
#
# The package sets add up: `run` is what the three programs need to be built
# and run, `tests` adds what the tests use, `ci` adds what only continuous
# integration uses (browsers, Wine, the MinGW cross compilers, OpenCV, the
# benchmark library, the packaging checks). `run` builds only daubwise,
# daubwise-practice and daubwise-cli; the others build every target.
#
# Safe to run again: it installs only what is missing, configures only when
# needed and rebuilds only what changed. Set DAUBWISE_BUILD_DIR to build
# elsewhere, DAUBWISE_CMAKE_ARGS to configure with more arguments, and
# DAUBWISE_SETUP_PACKAGES_ONLY=1 to install without building.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${DAUBWISE_BUILD_DIR:-$repo/build}"
purpose="${1:-ci}"

# What the programs need to be built and run. xdotool and x11-utils place
# Daubwise beside the practice table in scripts/run.sh.
run_packages=(
    build-essential g++ cmake ninja-build pkg-config ccache
    qt6-base-dev qt6-multimedia-dev libgl-dev
    libx11-dev libxext-dev libxtst-dev libxdamage-dev
    libcpp-httplib-dev libssl-dev openssl ca-certificates
    libpng-dev
    xdotool x11-utils
    # The Wayland backend: D-Bus through GIO, the screen cast through PipeWire.
    libglib2.0-dev libpipewire-0.3-dev
)
# What the tests add: GoogleTest, a private X desktop (Xvfb, openbox, the
# trayer system tray), a private headless GNOME session, screenshots and
# their comparison, and the checks of the installed desktop entry and
# AppStream file.
test_packages=(
    libgtest-dev libgmock-dev
    xvfb xauth openbox trayer imagemagick python3
    appstream desktop-file-utils
    # A private headless GNOME session for the Wayland backend: Mutter, its
    # screen cast's PipeWire, the desktop portal, Qt's Wayland platform.
    dbus mutter pipewire wireplumber xdg-desktop-portal xdg-desktop-portal-gnome qt6-wayland
)
# What only continuous integration adds: the browsers, the Windows build and
# Wine and the installer's maker, the benchmarks and their OpenCV reference, the format check and the
# Debian package's checks.
ci_packages=(
    chromium firefox-esr curl
    g++-mingw-w64-x86-64-posix googletest wine wine64 wixl
    libbenchmark-dev
    # The reference of the benchmark figures only, never linked into Daubwise.
    libopencv-dev
    clang-format
    lintian
)

case "$purpose" in
    run) packages=("${run_packages[@]}") ;;
    tests) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
    ci) packages=("${run_packages[@]}" "${test_packages[@]}" "${ci_packages[@]}") ;;
    *)
        echo "usage: $0 [run|tests|ci]" >&2
        exit 2
        ;;
esac

# One dpkg-query for all of them: it names the installed ones.
installed="$(dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' "${packages[@]}" 2>/dev/null |
    awk '$2 == "ii" {print $1}')" || true
missing=()
for package in "${packages[@]}"; do
    grep -qxF "$package" <<<"$installed" || missing+=("$package")
done

if ((${#missing[@]})); then
    # sudo resets the environment, so the variable goes through env.
    as_root=(env DEBIAN_FRONTEND=noninteractive)
    if [[ $(id -u) -ne 0 ]]; then
        if ! command -v sudo >/dev/null; then
            echo "setup: run this as root or install sudo to install the packages" >&2
            exit 1
        fi
        as_root=(sudo "${as_root[@]}")
    fi
    # Another install holding apt's locks (an update in the background) is
    # waited for, not taken as a failure.
    wait_for_lock=(-o DPkg::Lock::Timeout=600)
    echo "setup: reading the package lists" >&2
    "${as_root[@]}" apt-get update -qq "${wait_for_lock[@]}"
    # What apt will bring: the named packages and what they depend on.
    plan="$(apt-get install -s --no-install-recommends "${missing[@]}" 2>/dev/null)" || true
    count="$(grep -c '^Inst ' <<<"$plan" || true)"
    echo "setup: installing ${count:-${#missing[@]}} packages for ${missing[*]}" >&2
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${wait_for_lock[@]}" "${missing[@]}" >&2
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

# A configured build folder reconfigures itself when a CMakeLists.txt
# changes; it is configured here when new, when packages came (the optional
# parts look for them again) or when asked to with DAUBWISE_CMAKE_ARGS.
if [[ ! -f $build_dir/build.ninja || ${#missing[@]} -gt 0 || -n ${DAUBWISE_CMAKE_ARGS:-} ]]; then
    echo "setup: configuring $build_dir" >&2
    cmake -S "$repo" -B "$build_dir" -G Ninja "${launcher[@]}" ${DAUBWISE_CMAKE_ARGS:-} >/dev/null
fi

targets=()
if [[ $purpose == run ]]; then
    # Only the programs this build has (without X11 there is no daubwise).
    known="$(ninja -C "$build_dir" -t targets all 2>/dev/null | sed 's/:.*//')"
    for target in daubwise daubwise-practice daubwise-cli; do
        grep -qxF "$target" <<<"$known" && targets+=("$target")
    done
fi
if ((${#targets[@]})); then
    echo "setup: building ${#targets[@]} targets: ${targets[*]}" >&2
    cmake --build "$build_dir" --parallel "$(nproc)" --target "${targets[@]}" >&2
else
    echo "setup: building every target" >&2
    cmake --build "$build_dir" --parallel "$(nproc)" >&2
fi
