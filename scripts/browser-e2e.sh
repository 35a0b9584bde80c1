#!/usr/bin/env bash
# Daubwise plays the practice table in a real web browser, end to end: a
# private Xvfb display with openbox, the table served by
# `daubwise-practice --serve` on the loopback address, Debian's Chromium or
# Firefox showing the page in a normal window with a fresh profile, the page
# zoomed in twice with Ctrl+plus, and daubwise-cli playing it through X11
# until two games are counted (its zoom reset must bring the page back to
# 100 % first). Passes when the games and tokens Daubwise counted equal the
# practice referee's and no click was wrong.
#
#   scripts/browser-e2e.sh [chromium|firefox] [--seed N] [--ball-ms MS]
#                          [--screenshot FILE]
#   scripts/browser-e2e.sh chromium --scale 1.25
#       the browser draws at that device scale factor instead: passes when
#       Daubwise's status says why it cannot play
#
# Uses the build in DAUBWISE_BUILD_DIR (default build/); exits 77 when Xvfb,
# openbox or the browser is missing, so a caller can tell "skipped" from
# "failed".
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${DAUBWISE_BUILD_DIR:-$repo/build}"
practice="$build_dir/tools/daubwise-practice/daubwise-practice"
cli="$build_dir/tools/daubwise-cli/daubwise-cli"
browser=chromium
seed=7
ball_ms=900
scale=""
screenshot=""
games=2
usage() {
    echo "usage: $0 [chromium|firefox] [--seed N] [--ball-ms MS] [--screenshot FILE]" >&2
    echo "       $0 chromium --scale FACTOR" >&2
    exit 2
}
while (($#)); do
    case "$1" in
        chromium | firefox) browser="$1"; shift ;;
        --seed) seed="$2"; shift 2 ;;
        --ball-ms) ball_ms="$2"; shift 2 ;;
        --scale) scale="$2"; shift 2 ;;
        --screenshot) screenshot="$2"; shift 2 ;;
        *) usage ;;
    esac
done
[[ -n $scale && $browser != chromium ]] && usage
name="browser-e2e $browser"
say() { echo "$name: $*" >&2; }

browser_program=chromium
[[ $browser == firefox ]] && browser_program=firefox-esr
for program in Xvfb openbox xwininfo xev xdotool curl import convert compare "$browser_program"; do
    if ! command -v "$program" >/dev/null; then
        say "$program is not installed; skipped"
        exit 77
    fi
done
for program in "$practice" "$cli"; do
    if [[ ! -x $program ]]; then
        say "$program is not built"
        exit 1
    fi
done

work="$(mktemp -d)"
pids=()
cleanup() {
    # Newest first: the browser, the table, the window manager, the server.
    # Only the processes started here are ended.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    say "$*"
    exit 1
}
# shellcheck source=scripts/x11-desktop.sh
source "$repo/scripts/x11-desktop.sh"
start_x11_desktop
say "display $DISPLAY"

referee="$work/referee.txt"
"$practice" --serve --wait-for-player --referee "$referee" --seed "$seed" --ball-ms "$ball_ms" \
    >"$work/practice.out" 2>"$work/practice.err" &
practice_pid=$!
pids+=("$practice_pid")
wait_for 100 grep -q "http://" "$work/practice.out" || { say "the table is not served"; exit 1; }
url="$(grep -o 'http://[^ ]*' "$work/practice.out" | head -n1)"
say "the table is at $url"

# A fresh profile, no first-run dialogs, nothing fetched from the network
# (there is none), and the sandbox only where it can work.
mkdir -p "$work/profile"
case "$browser" in
    chromium)
        flags=(--user-data-dir="$work/profile" --no-first-run --no-default-browser-check
            --disable-background-networking --disable-component-update --disable-sync
            --disable-quic --disable-features=Translate,MediaRouter --password-store=basic
            --window-position=0,0 --window-size=1100,820)
        [[ $(id -u) -eq 0 ]] && flags+=(--no-sandbox)
        [[ -n $scale ]] && flags+=(--force-device-scale-factor="$scale")
        chromium "${flags[@]}" "$url" >"$work/browser.log" 2>&1 &
        ;;
    firefox)
        cp "$repo/scripts/browser/firefox-user.js" "$work/profile/user.js"
        firefox-esr --no-remote --profile "$work/profile" --width 1100 --height 820 "$url" \
            >"$work/browser.log" 2>&1 &
        ;;
