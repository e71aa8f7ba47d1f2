#!/usr/bin/env bash
# play_test.sh GAME: ./play answers --help and the options that the game refuses exactly as the game does, and
# without building; the options that the game takes go on to the build.
set -uo pipefail
game="$1"
source="$(dirname "$(readlink -f "$0")")/../.."
copy="$(mktemp -d)"
trap 'rm -rf "$copy"' EXIT
mkdir -p "$copy/tools"
cp "$source/play" "$copy/play"
printf '#!/bin/sh\necho "$@" >>"%s/built"\nexit 3\n' "$copy" >"$copy/tools/build"
chmod +x "$copy/tools/build"

failed=0
fail() {
    echo "FAILED: $*"
    failed=1
}

answered_alike() {
    local theirs ours
    theirs="$("$game" "$@" 2>&1; echo "exit $?")"
    ours="$("$copy/play" "$@" 2>&1; echo "exit $?")"
    [ "$ours" = "$theirs" ] || fail "./play $* answered"$'\n'"$ours"$'\n'"where the game answers"$'\n'"$theirs"
    [ ! -e "$copy/built" ] || fail "./play $* built the game"
    rm -f "$copy/built"
}

answered_alike --help
answered_alike -h
answered_alike --bogus --help
answered_alike --bogus
answered_alike --data
answered_alike -x
answered_alike stray
answered_alike --fullscreen --size
answered_alike --data-dir
answered_alike --size 1280
answered_alike --size=12x34x
answered_alike --size --fullscreen
answered_alike --size 1280x720 --fullscreen --data-dir

# What the game takes is built first, and a first build says that it takes a while.
output="$("$copy/play" --size=640x360 --data-dir /nowhere --fullscreen 2>&1)"
[ "$(cat "$copy/built" 2>/dev/null)" = "default fennick" ] || fail "./play with good options did not build the game"
[[ "$output" == *"first build takes"* ]] || fail "./play did not say that it builds first: $output"
exit $failed
