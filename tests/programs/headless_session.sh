#!/usr/bin/env bash
# Headless sessions: F7 from an empty folder saves exactly the load
# defaults; a used-up script or Ctrl+C at a prompt ends without saving.
set -uo pipefail
tunex="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0
fail() { echo "FAIL: $*"; failed=1; }

"$tunex" --headless --keys '{F7}' >out 2>err; status=$?
[ "$status" = 0 ] || fail "F7: exit $status ($(cat err))"
expected="$(printf '4.5,1.6,30,1,0,144,.25,100,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n' | od -c)"
[ "$(od -c <tunex1.dat)" = "$expected" ] || fail "F7 wrote: $(od -c <tunex1.dat)"
[ "$(ls)" = "$(printf 'err\nout\ntunex1.dat')" ] || fail "F7 left other files: $(ls)"
[ ! -s out ] && [ ! -s err ] || fail "F7 printed: $(cat out err)"

# A used-up script ends as if stopped: status 0, the data file untouched.
printf 'kept\r\n' >tunex1.dat
"$tunex" --headless --keys 'c1' >out 2>err; status=$?
[ "$status" = 0 ] || fail "used-up script: exit $status ($(cat err))"
[ "$(cat tunex1.dat)" = "$(printf 'kept\r')" ] || fail "used-up script changed the data file"
rm tunex1.dat
"$tunex" --headless >out 2>err; status=$?
[ "$status" = 0 ] || fail "empty script: exit $status"
[ ! -e tunex1.dat ] || fail "empty script wrote a data file"

# Ctrl+C at a value prompt ends at once with 130 and saves nothing.
"$tunex" --headless --keys 'c1{Ctrl+C}{F7}' >out 2>err; status=$?
[ "$status" = 130 ] || fail "Ctrl+C: exit $status ($(cat err))"
[ ! -e tunex1.dat ] || fail "Ctrl+C wrote a data file"

# A typed value is saved by F7, and a keys file may be split into lines.
printf 'c1\r\n47{Enter}\r\n{Esc}\r\n{F7}\r\n' >session.keys
"$tunex" --headless --keys-file session.keys >out 2>err; status=$?
[ "$status" = 0 ] || fail "keys file: exit $status ($(cat err))"
grep -q '^4.5,1.6,30,1,0,144,.25,100,47,' tunex1.dat || fail "keys file saved: $(cat tunex1.dat)"

# F5 prints to tunex1.prn in the current folder, or where --printer says.
rm -f tunex1.dat tunex1.prn
printf '4.5,1.6,30,1,0,144,0,50,10,10,20,1000000,30,15,8,1000,0,0,0,100,1,0\r\n' >tunex1.dat
"$tunex" --headless --keys '{Enter}{F5}' >out 2>err; status=$?
[ "$status" = 0 ] || fail "F5: exit $status ($(cat err))"
[ "$(wc -l <tunex1.prn)" = 33 ] && grep -q '104.32 MHz' tunex1.prn || fail "tunex1.prn: $(cat tunex1.prn)"
[ ! -s out ] || fail "F5 to the report file wrote to stdout"
"$tunex" --headless --keys '{Enter}{F5}' --printer - >out 2>err; status=$?
[ "$status" = 0 ] || fail "F5 to stdout: exit $status ($(cat err))"
[ "$(wc -l <out)" = 33 ] && grep -q '104.32 MHz' out || fail "F5 to stdout: $(cat out)"
[ "$(wc -l <tunex1.prn)" = 33 ] || fail "--printer - still wrote to tunex1.prn"

exit "$failed"
