#!/usr/bin/env bash
# Daubwise on a Wayland desktop, end to end, in a private headless GNOME
# session (Mutter with a virtual monitor, PipeWire, the desktop portal), with
# the practice table as a native Wayland Qt window at a quick pace. Each
# phase plays two games and passes when the games and tokens Daubwise counted
# equal the practice referee's and no click was wrong:
#   table   daubwise-cli plays through the screen cast and remote desktop;
#   firefox the table served on the loopback address and shown by Firefox
#           ESR, a native Wayland client of the session; daubwise-cli plays;
#   window  the daubwise window (a native Wayland Qt window) plays, its Start
#           and Stop pressed with the pointer where the screen shows them.
# By default every phase runs in turn. Through the portal (the default), the
# portal's dialog is answered as a user would: "Allow remote interaction"
# switched on and Share pressed, with the pointer. With --session mutter
# Daubwise talks to Mutter directly and nothing asks.
#
#   scripts/wayland-e2e.sh [--phase table|firefox|window|all] [--seed N] [--cards 1|3|6]
#                          [--session portal|mutter]
#
# Uses the build in DAUBWISE_BUILD_DIR (default build/); exits 77 when the
# session's programs are missing (Firefox ESR too, for its phase alone), so
# a caller can tell "skipped" from
# "failed". Ends with each phase's tally as the referee counted it.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${DAUBWISE_BUILD_DIR:-$repo/build}"
practice="$build_dir/tools/daubwise-practice/daubwise-practice"
cli="$build_dir/tools/daubwise-cli/daubwise-cli"
daubwise="$build_dir/ui/program/daubwise"
answer="$build_dir/tests/platform_wayland/wayland_portal_answer"
press="$build_dir/tests/platform_wayland/wayland_press_button"
seed=7
cards=()
games=2
session=portal
phase=all
usage() {
    echo "usage: $0 [--phase table|firefox|window|all] [--seed N] [--cards 1|3|6] [--session portal|mutter]" >&2
    exit 2
}
while (($#)); do
    case "$1" in
        --phase) phase="$2"; shift 2 ;;
        --seed) seed="$2"; shift 2 ;;
        --cards) cards=(--cards "$2"); shift 2 ;;
        --session) session="$2"; shift 2 ;;
        *) usage ;;
    esac
done
# Every phase, in the order "all" runs them; each is a function phase_NAME.
phases=(table firefox window)
[[ $phase == all || " ${phases[*]} " == *" $phase "* ]] || usage

# shellcheck source=scripts/e2e-common.sh
source "$repo/scripts/e2e-common.sh"
e2e_begin wayland-e2e
# shellcheck source=scripts/x11-desktop.sh
source "$repo/scripts/x11-desktop.sh"
# shellcheck source=scripts/wayland-desktop.sh
source "$repo/scripts/wayland-desktop.sh"
# shellcheck source=scripts/browser/wayland-firefox.sh
source "$repo/scripts/browser/wayland-firefox.sh"
require_programs "${wayland_desktop_programs[@]}"
require_built "$practice" "$cli"
[[ $session == mutter ]] || require_built "$answer"
[[ $phase == table || $phase == firefox ]] || require_built "$daubwise" "$press"
[[ -e /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so ]] ||
    [[ -n $(find /usr/lib -path '*qt6/plugins/platforms/libqwayland*' -print -quit 2>/dev/null) ]] || {
    say "Qt's Wayland platform (qt6-wayland) is not installed; skipped"
    exit 77
}

started=$SECONDS
start_wayland_desktop
say "wayland session in $XDG_RUNTIME_DIR"
tallies=()

# The practice table of phase $1, its referee's file $work/$1-referee.txt.
start_table() {
    referee="$work/$1-referee.txt"
    QT_QPA_PLATFORM=wayland "$practice" --referee "$referee" --seed "$seed" --pace quick \
        "${cards[@]}" >"$work/practice.out" 2>"$work/practice.err" &
    practice_pid=$!
    pids+=("$practice_pid")
    wait_for 300 test -s "$referee" || fail "the practice table did not show"
}

# Answers the portal's dialog, when the phase plays through the portal.
answer_portal() {
    if [[ $session == portal ]]; then
        "$answer" share >"$work/answer.out" 2>"$work/answer.err" ||
            fail "the portal's dialog was not answered"
    fi
}

# Judges phase $1 and keeps the referee's last word for the end.
judge_phase() {
    local name="$1" status="$2" summary="$3"
    close_table_and_judge "wayland-e2e $name" "$games" "$status" "$summary"
    tallies+=("$name: $(tail -n1 "$work/practice.out")")
}

phase_table() {
    local phase_start=$SECONDS status=0 summary
    # daubwise-cli starts first: through the portal it waits for the user's
    # answer, and the table's rounds must not begin before it watches them.
    "$cli" play --desktop wayland --wayland-session "$session" --settings-folder "$work/settings" \
        --games "$games" --referee "$work/table-referee.txt" >"$work/summary.txt" \
        2>"$work/cli.err" &
    local cli_pid=$!
    pids+=("$cli_pid")
    answer_portal
    start_table table
    wait "$cli_pid" || status=$?
    summary="$(cat "$work/summary.txt")"
    say "daubwise-cli: $summary (exit $status, $((SECONDS - phase_start)) s)"
    judge_phase table "$status" "$summary"
}

