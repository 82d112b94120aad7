// How long the numbers of a long sweep's CSV take as text: the five singles
// of each of its 100,000 rows appended to one buffer, as the CSV writer
// appends them, through the library's to_chars and through fmt's digits
// (the web build's). Against Sweep100000Points, the calculation of the same
// rows; bench/measure_start.sh holds the whole process to twice that.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/decimal_text.h"
#include "core/tuning_sweep.h"
#include "tests/support/reference_circuit.h"

namespace tunex {
namespace {

// The converged rows' cv, fres, cp, xp and slope, as the CSV prints them.
std::vector<float> sweepCells() {
  ResonatorParams p = test::referenceCircuit();
  p.sLambda = 0.1f;
  SweepRange range;
  range.points = kMaxSweepPoints;
  range.cvFrom = p.Cv1;
  range.cvTo = p.Cv3;
  std::vector<SweepPoint> points;
  sweepTuning(p, range, points);
  std::vector<float> cells;
  for (const SweepPoint& pt : points) {
    cells.insert(cells.end(), {pt.Cv, pt.resonance.f, pt.resonance.Cp, pt.resonance.Xp});
    cells.push_back(static_cast<float>(pt.slope.value_or(0)));
  }
  return cells;
}

template <void (*append)(std::string&, float, Notation)>
void appendCells(benchmark::State& state) {
  const std::vector<float> cells = sweepCells();
  std::string block;
  for (auto _ : state) {
    block.clear();
    for (const float v : cells) {
      append(block, v, Notation::Shorter);
      block += ',';
    }
    benchmark::DoNotOptimize(block.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(cells.size()));
}

void appendByTheProgram(std::string& out, float v, Notation n) { appendShortest(out, v, n); }
void BM_SweepCsvNumbers100000Points(benchmark::State& state) {
  appendCells<appendByTheProgram>(state);
}
BENCHMARK(BM_SweepCsvNumbers100000Points)->Unit(benchmark::kMillisecond);

void BM_SweepCsvNumbers100000PointsByFmt(benchmark::State& state) {
  appendCells<decimal_text::appendShortestByFmt>(state);
}
BENCHMARK(BM_SweepCsvNumbers100000PointsByFmt)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tunex
