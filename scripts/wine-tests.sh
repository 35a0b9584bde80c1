#!/usr/bin/env bash
# The Windows programs under Wine on a private Xvfb display: the tests of
# the Win32 backend and window (platform_win32_test.exe, ui_win32_test.exe),
# then Daubwise end to end: daubwise-practice.exe --referee R shows the
# practice table in its Win32 window and daubwise-cli.exe play --desktop
# win32 --games 2 plays it; then daubwise.exe, beside a new table, is
# started with a real pointer click (XTest) on its Start picture, plays two
# games, is stopped with another click and closed; then its Program Options
# dialog is opened from the menu, the play speed changed and OK pressed.
# Passes when the tests pass, the games and tokens each player counted equal
# the referee's with no wrong click, and the settings file holds the new
# play speed.
#
#   scripts/wine-tests.sh [--seed N] [--shots DIR] [--check NAME]
#
# --shots DIR keeps a screenshot of daubwise.exe beside the practice table
# (and of its teaching panel). --check NAME runs only that check of
# daubwise.exe (scripts/wine-daubwise.sh lists them), for work on one.
#
# Uses the build of scripts/build-windows.sh (DAUBWISE_WINDOWS_BUILD_DIR,
# default build-windows/) and a Wine prefix of its own in it, made once.
# Exits 77 when Wine or Xvfb is missing, so a caller can tell "skipped".
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${DAUBWISE_WINDOWS_BUILD_DIR:-$repo/build-windows}"
tests=("$build_dir/tests/platform_win32/platform_win32_test.exe"
    "$build_dir/tests/ui_win32/ui_win32_test.exe")
daubwise="$build_dir/ui/win32/program/daubwise.exe"
practice="$build_dir/tools/daubwise-practice/daubwise-practice.exe"
cli="$build_dir/tools/daubwise-cli/daubwise-cli.exe"
seed=7
games=2
shots=""
only=""
while (($#)); do
    case "$1" in
        --seed) seed="$2"; shift 2 ;;
        --shots) shots="$(mkdir -p "$2" && cd "$2" && pwd)"; shift 2 ;;
        --check) only="$2"; shift 2 ;;
        *) echo "usage: $0 [--seed N] [--shots DIR] [--check NAME]" >&2; exit 2 ;;
    esac
done

say() { echo "wine-tests: $*" >&2; }

for program in Xvfb wine wineserver wineboot xdotool xwininfo; do
    if ! command -v "$program" >/dev/null; then
        say "$program is not installed; skipped"
        exit 77
    fi
done
for program in "${tests[@]}" "$practice" "$cli" "$daubwise"; do
    if [[ ! -f $program ]]; then
        say "$program is not built (scripts/build-windows.sh)"
        exit 1
    fi
done

export WINEPREFIX="$build_dir/wine"
export WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and their installers would ask.
export WINEDLLOVERRIDES="mscoree,mshtml="

work="$(mktemp -d)"
pids=()
cleanup() {
    # The prefix's own processes (the practice table) end with its server;
    # then the X server started here.
    wineserver -k 2>/dev/null || true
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
# start_xvfb, wait_for and judge_play. The desktop is Xvfb alone, without
# openbox: Wine stacks and activates its windows itself, as Windows does.
source "$repo/scripts/x11-desktop.sh"

start_xvfb
say "display $DISPLAY, prefix $WINEPREFIX"

# A server left from an earlier run would hold the desktop of another display.
wineserver -k 2>/dev/null || true
if [[ ! -f $WINEPREFIX/system.reg ]]; then
    say "making the Wine prefix"
    wineboot --init >"$work/wineboot.log" 2>&1 || { say "wineboot failed"; cat "$work/wineboot.log" >&2; exit 1; }
    wineserver -w
fi

passed=0
failed=0

if [[ -z $only ]]; then
    for test in "${tests[@]}"; do
        name="$(basename "$test" .exe)"
        say "$name"
        if wine "$test" --gtest_color=no >"$work/$name.log" 2>&1; then
            passed=$((passed + 1))
        else
            failed=$((failed + 1))
            say "FAIL: $name"
        fi
        grep -E '^\[ *(OK|FAILED|PASSED|SKIPPED) *\]|Failure|Expected|Which is|Value of|Actual' \
            "$work/$name.log" >&2 || true
    done

    say "two games of the practice table"
    referee="$work/referee.txt"
    wine "$practice" --referee "Z:$referee" --seed "$seed" --pace quick \
        >"$work/practice.out" 2>"$work/practice.err" &
    # The referee file appears with the table's first frame.
    if ! wait_for 600 test -s "$referee"; then
        say "the practice table did not show: $(cat "$work/practice.err")"
        echo "wine-tests: $passed passed, $((failed + 1)) failed"
        exit 1
    fi

    status=0
    wine "$cli" play --desktop win32 --games "$games" --referee "Z:$referee" \
        >"$work/summary.txt" 2>"$work/cli.err" || status=$?
    summary="$(tr -d '\r' <"$work/summary.txt")"
    say "daubwise-cli.exe: $summary (exit $status)"
    # The table keeps its tally in the file before each frame shows a change.
    final="$(cat "$referee")"
    say "referee: $final"

    if ! judge_play wine-tests-e2e "$games" "$status" "$summary" "$final" "$work/practice.err"; then
        tail -5 "$work/cli.err" >&2 || true
        failed=$((failed + 1))
    else
        passed=$((passed + 1))
    fi
fi

# The practice table again, for daubwise.exe: the first one (and all else of
# the prefix) ends with the server.
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
# shellcheck source=scripts/wine-daubwise.sh
source "$repo/scripts/wine-daubwise.sh"
checks=(wine_daubwise_plays wine_daubwise_options wine_daubwise_teaches wine_daubwise_tray
    wine_daubwise_installer)
[[ -n $only ]] && checks=("$only")
for check in "${checks[@]}"; do
    if "$check"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        say "FAIL: $check"
    fi
done
echo "wine-tests: $passed passed, $failed failed"
((failed == 0))
