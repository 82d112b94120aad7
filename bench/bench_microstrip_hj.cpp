// How long the line as it is built takes: one evaluation with dispersion
// and losses (goal: under 1 us), the width for a target impedance, and a
// sweep of 10,000 frequencies.
#include <benchmark/benchmark.h>

#include "core/microstrip_hj.h"
#include "core/microstrip_hj_run.h"
#include "core/microstrip_hj_synthesis.h"

namespace tunex {
namespace {

// 50 ohm on RO4350B at 2.4 GHz, copper with 1 um roughness.
const HjLine kLine{3.66f, 0.508f, 35, 1.1f, {0.0037, 1.72e-8, 1, Dispersion::KirschningJansen}};

void BM_LineWithDispersionAndLosses(benchmark::State& state) {
  HjLine line = kLine;
  line.options.dispersion = static_cast<Dispersion>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(evaluateHjLine(line, 2400));
}
BENCHMARK(BM_LineWithDispersionAndLosses)
    ->ArgName("dispersion")
    ->Arg(static_cast<int>(Dispersion::KirschningJansen))
    ->Arg(static_cast<int>(Dispersion::HammerstadJensen))
    ->Arg(static_cast<int>(Dispersion::None));

void BM_WidthFor50OhmAt2400MHz(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(synthesizeHjWidth(kLine, 2400, 50));
}
BENCHMARK(BM_WidthFor50OhmAt2400MHz)->Unit(benchmark::kMicrosecond);

void BM_SweepOf10000Frequencies(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(sweepHjLine(kLine, 10, 20000, 10000));
}
BENCHMARK(BM_SweepOf10000Frequencies)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tunex
