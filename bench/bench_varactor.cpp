// How long the varactor from its datasheet and the band over temperature take
// in the process: C(V) at 1001 voltages over the table's curve and over the
// junction model fitted to it (the goal: the curve within twice the model),
// the same 1001 points with the Enter iteration at each (a sweep's work),
// the fit itself, and the temperature run of the three settings at TMIN,
// 25 degC and TMAX beside one Enter run.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/circuit_constants.h"
#include "core/enter_run.h"
#include "core/example_resonators.h"
#include "core/junction_fit.h"
#include "core/temperature.h"
#include "core/tuning_solver.h"
#include "core/tuning_sweep.h"
#include "core/varactor_curve.h"
#include "core/varactor_table.h"

namespace tunex {
namespace {

// The illustrative hyperabrupt table of data/examples, as text so that the
// benchmark needs no file: 13 points over 0.5 to 28 V.
constexpr const char* kHyperabrupt =
    "V,C_pF,Rs_ohm,tc_ppm_per_C\n"
    "0.5,22.5,0.91,596\n1,19.5,0.87,525\n2,15.4,0.81,424\n3,12.7,0.75,355\n4,10.8,0.71,305\n"
    "6,8.25,0.63,237\n8,6.66,0.58,193\n10,5.58,0.54,162\n12,4.81,0.52,139\n15,3.98,0.49,115\n"
    "20,3.10,0.47,88\n25,2.55,0.46,70\n28,2.31,0.45,62\n";

const VaractorTable& table() {
  static const VaractorTable t = std::get<VaractorTable>(parseVaractorTable(kHyperabrupt));
  return t;
}

constexpr int kPoints = 1001;

double voltsAt(int k) { return 0.5 + (28 - 0.5) * k / (kPoints - 1); }

void BM_Curve1001Points(benchmark::State& state) {
  const VaractorCurve curve(table());
  for (auto _ : state)
    for (int k = 0; k < kPoints; ++k) benchmark::DoNotOptimize(curve.capacitance(voltsAt(k)));
}
BENCHMARK(BM_Curve1001Points)->Unit(benchmark::kMicrosecond);

void BM_FittedModel1001Points(benchmark::State& state) {
  const FittedJunction fit = *fitJunction(table());
  for (auto _ : state)
    for (int k = 0; k < kPoints; ++k) benchmark::DoNotOptimize(fit.capacitance(voltsAt(k)));
}
BENCHMARK(BM_FittedModel1001Points)->Unit(benchmark::kMicrosecond);

// A sweep's work: each point's Enter iteration from the point before.
template <typename C>
void sweep(benchmark::State& state, const C& capacitance) {
  const ResonatorParams p = findExampleResonator("2m-band")->params;
  for (auto _ : state) {
    float start = circuit::kStartFrequency;
    for (int k = 0; k < kPoints; ++k) {
      const Resonance r = findResonance(p, static_cast<float>(capacitance(voltsAt(k))), start);
      start = r.converged ? r.f : circuit::kStartFrequency;
      benchmark::DoNotOptimize(r);
    }
  }
}

void BM_SweepOverCurve1001Points(benchmark::State& state) {
  const VaractorCurve curve(table());
  sweep(state, [&](double V) { return curve.capacitance(V); });
}
BENCHMARK(BM_SweepOverCurve1001Points)->Unit(benchmark::kMicrosecond);

void BM_SweepOverFittedModel1001Points(benchmark::State& state) {
  const FittedJunction fit = *fitJunction(table());
  sweep(state, [&](double V) { return fit.capacitance(V); });
}
BENCHMARK(BM_SweepOverFittedModel1001Points)->Unit(benchmark::kMicrosecond);

// The sweep as tunex sweep --varactor runs it (with Kvco at each point),
// over the curve, beside the same sweep over the fitted junction alone.
void sweepRange(benchmark::State& state, const SweepRange& range) {
  const ResonatorParams p = findExampleResonator("2m-band")->params;
  std::vector<SweepPoint> points;
  for (auto _ : state) {
    sweepTuning(p, range, points);
    benchmark::DoNotOptimize(points.data());
  }
}

void BM_SweepRunOverCurve1001Points(benchmark::State& state) {
  SweepRange range;
  range.points = kPoints, range.voltsFrom = 0.5, range.voltsTo = 28;
  range.curve = std::make_shared<const VaractorCurve>(table());
  sweepRange(state, range);
}
BENCHMARK(BM_SweepRunOverCurve1001Points)->Unit(benchmark::kMicrosecond);

void BM_SweepRunOverFittedModel1001Points(benchmark::State& state) {
  SweepRange range;
  range.points = kPoints, range.voltsFrom = 0.5, range.voltsTo = 28;
  range.model = fitJunction(table())->junction;
  sweepRange(state, range);
}
BENCHMARK(BM_SweepRunOverFittedModel1001Points)->Unit(benchmark::kMicrosecond);

void BM_JunctionFit13Points(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(fitJunction(table()));
}
BENCHMARK(BM_JunctionFit13Points)->Unit(benchmark::kMicrosecond);

// tunex temperature on the 2m band tank with the table and a channel: three
// temperatures, the tuning voltages at each.
void BM_TemperatureRunWithTable(benchmark::State& state) {
  TemperatureRequest r;
  r.params = findExampleResonator("2m-band")->params;
  r.tc = {.C = 30, .L = 50, .Cv = 0, .Er = -60};
  r.require = Channel{144, 148};
  r.varactor = VaractorTuning{std::make_shared<const VaractorCurve>(table()), {2, 13.5, 25}};
  for (auto _ : state) benchmark::DoNotOptimize(runTemperature(r));
}
BENCHMARK(BM_TemperatureRunWithTable)->Unit(benchmark::kMicrosecond);

void BM_TemperatureRun(benchmark::State& state) {
  TemperatureRequest r;
  r.params = findExampleResonator("2m-band")->params;
  r.tc = {.C = 30, .L = 50, .Cv = 400, .Er = -60};
  for (auto _ : state) benchmark::DoNotOptimize(runTemperature(r));
}
BENCHMARK(BM_TemperatureRun)->Unit(benchmark::kMicrosecond);

void BM_EnterRunBeside(benchmark::State& state) {
  const ResonatorParams p = findExampleResonator("2m-band")->params;
  for (auto _ : state) benchmark::DoNotOptimize(runEnter(p));
}
BENCHMARK(BM_EnterRunBeside)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tunex
