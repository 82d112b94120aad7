// How long the oscillator takes to calculate, in the process: the three
// settings of the 2 m band tank with every loss (fosc, margin, the least
// starting bias, Qop, the steady state and the phase noise), and a tuning
// sweep of 1001 points with fosc and the margin at each.
#include <benchmark/benchmark.h>

#include "bench/bench_circuits.h"
#include "core/oscillator.h"
#include "core/sweep_run.h"

namespace tunex {
namespace {

using bench::everyLoss;
using bench::twoMetreTank;

OscillatorRequest colpitts() {
  return {{.CA = 10, .CB = 22, .IE = 2, .beta = 100, .Cc = {}, .tempC = 25},
          DeviceNoise{.NFdB = 6, .fcHz = 1e4}};
}

void BM_OscillatorThreeSettings(benchmark::State& state) {
  const ResonatorParams p = twoMetreTank();
  const LossRequest losses = everyLoss();
  const OscillatorRequest request = colpitts();
  for (auto _ : state) {
    OscillatorResult r = computeOscillator(p, losses, request);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_OscillatorThreeSettings)->Unit(benchmark::kMicrosecond);

// The sweep with the losses, then fosc and the margin on each point's lossy
// resonance.
void BM_OscillatorSweep1001Points(benchmark::State& state) {
  const ResonatorParams p = twoMetreTank();
  const LossRequest losses = everyLoss();
  const DeviceRequest device = colpitts().device;
  SweepRequest request;
  request.points = 1001;
  for (auto _ : state) {
    const SweepResult sweep = computeSweep(p, request, losses);
    OscillatorSweep r = oscillatorSweep(sweep, device);
    benchmark::DoNotOptimize(r.points.data());
  }
}
BENCHMARK(BM_OscillatorSweep1001Points)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tunex
