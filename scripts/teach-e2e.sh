#!/usr/bin/env bash
# The daubwise window learns a new look end to end on a real X desktop, then
# plays it with the pack it made. On a private Xvfb display with openbox and
# one fresh settings folder (XDG_CONFIG_HOME, an empty pack):
# - the practice table in its other look (--theme alt) at a quick pace,
#   dealing one, three or six cards a round as rooms do, and the daubwise
#   window beside it;
# - Options > "Teach the game..." opened with real clicks on the window's
#   menu; a scripted user (scripts/teach_user.py) clicks the game's logo as
#   the panel asks, plays the table with real clicks, brings about the OK
#   and Resume dialogs, and types the answer to every question the panel
#   shows, until the panel closes by itself (the pack is complete) or the
#   time allowed is over and it presses Done;
# - with the same settings folder the window is opened again, Start is
#   pressed and it plays two games of that look by itself. With a complete
#   pack it passes when the games and tokens it counted equal the referee's
#   and no click was wrong; a pack not complete yet plays only what it
#   knows, so then it passes when no click was wrong and it counted no more
#   games or tokens than were played (the gap is reported).
#
#   scripts/teach-e2e.sh [--seed N] [--minutes M] [--shots DIR] [--keep DIR]
#
# --minutes bounds the teaching (default 4); --shots DIR keeps screenshots of
# the panel while the game is played, while a question is shown and as
# teaching ends, and of the menu and the desktop; --keep DIR keeps the
# settings folder with the pack it made. Uses the build in DAUBWISE_BUILD_DIR (default build/). Exits
# 77 when a needed program is missing. Ends with key=value figures of the
# teaching and the closing line.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${DAUBWISE_BUILD_DIR:-$repo/build}"
practice="$build_dir/tools/daubwise-practice/daubwise-practice"
daubwise="$build_dir/ui/program/daubwise"
seed=5
minutes=4
shots=""
keep=""
games=2
while (($#)); do
    case "$1" in
        --seed) seed="$2"; shift 2 ;;
        --minutes) minutes="$2"; shift 2 ;;
        --shots) shots="$(mkdir -p "$2" && cd "$2" && pwd)"; shift 2 ;;
        --keep) keep="$(mkdir -p "$2" && cd "$2" && pwd)"; shift 2 ;;
        *) echo "usage: $0 [--seed N] [--minutes M] [--shots DIR] [--keep DIR]" >&2; exit 2 ;;
    esac
done

# shellcheck source=scripts/e2e-common.sh
source "$repo/scripts/e2e-common.sh"
e2e_begin teach-e2e
require_programs Xvfb openbox xwininfo xev xdotool import python3
require_built "$practice" "$daubwise"
began=$SECONDS

# shellcheck source=scripts/x11-desktop.sh
source "$repo/scripts/x11-desktop.sh"
# shellcheck source=scripts/daubwise-window.sh
source "$repo/scripts/daubwise-window.sh"
# Room for the table, the window and, beside them, the panel with a
# question's picture: the panel must never cover the game it looks at.
x11_screen_size=1920x1080x24
start_x11_desktop
say "display $DISPLAY"

# One fresh settings folder for every program of the run: the pack is its
# bitmaps/ folder.
daubwise_in_place=1
export XDG_CONFIG_HOME="$work/config"
pack="$XDG_CONFIG_HOME/daubwise/bitmaps"

# The table deals a different number of cards each round: the learner sees
# the boards with one, three and six cards and both sizes of card numbers.
# A short idle time lets the user bring the Resume dialog about without a
# long wait.
table_options=(--theme alt --pace quick --seed "$seed")
start_table() { # start_table REFEREE [MORE OPTIONS]
    local referee="$1"
    shift
    "$practice" --referee "$referee" "${table_options[@]}" "$@" \
        >"$work/practice.out" 2>"$work/practice.err" &
    practice_pid=$!
    pids+=("$practice_pid")
    wait_for 900 test -s "$referee" || fail "the practice table did not show"
    wait_for 300 practice_window || fail "the practice window is not on the screen"
    xdotool windowmove --sync "$(practice_window)" 0 0 || true
}
practice_window() { xdotool search --onlyvisible --name '^Fortune Bingo - Practice Table' | head -n1; }
teach_window() { xdotool search --onlyvisible --name '^Teach the game$' | head -n1; }
daubwise_x=1200

