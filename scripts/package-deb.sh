#!/usr/bin/env bash
# Makes the Debian package daubwise_<version>_amd64.deb: builds the three
# programs in build-deb/ for an installation to /usr (only them, and from the
# compiler cache when build/ was built before), lets CPack's DEB generator
# make the package with the dependencies dpkg-shlibdeps finds, and checks it
# with lintian when that is installed (scripts/setup.sh ci installs it).
#
#   scripts/package-deb.sh [OUTPUT_FOLDER]     (the repository's top folder when not given)
#
# Installs what the programs need first (scripts/setup.sh run). Set
# DAUBWISE_DEB_BUILD_DIR to build elsewhere.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${DAUBWISE_DEB_BUILD_DIR:-$repo/build-deb}"
output="$(mkdir -p "${1:-$repo}" && cd "${1:-$repo}" && pwd)"

DAUBWISE_SETUP_PACKAGES_ONLY=1 "$repo/scripts/setup.sh" run

launcher=()
if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR="$repo" CCACHE_NOHASHDIR=1
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# The package holds the programs alone: no tests, no benchmarks, and CPack's
# install step does not build the rest of the tree either.
cmake -S "$repo" -B "$build_dir" -G Ninja "${launcher[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_INSTALL_PREFIX=/usr -DDAUBWISE_WITH_TESTS=OFF -DDAUBWISE_WITH_BENCH=OFF \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON -DCMAKE_EXE_LINKER_FLAGS="-Wl,-z,relro,-z,now" >/dev/null
echo "package-deb: building daubwise, daubwise-practice, daubwise-cli" >&2
cmake --build "$build_dir" --parallel "$(nproc)" --target daubwise daubwise-practice daubwise-cli >&2

echo "package-deb: making the package" >&2
rm -rf "$build_dir/package"
cpack --config "$build_dir/CPackConfig.cmake" -B "$build_dir/package" >&2
package="$(ls "$build_dir"/package/daubwise_*_amd64.deb)"
mv -f "$package" "$output/"
package="$output/$(basename "$package")"

if command -v lintian >/dev/null; then
    echo "package-deb: lintian" >&2
    lintian --fail-on error --tag-display-limit 0 "$package" >&2
fi
echo "$package"
