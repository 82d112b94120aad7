#!/usr/bin/env bash
# The batch report: the first test circuit's report on stdout with status 0;
# a calculation that fails is one line on stderr and status 1; the default
# data file is the one in the current folder.
set -uo pipefail
tunex="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0
fail() { echo "FAIL: $*"; failed=1; }

printf '4.5,1.6,30,1,0,144,0,50,10,10,20,1000000,30,15,8,1000,0,0,0,100,1,0\r\n' >first.dat
env -u DISPLAY "$tunex" --report first.dat >report 2>err; status=$?
[ "$status" = 0 ] || fail "exit $status ($(cat err))"
[ ! -s err ] || fail "stderr: $(cat err)"
[ "$(wc -l <report)" = 33 ] || fail "$(wc -l <report) report lines"
[ "$(grep -c $'\r$' report)" = 33 ] || fail "report lines do not end in CR LF"
for value in 104.32 109.60 114.08 '109.20 MHz' '9.76 MHz   8.9 %' "$(date +%Y-%m-%d) /QZ"; do
  grep -qF -- "$value" report || fail "report lacks $value"
done
[ ! -e tunex1.prn ] || fail "the batch report went to the printer file"

# The default data file; fo = 0 makes the calculation divide by zero. The
# older form takes --headless beside it, which a batch run does not need.
printf '4.5,1.6,30,1,0,0,.1,50,10,10,20,1000000,30,15,8,1000,0,0,0,100,1,0\r\n' >tunex1.dat
"$tunex" --report --headless >report 2>err; status=$?
[ "$status" = 1 ] || fail "failed calculation: exit $status"
[ "$(cat err)" = "tunex: setting 1 (Cv1 = 30 pF): division by zero" ] || fail "message: $(cat err)"
[ ! -s report ] || fail "a failed calculation printed a report"

exit "$failed"
