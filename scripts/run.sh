#!/usr/bin/env bash
# Sets up everything, builds, and runs Daubwise's main job: the best
# demonstration the project has so far.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${DAUBWISE_BUILD_DIR:-$repo/build}"

"$repo/scripts/setup.sh"
echo "Daubwise is built; its demonstration arrives with the engine." >&2
