// tunex oscillator and tunex sweep with the device as the command line runs
// them, in the process: the request parsed, the record loaded from its
// example, the three settings (or the 1001 points) calculated and the table,
// JSON or CSV written into memory.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/program.h"

namespace tunex {
namespace {

const std::vector<std::string> kDevice = {
    "--example",   "2m-band",    "--ql",   "80",   "--qc",       "400",   "--rs",   "0.6",
    "--line-loss", "microstrip", "--tand", "0.02", "--colpitts", "10,22", "--bias", "2"};

void runCommand(benchmark::State& state, std::vector<std::string> args) {
  args.insert(args.end(), kDevice.begin(), kDevice.end());
  for (auto _ : state) {
    std::ostringstream out, err;
    const ExitStatus status = runBatch(parseCommandLine(args), out, err, {2026, 3, 7});
    benchmark::DoNotOptimize(status);
    benchmark::DoNotOptimize(out.str().data());
  }
}

void BM_OscillatorCommandTable(benchmark::State& state) {
  runCommand(state, {"oscillator", "--noise", "6,10000"});
}
BENCHMARK(BM_OscillatorCommandTable)->Unit(benchmark::kMicrosecond);

void BM_OscillatorCommandJson(benchmark::State& state) {
  runCommand(state, {"oscillator", "--noise", "6,10000", "--json"});
}
BENCHMARK(BM_OscillatorCommandJson)->Unit(benchmark::kMicrosecond);

void BM_SweepCommandWithOscillator1001Points(benchmark::State& state) {
  runCommand(state, {"sweep", "--points", "1001"});
}
BENCHMARK(BM_SweepCommandWithOscillator1001Points)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tunex
