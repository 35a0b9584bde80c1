# shellcheck shell=bash
# Firefox ESR as a native Wayland client of the session in WAYLAND_DISPLAY
# (no X server is needed), in a plain window with a fresh profile that asks
# nothing (firefox-user.js beside this file). To be sourced after
# e2e-common.sh.
#   start_wayland_firefox URL WIDTH HEIGHT
# sets `firefox_pid` (added to `pids`); its output goes to $work/firefox.log.

wayland_firefox_prefs="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/firefox-user.js"

start_wayland_firefox() {
    local url="$1" width="$2" height="$3"
    mkdir -p "$work/firefox-profile"
    cp "$wayland_firefox_prefs" "$work/firefox-profile/user.js"
    MOZ_ENABLE_WAYLAND=1 firefox-esr --no-remote --profile "$work/firefox-profile" \
        --width "$width" --height "$height" "$url" >"$work/firefox.log" 2>&1 &
    firefox_pid=$!
    pids+=("$firefox_pid")
}
