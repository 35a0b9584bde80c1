#!/usr/bin/env bash
# The daubwise program on a real X desktop, end to end: a private Xvfb
# display with openbox, the practice table in its window at a quick pace
# (daubwise-practice --referee R), and daubwise beside it. Start and Stop
# are pressed with real pointer clicks (XTest). Midway the play is stopped
# and a screenshot of both windows checks that Daubwise's board view shows
# the cards the table shows; then it plays on until two games are over,
# is stopped and closed. Passes when the games and tokens Daubwise counted
# equal the referee's, it daubed, and no click was wrong.
#
#   scripts/app-e2e.sh [--seed N] [--shots DIR]
#
# --shots DIR keeps screenshots of Daubwise's window (expanded, playing,
# stopped mid-game, collapsed) and of the desktop while it plays. Uses the build in DAUBWISE_BUILD_DIR (default
# build/); exits 77 when a needed program is missing.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${DAUBWISE_BUILD_DIR:-$repo/build}"
practice="$build_dir/tools/daubwise-practice/daubwise-practice"
cli="$build_dir/tools/daubwise-cli/daubwise-cli"
daubwise="$build_dir/ui/program/daubwise"
seed=11
shots=""
games=2
while (($#)); do
    case "$1" in
        --seed) seed="$2"; shift 2 ;;
        --shots) shots="$(mkdir -p "$2" && cd "$2" && pwd)"; shift 2 ;;
        *) echo "usage: $0 [--seed N] [--shots DIR]" >&2; exit 2 ;;
    esac
done

for program in Xvfb openbox xwininfo xev xdotool import python3; do
    if ! command -v "$program" >/dev/null; then
        echo "app-e2e: $program is not installed; skipped" >&2
        exit 77
    fi
done
for program in "$practice" "$cli" "$daubwise"; do
    if [[ ! -x $program ]]; then
        echo "app-e2e: $program is not built" >&2
        exit 1
    fi
done

