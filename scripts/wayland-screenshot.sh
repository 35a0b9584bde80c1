#!/usr/bin/env bash
# The picture of Daubwise on a GNOME Wayland session for the docs: a private
# headless GNOME session (as scripts/wayland-e2e.sh starts it), the practice
# table served to Firefox ESR running as a native Wayland client, and the
# daubwise program as a native Wayland Qt window beside it, monitoring the
# game with its hints. The picture is taken from Mutter's screen cast with
# `daubwise-cli screenshot` once a round is well under way, and cut to the
# two windows.
#
#   scripts/wayland-screenshot.sh [FILE]      (docs/wayland-gnome.png if not given)
#
# Uses the build in DAUBWISE_BUILD_DIR (default build/); exits 77 when the
# session's programs or Firefox ESR are missing.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${DAUBWISE_BUILD_DIR:-$repo/build}"
practice="$build_dir/tools/daubwise-practice/daubwise-practice"
cli="$build_dir/tools/daubwise-cli/daubwise-cli"
daubwise="$build_dir/ui/program/daubwise"
output="$(realpath -m "${1:-$repo/docs/wayland-gnome.png}")"

# shellcheck source=scripts/e2e-common.sh
source "$repo/scripts/e2e-common.sh"
e2e_begin wayland-screenshot
# shellcheck source=scripts/x11-desktop.sh
source "$repo/scripts/x11-desktop.sh"
# shellcheck source=scripts/wayland-desktop.sh
source "$repo/scripts/wayland-desktop.sh"
# shellcheck source=scripts/browser/wayland-firefox.sh
source "$repo/scripts/browser/wayland-firefox.sh"
require_programs "${wayland_desktop_programs[@]}" firefox-esr convert compare
require_built "$practice" "$cli" "$daubwise"

start_wayland_desktop

# Daubwise runs from a folder of its own, so that its settings file there
# shows the hints.
mkdir -p "$work/bin"
cp "$daubwise" "$work/bin/daubwise"
printf '[OPTIONS]\nAlwaysHint=1\n' >"$work/bin/RazurerIdoru.ini"
start_daubwise() {
    QT_QPA_PLATFORM=wayland "$work/bin/daubwise" --desktop wayland --wayland-session mutter \
        >"$work/daubwise.log" 2>&1 &
    daubwise_pid=$!
    pids+=("$daubwise_pid")
}
shoot() { "$cli" screenshot --desktop wayland --wayland-session mutter \
    --settings-folder "$work/settings" "$1" 2>"$work/cli.err"; }
# Whether the part GEOMETRY of the screen now differs from the empty desktop.
drawn_at() {
    shoot "$work/screen.png" || return 1
    local differing
    differing="$(compare -metric AE "$work/empty.png[$1]" "$work/screen.png[$1]" null: 2>&1 ||
        true)"
    ((${differing%%[!0-9]*} > 2000))
}
# The left edge of the game area Daubwise finds; nothing when it finds none.
game_left() { { "$cli" read --desktop wayland --wayland-session mutter \
    --settings-folder "$work/settings" || true; } | sed -n 's/^game area: \([0-9]*\),.*/\1/p'; }

serve_practice_table "$practice" --pace quick --referee "$work/referee.txt" --seed 7
# Mutter centres the first window on the monitor and puts the next one where
# it fits beside the others, at the top-left corner when none is free. So
# Daubwise's window opens first, Firefox's then goes to the corner, and
# Daubwise opened again finds the room on Firefox's right. Each step waits
# until the screen shows it.
shoot "$work/empty.png" || fail "no screenshot: $(cat "$work/cli.err")"
start_daubwise
wait_for 100 drawn_at 1280x1024+0+0 || fail "Daubwise's window did not show"
start_wayland_firefox "$url" 1000 820
game_shown() { [[ -n $(game_left) ]]; }
wait_for 100 game_shown || fail "Firefox did not show the game"
kill "$daubwise_pid"
wait "$daubwise_pid" 2>/dev/null || true
start_daubwise
# The part on Firefox's right is Daubwise's window once it is drawn.
wait_for 100 drawn_at 240x390+1000+0 || fail "Daubwise's window did not show beside Firefox"
# Firefox at the corner: the game area lies where the page puts it then.
left="$(game_left)"
[[ -n $left ]] && ((left < 400)) || fail "Firefox was not placed at the corner (the game at x $left)"
# Well into a round: the called numbers and the hints on the board, taken
# right after Daubwise has read the board there.
sleep 10
board_shot() {
    "$cli" read --desktop wayland --wayland-session mutter --settings-folder "$work/settings" \
        2>/dev/null | grep -qx "screen: board" && shoot "$work/screen.png"
}
wait_for 100 board_shot || fail "no screenshot of the board: $(cat "$work/cli.err")"
# The two windows: Firefox's 1000 x 820 at the corner and Daubwise's on its right.
convert "$work/screen.png" -crop 1240x828+0+0 +repage "$output"
say "saved $output (the game at x $left)"
