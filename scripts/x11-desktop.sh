# Sourced by the end-to-end scripts: a private X desktop (Xvfb on a free
# display, with openbox) for the script's own processes.
#
#   start_x11_desktop NAME WORK   starts it, exports DISPLAY, appends the
#                                 servers' process ids to the array `pids`
#   wait_for TENTHS COMMAND...    waits for COMMAND to succeed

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

start_x11_desktop() {
    local name="$1" work="$2"
    # The server picks a free display number and writes it to fd 3.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    wait_for 100 test -s "$work/display" || { echo "$name: Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$(head -n1 "$work/display")"
    echo "$name: display $DISPLAY" >&2

    openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
    # Openbox announces itself before it handles map requests, and a window
    # mapped in between is never shown: it is ready once a probe window it
    # was asked to map really becomes viewable.
    wait_for 150 _probe_mapped "$name-probe" || {
        echo "$name: openbox does not map windows" >&2
        return 1
    }
}

_probe_mapped() {
    xev -geometry 20x20+0+0 -name "$1" >/dev/null 2>&1 &
    local probe=$!
    local viewable=1
    for ((t = 0; t < 10; t++)); do
        if xwininfo -name "$1" 2>/dev/null | grep -q IsViewable; then
            viewable=0
            break
        fi
        sleep 0.1
    done
    kill "$probe" 2>/dev/null || true
    wait "$probe" 2>/dev/null || true
    return $viewable
}
