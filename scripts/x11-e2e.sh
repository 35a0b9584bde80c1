#!/usr/bin/env bash
# Daubwise on a real X desktop, end to end: a private Xvfb display with the
# openbox window manager, the practice table in its window at a quick pace
# (daubwise-practice), and daubwise-cli playing it through X11 until two
# games are counted. Passes when the games and tokens Daubwise counted equal
# the practice referee's and no click was wrong.
#
#   scripts/x11-e2e.sh [--seed N] [--cards 1|3|6]
#
# Uses the build in DAUBWISE_BUILD_DIR (default build/); exits 77 when Xvfb
# or openbox is missing, so a caller can tell "skipped" from "failed".
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${DAUBWISE_BUILD_DIR:-$repo/build}"
practice="$build_dir/tools/daubwise-practice/daubwise-practice"
cli="$build_dir/tools/daubwise-cli/daubwise-cli"
seed=7
cards=()  # the table deals 1, 3 or 6 cards, a different count each round
games=2
while (($#)); do
    case "$1" in
        --seed) seed="$2"; shift 2 ;;
        --cards) cards=(--cards "$2"); shift 2 ;;
        *) echo "usage: $0 [--seed N] [--cards 1|3|6]" >&2; exit 2 ;;
    esac
done

# shellcheck source=scripts/e2e-common.sh
source "$repo/scripts/e2e-common.sh"
e2e_begin x11-e2e
require_programs Xvfb openbox xwininfo xev
require_built "$practice" "$cli"

# shellcheck source=scripts/x11-desktop.sh
source "$repo/scripts/x11-desktop.sh"
start_x11_desktop
say "display $DISPLAY"

referee="$work/referee.txt"
"$practice" --referee "$referee" --seed "$seed" --pace quick "${cards[@]}" >"$work/practice.out" 2>"$work/practice.err" &
practice_pid=$!
pids+=("$practice_pid")
# The referee file appears with the table's first frame.
wait_for 300 test -s "$referee" || fail "the practice table did not show"

status=0
"$cli" play --desktop x11 --games "$games" --referee "$referee" >"$work/summary.txt" ||
    status=$?
summary="$(cat "$work/summary.txt")"
say "daubwise-cli: $summary (exit $status)"

close_table_and_judge x11-e2e "$games" "$status" "$summary"
