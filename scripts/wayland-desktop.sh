# A private headless GNOME session for the end-to-end scripts and the
# Wayland backend's tests, to be sourced: its own session bus, PipeWire with
# WirePlumber, and Mutter headless with one virtual 1280 x 1024 monitor,
# whose screen cast and remote desktop services the desktop portal
# (activated on the bus, with the GNOME backend) builds on. Needs `work`,
# `pids` and `fail MESSAGE` (scripts/e2e-common.sh's e2e_begin gives them)
# and `wait_for` (scripts/x11-desktop.sh, sourced first, whose verdict helpers
# the Wayland scripts share);
# start_wayland_desktop adds its processes to `pids` and exports the
# session's environment (DBUS_SESSION_BUS_ADDRESS, XDG_RUNTIME_DIR,
# WAYLAND_DISPLAY, ...). X11 is left out: DISPLAY is unset.

wayland_desktop_programs=(dbus-daemon pipewire wireplumber mutter gdbus
    dbus-update-activation-environment)

bus_has_name() {
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner "$1" | grep -q true
}

start_wayland_desktop() {
    unset DISPLAY WAYLAND_DISPLAY
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
    export XDG_CONFIG_HOME="$work/config" XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME
    mkdir -p "$XDG_CONFIG_HOME"

    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" \
        >"$work/dbus.log" 2>&1 &
    pids+=($!)
    wait_for 100 test -s "$work/bus" || fail "the session bus did not start"
    DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$work/bus")"
    export DBUS_SESSION_BUS_ADDRESS

    pipewire >"$work/pipewire.log" 2>&1 &
    pids+=($!)
    wait_for 100 test -S "$XDG_RUNTIME_DIR/pipewire-0" || fail "PipeWire did not start"
    wireplumber >"$work/wireplumber.log" 2>&1 &
    pids+=($!)

    mutter --headless --wayland --no-x11 --virtual-monitor 1280x1024 >"$work/mutter.log" 2>&1 &
    pids+=($!)
    wait_for 200 test -S "$XDG_RUNTIME_DIR/wayland-0" || fail "mutter did not start"
    wait_for 200 bus_has_name org.gnome.Mutter.RemoteDesktop ||
        fail "mutter offers no remote desktop"
    export WAYLAND_DISPLAY=wayland-0
    # The portal and its backends are started by the bus when first asked;
    # they must find the compositor.
    dbus-update-activation-environment WAYLAND_DISPLAY XDG_RUNTIME_DIR XDG_CONFIG_HOME \
        XDG_SESSION_TYPE XDG_CURRENT_DESKTOP
}
