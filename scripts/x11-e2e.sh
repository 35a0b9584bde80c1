#!/usr/bin/env bash
# Daubwise on a real X desktop, end to end: a private Xvfb display with the
# openbox window manager, the practice table in its window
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

for program in Xvfb openbox xwininfo xev; do
    if ! command -v "$program" >/dev/null; then
        echo "x11-e2e: $program is not installed; skipped" >&2
        exit 77
    fi
done
for program in "$practice" "$cli"; do
    if [[ ! -x $program ]]; then
        echo "x11-e2e: $program is not built" >&2
        exit 1
    fi
done

work="$(mktemp -d)"
pids=()
cleanup() {
    # Newest first: the practice table before the window manager before the
    # server. Only the processes started here are ended.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

say() { echo "x11-e2e: $*" >&2; }

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
    local tenths="$1"
    shift
    for ((t = 0; t < tenths; t++)); do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    return 1
}

# The server picks a free display number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for 100 test -s "$work/display" || { say "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
say "display $DISPLAY"

openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
# Openbox announces itself before it handles map requests, and a window
# mapped in between is never shown: it is ready once a probe window it was
# asked to map really becomes viewable.
probe_mapped() {
    xev -geometry 20x20+0+0 -name x11-e2e-probe >/dev/null 2>&1 &
    local probe=$!
    local viewable=1
    for ((t = 0; t < 10; t++)); do
        if xwininfo -name x11-e2e-probe 2>/dev/null | grep -q IsViewable; then
            viewable=0
            break
        fi
        sleep 0.1
    done
    kill "$probe" 2>/dev/null || true
    wait "$probe" 2>/dev/null || true
    return $viewable
}
wait_for 150 probe_mapped || { say "openbox does not map windows"; exit 1; }

referee="$work/referee.txt"
"$practice" --referee "$referee" --seed "$seed" "${cards[@]}" >"$work/practice.out" 2>"$work/practice.err" &
practice_pid=$!
pids+=("$practice_pid")
# The referee file appears with the table's first frame.
wait_for 300 test -s "$referee" || { say "the practice table did not show"; exit 1; }

status=0
"$cli" play --desktop x11 --games "$games" --referee "$referee" >"$work/summary.txt" ||
    status=$?
summary="$(cat "$work/summary.txt")"
say "daubwise-cli: $summary (exit $status)"

# Closing the table prints and writes its final tally.
kill -TERM "$practice_pid"
wait "$practice_pid" || { say "daubwise-practice failed: $(cat "$work/practice.err")"; exit 1; }
final="$(cat "$work/practice.out")"
say "referee: $final"

source "$repo/scripts/play-checks.sh"
if ! check_play x11-e2e "$status" "$summary" "$final" "$games"; then
    # The practice table says what each wrong click hit.
    grep -h "wrong click" "$work/practice.err" >&2 || true
    echo "x11-e2e: 0 passed, 1 failed"
    exit 1
fi
echo "x11-e2e: 1 passed, 0 failed"
