#!/usr/bin/env bash
# Installs what the programs need, builds daubwise, daubwise-practice and
# daubwise-cli (nothing else), and runs Daubwise: on a display, the daubwise
# window beside the practice table (a simulated Fortune Bingo), so that you
# see it find the game, show hints, and play after you press Autoplay.
# Without a display it runs the headless demonstration instead: the engine
# playing the practice table on the virtual desktop, with a summary of what
# it won next to what the table showed; arguments then go to
# `daubwise-cli play` (for example --games 10 --cards 6).
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${DAUBWISE_BUILD_DIR:-$repo/build}"

"$repo/scripts/setup.sh" run
if [[ -z ${DISPLAY:-} || ! -x $build_dir/ui/program/daubwise ]]; then
    echo "No X display: Daubwise plays the practice table on the virtual desktop instead." >&2
    exec "$build_dir/tools/daubwise-cli/daubwise-cli" play --desktop virtual --games 3 "$@"
fi

echo "Daubwise beside the practice table; close Daubwise to end both." >&2
"$build_dir/tools/daubwise-practice/daubwise-practice" &
practice=$!
trap 'kill "$practice" 2>/dev/null || true; wait "$practice" 2>/dev/null || true' EXIT
# Daubwise opens where it was last closed, never over the game it finds:
# the table is left a moment to show first.
for ((t = 0; t < 100; t++)); do
    xdotool search --onlyvisible --name '^Fortune Bingo - Practice Table' >/dev/null 2>&1 && break
    sleep 0.1
done
"$build_dir/ui/program/daubwise"
