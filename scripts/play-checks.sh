# The verdict of an end-to-end run in which daubwise-cli played the practice
# table: sourced by the desktop scripts (x11-e2e.sh, wine-tests.sh).

# value KEY LINE: the number after KEY= in a line of key=value pairs.
value() {
    sed -n "s/.*\\b$1=\\([0-9-]*\\).*/\\1/p" <<<"$2"
}

# check_play NAME STATUS SUMMARY REFEREE GAMES: daubwise-cli's exit status and
# summary line against the referee's tally line, for a run of GAMES games.
# Says each failed check on stderr, prefixed with NAME; returns 1 when any
# failed.
check_play() {
    local name="$1" status="$2" summary="$3" referee="$4" games="$5"
    local failed=0
    _check() { # _check WHAT ACTUAL EXPECTED
        if [[ "$2" != "$3" ]]; then
            echo "$name: FAIL: $1 is '$2', expected '$3'" >&2
            failed=1
        fi
    }
    _check "daubwise-cli's exit code" "$status" 0
    _check "games counted" "$(value games "$summary")" "$games"
    _check "rounds the referee saw end" "$(value rounds "$referee")" "$games"
    _check "tokens counted" "$(value tokens "$summary")" "$(value tokens "$referee")"
    _check "wrong clicks" "$(value wrong_clicks "$referee")" 0
    return $failed
}
