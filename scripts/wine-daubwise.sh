# shellcheck shell=bash
# daubwise.exe under Wine, driven as a user would: real pointer clicks
# (XTest) on its pictures and real key presses into its menus and dialogs.
# To be sourced by wine-tests.sh, which gives `work`, `practice`,
# `daubwise`, `seed`, `games`, `shots`, `say`, wait_for and judge_play, and
# runs the Wine server and the X display.
#   wine_daubwise_plays     two games of the practice table, from Start to Stop
#   wine_daubwise_options   Options > Program options..., play speed, OK
#   wine_daubwise_teaches   Options > Teach the game... beside the table's other look

# The skin's height and where the buttons sit on it (skin pixels).
wine_skin_height=328
wine_start_x=$((117 + 48))
wine_start_y=$((233 + 16))

# daubwise.exe runs from a folder of its own, so that its settings file
# there is this run's: the quickest play speed.
_wine_daubwise_start() {
    mkdir -p "$work/bin"
    cp "$daubwise" "$work/bin/daubwise.exe"
    [[ -f $work/bin/RazurerIdoru.ini ]] ||
        printf '[OPTIONS]\r\nPlaySpeed=200\r\nAlwaysHint=1\r\nAlwaysPlayAgain=1\r\n' \
            >"$work/bin/RazurerIdoru.ini"
    wine "$work/bin/daubwise.exe" >"$work/daubwise.out" 2>"$work/daubwise.err" &
    wine_daubwise_pid=$!
    if ! wait_for 300 _wine_daubwise_window; then
        say "daubwise.exe did not show its window: $(tail -3 "$work/daubwise.err")"
        return 1
    fi
    wine_window="$(_wine_daubwise_window)"
    # Without a window manager Wine's X window is the client area with the
    # menu bar (Windows would add a frame around it, which the same
    # arithmetic would leave out on each side): the skin fills its bottom.
    read -r wx wy ww wh < <(xwininfo -id "$wine_window" | awk '/Absolute upper-left X/ {x=$NF}
        /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
    local frame=$(((ww - 227) / 2))
    wine_skin_left=$((wx + frame))
    wine_skin_top=$((wy + wh - wine_skin_height - frame))
    say "daubwise.exe's window at $wx,$wy ${ww}x$wh, skin at $wine_skin_left,$wine_skin_top"
}

# The practice table and daubwise.exe side by side, as they stand.
_wine_shot() {
    local table tx ty tw th
    import -window root "$work/screen.png"
    table="$(xdotool search --name '^Fortune Bingo - Practice Table' | head -n1)"
    read -r tx ty tw th < <(xwininfo -id "$table" | awk '/Absolute upper-left X/ {x=$NF}
        /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
    convert "$work/screen.png" \( -clone 0 -crop "${tw}x${th}+$tx+$ty" +repage \) \
        \( -size 12x1 xc:black \) \( -clone 0 -crop "${ww}x${wh}+$wx+$wy" +repage \) \
        -delete 0 -background black -gravity North +append "$1"
}

# Shown windows only: Wine keeps X windows of hidden ones too.
_wine_daubwise_window() { xdotool search --onlyvisible --name '^Daubwise 2\.3' | head -n1; }

# A real pointer click on a place of the skin; the pointer then leaves.
_wine_press() {
    xdotool mousemove "$((wine_skin_left + $1))" "$((wine_skin_top + $2))" click 1
    sleep 0.2
    xdotool mousemove 1270 1010
}

# Keys for the window: a click on its status line activates it, and the
# pointer stays there (with no window manager the X keyboard focus follows
# the pointer).
_wine_keys() {
    xdotool mousemove "$((wine_skin_left + 20))" "$((wine_skin_top + wine_skin_height - 10))" click 1
    sleep 0.3
    xdotool key "$@"
}

# Esc into the window closes it; the program then prints its counters.
_wine_daubwise_close() {
    local t
    for t in 1 2 3; do
        _wine_keys Escape
        wait_for 50 _wine_daubwise_gone && break
    done
    _wine_daubwise_gone || { say "daubwise.exe did not close"; return 1; }
    wait "$wine_daubwise_pid"
}
_wine_daubwise_gone() { ! kill -0 "$wine_daubwise_pid" 2>/dev/null; }

wine_daubwise_plays() {
    say "daubwise.exe plays $games games, Start and Stop clicked"
    local referee="$work/referee-window.txt"
    wine "$practice" --referee "Z:$referee" --seed "$seed" --pace quick \
        >"$work/practice-window.out" 2>"$work/practice-window.err" &
    local table=$!
    _wine_daubwise_plays_table "$referee"
    local verdict=$?
    # The table goes, so that the next checks have the desktop to themselves.
    kill "$table" 2>/dev/null || true
    wait "$table" 2>/dev/null || true
    return $verdict
}

_wine_daubwise_plays_table() {
    local referee="$1"
    if ! wait_for 600 test -s "$referee"; then
        say "the practice table did not show"
        return 1
    fi
    _wine_daubwise_start || return 1
    # Daubwise finds the table and shows the board with its hints first.
    sleep 4
    _wine_press "$wine_start_x" "$wine_start_y"
    say "Start pressed: $(cat "$referee")"
    if [[ -n $shots ]] &&
        wait_for 300 bash -c "grep -qE 'daubs=([1-9][0-9]+)' '$referee'"; then
        _wine_shot "$shots/windows-daubwise.png"
    fi
    if ! wait_for 3000 bash -c "grep -qE 'rounds=([$games-9]|[1-9][0-9]+)' '$referee'"; then
        say "$games games did not end in time: $(cat "$referee")"
        return 1
    fi
    # The end screen of the last game is read and counted before Stop.
    sleep 3
    _wine_press "$wine_start_x" "$wine_start_y"
    sleep 1
    local status=0
    _wine_daubwise_close || status=$?
    local summary final
    summary="$(tr -d '\r' <"$work/daubwise.out" | tail -n1)"
    final="$(cat "$referee")"
    say "daubwise.exe: $summary (exit $status); referee: $final"
    judge_play wine-daubwise "$games" "$status" "$summary" "$final" "$work/practice-window.err"
}

wine_daubwise_options() {
    say "daubwise.exe: Options > Program options..., Play Speed to slow, OK"
    local ini="$work/bin/RazurerIdoru.ini"
    _wine_daubwise_start || return 1
    sleep 1
    # The menu from the keyboard, as a user who knows the accelerators.
    _wine_keys alt+o
    sleep 0.5
    xdotool key p
    if ! wait_for 100 bash -c "xdotool search --name '^Program Options$' | grep -q ."; then
        say "the Program Options dialog did not open"
        _wine_daubwise_close
        return 1
    fi
    # From "Always on top" to the slider: six tab stops (the sound controls
    # are disabled); End moves it to "slow". The pointer goes onto the
    # dialog, where the keys must go.
    local dialog
    dialog="$(xdotool search --name '^Program Options$' | head -n1)"
    xdotool mousemove --window "$dialog" 10 10
    sleep 0.5
    local i
    for i in 1 2 3 4 5 6; do xdotool key Tab; done
    xdotool key End
    sleep 0.3
    xdotool key Return
    wait_for 50 bash -c "! xdotool search --name '^Program Options$' | grep -q ." || true
    _wine_daubwise_close || return 1
    local speed
    speed="$(tr -d '\r' <"$ini" | sed -n 's/^PlaySpeed=//p')"
    if [[ $speed != 5000 ]]; then
        say "FAIL: the settings file holds PlaySpeed=$speed, expected 5000"
        return 1
    fi
    say "the settings file holds PlaySpeed=$speed"
}

# Options > Teach the game... while the table shows its other look: the
# panel opens, the learner finds the game and writes pictures of that look
# into the pack beside the portable settings file (nobody plays here, so
# only the first few: on a loaded machine one or two), and Esc into the
# panel ends teaching.
wine_daubwise_teaches() {
    say "daubwise.exe: Options > Teach the game... beside the table's other look"
    local referee="$work/referee-teach.txt"
    rm -rf "$work/bin/bitmaps"
    wine "$practice" --referee "Z:$referee" --seed "$seed" --pace quick --cards 1 --theme alt \
        >"$work/practice-teach.out" 2>"$work/practice-teach.err" &
    local table=$! verdict=0
    if ! wait_for 600 test -s "$referee"; then
        say "the practice table did not show"
        verdict=1
    fi
    ((verdict == 0)) && { _wine_daubwise_start || verdict=1; }
    if ((verdict == 0)); then
        _wine_keys alt+o
        sleep 0.5
        xdotool key t
        if ! wait_for 100 bash -c "xdotool search --onlyvisible --name '^Teach the game$' | grep -q ."; then
            say "the teaching panel did not open"
            verdict=1
        elif ! wait_for 1800 _wine_pack_holds 1; then
            say "the learner wrote no picture"
            verdict=1
        else
            say "the learner wrote $(_wine_pack_count) pictures of the other look"
            [[ -n $shots ]] && import -window root "$shots/windows-teach-panel.png"
            local panel
            panel="$(xdotool search --onlyvisible --name '^Teach the game$' | head -n1)"
            xdotool mousemove --window "$panel" 20 20 click 1
            sleep 0.3
            xdotool key Escape
            if ! wait_for 100 bash -c "! xdotool search --onlyvisible --name '^Teach the game$' | grep -q ."; then
                say "Esc did not end teaching"
                verdict=1
            fi
        fi
        _wine_daubwise_close || verdict=1
    fi
    kill "$table" 2>/dev/null || true
    wait "$table" 2>/dev/null || true
    return $verdict
}

_wine_pack_count() {
    local files=("$work"/bin/bitmaps/*.bmp)
    [[ -e ${files[0]} ]] && echo "${#files[@]}" || echo 0
}
_wine_pack_holds() { (($(_wine_pack_count) >= $1)); }

# Wine puts the shortcut of a per-machine package into the user's Start
# menu, Windows into the common one.
_wine_shortcut() {
    find "$WINEPREFIX/drive_c" -path '*/Start Menu/Programs/Daubwise.lnk' 2>/dev/null | head -n1
}

# The installer: installed quietly into the prefix, the installed program
# started (its window shows the skin from its own pictures), the chime and
# the guide where it looks for them (beside it), the Start-menu shortcut;
# then uninstalled, leaving none of it.
wine_daubwise_installer() {
    local version msi
    version="$(sed -n 's/^project(Daubwise VERSION \([0-9.]*\).*/\1/p' "$repo/CMakeLists.txt")"
    msi="$build_dir/daubwise-$version-x64.msi"
    say "the installer $(basename "$msi")"
    if [[ ! -f $msi ]]; then
        say "$msi is not built (scripts/build-windows.sh, with wixl installed)"
        return 1
    fi
    local folder="$WINEPREFIX/drive_c/Program Files/Daubwise"
    cp "$msi" "$work/daubwise.msi"
    wine msiexec /i 'Z:'"$work/daubwise.msi" /qn >"$work/msiexec.out" 2>&1 || {
        say "msiexec /i failed: $(tail -3 "$work/msiexec.out")"
        return 1
    }
    local file missing=0
    for file in daubwise.exe daubwise-cli.exe daubwise-practice.exe Quenlow.wav daubwise-guide.html; do
        [[ -f $folder/$file ]] || { say "not installed: $file"; missing=1; }
    done
    [[ -n $(_wine_shortcut) ]] || { say "no Start-menu shortcut"; missing=1; }
    ((missing == 0)) || return 1

    # The installed program, started as the shortcut starts it: its window
    # must show the skin's button panel (its pictures are in the program).
    (cd "$folder" && wine ./daubwise.exe >"$work/installed.out" 2>"$work/installed.err") &
    wine_daubwise_pid=$!
    if ! wait_for 300 _wine_daubwise_window; then
        say "the installed daubwise.exe did not show its window"
        return 1
    fi
    sleep 2
    read -r wx wy ww wh < <(xwininfo -id "$(_wine_daubwise_window)" | awk '/Absolute upper-left X/ {x=$NF}
        /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
    import -window root -crop "1x1+$((wx + 5))+$((wy + wh - 60))" "$work/panel.txt"
    wine_skin_left=$wx
    wine_skin_top=$((wy + wh - wine_skin_height))
    _wine_daubwise_close || return 1
    # The skin's button panel is blue (30, 65, 145).
    local r g b
    read -r r g b < <(sed -n 's/.*srgb(\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1 \2 \3/p' "$work/panel.txt")
    if ((${b:-0} < 100 || ${b:-0} < ${r:-0} + 60)); then
        say "the installed daubwise.exe does not show its skin: $(tail -n1 "$work/panel.txt")"
        return 1
    fi

    wine msiexec /x 'Z:'"$work/daubwise.msi" /qn >>"$work/msiexec.out" 2>&1 || {
        say "msiexec /x failed: $(tail -3 "$work/msiexec.out")"
        return 1
    }
    if [[ -e $folder/daubwise.exe || -n $(_wine_shortcut) ]]; then
        say "msiexec /x left Daubwise behind: $(ls "$folder" 2>&1 | tr '\n' ' ') $(_wine_shortcut)"
        return 1
    fi
    say "installed, started and removed"
}

# With "Minimize to tray" on: the icon shows in Wine's tray window, the
# window menu (Alt+Space) holds "About Daubwise...", its Minimize hides the
# window, and a double click on the icon brings it back.
wine_daubwise_tray() {
    say "daubwise.exe: the tray icon, minimise to it and restore"
    mkdir -p "$work/bin"
    printf '[OPTIONS]\r\nMinimizeToTray=1\r\nAlwaysHint=0\r\n' >"$work/bin/RazurerIdoru.ini"
    _wine_daubwise_start || return 1
    local tray
    if ! wait_for 100 _wine_tray_window; then
        say "no tray icon: Wine's tray window did not show"
        _wine_daubwise_close
        return 1
    fi
    tray="$(_wine_tray_window)"
    # The window menu opens at the window's top-left corner; the pointer
    # goes onto it, where the keys must go.
    _wine_keys alt+space
    sleep 0.5
    xdotool mousemove "$((wx + 10))" "$((wy + 10))"
    sleep 0.3
    [[ -n $shots ]] && import -window root -crop "240x240+$wx+$wy" "$shots/windows-system-menu.png"
    xdotool key n
    if ! wait_for 50 _wine_daubwise_hidden; then
        say "Minimize did not hide the window"
        _wine_daubwise_close
        return 1
    fi
    xdotool mousemove --window "$tray" 10 10 click --repeat 2 --delay 80 1
    if ! wait_for 50 bash -c "xdotool search --onlyvisible --name '^Daubwise 2\\.3' | grep -q ."; then
        say "a double click on the tray icon did not restore the window"
        return 1
    fi
    _wine_daubwise_close || return 1
    say "the tray icon showed, Minimize hid the window, the icon restored it"
}

_wine_tray_window() { xdotool search --onlyvisible --name '^Wine System Tray$' | head -n1; }
_wine_daubwise_hidden() { ! xdotool search --onlyvisible --name '^Daubwise 2\.3' | grep -q .; }
