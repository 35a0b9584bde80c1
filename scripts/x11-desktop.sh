# A private X desktop for the end-to-end scripts, to be sourced: a free
# display of Xvfb with the openbox window manager. Needs `work`, `pids` and
# `fail MESSAGE` (scripts/e2e-common.sh's e2e_begin gives them);
# start_x11_desktop adds the two processes to `pids` (start_xvfb the server
# alone) and exports DISPLAY.

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
    local tenths="$1" t
    shift
    for ((t = 0; t < tenths; t++)); do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    return 1
}

# Openbox announces itself before it handles map requests, and a window
# mapped in between is never shown: it is ready once a probe window it was
# asked to map really becomes viewable.
x11_probe_mapped() {
    xev -geometry 20x20+0+0 -name x11-desktop-probe >/dev/null 2>&1 &
    local probe=$!
    local viewable=1 t
    for ((t = 0; t < 10; t++)); do
        if xwininfo -name x11-desktop-probe 2>/dev/null | grep -q IsViewable; then
            viewable=0
            break
        fi
        sleep 0.1
    done
    kill "$probe" 2>/dev/null || true
    wait "$probe" 2>/dev/null || true
    return $viewable
}

# The X server alone, for callers that bring their own window management.
# Its screen is `x11_screen_size` when set; its display number is
# DAUBWISE_X11_DISPLAY when set (a machine shared by several runs gives
# each its own numbers), otherwise a free one.
start_xvfb() {
    local where=(-displayfd 3)
    [[ -n ${DAUBWISE_X11_DISPLAY:-} ]] && where=(":$DAUBWISE_X11_DISPLAY")
    # The server writes the display number it picked to fd 3.
    Xvfb "${where[@]}" -screen 0 "${x11_screen_size:-1280x1024x24}" -nolisten tcp -noreset \
        3>"$work/display" >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    if [[ -n ${DAUBWISE_X11_DISPLAY:-} ]]; then
        export DISPLAY=":$DAUBWISE_X11_DISPLAY"
        wait_for 100 xdpyinfo || fail "Xvfb did not start on $DISPLAY"
        return
    fi
    wait_for 100 test -s "$work/display" || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$work/display")"
}

start_x11_desktop() {
    start_xvfb
    openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
    wait_for 150 x11_probe_mapped || fail "openbox does not map windows"
}

# The verdict on a play of the practice table: compares the player's
# (daubwise-cli's or daubwise's) exit status and "games=N tokens=N" line with
# the referee's final line, prints the closing line and returns 0 on a pass.
#   judge_play NAME GAMES STATUS SUMMARY FINAL PRACTICE_ERR
_value() { # _value KEY LINE
    sed -n "s/.*\\b$1=\\([0-9-]*\\).*/\\1/p" <<<"$2"
}

judge_play() {
    local name="$1" games="$2" status="$3" summary="$4" final="$5" practice_err="$6"
    local failed=0
    _check() { # _check WHAT ACTUAL EXPECTED
        if [[ "$2" != "$3" ]]; then
            echo "$name: FAIL: $1 is '$2', expected '$3'" >&2
            failed=1
        fi
    }
    _check "the player's exit code" "$status" 0
    _check "games counted" "$(_value games "$summary")" "$games"
    _check "rounds the referee saw end" "$(_value rounds "$final")" "$games"
    _check "tokens counted" "$(_value tokens "$summary")" "$(_value tokens "$final")"
    _check "wrong clicks" "$(_value wrong_clicks "$final")" 0
    if ((failed)); then
        # The practice table says what each wrong click hit.
        grep -h "wrong click" "$practice_err" >&2 || true
        echo "$name: 0 passed, 1 failed"
        return 1
    fi
    echo "$name: 1 passed, 0 failed"
}

# Closes the practice table started as `practice_pid` (closing it prints its
# final tally, the referee's, as the last line of $work/practice.out) and
# judges the play.
#   close_table_and_judge NAME GAMES STATUS SUMMARY
close_table_and_judge() {
    kill -TERM "$practice_pid"
    wait "$practice_pid" || fail "daubwise-practice failed"
    local final
    final="$(tail -n1 "$work/practice.out")"
    say "referee: $final"
    judge_play "$1" "$2" "$3" "$4" "$final" "$work/practice.err"
}
