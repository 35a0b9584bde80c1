#!/usr/bin/env bash
# Sets up everything, builds, and runs every test of the project.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${DAUBWISE_BUILD_DIR:-$repo/build}"

"$repo/scripts/setup.sh"
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" "$@"
