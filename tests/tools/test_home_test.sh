#!/usr/bin/env bash
# test_home_test.sh TESTS: tests that draw and sound, run as ctest runs them, touch nothing in the user's home folder
# and make no sound server folders in /tmp. It watches the files that they name with strace, and is skipped without it.
set -uo pipefail
command -v strace >/dev/null || { echo "strace is not installed"; exit 77; }
home="$(getent passwd "$(id -u)" | cut -d: -f6)"
trace="$(mktemp)"
trap 'rm -f "$trace"' EXIT
# The leak checker of a sanitizer build cannot work under a tracer, and leaks are not what this looks for.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -qq -e trace=%file -o "$trace" "$1" --gtest_brief=1 --gtest_filter='Sound.*:Quests.PlayToTheEnd/KillQuest' ||
    exit 1
# The graphics driver finds the home folder from the user's account, not from $HOME.
if grep -E "\"(${home%/}/|/tmp/pulse-)" "$trace" | grep -oE '"[^"]+"' | sort -u | grep .; then
    echo "FAILED: the tests named these paths in the home folder or the sound server's"
    exit 1
fi
