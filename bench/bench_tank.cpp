// How long the lossy tank's commands take to calculate, in the process: the
// three settings with the microstrip line's losses and the phase-noise
// estimate, the sweep of 1001 points with Qu, the Touchstone file's 1001
// points and the netlist of a line whose shunt loss needs a ladder.
#include <benchmark/benchmark.h>

#include "bench/bench_circuits.h"
#include "core/spice_run.h"
#include "core/sweep_run.h"
#include "core/tank_run.h"
#include "core/touchstone_run.h"

namespace tunex {
namespace {

using bench::twoMetreTank;

// Every loss, and Leeson's estimate from its inputs.
LossRequest everyLoss() {
  LossRequest r = bench::everyLoss();
  r.leeson = LeesonInputs{.NFdB = 6, .PdBm = 0, .fcHz = 1e4, .ratio = 0.5};
  return r;
}

// tunex tank: the Enter run, the line's losses by the microstrip model, and
// f0, Qu, |Znode| and the phase noise of each setting.
void BM_TankCommandThreeSettings(benchmark::State& state) {
  const ResonatorParams p = twoMetreTank();
  const LossRequest losses = everyLoss();
  for (auto _ : state) {
    TankRunResult r = computeTank(p, losses);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_TankCommandThreeSettings)->Unit(benchmark::kMicrosecond);

// tunex sweep --points 1001 with the losses and the estimate at 100 kHz.
void BM_SweepCommand1001PointsWithQu(benchmark::State& state) {
  const ResonatorParams p = twoMetreTank();
  const LossRequest losses = everyLoss();
  SweepRequest request;
  request.points = 1001;
  for (auto _ : state) {
    SweepResult r = computeSweep(p, request, losses);
    benchmark::DoNotOptimize(r.lossy.data());
  }
}
BENCHMARK(BM_SweepCommand1001PointsWithQu)->Unit(benchmark::kMillisecond);

// tunex touchstone: Znode and S11 at 1001 frequencies round f0.
void BM_Touchstone1001Points(benchmark::State& state) {
  const ResonatorParams p = twoMetreTank();
  const LossRequest losses = everyLoss();
  for (auto _ : state) {
    TouchstoneResult r = computeTouchstone(p, {}, losses);
    benchmark::DoNotOptimize(r.s11.data());
  }
}
BENCHMARK(BM_Touchstone1001Points)->Unit(benchmark::kMicrosecond);

// tunex spice --volts: three bias points and the ladder's sections chosen
// for all of them.
void BM_SpiceThreeBiasPointsWithALadder(benchmark::State& state) {
  const ResonatorParams p = twoMetreTank();
  const LossRequest losses = everyLoss();
  SpiceRequest request;
  request.volts = std::array<float, 3>{2, 13.5f, 25};
  for (auto _ : state) {
    SpiceResult r = computeSpice(p, request, losses);
    benchmark::DoNotOptimize(r.points.data());
  }
}
BENCHMARK(BM_SpiceThreeBiasPointsWithALadder)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tunex