esac
pids+=($!)

# The page's title is in the window's once the page has loaded.
find_page_window() { xdotool search --onlyvisible --name "Fortune Bingo" | head -n1; }
page_shown() { [[ -n $(find_page_window) ]]; }
wait_for 600 page_shown || {
    say "the browser did not show the page"
    tail -n 20 "$work/browser.log" >&2
    exit 1
}
page_window="$(find_page_window)"
say "window $page_window: $(xprop -id "$page_window" WM_CLASS 2>/dev/null || true)"
sleep 2  # the first frames

read_game() { "$cli" read --desktop x11 >"$work/read.txt" 2>&1; }
status_of_read() { sed -n 's/^status: "\(.*\)"$/\1/p' "$work/read.txt"; }

# The browser must show the table's frame pixel for pixel: the table stands
# still on its Resume dialog until Daubwise clicks it, so the frame the server
# sends is the one on the screen, at the game area that Daubwise reports.
same_pixels() {
    read_game || return 1
    local area
    area="$(sed -n 's/^game area: \(-*[0-9]*\),\(-*[0-9]*\) .*/+\1+\2/p' "$work/read.txt")"
    curl -fsS -o "$work/frame.rgba" "${url}frame?after=0" || return 1
    convert -size 535x489 -depth 8 "rgba:$work/frame.rgba" -alpha off "$work/frame.png" &&
        import -window root -crop "535x489$area" +repage "$work/shown.png" || return 1
    local differing
    differing="$(compare -metric AE "$work/frame.png" "$work/shown.png" null: 2>&1 || true)"
    say "pixels that differ from the table's frame: $differing"
    [[ $differing == 0 ]]
}

if [[ -n $scale ]]; then
    # Scaled pixels cannot be matched: Daubwise must say so.
    status=0
    read_game || status=$?
    said="$(status_of_read)"
    say "daubwise-cli read: exit $status, status \"$said\""
    if [[ $status -ne 0 && $said == *"scal"* ]]; then
        echo "$name: 1 passed, 0 failed"
        exit 0
    fi
    echo "$name: 0 passed, 1 failed"
    exit 1
fi

same_pixels || { say "FAIL: the page does not show the game 1:1: $(cat "$work/read.txt")"; exit 1; }

# Zoomed in twice through XTest, as a user might have left it; Daubwise must
# not find the game until its Ctrl+0 has reset the zoom.
xdotool windowactivate --sync "$page_window" >/dev/null 2>&1 || true
xdotool key --clearmodifiers ctrl+plus
sleep 0.5
xdotool key --clearmodifiers ctrl+plus
sleep 1
if read_game; then
    say "FAIL: the game is still found at 100 % after zooming in twice"
    echo "$name: 0 passed, 1 failed"
    exit 1
fi
say "zoomed in: Daubwise sees \"$(status_of_read)\""

if [[ -n $screenshot ]]; then
    # The screen in the middle of play.
    (sleep 40 && import -window root "$screenshot" 2>/dev/null || say "no screenshot taken") &
    pids+=($!)
fi
status=0
"$cli" play --desktop x11 --games "$games" --referee "$referee" >"$work/summary.txt" ||
    status=$?
summary="$(cat "$work/summary.txt")"
say "daubwise-cli: $summary (exit $status)"

# Closing the table prints and writes its final tally.
kill -TERM "$practice_pid"
wait "$practice_pid" || { say "daubwise-practice failed: $(cat "$work/practice.err")"; exit 1; }
final="$(tail -n1 "$work/practice.out")"
say "referee: $final"

judge_play "$name" "$games" "$status" "$summary" "$final" "$work/practice.err"
