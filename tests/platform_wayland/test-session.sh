#!/usr/bin/env bash
# The private headless GNOME session of the Wayland backend's tests:
# started as scripts/wayland-desktop.sh starts it, its environment written
# to the file named by $1, then kept until this script gets SIGTERM, which
# ends every process of the session. Exits 77 when a program is missing.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$repo/scripts/e2e-common.sh"
e2e_begin wayland-test-session
source "$repo/scripts/x11-desktop.sh"
source "$repo/scripts/wayland-desktop.sh"
require_programs "${wayland_desktop_programs[@]}"
start_wayland_desktop
trap 'exit 0' TERM
env | grep -E '^(DBUS_SESSION_BUS_ADDRESS|XDG_RUNTIME_DIR|XDG_CONFIG_HOME|WAYLAND_DISPLAY|XDG_SESSION_TYPE|XDG_CURRENT_DESKTOP)=' >"$1.part"
mv "$1.part" "$1"
sleep infinity &
pids+=($!)
wait $!
