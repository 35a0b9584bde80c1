#!/usr/bin/env bash
# Daubwise on a Wayland desktop, end to end: a private headless GNOME session
# (Mutter with a virtual monitor, PipeWire, the desktop portal), the practice
# table as a native Wayland Qt window at a quick pace, and daubwise-cli
# playing it through the screen cast and remote desktop until two games are
# counted; then the table served to Firefox ESR, a native Wayland client of
# the same session, played the same way. Each phase passes when the games
# and tokens Daubwise counted equal the practice referee's and no click was
# wrong. Through the portal (the
# default), the portal's dialog is answered as a user would: "Allow remote
# interaction" switched on and Share pressed, with the pointer. With
# --session mutter daubwise-cli talks to Mutter directly and nothing asks.
#
#   scripts/wayland-e2e.sh [--seed N] [--cards 1|3|6] [--session portal|mutter]
#                          [--phase table|firefox|all]
#
# Uses the build in DAUBWISE_BUILD_DIR (default build/); exits 77 when the
# session's programs are missing (Firefox ESR too, for its phase), so a
# caller can tell "skipped" from "failed".
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${DAUBWISE_BUILD_DIR:-$repo/build}"
practice="$build_dir/tools/daubwise-practice/daubwise-practice"
cli="$build_dir/tools/daubwise-cli/daubwise-cli"
answer="$build_dir/tests/platform_wayland/wayland_portal_answer"
seed=7
cards=()
games=2
session=portal
phase=all
usage() {
    echo "usage: $0 [--seed N] [--cards 1|3|6] [--session portal|mutter] [--phase table|firefox|all]" >&2
    exit 2
}
while (($#)); do
    case "$1" in
        --seed) seed="$2"; shift 2 ;;
        --cards) cards=(--cards "$2"); shift 2 ;;
        --session) session="$2"; shift 2 ;;
        --phase) phase="$2"; shift 2 ;;
        *) usage ;;
    esac
done
[[ $phase =~ ^(table|firefox|all)$ ]] || usage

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
[[ -e /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so ]] ||
    [[ -n $(find /usr/lib -path '*qt6/plugins/platforms/libqwayland*' -print -quit 2>/dev/null) ]] || {
    say "Qt's Wayland platform (qt6-wayland) is not installed; skipped"
    exit 77
}

phase_table() {
    local started=$SECONDS
    referee="$work/referee.txt"
    # daubwise-cli starts first: through the portal it waits for the user's
    # answer, and the table's rounds must not begin before it watches them.
    "$cli" play --desktop wayland --wayland-session "$session" --settings-folder "$work/settings" \
        --games "$games" --referee "$referee" >"$work/summary.txt" 2>"$work/cli.err" &
    cli_pid=$!
    pids+=("$cli_pid")
    if [[ $session == portal ]]; then
        "$answer" share >"$work/answer.out" 2>"$work/answer.err" || fail "the portal's dialog was not answered"
    fi
    QT_QPA_PLATFORM=wayland "$practice" --referee "$referee" --seed "$seed" --pace quick "${cards[@]}" \
        >"$work/practice.out" 2>"$work/practice.err" &
    practice_pid=$!
    pids+=("$practice_pid")
    wait_for 300 test -s "$referee" || fail "the practice table did not show"
    status=0
    wait "$cli_pid" || status=$?
    summary="$(cat "$work/summary.txt")"
    say "daubwise-cli: $summary (exit $status, $((SECONDS - started)) s)"

    close_table_and_judge wayland-e2e "$games" "$status" "$summary"
}

# The table served by daubwise-practice on the loopback address and shown by
# Firefox ESR as a native Wayland client (the session has no X server), in a
# plain window at 100 % with a fresh profile; daubwise-cli plays it as above.
phase_firefox() {
    local name="wayland-e2e firefox"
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
    if [[ $session == portal ]]; then
        "$answer" share >"$work/answer.out" 2>"$work/answer.err" ||
            fail "the portal's dialog was not answered"
    fi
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
    close_table_and_judge "$name" "$games" "$status" "$summary"
}

start_wayland_desktop
say "wayland session in $XDG_RUNTIME_DIR"
if [[ $phase != firefox ]]; then phase_table; fi
if [[ $phase != table ]]; then phase_firefox; fi
