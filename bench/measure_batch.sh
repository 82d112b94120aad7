#!/usr/bin/env bash
# Whole batch processes, start to exit: the report against a 1001-point
# sweep of the same data file, the width and quarter-wave length of a
# 50-ohm line on its substrate, and that line as it is built over 10,000
# frequencies as CSV (goal: under 5 times the report); a two-value design
# against the report; the oscillator's three settings and a 1001-point
# sweep with it; a tolerance spread of 100,000 samples against a
# 100,000-point sweep, on every processor and on 1, 2, 4, 8 ... threads;
# and the peak memory of 2,000,000 and 10,000,000 samples without rows
# (/usr/bin/time -v). Prints the mean wall time of each over RUNS runs
# (default 200; the long ones run RUNS / 20 times).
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

# The largest resident size of one run, in MB.
peak_mb() {
  /usr/bin/time -v "$@" 2>&1 >/dev/null | awk '/Maximum resident set size/ { printf "%.1f", $6 / 1024 }'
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

design=$(mean_ms "$tunex" design --band 80:86 --vary Lt,C3)
echo "tunex design --band 80:86 --vary Lt,C3: $design ms"
echo "ratio design / report: $(echo "scale=2; $design / $report" | bc)"

# The oscillator on the 2 m band tank with every loss: its three settings,
# and a 1001-point sweep with fosc and the margin at each point.
device=(--example 2m-band --ql 80 --qc 400 --rs 0.6 --line-loss microstrip --tand 0.02
  --colpitts 10,22 --bias 2)
oscillator=$(mean_ms "$tunex" oscillator "${device[@]}" --noise 6,10000)
oscillator_sweep=$(mean_ms "$tunex" sweep "${device[@]}" --points 1001)
echo "tunex oscillator (three settings): $oscillator ms"
echo "tunex sweep --points 1001 with the oscillator: $oscillator_sweep ms"

tolerance=(tolerance --tol L=5,C=2 --tol Cv=10 --samples 100000)
long_runs=$((runs / 20 > 0 ? runs / 20 : 1))
runs_before=$runs
runs=$long_runs
sweep100k=$(mean_ms "$tunex" sweep --points 100000)
spread=$(mean_ms "$tunex" "${tolerance[@]}")
echo "tunex sweep --points 100000: $sweep100k ms"
echo "tunex tolerance, 100000 samples, every processor: $spread ms"
echo "ratio tolerance / sweep: $(echo "scale=2; $spread / $sweep100k" | bc)"
echo "threads  ms  speed-up over one"
one=$(mean_ms "$tunex" "${tolerance[@]}" --threads 1)
echo "1        $one  1"
for threads in 2 4 8 $(nproc); do
  [ "$threads" -le "$(nproc)" ] || continue
  t=$(mean_ms "$tunex" "${tolerance[@]}" --threads "$threads")
  echo "$threads        $t  $(echo "scale=2; $one / $t" | bc)"
done
runs=$runs_before
for samples in 2000000 10000000; do
  echo "tunex tolerance, $samples samples, peak memory: $(peak_mb "$tunex" tolerance --tol L=5,C=2 \
    --tol Cv=10 --samples "$samples") MB"
done
