#!/usr/bin/env bash
# test_names_test.sh BUILD TESTS: every test, as ctest and as the test program name it, is named in words that are the
# same from run to run: no bytes and no addresses of its parameter.
set -uo pipefail
unreadable='byte object|0x[0-9a-fA-F]{4,}|GetParam'
failed=0
if ctest --test-dir "$1" -N | grep -E "$unreadable"; then
    echo "FAILED: ctest names these tests by their parameters' bytes"
    failed=1
fi
if "$2" --gtest_list_tests | grep -E "byte object|0x[0-9a-fA-F]{4,}"; then
    echo "FAILED: the tests print these parameters as bytes"
    failed=1
fi
exit $failed