# The table served by daubwise-practice on the loopback address and shown by
# Firefox ESR as a native Wayland client (the session has no X server), in a
# plain window at 100 % with a fresh profile; daubwise-cli plays it as above.
phase_firefox() {
    if ! command -v firefox-esr >/dev/null; then
        say "firefox-esr is not installed; the Firefox phase skipped"
        [[ $phase == firefox ]] && exit 77
        return 0
    fi
    local started=$SECONDS
    local referee="$work/firefox-referee.txt"
    # Paused on its Resume dialog until Daubwise clicks it.
    serve_practice_table "$practice" --wait-for-player --pace quick --referee "$referee" \
        --seed "$seed" "${cards[@]}"

    # daubwise-cli first, with settings of its own so that the portal asks
    # again: its dialog is answered before the page is on the screen, whose
    # blues the answering helper could take for the dialog's.
    "$cli" play --desktop wayland --wayland-session "$session" \
        --settings-folder "$work/firefox-settings" --games "$games" --referee "$referee" \
        >"$work/firefox-summary.txt" 2>"$work/firefox-cli.err" &
    local cli_pid=$!
    pids+=("$cli_pid")
    answer_portal
    start_wayland_firefox "$url" 1000 820
    # Daubwise's first click is the one on the Resume dialog; a daubwise-cli
    # that ended before it has said why.
    clicked_or_ended() { grep -qE 'clicks=[1-9]' "$referee" || ! kill -0 "$cli_pid"; }
    wait_for 1200 clicked_or_ended && grep -qE 'clicks=[1-9]' "$referee" || {
        tail -n 20 "$work/firefox.log" >&2
        fail "daubwise-cli did not play the game in Firefox"
    }
    local status=0
    wait "$cli_pid" || status=$?
    local summary
    summary="$(cat "$work/firefox-summary.txt")"
    say "daubwise-cli in Firefox: $summary (exit $status, $((SECONDS - started)) s)"
    kill "$firefox_pid" 2>/dev/null || true
    wait "$firefox_pid" 2>/dev/null || true
    judge_phase firefox "$status" "$summary"
}

# Whether process $1 has ended (a child that ended but was not waited for
# still answers kill -0).
gone() { ! ps -o stat= -p "$1" | grep -qv Z; }

# Starts the daubwise window from a folder of its own, whose settings file
# is this run's: the quickest play speed, hints shown, every game played
# again. Sets daubwise_pid.
start_daubwise() {
    mkdir -p "$work/window"
    cp "$daubwise" "$work/window/daubwise"
    printf '[OPTIONS]\nPlaySpeed=200\nAlwaysHint=1\nAlwaysPlayAgain=1\n' \
        >"$work/window/RazurerIdoru.ini"
    QT_QPA_PLATFORM=wayland "$work/window/daubwise" --desktop wayland \
        --wayland-session "$session" >"$work/daubwise.out" 2>"$work/daubwise.err" &
    daubwise_pid=$!
    pids+=("$daubwise_pid")
}

# Closes the window (Esc) and waits for it to end; sets `status`.
close_daubwise() {
    "$press" close >/dev/null 2>"$work/press.err" || fail "the window could not be closed"
    wait_for 100 gone "$daubwise_pid" || fail "Daubwise did not close"
    status=0
    wait "$daubwise_pid" || status=$?
}

phase_window() {
    local phase_start=$SECONDS status=0 summary
    start_daubwise
    answer_portal
    start_table window
    sleep 3 # the window's first look at the table
    "$press" start >"$work/press.out" 2>"$work/press.err" || fail "no Start button on the screen"
    say "Start pressed at $(cat "$work/press.out"): $(cat "$referee")"
    wait_for 6000 grep -qE 'rounds=([2-9]|[1-9][0-9]+)' "$referee" ||
        fail "two games did not end in time: $(cat "$referee")"
    # The table closes once Daubwise has read the second game's end screen,
    # and before Stop is pressed: Daubwise and the helper share the one
    # pointer, and a press the helper aims while Daubwise moves it would
    # land on the table.
    sleep 3
    kill -TERM "$practice_pid"
    wait "$practice_pid" || fail "daubwise-practice failed"
    local final
    final="$(tail -n1 "$work/practice.out")"
    say "referee: $final"
    sleep 2
    "$press" stop >/dev/null 2>"$work/press.err" || fail "no Stop button on the screen"
    sleep 1
    close_daubwise
    summary="$(tail -n1 "$work/daubwise.out")"
    say "daubwise: $summary (exit $status, $((SECONDS - phase_start)) s)"
    judge_play "wayland-e2e window" "$games" "$status" "$summary" "$final" "$work/practice.err"
    tallies+=("window: $final")
    if [[ $session == portal ]]; then
        local refusal_start=$SECONDS
        # Refused, the window stays and says so; Start then plays nothing.
        start_daubwise
        "$answer" cancel >"$work/answer.out" 2>"$work/answer.err" ||
            fail "the portal's dialog was not answered"
        "$press" start >/dev/null 2>"$work/press.err" || fail "no window after the refusal"
        sleep 1
        gone "$daubwise_pid" && fail "the window ended when the portal's dialog was refused"
        grep -q "Screen sharing was not allowed" "$work/daubwise.err" ||
            fail "the refusal was not told"
        close_daubwise
        [[ $status == 0 && "$(tail -n1 "$work/daubwise.out")" == "games=0 tokens=0" ]] ||
            fail "the refused window ended with $status: $(tail -n1 "$work/daubwise.out")"
        say "refused, the window stayed until closed ($((SECONDS - refusal_start)) s)"
    fi
}

for each in "${phases[@]}"; do
    [[ $phase == all || $phase == "$each" ]] || continue
    "phase_$each"
done
say "all phases in $((SECONDS - started)) s"
for tally in "${tallies[@]}"; do echo "$tally"; done
