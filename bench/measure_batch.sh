#!/usr/bin/env bash
# Whole batch processes, start to exit: the report against a 1001-point
# sweep of the same data file, the width and quarter-wave length of a
# 50-ohm line on its substrate, and that line as it is built over 10,000
# frequencies as CSV (goal: under 5 times the report). Prints the mean wall
# time of each over RUNS runs (default 200).
# Usage: bench/measure_batch.sh path/to/tunex [RUNS]
set -euo pipefail
tunex="$(realpath "$1")"
runs="${2:-200}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
printf '4.5,1.6,30,1,0,144,0.1,50,10,10,20,1000000,30,19,8,1000,0,0,0,100,1,0\r\n' >tunex1.dat

mean_ms() {
  local start end
  start=$(date +%s%N)
  for ((i = 0; i < runs; i++)); do "$@" >/dev/null 2>&1 || true; done
  end=$(date +%s%N)
  echo "scale=3; ($end - $start) / $runs / 1000000" | bc
}

report=$(mean_ms "$tunex" report)
sweep=$(mean_ms "$tunex" sweep --points 1001)
line=$(mean_ms "$tunex" microstrip --zo 50 --degrees 90)
frequencies=$(mean_ms "$tunex" microstrip --model hj --tand 0.02 --rough 1 --freqs 1:6000 --points 10000)
echo "tunex report:              $report ms"
echo "tunex sweep --points 1001: $sweep ms"
echo "tunex microstrip --zo 50 --degrees 90: $line ms"
echo "tunex microstrip --model hj --freqs 1:6000 --points 10000: $frequencies ms"
echo "ratio sweep / report: $(echo "scale=2; $sweep / $report" | bc)"
echo "ratio 10,000 frequencies / report: $(echo "scale=2; $frequencies / $report" | bc)"
