#!/usr/bin/env bash
# The tuning sweep and --set from the command line: CSV on stdout with LF
# line ends, the summary on stderr, the data file never written by a batch
# mode, and --set values saved by F7 like typed ones.
set -uo pipefail
tunex="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0
fail() { echo "FAIL: $*"; failed=1; }

line='4.5,1.6,30,1,0,144,0,50,10,10,20,1000000,30,19,8,1000,0,0,0,100,1,0'
printf '%s\r\n' "$line" >tunex1.dat
cp tunex1.dat before.dat

"$tunex" --sweep --points 1001 >curve.csv 2>err; status=$?
[ "$status" = 0 ] || fail "sweep exit $status ($(cat err))"
[ "$(wc -l <curve.csv)" = 1002 ] || fail "$(wc -l <curve.csv) lines"
[ "$(head -n 1 curve.csv)" = "cv_pF,fres_MHz,cp_pF,xp_ohm,dfdcv_MHz_per_pF,steps" ] ||
  fail "header: $(head -n 1 curve.csv)"
! grep -q $'\r' curve.csv || fail "CR in the CSV"
grep -q '^30,104\.31' curve.csv || fail "first row: $(sed -n 2p curve.csv)"
grep -q '^range: ' err || fail "no summary: $(cat err)"
cmp -s tunex1.dat before.dat || fail "the sweep changed the data file"

# The plot: a PNG beside the CSV; a plot that cannot be written is status 1
# with the CSV still complete.
"$tunex" --sweep --volts 1,4,8 --set Cv1=25.67 --set Cv2=15.44 --set Cv3=11.34 \
  --plot curve.png >volts.csv 2>err; status=$?
[ "$status" = 0 ] || fail "plot exit $status ($(cat err))"
[ "$(head -c 8 curve.png | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "curve.png is no PNG"
grep -q '^\.model VARACTOR D(CJO=' err || fail "no SPICE line: $(cat err)"
"$tunex" --sweep --plot "$work/missing/curve.svg" >curve2.csv 2>err; status=$?
[ "$status" = 1 ] || fail "unwritable plot: exit $status"
grep -q 'missing/curve.svg' err || fail "unwritable plot not named: $(cat err)"
[ "$(wc -l <curve2.csv)" = 102 ] || fail "unwritable plot: CSV of $(wc -l <curve2.csv) lines"
[ ! -e missing ] || fail "a folder was made for the plot"

# JSON through a parser.
"$tunex" --report --json --set Zo=75 >report.json 2>err; status=$?
[ "$status" = 0 ] || fail "report --json exit $status ($(cat err))"
python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); assert d["params"]["Zo"]==75; assert len(d["settings"])==3' report.json ||
  fail "report JSON: $(head -c 300 report.json)"
cmp -s tunex1.dat before.dat || fail "--set changed the data file in a batch mode"

# A bad command line: one line, nothing on stdout.
for args in "--sweep --points 1" "--sweep --plot curve.pdf" "--set Q=1" "--sweep --volts 8,4,1x"; do
  # shellcheck disable=SC2086
  "$tunex" $args >out 2>err; status=$?
  [ "$status" = 2 ] || fail "'$args' exit $status"
  [ "$(wc -l <err)" = 1 ] || fail "'$args' stderr: $(cat err)"
  [ ! -s out ] || fail "'$args' wrote to stdout"
done

# --set at the interactive start: F7 saves it like a typed value.
"$tunex" --headless --set C1=47 --set 'Lt=&H20' --keys '{F7}' 2>err; status=$?
[ "$status" = 0 ] || fail "headless --set exit $status ($(cat err))"
expected=$(printf '%s\r\n' "$line" | awk -F, -v OFS=, '{$9=47; $20=32; print}')
[ "$(cat tunex1.dat)" = "$expected" ] || fail "saved: $(cat tunex1.dat)"

exit "$failed"
