#!/usr/bin/env bash
# Where a batch command's outputs go, and what it leaves when it cannot go
# on: -o - and the names of the standard output, devices and FIFOs; an
# output that names the data file read; closed standard descriptors; a
# command that a signal ends.
set -uo pipefail
tunex="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0
fail() { echo "FAIL: $*"; failed=1; }

"$tunex" examples vhf-lumped -o d.dat >/dev/null || fail "examples could not write d.dat"
cp d.dat tunex1.dat
record="$(cat d.dat)"
"$tunex" report d.dat >report.txt 2>/dev/null || fail "report d.dat failed"

# An output that would replace the data file read, by any name of it, is
# status 2 with one line, and the data file stays as it was; --write, whose
# output is a data file, may still save over it.
ln -s d.dat link.dat
ln d.dat hard.dat
cp d.dat fig.svg  # a data file named like a figure
overwrites=(
  "report d.dat -o d.dat|-o"
  "report d.dat -o ./link.dat|-o"
  "report d.dat -o hard.dat|-o"
  "report -o tunex1.dat|-o"
  "sweep fig.svg --points 5 --plot fig.svg|--plot"
  "tolerance d.dat --tol C1=5 --samples 10 --samples-csv d.dat|--samples-csv"
)
for entry in "${overwrites[@]}"; do
  args="${entry%%|*}" option="${entry##*|}"
  # shellcheck disable=SC2086
  "$tunex" $args >out 2>err; status=$?
  [ "$status" = 2 ] || fail "'$args' exit $status"
  [ "$(wc -l <err)" = 1 ] && grep -q -- "^tunex: $option names the data file read" err ||
    fail "'$args' said: $(cat err)"
  [ "$(cat d.dat)" = "$record" ] && [ "$(cat tunex1.dat)" = "$record" ] &&
    [ "$(cat fig.svg)" = "$record" ] ||
    fail "'$args' changed the data file"
done
[ "$(ls -A | sort | tr '\n' ' ')" = "d.dat err fig.svg hard.dat link.dat out report.txt tunex1.dat " ] ||
  fail "files left behind: $(ls -A | tr '\n' ' ')"
"$tunex" design d.dat --center 100 --vary C3 --write d.dat >/dev/null 2>err; status=$?
[ "$status" = 0 ] && [ "$(cat d.dat)" != "$record" ] || fail "design --write d.dat: exit $status"
cp tunex1.dat d.dat

# -o - is the standard output; /dev/stdout and /dev/fd/1 are descriptor 1
# itself, so that a log opened with >> keeps what it held; another device or
# a FIFO is written into.
"$tunex" report d.dat -o - >out 2>err; status=$?
[ "$status" = 0 ] && cmp -s out report.txt && [ ! -e ./- ] || fail "-o -: exit $status"
for name in /dev/stdout /dev/fd/1; do
  echo "kept" >log
  "$tunex" report d.dat -o "$name" >>log 2>err; status=$?
  [ "$status" = 0 ] && [ "$(cat log)" = "$(echo kept; cat report.txt)" ] ||
    fail "-o $name >>log: exit $status $(cat err), log $(head -c 200 log)"
  "$tunex" report d.dat -o "$name" | cmp -s - report.txt || fail "-o $name into a pipe"
done
"$tunex" report d.dat -o /dev/null >out 2>err; status=$?
[ "$status" = 0 ] && [ ! -s out ] && [ ! -s err ] || fail "-o /dev/null: exit $status $(cat err)"
mkfifo out.fifo
cat out.fifo >from.fifo &
reader=$!
timeout 60 "$tunex" report d.dat -o out.fifo 2>err; status=$?
wait "$reader"
[ "$status" = 0 ] && cmp -s from.fifo report.txt && [ -p out.fifo ] ||
  fail "-o FIFO: exit $status $(cat err)"
rm out.fifo from.fifo
"$tunex" examples vhf-lumped -o - >out 2>err; status=$?
[ "$status" = 0 ] && cmp -s out d.dat || fail "examples NAME -o -: exit $status $(cat err)"

# At most one output goes to standard output; a figure's kind comes from its name.
for args in "tolerance d.dat --tol C1=5 --samples-csv -" \
  "tolerance d.dat --tol C1=5 -o - --samples-csv -" \
  "sweep d.dat --points 5 --plot -"; do
  # shellcheck disable=SC2086
  "$tunex" $args >out 2>err; status=$?
  [ "$status" = 2 ] && [ "$(wc -l <err)" = 1 ] && [ ! -s out ] || fail "'$args': exit $status $(cat err)"
done
"$tunex" tolerance d.dat --tol C1=5 --samples 3 --samples-csv - -o t.txt >out 2>err; status=$?
[ "$status" = 0 ] && [ "$(wc -l <out)" = 4 ] && [ -s t.txt ] ||
  fail "--samples-csv - with -o: exit $status $(cat err)"

# Closed standard descriptors: a closed stderr does not become the output
# file's, whose bytes stay the table alone; a main output meant for a closed
# stdout is status 1 with one line.
"$tunex" sweep d.dat --points 3 -o z.csv 2>&-; status=$?
[ "$status" = 0 ] && head -1 z.csv | grep -q '^cv_pF,' || fail "2>&-: exit $status, z.csv $(head -c 80 z.csv)"
"$tunex" sweep d.dat --points 3 --json -o s.json 2>&-; status=$?
[ "$status" = 0 ] && python3 -c 'import json,sys; json.load(open("s.json"))' || fail "2>&- --json: invalid JSON"
for args in "report d.dat" "report d.dat -o -" "--version"; do
  # shellcheck disable=SC2086
  "$tunex" $args >&- 2>err; status=$?
  [ "$status" = 1 ] && [ "$(cat err)" = "tunex: standard output is closed" ] ||
    fail "'$args' >&-: exit $status $(cat err)"
done
"$tunex" report d.dat -o r.txt >&- 2>err; status=$?
[ "$status" = 0 ] && cmp -s r.txt report.txt || fail "-o r.txt >&-: exit $status $(cat err)"

# A command that a signal ends removes its hidden temporary files, keeps
# the files they were to replace, and dies of the signal without a word.
echo "old rows" >rows.csv
python3 - "$tunex" <<'EOF' || failed=1
import glob, signal, subprocess, sys, time
for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGPIPE):
    run = subprocess.Popen([sys.argv[1], "tolerance", "d.dat", "--tol", "C1=5", "--samples",
                            "10000000", "--samples-csv", "rows.csv", "-o", "t.txt"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    for _ in range(600):  # until the rows' temporary file is there
        if glob.glob(".rows.csv.*"):
            break
        time.sleep(0.01)
    time.sleep(0.1)
    run.send_signal(sig)
    said = run.stderr.read()
    run.wait()
    left = glob.glob(".rows.csv.*") + glob.glob(".t.txt.*")
    if run.returncode != -sig or said or left or open("rows.csv").read() != "old rows\n":
        print(f"FAIL: signal {sig.name}: status {run.returncode}, said {said!r}, left {left}")
        sys.exit(1)
EOF

[ "$failed" = 0 ] && echo "ok"
exit "$failed"
