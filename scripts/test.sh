#!/usr/bin/env bash
# Installs what the programs and their tests need, builds everything, and
# runs every test of the project. Arguments go to ctest (for example
# -R engine or -L core).
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${DAUBWISE_BUILD_DIR:-$repo/build}"

"$repo/scripts/setup.sh" tests
# A build without the tests (GoogleTest missing) fails here instead of
# passing with nothing run.
ctest --test-dir "$build_dir" --output-on-failure --no-tests=error --parallel "$(nproc)" "$@"
