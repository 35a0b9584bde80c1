#!/usr/bin/env bash
# Takes the screenshots of the Program Options dialog and the About box in
# docs/, each window with its frame, on a private X display with openbox.
# Needs a build (DAUBWISE_BUILD_DIR, default build/) and imagemagick.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${DAUBWISE_BUILD_DIR:-$repo/build}"
preview="$build_dir/tools/dialog_preview/dialog_preview"
work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
sleep 1

# shot TITLE FILE ARGS...: opens the dialog, waits for its window, saves it.
shot() {
    local title="$1" file="$2"
    shift 2
    QT_QPA_PLATFORM=xcb "$preview" "$@" >/dev/null 2>&1 &
    local pid=$!
    local id=""
    for _ in $(seq 100); do
        id="$(xwininfo -name "$title" 2>/dev/null | awk '/Window id:/ {print $4}')" || true
        [[ -n "$id" ]] && break
        sleep 0.1
    done
    sleep 0.5
    import -frame -window "$id" "$repo/docs/$file"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "docs/$file"
}

mkdir -p "$repo/docs"
printf '[OPTIONS]\nPlaySoundStartup2=1\nPlayTime=2\nMinimizeToTray=1\n' >"$work/RazurerIdoru.ini"
shot "Program Options" options-dialog.png options "$work/RazurerIdoru.ini"
shot "About Daubwise" about-box.png about
