#!/usr/bin/env bash
# The Debian package end to end, as a player who builds nothing gets it:
# makes the package (scripts/package-deb.sh, lintian included), installs it
# with apt-get, lets the installed daubwise-cli play a game on the virtual
# desktop, runs the installed daubwise beside the installed
# daubwise-practice on a private X desktop with real clicks
# (scripts/app-e2e.sh --bin /usr/bin), removes the package and checks that
# nothing of it is left in /usr.
#
# Installs and removes a system package, so it runs as root (CI) or through
# sudo, and refuses to start while a daubwise package is installed.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
say() { echo "package-e2e: $*" >&2; }
fail() {
    say "FAIL: $*"
    echo "package-e2e: 0 passed, 1 failed"
    exit 1
}

as_root=(env DEBIAN_FRONTEND=noninteractive)
[[ $(id -u) -eq 0 ]] || as_root=(sudo "${as_root[@]}")
installed() { dpkg-query -W -f='${db:Status-Abbrev}' daubwise 2>/dev/null | grep -q '^ii'; }
if installed; then
    fail "a daubwise package is installed already; remove it first (apt-get remove daubwise)"
fi

work="$(mktemp -d)"
# apt reads the package as its own unprivileged user.
chmod 755 "$work"
ours=0
cleanup() {
    if ((ours)) && installed; then "${as_root[@]}" apt-get remove -y -qq daubwise >/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

package="$("$repo/scripts/package-deb.sh" "$work")"
# What of ours is in /usr before the package comes: a run that failed
# half-way may have left something, which is not this run's to judge.
ours_in_usr() { find /usr \( -iname '*daubwise*' -o -name RazurerIdoru.ini \) 2>/dev/null | sort; }
ours_in_usr >"$work/before"
[[ -s "$work/before" ]] && say "already in /usr before installing (left alone): $(tr '\n' ' ' <"$work/before")"

say "installing $(basename "$package")"
ours=1
"${as_root[@]}" apt-get install -y -qq "$package" >"$work/install.log" 2>&1 ||
    fail "apt-get install failed: $(tail -n 5 "$work/install.log")"
dpkg-query -L daubwise >"$work/files"
for program in daubwise daubwise-cli daubwise-practice; do
    [[ $(command -v $program) == /usr/bin/$program ]] || fail "$program is not in /usr/bin"
done

say "the installed daubwise-cli plays one game"
summary="$(/usr/bin/daubwise-cli play --desktop virtual --games 1 2>"$work/cli.err")" ||
    fail "daubwise-cli play failed: $summary $(tail -n 3 "$work/cli.err")"
say "$summary"

say "the installed daubwise beside the installed daubwise-practice"
"$repo/scripts/app-e2e.sh" --bin /usr/bin

say "removing the package"
"${as_root[@]}" apt-get remove -y -qq daubwise >"$work/remove.log" 2>&1 ||
    fail "apt-get remove failed: $(tail -n 5 "$work/remove.log")"
ours=0
left=()
while read -r path; do
    [[ $path == /usr/* && -e $path && ! -d $path ]] && left+=("$path")
done <"$work/files"
# Nor anything the programs may have written next to themselves.
while read -r path; do left+=("$path"); done < <(comm -13 "$work/before" <(ours_in_usr))
((${#left[@]} == 0)) || fail "left in /usr after removal: ${left[*]}"
echo "package-e2e: 1 passed, 0 failed"
