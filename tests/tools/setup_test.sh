#!/usr/bin/env bash
# setup_test.sh: tools/setup gives the command that installs the missing packages wherever it cannot run it itself:
# with a sudo that fails (as it does without a terminal to ask for the password in), and with no sudo at all.
set -uo pipefail
setup="$(dirname "$(readlink -f "$0")")/../../tools/setup"
fakes="$(mktemp -d)"
trap 'rm -rf "$fakes"' EXIT
mapfile -t packages < <(sed 's/#.*//' "$(dirname "$setup")/packages.txt" | xargs -n 1)

# A user's system where every package of the list is installed but the first.
mkdir "$fakes/bin" "$fakes/bare"
{
    printf '#!/bin/sh\ncat <<"END"\n'
    printf 'installed %s\n' "${packages[@]:1}"
    printf 'END\n'
} >"$fakes/bin/dpkg-query"
printf '#!/bin/sh\n[ "$1" = -u ] && echo 1000 || exec /usr/bin/id "$@"\n' >"$fakes/bin/id"
printf '#!/bin/sh\necho "sudo: a terminal is required to read the password" >&2\nexit 1\n' >"$fakes/bin/sudo"
chmod +x "$fakes/bin/"*
# Without sudo: the fakes, and links to the rest of what the script needs.
cp "$fakes/bin/dpkg-query" "$fakes/bin/id" "$fakes/bare/"
for tool in bash cat dirname echo grep sed xargs; do ln -s "$(type -P "$tool")" "$fakes/bare/$tool"; done

failed=0
for case in "a sudo that fails:$fakes/bin:$PATH" "no sudo:$fakes/bare"; do
    output="$(PATH="${case#*:}" bash "$setup" 2>&1 </dev/null)"
    status=$?
    [ $status -ne 0 ] || { echo "FAILED (${case%%:*}): setup succeeded"; failed=1; }
    [[ "$output" == *"apt-get install"*" ${packages[0]}"* ]] ||
        { echo "FAILED (${case%%:*}): setup did not give the command:"$'\n'"$output"; failed=1; }
done
exit $failed
