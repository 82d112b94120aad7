#!/usr/bin/env bash
# The microstrip line on the command line: the help's example (50 ohm on
# 1.6 mm FR-4 and its quarter wave at 1 GHz), JSON, the exit statuses with
# nothing on stdout for a failure, and the data file never written.
set -uo pipefail
tunex="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0
fail() { echo "FAIL: $*"; failed=1; }

printf '4.5,1.6,30,1,10,144,0,50,10,10,20,1000000,30,15,8,1000,0,0,0,100,1,0\r\n' >tunex1.dat
cp tunex1.dat before.dat

env -u DISPLAY "$tunex" --microstrip --set t=35 --set fo=1000 --zo 50 --degrees 90 >line 2>err
status=$?
[ "$status" = 0 ] || fail "example: exit $status ($(cat err))"
[ ! -s err ] || fail "example: stderr $(cat err)"
[ "$(wc -l <line)" = 12 ] || fail "example: $(wc -l <line) rows"
grep -qx 'w        2\.9701 mm' line || fail "example width: $(grep '^w ' line)"
grep -qx 'Zo       49\.99[0-9]* ohm' line || fail "example Zo: $(grep '^Zo ' line)"
grep -qx 'l        40\.69[0-9]* mm' line || fail "example length: $(grep '^l ' line)"
grep -qx 'degrees  \(89\.99[0-9]*\|90\)' line || fail "example degrees: $(grep '^degrees' line)"

# The line of the data file as JSON: the panel's Zo of the default line.
"$tunex" --microstrip --json >line.json 2>err; status=$?
[ "$status" = 0 ] || fail "json: exit $status ($(cat err))"
grep -q '"Zo": 84\.76' line.json || fail "json Zo: $(grep Zo line.json)"
grep -q '"valid": true' line.json || fail "json valid: $(cat line.json)"

# Outside the equations' range: the numbers and one warning.
"$tunex" --microstrip --set w=0.05 >line 2>err; status=$?
[ "$status" = 0 ] || fail "w/h 0.03: exit $status"
[ "$(wc -l <err)" = 1 ] && grep -q '0.05 < w/h < 20' err || fail "w/h warning: $(cat err)"
[ -s line ] || fail "w/h 0.03 printed nothing"

# Failures: nothing on stdout, one line on stderr.
check_failure() {
  local want="$1"; shift
  "$tunex" "$@" >line 2>err; local got=$?
  [ "$got" = "$want" ] || fail "$*: exit $got, not $want"
  [ ! -s line ] || fail "$*: printed $(cat line)"
  [ "$(wc -l <err)" = 1 ] || fail "$*: stderr $(cat err)"
}
check_failure 1 --microstrip --zo 5000
check_failure 1 --microstrip --set h=-1.6
check_failure 2 --microstrip --zo fifty
check_failure 2 --microstrip --zo 0
check_failure 2 --microstrip --degrees 90 --slambda 0.25
check_failure 2 --microstrip --zo
grep -qF 'microstrip: square root of a negative number (h = -1.6 mm)' <("$tunex" --microstrip --set h=-1.6 2>&1) ||
  fail "negative h message"

# The line as it is built: a sweep of 10,000 frequencies as CSV, the presets
# without a data file, and its failures and refusals in one line each.
"$tunex" microstrip --model hj --substrate fr4 --freqs 1:6000 --points 10000 >sweep.csv 2>err
status=$?
[ "$status" = 0 ] || fail "hj sweep: exit $status ($(cat err))"
[ "$(wc -l <sweep.csv)" = 10001 ] || fail "hj sweep: $(wc -l <sweep.csv) lines"
head -1 sweep.csv | grep -qx 'freq_MHz,Zo_ohm,eeff,alpha_c_dB_per_m,alpha_d_dB_per_m,q_line' ||
  fail "hj sweep header: $(head -1 sweep.csv)"
tail -1 sweep.csv | grep -q '^6000,' || fail "hj sweep end: $(tail -1 sweep.csv)"
mkdir nothing && (
  cd nothing || exit 1
  "$tunex" microstrip --substrates >list 2>err; status=$?
  [ "$status" = 0 ] || echo "FAIL: --substrates: exit $status"
  [ ! -s err ] || echo "FAIL: --substrates: stderr $(cat err)"
  [ "$(wc -l <list)" = 8 ] || echo "FAIL: --substrates: $(cat list)"
  [ ! -e tunex1.dat ] || echo "FAIL: --substrates wrote tunex1.dat"
) | grep FAIL && failed=1
check_failure 1 microstrip --model hj --set h=-1
check_failure 1 microstrip --model hj --zo 5000
check_failure 2 microstrip --tand 0.02
check_failure 2 microstrip --model hj --rho 0
check_failure 2 microstrip --model hj --freqs 10:1
check_failure 2 microstrip --substrate fr5

cmp -s tunex1.dat before.dat || fail "--microstrip changed the data file"
exit "$failed"
