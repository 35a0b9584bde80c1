#!/usr/bin/env bash
# Sets up everything, builds, and runs Daubwise's main job. Until the desktop
# application lands, that is the engine playing the practice table on the
# virtual desktop: it finds the game window, reads every screen, plays every
# move and prints what it won next to what the table showed. Arguments are
# passed on to `daubwise-cli play` (for example --games 10 --cards 6).
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${DAUBWISE_BUILD_DIR:-$repo/build}"

"$repo/scripts/setup.sh"
echo "Daubwise plays the practice table on the virtual desktop:" >&2
exec "$build_dir/tools/daubwise-cli/daubwise-cli" play --desktop virtual --games 3 "$@"