start_daubwise_window "$daubwise" "$daubwise_x" 60

# Options > "Teach the game...": the menu's title, then its second item. A
# window just shown may not take the first click yet: the menu is closed
# again and the clicks repeated.
menu_bar_height=$((skin_top - wy))
for attempt in 1 2 3; do
    xdotool mousemove $((wx + 30)) $((wy + menu_bar_height / 2)) click 1
    sleep 1
    [[ -n $shots ]] && import -window root -crop "500x260+$((wx - 10))+$((wy - 30))" \
        "$shots/teach-menu.png"
    xdotool mousemove $((wx + 60)) $((wy + menu_bar_height + 12 + 23)) click 1
    wait_for 50 teach_window && break
    say "no teaching panel after the menu's clicks (attempt $attempt)"
    xdotool key Escape
done
wait_for 10 teach_window || fail "Options > Teach the game... did not open the panel"
panel="$(teach_window)"
say "the teaching panel is open"
# The game comes now, so that it does not pause before the user is there.
start_table "$work/teach-referee.txt" --idle-ms 8000 --state "$work/state.txt"

figures="$(python3 "$repo/scripts/teach_user.py" "$work/state.txt" "$panel" "$minutes" \
    "$shots" 2>"$work/teach-user.err")" || fail "the scripted user failed: $(tail -n3 "$work/teach-user.err")"
teach_seconds=$((SECONDS - began))
say "taught: $figures"
[[ -n $shots ]] && import -window root "$shots/desktop-teaching.png"
teach_panel_shown() { xwininfo -id "$panel" 2>/dev/null | grep -q IsViewable; }
teach_panel_shown && fail "the teaching panel is still open"
pictures=$(find "$pack" -name '*.bmp' 2>/dev/null | wc -l)
((pictures > 0)) || fail "the pack holds no picture"
say "the pack holds $pictures pictures"
grep -h "answered\|no answer\|showed" "$work/teach-user.err" >&2 || true

close_daubwise_window
[[ -n $keep ]] && cp -r "$XDG_CONFIG_HOME/." "$keep/"
kill -TERM "$practice_pid"
wait "$practice_pid" || fail "daubwise-practice failed while teaching"
say "table while teaching: $(tail -n1 "$work/practice.out")"

# The same deals again, played by the window with the pack it learned.
referee="$work/referee.txt"
start_table "$referee"
open_daubwise_window "$daubwise_x" 60
sleep 3
press_start_stop
say "Start pressed: $(cat "$referee")"
wait_for 3000 bash -c "grep -qE 'rounds=([2-9]|[1-9][0-9]+)' '$referee'" ||
    fail "two games did not end in time: $(cat "$referee")"
sleep 3
press_start_stop
sleep 1
close_daubwise_window

echo "teach_seconds=$teach_seconds pictures=$pictures $figures seconds=$((SECONDS - began))"
if [[ " $figures " == *" complete=1 "* ]]; then
    close_table_and_judge teach-e2e "$games" 0 "$counted"
    exit
fi
kill -TERM "$practice_pid"
wait "$practice_pid" || fail "daubwise-practice failed"
final="$(tail -n1 "$work/practice.out")"
say "referee: $final"
say "the pack is not complete yet: the window counted $counted of what the referee saw"
wrong="$(_value wrong_clicks "$final")"
[[ $wrong == 0 ]] || {
    grep -h "wrong click" "$work/practice.err" >&2 || true
    fail "$wrong wrong clicks with the pack it made"
}
(($(_value games "$counted") <= $(_value rounds "$final"))) || fail "more games counted than played"
(($(_value tokens "$counted") <= $(_value tokens "$final"))) || fail "more tokens counted than won"
echo "teach-e2e: 1 passed, 0 failed"
