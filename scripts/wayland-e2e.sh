#!/usr/bin/env bash
# Daubwise on a Wayland desktop, end to end: a private headless GNOME session
# (Mutter with a virtual monitor, PipeWire, the desktop portal), the practice
# table as a native Wayland Qt window at a quick pace, and daubwise-cli
# playing it through the screen cast and remote desktop until two games are
# counted. Passes when the games and tokens Daubwise counted equal the
# practice referee's and no click was wrong. Through the portal (the
# default), the portal's dialog is answered as a user would: "Allow remote
# interaction" switched on and Share pressed, with the pointer. With
# --session mutter daubwise-cli talks to Mutter directly and nothing asks.
#
#   scripts/wayland-e2e.sh [--seed N] [--cards 1|3|6] [--session portal|mutter]
#
# Uses the build in DAUBWISE_BUILD_DIR (default build/); exits 77 when the
# session's programs are missing, so a caller can tell "skipped" from
# "failed".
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
while (($#)); do
    case "$1" in
        --seed) seed="$2"; shift 2 ;;
        --cards) cards=(--cards "$2"); shift 2 ;;
        --session) session="$2"; shift 2 ;;
        *) echo "usage: $0 [--seed N] [--cards 1|3|6] [--session portal|mutter]" >&2; exit 2 ;;
    esac
done

# shellcheck source=scripts/e2e-common.sh
source "$repo/scripts/e2e-common.sh"
e2e_begin wayland-e2e
# shellcheck source=scripts/x11-desktop.sh
source "$repo/scripts/x11-desktop.sh"
# shellcheck source=scripts/wayland-desktop.sh
source "$repo/scripts/wayland-desktop.sh"
require_programs "${wayland_desktop_programs[@]}"
require_built "$practice" "$cli"
[[ $session == mutter ]] || require_built "$answer"
[[ -e /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so ]] ||
    [[ -n $(find /usr/lib -path '*qt6/plugins/platforms/libqwayland*' -print -quit 2>/dev/null) ]] || {
    say "Qt's Wayland platform (qt6-wayland) is not installed; skipped"
    exit 77
}

started=$SECONDS
start_wayland_desktop
say "wayland session in $XDG_RUNTIME_DIR"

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
