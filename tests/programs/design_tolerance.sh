#!/usr/bin/env bash
# The design and the tolerance spread as whole programs: the examples of
# their help give the numbers the help and the README print, the record
# written by the design is the next command's data file, the figure is a
# picture, and a bad command line is one line with nothing written.
set -uo pipefail
tunex="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0
fail() { echo "FAIL: $*"; failed=1; }

"$tunex" design --example wlan-2g4 --band 2380:2520 --vary sLambda,Cs --write wlan.dat >design 2>err
status=$?
[ "$status" = 0 ] || fail "design: exit $status ($(cat err))"
[ ! -s err ] || fail "design: stderr $(cat err)"
grep -qx '  sLambda  0.08046562 -> 0.08786175' design || fail "design sLambda: $(cat design)"
grep -qx '  l        6 -> 6.551499 mm' design || fail "design l: $(cat design)"
grep -qx '  Cs       1.5 -> 1.1928774 pF' design || fail "design Cs: $(grep Cs design)"
grep -qx 'set: --set l=6.551499 --set Cs=1.1928774 --set sLambda=0.08786175' design || fail "design set: $(grep set: design)"
[ "$(cat wlan.dat)" = $'3.55,.508,35,.7,6.551499,2450,8.786175E-02,64.1162,.68,0,3.9,1000000,5.84,3.4,2.28,1.192877,0,0,0,0,1.5,0\r' ] ||
  fail "wlan.dat: $(cat wlan.dat)"

"$tunex" design --example line-76 --center 76 --vary Lt --snap E24 >snapped 2>err; status=$?
[ "$status" = 0 ] || fail "snap: exit $status ($(cat err))"
grep -qx '  Lt       100 -> 101.364876 nH' snapped || fail "snap found: $(cat snapped)"
grep -qx 'E24 values (largest error 0.549 %):' snapped || fail "snap error: $(cat snapped)"
grep -qx 'set: --set Lt=100' snapped || fail "snap set: $(grep set: snapped)"

"$tunex" tolerance wlan.dat --tol L=5,C=5 --tol Cv=10 --require 2400:2483.5 --plot spread.png \
  >spread 2>err; status=$?
[ "$status" = 0 ] || fail "tolerance: exit $status ($(cat err))"
grep -qx 'yield: 78.7 % (7868 of 10000 samples cover 2400 to 2483.5 MHz), 95 % interval 77.9 % to 79.5 %' spread ||
  fail "yield: $(grep yield spread)"
grep -q '^fres1 MHz      2380.53    19.5666 ' spread || fail "fres1 row: $(grep fres1 spread)"
[ "$(head -c 8 spread.png | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "spread.png is no PNG"

# The help's JSON example: a whole object; the same bytes on one thread.
"$tunex" tolerance --example wlan-2g4 --tol Lv=2,Cs=5,Cv=5 --dist normal --json >all.json 2>err
status=$?
[ "$status" = 0 ] || fail "json: exit $status ($(cat err))"
"$tunex" tolerance --example wlan-2g4 --tol Lv=2,Cs=5,Cv=5 --dist normal --json --threads 1 >one.json
cmp -s all.json one.json || fail "one thread and all differ"
python3 -c 'import json,sys; d=json.load(open("all.json")); assert d["samples"] == 10000 and d["failed"] == 0 and list(d["stats"]) == ["fres1_MHz","fres2_MHz","fres3_MHz","center_MHz","total_MHz","total_pct"]' ||
  fail "json: $(head -c 300 all.json)"

# A bad command line: one line, nothing on stdout, no file.
cp wlan.dat before.dat
for args in "design wlan.dat --band 2400:2500 --vary Cv1,Cs --write wlan.dat" \
  "tolerance wlan.dat --tol L=55 --samples-csv rows.csv" \
  "tolerance wlan.dat --tol L=5 --seed 18446744073709551616 -o out.txt"; do
  # shellcheck disable=SC2086
  "$tunex" $args >out 2>err; status=$?
  [ "$status" = 2 ] || fail "$args: exit $status"
  [ ! -s out ] || fail "$args: stdout $(cat out)"
  [ "$(wc -l <err)" = 1 ] || fail "$args: stderr $(cat err)"
  [ ! -e rows.csv ] && [ ! -e out.txt ] || fail "$args: a file was written"
  cmp -s wlan.dat before.dat || fail "$args: the data file changed"
done
exit $failed
