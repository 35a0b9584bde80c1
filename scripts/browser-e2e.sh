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
#   scripts/browser-e2e.sh [chromium|firefox] [--app] [--seed N] [--ball-ms MS]
#                          [--screenshot FILE]
#       --app: the daubwise program plays instead, started beside the
#       browser window, its Start and Stop buttons pressed with real pointer
#       clicks (XTest) and closed once two games are over
#   scripts/browser-e2e.sh chromium --scale 1.25
#       the browser draws at that device scale factor instead: passes when
#       Daubwise's status says why it cannot play
#   scripts/browser-e2e.sh [chromium|firefox] --faults N
#       while daubwise-cli plays two games, N faults a user makes, each at a
#       random moment and undone a little later: a new tab over the game and
#       back, Ctrl+plus then Ctrl+0, the page scrolled down and back, the
#       window resized and restored. Passes when the games are counted as
#       the referee counted them with no wrong click, so play went on after
#       each fault was undone
#
# Uses the build in DAUBWISE_BUILD_DIR (default build/); exits 77 when Xvfb,
# openbox or the browser is missing, so a caller can tell "skipped" from
# "failed".
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${DAUBWISE_BUILD_DIR:-$repo/build}"
practice="$build_dir/tools/daubwise-practice/daubwise-practice"
cli="$build_dir/tools/daubwise-cli/daubwise-cli"
daubwise="$build_dir/ui/program/daubwise"
browser=chromium
app=0
seed=7
ball_ms=900
scale=""
screenshot=""
games=2
faults=0
usage() {
    echo "usage: $0 [chromium|firefox] [--app] [--seed N] [--ball-ms MS] [--screenshot FILE]" >&2
    echo "       $0 chromium --scale FACTOR" >&2
    echo "       $0 [chromium|firefox] --faults N" >&2
    exit 2
}
while (($#)); do
    case "$1" in
        chromium | firefox) browser="$1"; shift ;;
        --app) app=1; shift ;;
        --seed) seed="$2"; shift 2 ;;
        --ball-ms) ball_ms="$2"; shift 2 ;;
        --scale) scale="$2"; shift 2 ;;
        --screenshot) screenshot="$2"; shift 2 ;;
        --faults) faults="$2"; shift 2 ;;
        *) usage ;;
    esac
