// How long the line equations take the other way round: one width for a
// target impedance (goal: well under 50 us) and one length for an
// electrical length.
#include <benchmark/benchmark.h>

#include "core/microstrip_line.h"
#include "core/microstrip_synthesis.h"

namespace tunex {
namespace {

// 50 ohm on 1.6 mm FR-4: the search range is defined from w/h = 0.001.
void BM_WidthFor50OhmOnFr4(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(synthesizeWidth(4.5f, 1.6f, 35, 50));
}
BENCHMARK(BM_WidthFor50OhmOnFr4)->Unit(benchmark::kMicrosecond);

// A thin board under thick copper: the narrow end of the search is found
// first, where the corrected width turns negative.
void BM_WidthOnAThinBoard(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(synthesizeWidth(2.2f, 0.254f, 35, 50));
}
BENCHMARK(BM_WidthOnAThinBoard)->Unit(benchmark::kMicrosecond);

// A target in the step at w/h = 1: the nearest width with the most digits.
void BM_WidthInTheStepAtWidthEqualHeight(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(synthesizeWidth(4.5f, 1.6f, 30, 69.1f));
}
BENCHMARK(BM_WidthInTheStepAtWidthEqualHeight)->Unit(benchmark::kMicrosecond);

void BM_LineEquations(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(analyzeMicrostrip({4.5f, 1.6f, 35, 2.97f}));
}
BENCHMARK(BM_LineEquations);

void BM_QuarterWaveLength(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(synthesizeLength(0.25, 1000, 0.542462f));
}
BENCHMARK(BM_QuarterWaveLength);

}  // namespace
}  // namespace tunex
