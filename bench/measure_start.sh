#!/usr/bin/env bash
# The two whole-process goals of a batch command, measured by one harness
# (bench/process_time.c: the children's user + system time from wait4):
#  - the start: a `tunex report` process on the data file of
#    bench/measure_batch.sh against bench/hello.c, a C program that prints
#    one line (goal: within 4 times);
#  - the text: a `tunex sweep --points 100000 -o x.csv` process on the
#    benchmarks' circuit against the in-process Sweep100000Points
#    benchmark's processor time (goal: within 2 times);
#  - the band over temperature: a `tunex temperature --tc ...` process with
#    its three temperatures against a `tunex report` process on the same
#    data file (goal: within 2 times); its line is typed as Zo and
#    sLambda, so Er has no board to move.
# The two C programs are built here with gcc -O2 against the shared glibc.
# Usage: bench/measure_start.sh path/to/tunex path/to/tunex_bench [RUNS]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
tunex="$(realpath "$1")"
bench="$(realpath "$2")"
runs="${3:-1000}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
gcc -O2 -o "$work/hello" "$here/hello.c"
gcc -O2 -o "$work/process_time" "$here/process_time.c"
cd "$work"
# The circuit of the benchmarks (tests/support/reference_circuit.h with a
# tenth of a wavelength of line), in the data file's order.
printf '4.5,1.6,30,1,0,144,0.1,50,10,10,20,1000000,30,15,8,1000,0,0,0,100,1,0\r\n' >tunex1.dat

echo "start: mean user + system time over $runs runs of each"
./process_time "$runs" ./hello -- "$tunex" report

sweep_runs=$((runs / 50 > 0 ? runs / 50 : 1))
echo "text: mean user + system time over $sweep_runs runs"
whole=$(./process_time "$sweep_runs" "$tunex" sweep --points 100000 -o x.csv)
echo "$whole"
inprocess=$("$bench" --benchmark_filter='^BM_Sweep100000Points$' --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_format=json 2>/dev/null |
  python3 -c 'import json, sys
rows = [b for b in json.load(sys.stdin)["benchmarks"] if b.get("aggregate_name") == "median"]
print(rows[0]["cpu_time"])')
echo "in-process BM_Sweep100000Points: $inprocess ms processor time (median of 5)"
echo "ratio whole process / in-process: $(echo "scale=2; ${whole%% ms*} / $inprocess" | bc)"

echo "temperature: mean user + system time over $runs runs, against tunex report"
./process_time "$runs" "$tunex" report -- "$tunex" temperature --tc C=30,L=50,Cv=400
