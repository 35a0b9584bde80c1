# shellcheck shell=bash
# What the end-to-end scripts share, to be sourced first: the messages, the
# scratch folder, the processes ended on exit and the check that what a run
# needs is there.
#   e2e_begin NAME
# sets `work` (a scratch folder removed on exit) and `pids` (the processes
# started by the script; ended newest first on exit, and only these).

e2e_begin() {
    e2e_name="$1"
    work="$(mktemp -d)"
    pids=()
    trap e2e_cleanup EXIT
}

e2e_cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    # A file system mounted in the scratch folder (the document portal's
    # FUSE mount in a Wayland session's runtime folder, whose daemon the
    # bus started and may outlive it a moment) is unmounted before removal.
    local mount
    while read -r mount; do
        fusermount3 -u -z "$mount" 2>/dev/null || fusermount -u -z "$mount" 2>/dev/null || true
    done < <(findmnt -rn -o TARGET 2>/dev/null | grep -F "$work/" || true)
    rm -rf "$work"
}

say() { echo "$e2e_name: $*" >&2; }

# Fails the run: the message, the ends of the programs' error logs and the
# closing line.
fail() {
    say "FAIL: $*"
    local log
    for log in "$work"/*.err; do
        [[ -s $log ]] && say "$(basename "$log"): $(tail -n 5 "$log")"
    done
    echo "$e2e_name: 0 passed, 1 failed"
    exit 1
}

# Exits 77 ("skipped") when one of the named programs is not installed.
require_programs() {
    local program
    for program in "$@"; do
        if ! command -v "$program" >/dev/null; then
            say "$program is not installed; skipped"
            exit 77
        fi
    done
}

# Fails when one of the given files of the build is missing.
require_built() {
    local program
    for program in "$@"; do
        [[ -x $program ]] || fail "$program is not built"
    done
}

# Serves the practice table with daubwise-practice on the loopback address;
# the arguments go to it (--referee FILE, --seed N, ...). Sets `practice_pid`
# (added to `pids`; its output in $work/practice.out and .err) and `url`, the
# page's address.
#   serve_practice_table PRACTICE ARGUMENTS...
serve_practice_table() {
    local program="$1"
    shift
    "$program" --serve "$@" >"$work/practice.out" 2>"$work/practice.err" &
    practice_pid=$!
    pids+=("$practice_pid")
    wait_for 100 grep -q "http://" "$work/practice.out" || fail "the table is not served"
    url="$(grep -o 'http://[^ ]*' "$work/practice.out" | head -n1)"
}