work="$(mktemp -d)"
pids=()
cleanup() {
    # Newest first; only the processes started here are ended.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

say() { echo "app-e2e: $*" >&2; }
fail() {
    say "FAIL: $*"
    for log in "$work"/*.err; do [[ -s $log ]] && say "$(basename "$log"): $(tail -n 5 "$log")"; done
    echo "app-e2e: 0 passed, 1 failed"
    exit 1
}

source "$repo/scripts/x11-desktop.sh"
start_x11_desktop
say "display $DISPLAY"

referee="$work/referee.txt"
"$practice" --referee "$referee" --seed "$seed" --pace quick \
    >"$work/practice.out" 2>"$work/practice.err" &
practice_pid=$!
pids+=("$practice_pid")
wait_for 900 test -s "$referee" || fail "the practice table did not show"

# Daubwise reads the game from the screen: its own window must not cover
# the table. The table goes to the top-left corner, Daubwise right of it.
practice_window() { xdotool search --onlyvisible --name '^Fortune Bingo - Practice Table' | head -n1; }
wait_for 300 practice_window || fail "the practice window is not on the screen"
xdotool windowmove --sync "$(practice_window)" 0 0 || true
table_right="$(xwininfo -id "$(practice_window)" |
    awk '/Absolute upper-left X/ {x=$NF} /Width:/ {w=$NF} END {print x + w}')"

# Daubwise runs from a folder of its own, so that its settings file there
# is this run's: the quickest play speed.
mkdir -p "$work/bin"
cp "$daubwise" "$work/bin/daubwise"
printf '[OPTIONS]\nPlaySpeed=200\nAlwaysHint=1\nAlwaysPlayAgain=1\n' >"$work/bin/RazurerIdoru.ini"
"$work/bin/daubwise" -geometry "+$((table_right + 40))+60" >"$work/daubwise.out" 2>"$work/daubwise.err" &
daubwise_pid=$!
pids+=("$daubwise_pid")
daubwise_window() { xdotool search --onlyvisible --name '^Daubwise 2\.3' | head -n1; }
wait_for 300 daubwise_window || fail "the Daubwise window did not show"
window="$(daubwise_window)"

# The skin fills the window's client area below the menu bar.
geometry() { # prints x y width height of the window's client area
    xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}
read -r wx wy ww wh < <(geometry)
skin_height=328
skin_top=$((wy + wh - skin_height))
say "Daubwise's window at $wx,$wy ${ww}x$wh, skin from y $skin_top"
# A real pointer click (XTest) on a button's place on the skin.
press() { # press X Y (skin pixels)
    xdotool mousemove "$((wx + $1))" "$((skin_top + $2))" click 1
    # The pointer leaves the window again, as a user's hand would.
    xdotool mousemove 1270 1010
}
press_start_stop() { press $((117 + 48)) $((233 + 16)); }
press_collapse() { press $((117 + 48)) $((269 + 16)); }
shoot_window() { import -window "$window" "$1"; }
tally() { cat "$referee"; }
value() { sed -n "s/.*\\b$1=\\([0-9-]*\\).*/\\1/p" <<<"$2"; }

# Let Daubwise find the table and show the board with its hints first.
sleep 4
[[ -n $shots ]] && shoot_window "$shots/daubwise-expanded.png"

press_start_stop
say "Start pressed: $(tally)"

# Midway through a round: Stop, let the monitor read the board once more,
# and compare Daubwise's picture with what the engine reads from the table.
checked=0
for attempt in 1 2 3 4 5; do
    wait_for 600 bash -c "grep -qE 'daubs=([5-9]|[1-9][0-9]+)' '$referee'" ||
        fail "Daubwise does not daub: $(tally)"
    if [[ -n $shots ]]; then
        shoot_window "$shots/daubwise-playing.png"
        import -window root -crop "$((wx + ww + 10))x700+0+0" "$shots/desktop-playing.png"
    fi
    press_start_stop
    sleep 2.5
    import -window root "$work/screen.png"
    "$cli" read --desktop x11 >"$work/read.txt" 2>"$work/read.err" || true
    if grep -q '^cards:' "$work/read.txt"; then
        [[ -n $shots ]] && shoot_window "$shots/daubwise-mid-game.png"
        python3 "$repo/scripts/check_board_view.py" "$work/screen.png" "$wx" "$skin_top" \
            "$work/read.txt" || fail "Daubwise's board view differs from the table"
        checked=1
    fi
    press_start_stop
    ((checked)) && break
    say "no board to compare (attempt $attempt): $(head -n2 "$work/read.txt" | tr '\n' ' ')"
    sleep 3
done
((checked)) || fail "never saw the board to compare"

# Two games over; Stop after the second's end screen has been read.
wait_for 3000 bash -c "grep -qE 'rounds=([2-9]|[1-9][0-9]+)' '$referee'" ||
    fail "two games did not end in time: $(tally)"
sleep 3
press_start_stop
sleep 1
if [[ -n $shots ]]; then
    press_collapse
    sleep 0.5
    shoot_window "$shots/daubwise-collapsed.png"
    # Collapsed, the button sits 234 pixels higher.
    press $((117 + 48)) $((269 + 16 - 234))
    sleep 0.5
fi

# Esc closes the window (a real key press into it); the program prints
# what it counted as it ends.
# Ended, or ended and not yet waited for.
gone() { [[ "$(ps -o stat= -p "$1" 2>/dev/null)" =~ ^(Z.*)?$ ]]; }
for attempt in 1 2 3; do
    # A click on the status line gives Daubwise the focus, once the window
    # manager has taken it.
    press 20 $((skin_height - 10))
    sleep 0.5
    xdotool key Escape
    wait_for 50 gone "$daubwise_pid" && break
done
gone "$daubwise_pid" || fail "Daubwise did not close"
wait "$daubwise_pid" || fail "daubwise exited with an error"
counted="$(tail -n1 "$work/daubwise.out")"
say "daubwise: $counted"

kill -TERM "$practice_pid"
wait "$practice_pid" || fail "daubwise-practice failed"
final="$(cat "$work/practice.out")"
say "referee: $final"

failed=0
check() { # check WHAT ACTUAL EXPECTED
    if [[ "$2" != "$3" ]]; then
        say "FAIL: $1 is '$2', expected '$3'"
        failed=1
    fi
}
check "games counted" "$(value games "$counted")" "$(value rounds "$final")"
check "games the referee saw end" "$(value rounds "$final")" "$games"
check "tokens counted" "$(value tokens "$counted")" "$(value tokens "$final")"
check "wrong clicks" "$(value wrong_clicks "$final")" 0
if ((failed)); then
    grep -h "wrong click" "$work/practice.err" >&2 || true
    echo "app-e2e: 0 passed, 1 failed"
    exit 1
fi
echo "app-e2e: 1 passed, 0 failed"
