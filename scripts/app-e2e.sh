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
#   scripts/app-e2e.sh [--seed N] [--shots DIR] [--bin DIR]
#
# --shots DIR keeps screenshots of Daubwise's window (expanded, playing,
# stopped mid-game, collapsed) and of the desktop while it plays. Uses the
# build in DAUBWISE_BUILD_DIR (default build/), or with --bin DIR the
# daubwise, daubwise-practice and daubwise-cli in DIR, such as /usr/bin of an
# installed package, run where they lie. Exits 77 when a needed program is
# missing.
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
        --bin)
            practice="$2/daubwise-practice" cli="$2/daubwise-cli" daubwise="$2/daubwise"
            daubwise_in_place=1
            shift 2
            ;;
        *) echo "usage: $0 [--seed N] [--shots DIR] [--bin DIR]" >&2; exit 2 ;;
    esac
done

# shellcheck source=scripts/e2e-common.sh
source "$repo/scripts/e2e-common.sh"
e2e_begin app-e2e
require_programs Xvfb openbox xwininfo xev xdotool import compare convert python3
require_built "$practice" "$cli" "$daubwise"

# shellcheck source=scripts/x11-desktop.sh
source "$repo/scripts/x11-desktop.sh"
# shellcheck source=scripts/daubwise-window.sh
source "$repo/scripts/daubwise-window.sh"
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

start_daubwise_window "$daubwise" $((table_right + 40)) 60
tally() { cat "$referee"; }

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
# Collapsed, the window shows the whole button panel: its rows are the
# expanded window's, pixel for pixel (but for the Collapse button, which
# turns into Expand). The panel is 80 skin rows from row 228 down to the
# status bar.
panel_rows=80
import -window root "$work/expanded-screen.png"
convert "$work/expanded-screen.png" -crop "227x$panel_rows+$wx+$((skin_top + collapse_offset))" \
    +repage "$work/panel-expanded.png"
press_collapse
sleep 0.8
measure_daubwise_window $((daubwise_skin_height - collapse_offset))
import -window root "$work/collapsed-screen.png"
[[ -n $shots ]] && shoot_window "$shots/daubwise-collapsed.png"
convert "$work/collapsed-screen.png" -crop "227x$panel_rows+$wx+$skin_top" +repage \
    "$work/panel-collapsed.png"
for panel in expanded collapsed; do
    convert "$work/panel-$panel.png" -fill black -draw "rectangle 117,41 212,73" \
        "$work/panel-$panel-masked.png"
done
differing="$(compare -metric AE "$work/panel-expanded-masked.png" \
    "$work/panel-collapsed-masked.png" null: 2>&1 || true)"
[[ $differing == 0 ]] || fail "the collapsed button panel differs from the expanded one in $differing pixels"
say "the collapsed window shows the whole button panel"
press_expand
sleep 0.5
measure_daubwise_window "$daubwise_skin_height"

close_daubwise_window
played="$counted"
closed_at="$wx,$wy"

# With no place given, Daubwise opens where it was closed...
open_daubwise_window
[[ "$wx,$wy" == "$closed_at" ]] || fail "opened at $wx,$wy, not where it was closed ($closed_at)"
close_daubwise_window
# ...but never over the game, even when it was closed there.
sed -i -e 's/^LEFT=.*/LEFT=40/' -e 's/^TOP=.*/TOP=60/' "$daubwise_settings_file"
open_daubwise_window
read -r tx ty tw th < <(xwininfo -id "$(practice_window)" | awk '/Absolute upper-left X/ {x=$NF}
    /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
if ((wx < tx + tw && tx < wx + ww && wy < ty + th && ty < wy + wh)); then
    fail "Daubwise opened at $wx,$wy ${ww}x$wh, over the game at $tx,$ty ${tw}x$th"
fi
say "kept at 40,60 over the game, Daubwise opened beside it at $wx,$wy"
close_daubwise_window

close_table_and_judge app-e2e "$games" 0 "$played"
