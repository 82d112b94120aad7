#!/usr/bin/env bash
# The lossy tank and its exports as a user runs them: the table, JSON
# through a parser, a netlist that ngspice runs as written (where ngspice is
# installed), a Touchstone file written whole or not at all, and the data
# file never written.
set -uo pipefail
tunex="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0
fail() { echo "FAIL: $*"; failed=1; }

"$tunex" examples 2m-band >/dev/null 2>err || fail "examples: $(cat err)"
cp tunex1.dat before.dat
losses=(--ql 80 --qc 400 --rs 0.6)

"$tunex" tank "${losses[@]}" --leeson 6,0,10000 >table 2>err; status=$?
[ "$status" = 0 ] || fail "tank exit $status ($(cat err))"
grep -q "^Qu " table || fail "no Qu row: $(cat table)"
grep -q "Leeson's estimate" table || fail "the phase noise is not called an estimate"

"$tunex" tank "${losses[@]}" --json >tank.json 2>err; status=$?
[ "$status" = 0 ] || fail "tank --json exit $status ($(cat err))"
python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); assert [s["qu"] > 30 for s in d["settings"]] == [True]*3; assert d["leeson"] is None' tank.json ||
  fail "tank JSON: $(head -c 300 tank.json)"

"$tunex" tank >out 2>err; status=$?
[ "$status" = 2 ] || fail "a tank without losses: exit $status"
grep -q 'needs at least one loss' err || fail "no loss: $(cat err)"

"$tunex" spice "${losses[@]}" -o tank.cir 2>err; status=$?
[ "$status" = 0 ] || fail "spice exit $status ($(cat err))"
grep -q '^\.subckt TUNEX_TANK CAP LINE$' tank.cir || fail "no subcircuit: $(head -n 30 tank.cir)"
if command -v ngspice >/dev/null; then
  ngspice -b tank.cir >log 2>&1 || fail "ngspice: $(tail -n 5 log)"
  # The deck is the record as typed, the tank its singles: f0 within 1e-6.
  awk '/^f0_mhz = / { f = $3 + 0; ok = f > 147.88311245 * (1 - 1e-6) && f < 147.88311245 * (1 + 1e-6) }
       END { exit !ok }' log || fail "ngspice's f0: $(grep = log)"
fi

"$tunex" touchstone "${losses[@]}" --points 11 -o tank.s1p 2>err; status=$?
[ "$status" = 0 ] || fail "touchstone exit $status ($(cat err))"
grep -q '^# MHZ S RI R 50$' tank.s1p || fail "no option line"
[ "$(grep -cv '^[!#]' tank.s1p)" = 11 ] || fail "$(grep -cv '^[!#]' tank.s1p) data lines"
cp tank.s1p earlier.s1p
# Branch 2 series-resonant, no inductor on the line side: Cv1 = 10.9 pF
# does not settle.
printf '4.5,1.6,30,1,0,144,0,50,10,10,1000000,10,10.9,19,8,1000,10,100,10,0,10,0\r\n' >unsettled.dat
"$tunex" touchstone unsettled.dat "${losses[@]}" --setting 1 -o tank.s1p 2>err; status=$?
[ "$status" = 1 ] || fail "a setting that does not converge: exit $status ($(cat err))"
cmp -s tank.s1p earlier.s1p || fail "a run that wrote nothing replaced the file"

cmp -s tunex1.dat before.dat || fail "a tank command changed the data file"
exit $failed
