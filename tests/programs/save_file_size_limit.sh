#!/usr/bin/env bash
# F7 under a file-size limit too small for the new data file (prlimit, with
# SIGXFSZ ignored so that the write fails instead of killing the program):
# the old file stays byte for byte, no temporary file is left behind, and the
# program keeps running. Headless, nobody sees it go on: the failed save is
# one line on standard error and the script that then runs out ends with
# status 1. Without the limit, F7 then saves and exits 0.
set -u
tunex=$1
command -v prlimit >/dev/null || { echo "prlimit is missing"; exit 77; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1

old=$'4.5, 1.6, 30, 1, 0, 144, 0, 50, 10, 10, 20, 1000000, 30, 15, 8, 1000, 0, 0, 0, 100, 1, 0\r\nkept by hand\r\n'
printf '%s' "$old" > tunex1.dat
fail() { echo "FAIL: $*"; exit 1; }

trap '' XFSZ
# The failed save leaves the program at its main screen; the script then ends
# it without saving.
# (Its messages come through a pipe: the limit holds for a file they went to.)
said=$(prlimit --fsize=16 "$tunex" --headless --keys '{F7}{Enter}' 2>&1)
status=$?
trap - XFSZ
[ "$status" -eq 1 ] || fail "limited run ended with $status"
[ "$said" == "tunex: cannot write tunex1.dat: File too large" ] || fail "limited run said: $said"
[ "$(cat tunex1.dat)" == "$(printf '%s' "$old")" ] || fail "the old data file was changed"
[ "$(ls -A)" == "tunex1.dat" ] || fail "files left behind: $(ls -A | tr '\n' ' ')"

"$tunex" --headless --keys '{F7}' || fail "unlimited F7 did not exit 0"
expected=$'4.5,1.6,30,1,0,144,0,50,10,10,20,1000000,30,15,8,1000,0,0,0,100,1,0\r'
[ "$(cat tunex1.dat)" == "$expected" ] || fail "saved line: $(cat -A tunex1.dat)"
echo "ok"
