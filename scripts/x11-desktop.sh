# A private X desktop for the end-to-end scripts, to be sourced: a free
# display of Xvfb with the openbox window manager. The caller defines
# `work` (a scratch folder), `pids` (an array its cleanup ends, newest
# first) and `fail MESSAGE`; this adds the two processes to `pids` and
# exports DISPLAY.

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

start_x11_desktop() {
    # The server picks a free display number and writes it to fd 3.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    wait_for 100 test -s "$work/display" || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$work/display")"
    openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
    wait_for 150 x11_probe_mapped || fail "openbox does not map windows"
}
