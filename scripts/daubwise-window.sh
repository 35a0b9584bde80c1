# shellcheck shell=bash
# The daubwise program's window on the private X desktop, driven as a user
# would: real pointer clicks (XTest) on its skin and Esc to close it. To be
# sourced after e2e-common.sh and x11-desktop.sh; needs xdotool and xwininfo.
#   start_daubwise_window DAUBWISE X Y
# starts the program with its window at X,Y (a copy of it in a folder of
# its own, or, with daubwise_in_place=1, the program where it lies, such as
# an installed one) and sets `daubwise_pid`,
# `window`, `wx` `wy` `ww` `wh` (its client area), `skin_top` and
# `daubwise_settings_file`.
#   open_daubwise_window [X Y]
# starts it again with the same settings file, at X,Y or, without them,
# where it places itself.

daubwise_skin_height=328

start_daubwise_window() {
    local program="$1" x="$2" y="$3"
    local settings='[OPTIONS]\nPlaySpeed=200\nAlwaysHint=1\nAlwaysPlayAgain=1\n'
    if [[ ${daubwise_in_place:-0} == 1 ]]; then
        # An installed program runs where it lies, with this run's settings
        # (the quickest play speed) in a configuration folder of its own.
        mkdir -p "$work/config/daubwise"
        daubwise_settings_file="$work/config/daubwise/RazurerIdoru.ini"
        daubwise_command=(env XDG_CONFIG_HOME="$work/config" "$program")
    else
        # Daubwise runs from a folder of its own, so that its settings file
        # there is this run's: the quickest play speed.
        mkdir -p "$work/bin"
        cp "$program" "$work/bin/daubwise"
        daubwise_settings_file="$work/bin/RazurerIdoru.ini"
        daubwise_command=("$work/bin/daubwise")
    fi
    printf "$settings" >"$daubwise_settings_file"
    open_daubwise_window "$x" "$y"
}

open_daubwise_window() {
    local place=()
    (($# == 2)) && place=(-geometry "+$1+$2")
    "${daubwise_command[@]}" "${place[@]}" >"$work/daubwise.out" 2>"$work/daubwise.err" &
    daubwise_pid=$!
    pids+=("$daubwise_pid")
    wait_for 300 daubwise_window || fail "the Daubwise window did not show"
    window="$(daubwise_window)"
    # The skin fills the window's client area below the menu bar.
    measure_daubwise_window "$daubwise_skin_height"
    say "Daubwise's window at $wx,$wy ${ww}x$wh, skin from y $skin_top"
}

daubwise_window() { xdotool search --onlyvisible --name '^Daubwise [0-9.]+ - ' | head -n1; }

# A real pointer click on a place on the skin.
press() { # press X Y (skin pixels)
    xdotool mousemove "$((wx + $1))" "$((skin_top + $2))" click 1
    # The pointer leaves the window again, as a user's hand would.
    xdotool mousemove 1270 1010
}
press_start_stop() { press $((117 + 48)) $((233 + 16)); }
press_collapse() { press $((117 + 48)) $((269 + 16)); }
# The skin rows above the button panel, folded away while collapsed.
collapse_offset=228
press_expand() { press $((117 + 48)) $((269 + 16 - collapse_offset)); }
# The window's client area again (after a collapse): `wx` `wy` `ww` `wh`
# and `skin_top`, for a skin `height` pixels high.
measure_daubwise_window() { # measure_daubwise_window HEIGHT
    read -r wx wy ww wh < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF}
        /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
    skin_top=$((wy + wh - $1))
}
shoot_window() { import -window "$window" "$1"; }

# Esc closes the window (a real key press into it); the program prints what
# it counted as it ends, kept in `counted`. Fails unless it ends cleanly.
close_daubwise_window() {
    for _ in 1 2 3; do
        # A click on the status line gives Daubwise the focus, once the
        # window manager has taken it.
        press 20 $((daubwise_skin_height - 10))
        sleep 0.5
        xdotool key Escape
        wait_for 50 _daubwise_gone && break
    done
    _daubwise_gone || fail "Daubwise did not close"
    wait "$daubwise_pid" || fail "daubwise exited with an error"
    counted="$(tail -n1 "$work/daubwise.out")"
    say "daubwise: $counted"
}

# Ended, or ended and not yet waited for.
_daubwise_gone() { [[ "$(ps -o stat= -p "$daubwise_pid" 2>/dev/null)" =~ ^(Z.*)?$ ]]; }