done
[[ -n $scale && ($browser != chromium || $app == 1) ]] && usage
((faults && (app || ${#scale}))) && usage
name="browser-e2e $browser"
((app)) && name+=" app"
((faults)) && name+=" faults"

# shellcheck source=scripts/e2e-common.sh
source "$repo/scripts/e2e-common.sh"
e2e_begin "$name"
browser_program=chromium
[[ $browser == firefox ]] && browser_program=firefox-esr
require_programs Xvfb openbox xwininfo xev xdotool curl import convert compare "$browser_program"
require_built "$practice" "$cli"
((app)) && require_built "$daubwise"

# shellcheck source=scripts/x11-desktop.sh
source "$repo/scripts/x11-desktop.sh"
# shellcheck source=scripts/daubwise-window.sh
source "$repo/scripts/daubwise-window.sh"
start_x11_desktop
say "display $DISPLAY"

referee="$work/referee.txt"
serve_practice_table "$practice" --wait-for-player --referee "$referee" --seed "$seed" \
    --ball-ms "$ball_ms"
say "the table is at $url"

# The browser window leaves room on its right for Daubwise's.
browser_width=1000
# A fresh profile, no first-run dialogs, nothing fetched from the network
# (there is none), and the sandbox only where it can work.
mkdir -p "$work/profile"
case "$browser" in
    chromium)
        flags=(--user-data-dir="$work/profile" --no-first-run --no-default-browser-check
            --disable-background-networking --disable-component-update --disable-sync
            --disable-quic --disable-features=Translate,MediaRouter --password-store=basic
            --window-position=0,0 --window-size="$browser_width",820)
        [[ $(id -u) -eq 0 ]] && flags+=(--no-sandbox)
        [[ -n $scale ]] && flags+=(--force-device-scale-factor="$scale")
        chromium "${flags[@]}" "$url" >"$work/browser.log" 2>&1 &
        ;;
    firefox)
        cp "$repo/scripts/browser/firefox-user.js" "$work/profile/user.js"
        firefox-esr --no-remote --profile "$work/profile" --width "$browser_width" --height 820 "$url" \
            >"$work/browser.log" 2>&1 &
        ;;
esac
pids+=($!)

# The page's title is in the window's once the page has loaded.
find_page_window() { xdotool search --onlyvisible --name "Fortune Bingo" | head -n1; }
page_shown() { [[ -n $(find_page_window) ]]; }
wait_for 600 page_shown || {
    tail -n 20 "$work/browser.log" >&2
    fail "the browser did not show the page"
}
page_window="$(find_page_window)"
say "window $page_window: $(xprop -id "$page_window" WM_CLASS 2>/dev/null || true)"
# At the top-left corner, whatever the browser asked the window manager
# for, so that Daubwise's window fits on its right.
xdotool windowmove --sync "$page_window" 0 0 || true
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

same_pixels || fail "the page does not show the game 1:1: $(cat "$work/read.txt")"

# Zoomed in twice through XTest, as a user might have left it; Daubwise must
# not find the game until its Ctrl+0 has reset the zoom.
xdotool windowactivate --sync "$page_window" >/dev/null 2>&1 || true
xdotool key --clearmodifiers ctrl+plus
sleep 0.5
xdotool key --clearmodifiers ctrl+plus
sleep 1
if read_game; then
    fail "the game is still found at 100 % after zooming in twice"
fi
say "zoomed in: Daubwise sees \"$(status_of_read)\""

if ((app)); then
    # Beside the browser window, not over the page.
    browser_right="$(xwininfo -id "$page_window" |
        awk '/Absolute upper-left X/ {x=$NF} /Width:/ {w=$NF} END {print x + w}')"
    start_daubwise_window "$daubwise" $((browser_right + 12)) 60
    sleep 2 # its first look at the desktop
fi
if [[ -n $screenshot ]]; then
    # The screen in the middle of a round: just after Daubwise's tenth daub.
    (wait_for 1800 grep -qE 'daubs=([1-9][0-9]+)' "$referee" &&
        import -window root "$screenshot" 2>/dev/null || say "no screenshot taken") &
    pids+=($!)
fi
if ((app)); then
    press_start_stop
    say "Start pressed"
    # Two games over; Stop after the second's end screen has been read.
    wait_for 6000 grep -qE 'rounds=([2-9]|[1-9][0-9]+)' "$referee" ||
        fail "two games did not end in time: $(cat "$referee")"
    sleep 3
    press_start_stop
    sleep 1
    close_daubwise_window
    status=0
    summary="$counted"
elif ((faults)); then
    "$cli" play --desktop x11 --games "$games" --referee "$referee" >"$work/summary.txt" &
    play_pid=$!
    pids+=("$play_pid")
    # The keys go to the browser, as a user's would: its window in front.
    keys() { xdotool windowactivate --sync "$page_window" >/dev/null 2>&1 || true
        xdotool key --clearmodifiers "$@"; }
    fault() {
        case "$1" in
            "new tab")
                keys ctrl+t
                sleep 2
                # Closed only when it opened: Ctrl+W on the game's tab would
                # close the game.
                if ! xdotool getwindowname "$page_window" | grep -q "Fortune Bingo"; then
                    keys ctrl+w
                fi
                ;;
            zoom) keys ctrl+plus; sleep 2; keys ctrl+0 ;;
            scroll) keys --repeat 8 Down; sleep 2; keys ctrl+Home ;;
            resize)
                xdotool windowsize --sync "$page_window" 620 520 || true
                sleep 2
                xdotool windowsize --sync "$page_window" "$browser_width" 820 || true
                ;;
        esac
    }
    kinds=("new tab" zoom scroll resize)
    RANDOM=$seed
    for ((trial = 0; trial < faults; trial++)); do
        sleep $((4 + RANDOM % 8))
        kill -0 "$play_pid" 2>/dev/null || break
        kind="${kinds[trial % ${#kinds[@]}]}"
        say "fault $((trial + 1)) of $faults: $kind"
        fault "$kind"
    done
    status=0
    wait "$play_pid" || status=$?
    summary="$(cat "$work/summary.txt")"
    say "daubwise-cli: $summary (exit $status)"
else
    status=0
    "$cli" play --desktop x11 --games "$games" --referee "$referee" >"$work/summary.txt" ||
        status=$?
    summary="$(cat "$work/summary.txt")"
    say "daubwise-cli: $summary (exit $status)"
fi

close_table_and_judge "$name" "$games" "$status" "$summary"
