// How long a design takes, how fast the tolerance samples run on one thread
// and on many, and the peak memory of a long tolerance run.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "core/design_search.h"
#include "core/example_resonators.h"
#include "core/tolerance_spread.h"
#include "core/tuning_sweep.h"
#include "tests/support/reference_circuit.h"

namespace tunex {
namespace {

using test::referenceCircuit;

DesignRequest bandDesign() {
  DesignRequest r;
  r.start = referenceCircuit();
  r.f1 = 300, r.f3 = 320;
  r.vary = {"Lt", "Cs"};
  return r;
}

// Two values for a band three times as high as the start's: the search,
// the Enter run of the found singles and of the saved record.
void BM_DesignTwoValues(benchmark::State& state) {
  const DesignRequest request = bandDesign();
  for (auto _ : state) benchmark::DoNotOptimize(designValues(request));
}
BENCHMARK(BM_DesignTwoValues)->Unit(benchmark::kMillisecond);

// The same with the neighbouring E96 values tried.
void BM_DesignTwoValuesSnapped(benchmark::State& state) {
  DesignRequest request = bandDesign();
  request.snap = StandardSeries::E96;
  for (auto _ : state) benchmark::DoNotOptimize(designValues(request));
}
BENCHMARK(BM_DesignTwoValuesSnapped)->Unit(benchmark::kMillisecond);

// The longest search: a band out of reach, one value running to its limit.
void BM_DesignUnreachableBand(benchmark::State& state) {
  DesignRequest request = bandDesign();
  request.f1 = 100, request.f3 = 200;
  for (auto _ : state) benchmark::DoNotOptimize(designValues(request));
}
BENCHMARK(BM_DesignUnreachableBand)->Unit(benchmark::kMillisecond);

ToleranceRequest typicalTolerance(std::int64_t samples, int threads) {
  ToleranceRequest r;
  r.nominal = referenceCircuit();
  r.nominal.sLambda = 0.1f;
  r.tolerances = {{"L", 5}, {"C", 2}, {"Cv", 10}};
  r.samples = samples;
  r.threads = threads;
  r.require = BandRequirement{76, 78};
  return r;
}

// 100,000 samples on 1, 2, 4, 8 and 15 threads (and every processor, 0).
void BM_ToleranceSamples(benchmark::State& state) {
  const ToleranceRequest request = typicalTolerance(100'000, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(runTolerance(request));
  state.SetItemsProcessed(state.iterations() * request.samples);
}
BENCHMARK(BM_ToleranceSamples)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(15)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The same with every row handed to a sink in sample order, as the CSV gets it.
void BM_ToleranceSamplesWithRows(benchmark::State& state) {
  const ToleranceRequest request = typicalTolerance(100'000, 0);
  double sum = 0;
  const SampleSink sink = [&sum](const SampleRow& row) { sum += row.fres[0]; };
  for (auto _ : state) benchmark::DoNotOptimize(runTolerance(request, sink));
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * request.samples);
}
BENCHMARK(BM_ToleranceSamplesWithRows)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same samples with the yield judged at -40 and 85 degC: each sample's
// band again at both ends of the range (two Enter runs and their lossless
// roots more), on one thread and on every processor.
void BM_ToleranceSamplesOverRange(benchmark::State& state) {
  ToleranceRequest request = typicalTolerance(100'000, static_cast<int>(state.range(0)));
  ToleranceRange range;
  range.tc = {.C = 30, .L = 50, .Cv = 300, .Er = 0};
  request.range = range;
  for (auto _ : state) benchmark::DoNotOptimize(runTolerance(request));
  state.SetItemsProcessed(state.iterations() * request.samples);
}
BENCHMARK(BM_ToleranceSamplesOverRange)
    ->Arg(1)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The 2.4 GHz example's parts alone, and with its board's four values
// (Er, h, w, l) spread as well: each board sample runs the microstrip
// panel's calculation before its Enter run. The goal: within 1.5 times the
// parts alone, 100,000 samples, on one thread and on every processor.
ToleranceRequest boardTolerance(bool board, int threads) {
  ToleranceRequest r;
  r.nominal = findExampleResonator("wlan-2g4")->params;
  r.tolerances = {{"C", 2}, {"Cv", 5}, {"Lv", 5}};
  if (board) r.tolerances.insert(r.tolerances.end(), {{"Er", 2}, {"h", 3}, {"w", 5}, {"l", 1}});
  r.samples = 100'000;
  r.threads = threads;
  return r;
}

void BM_TolerancePartsAlone(benchmark::State& state) {
  const ToleranceRequest request = boardTolerance(false, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(runTolerance(request));
  state.SetItemsProcessed(state.iterations() * request.samples);
}
BENCHMARK(BM_TolerancePartsAlone)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_TolerancePartsAndBoard(benchmark::State& state) {
  const ToleranceRequest request = boardTolerance(true, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(runTolerance(request));
  state.SetItemsProcessed(state.iterations() * request.samples);
}
BENCHMARK(BM_TolerancePartsAndBoard)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

// A 100,000-point sweep of the same circuit in-process, for comparison:
// each point continues from its neighbour.
void BM_Sweep100000Points(benchmark::State& state) {
  const ResonatorParams p = typicalTolerance(1, 1).nominal;
  SweepRange range;
  range.points = kMaxSweepPoints;
  range.cvFrom = p.Cv1;
  range.cvTo = p.Cv3;
  std::vector<SweepPoint> points;
  for (auto _ : state) {
    sweepTuning(p, range, points);
    benchmark::DoNotOptimize(points.data());
  }
}
BENCHMARK(BM_Sweep100000Points)->Unit(benchmark::kMillisecond);

// The peak resident memory of a process that runs N samples on every
// processor without rows: a child process runs them and reports its own
// peak, so that the benchmarks before leave no mark.
void BM_TolerancePeakMemory(benchmark::State& state) {
  const ToleranceRequest request = typicalTolerance(state.range(0), 0);
  long peakKiB = 0;
  for (auto _ : state) {
    int channel[2];
    if (pipe(channel) != 0) {
      state.SkipWithError("no pipe");
      return;
    }
    const pid_t child = fork();
    if (child == 0) {
      close(channel[0]);
      benchmark::DoNotOptimize(runTolerance(request));
      rusage usage{};
      getrusage(RUSAGE_SELF, &usage);
      const long kib = usage.ru_maxrss;
      const bool written = write(channel[1], &kib, sizeof kib) == sizeof kib;
      _exit(written ? 0 : 1);
    }
    close(channel[1]);
    if (read(channel[0], &peakKiB, sizeof peakKiB) != sizeof peakKiB) peakKiB = -1;
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
  }
  constexpr double kKiBPerMB = 1e6 / 1024;
  state.counters["peak_MB"] = static_cast<double>(peakKiB) / kKiBPerMB;
  state.SetItemsProcessed(state.iterations() * request.samples);
}
BENCHMARK(BM_TolerancePeakMemory)
    ->Arg(2'000'000)
    ->Arg(10'000'000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tunex
