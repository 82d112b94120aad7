// How long one Enter run, a sweep and one microstrip calculation take.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/lossy_tank.h"
#include "core/microstrip.h"
#include "core/reactance.h"
#include "core/tank_run.h"
#include "core/tuning_solver.h"
#include "core/tuning_sweep.h"
#include "display/screen.h"
#include "platform/desktop/psf_file.h"
#include "screens/tuning_view.h"
#include "tests/support/reference_circuit.h"

namespace tunex {
namespace {

using test::referenceCircuit;

Screen openScreen() {
  Screen screen(loadPsfFont(kDefaultFontPath));
  screen.open();
  screen.setTextRegion(1, 28);
  return screen;
}

// One Enter run: three settings with every step shown, then the band block.
void BM_TuningRun(benchmark::State& state) {
  Screen screen = openScreen();
  const ResonatorParams p = referenceCircuit();
  BandResult band;
  for (auto _ : state) {
    TuningView::run(p, band, screen);
    benchmark::DoNotOptimize(band);
  }
}
BENCHMARK(BM_TuningRun);

// The worst case the user waits for: a circuit that never converges runs its
// first setting to the step limit.
void BM_TuningRunToTheStepLimit(benchmark::State& state) {
  Screen screen = openScreen();
  ResonatorParams p = referenceCircuit();
  p.Lv = 0, p.Lt = 0, p.Ct = 10;
  BandResult band;
  TuningSolver::Outcome outcome;
  for (auto _ : state) {
    TuningView::run(p, band, screen, &outcome);
    benchmark::DoNotOptimize(outcome);
  }
}
BENCHMARK(BM_TuningRunToTheStepLimit)->Unit(benchmark::kMillisecond);

// The calculation alone, as the batch report runs it: no screen at all.
void BM_TuningRunWithoutScreen(benchmark::State& state) {
  const ResonatorParams p = referenceCircuit();
  BandResult band;
  for (auto _ : state) {
    benchmark::DoNotOptimize(TuningSolver::run(p, band));
    benchmark::DoNotOptimize(band);
  }
}
BENCHMARK(BM_TuningRunWithoutScreen);

// The tuning curve of 1001 points with the slope at each, without a screen.
void BM_Sweep1001Points(benchmark::State& state) {
  ResonatorParams p = referenceCircuit();
  p.sLambda = 0.1f;
  SweepRange range;
  range.points = 1001;
  range.cvFrom = p.Cv1;
  range.cvTo = p.Cv3;
  std::vector<SweepPoint> points;
  for (auto _ : state) {
    sweepTuning(p, range, points);
    benchmark::DoNotOptimize(points.data());
  }
}
BENCHMARK(BM_Sweep1001Points)->Unit(benchmark::kMillisecond);

// A tank with every kind of loss and a line of a twentieth wavelength.
ResonatorParams lossyCircuit() {
  ResonatorParams p = referenceCircuit();
  p.L1 = 50, p.L2 = 20, p.L3 = 10, p.Ls = 5, p.Lv = 2;
  p.Ct = 100, p.Lt = 40, p.Zo = 75, p.sLambda = 0.05f;
  return p;
}
const TankLosses kAllLosses{.QL = 60, .QC = 300, .Rs = 0.8, .Lc = 0.3, .Ld = 0.05};
const LeesonInputs kLeeson{.NFdB = 6, .PdBm = 0, .fcHz = 1e4, .ratio = 0.5};

// The tank command's calculation: the Enter run, then the lossy resonance,
// Qu and the phase-noise estimate of its three settings.
void BM_TankThreeSettings(benchmark::State& state) {
  const ResonatorParams p = lossyCircuit();
  const LossRequest losses = test::lossRequest(kAllLosses, kLeeson);
  for (auto _ : state) {
    TankRunResult result = computeTank(p, losses);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_TankThreeSettings)->Unit(benchmark::kMicrosecond);

// The tuning curve of 1001 points with f0, Qu and L(100 kHz) at each.
void BM_Sweep1001PointsWithQu(benchmark::State& state) {
  const ResonatorParams p = lossyCircuit();
  SweepRange range;
  range.points = 1001;
  range.cvFrom = p.Cv1;
  range.cvTo = p.Cv3;
  std::vector<SweepPoint> points;
  std::vector<LossyPoint> lossy;
  for (auto _ : state) {
    sweepTuning(p, range, points);
    lossy.clear();
    for (const SweepPoint& pt : points)
      lossy.push_back(pt.resonance.converged
                          ? lossyPoint(p, kAllLosses, kLeeson, pt.Cv, pt.resonance.f)
                          : LossyPoint{});
    benchmark::DoNotOptimize(lossy.data());
  }
}
BENCHMARK(BM_Sweep1001PointsWithQu)->Unit(benchmark::kMillisecond);

// The formulas of one solver step without the screen: six branch
// reactances, Cp, and the line's two conversions.
void BM_StepFormulas(benchmark::State& state) {
  const ResonatorParams p = referenceCircuit();
  for (auto _ : state) {
    float f = 104.32f, sum = 0;
    for (float C : {p.C1, p.C2, p.C3, p.Cs, p.Cv1, p.Ct}) sum += branchReactance(f, C, p.Lt);
    float X = sum, R = 0;
    sum += capacitanceFromReactance(f, X);
    const Reflection g = impedanceToReflection(p.Zo, R, X);
    benchmark::DoNotOptimize(reflectionToImpedance(p.Zo, g.rho, g.phi));
  }
}
BENCHMARK(BM_StepFormulas);

void BM_Microstrip(benchmark::State& state) {
  ResonatorParams p;
  p.Er = 4.5f, p.h = 1.6f, p.t = 30, p.w = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Microstrip(p));
  }
}
BENCHMARK(BM_Microstrip);

}  // namespace
}  // namespace tunex
