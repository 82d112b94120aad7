// What writing a file through the one writer costs: the F7 save with its two
// syncs, and a long table streamed row by row beside the same rows through
// std::ofstream, which neither syncs nor renames.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/param_file.h"
#include "system/data_file.h"
#include "system/replacing_file.h"
#include "system/replacing_file_stream.h"
#include "tests/support/reference_circuit.h"

namespace tunex {
namespace {

// One row of a sweep's table, as long as a typical one.
const std::string kRow = "12.345678,147.25031,-3.1234567,0.0012345,settled\n";
constexpr int kRowsPerFile = 1'000'000;

// A folder of the benchmark's own on the disk the temporary files use.
class Folder {
 public:
  Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tunex-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~Folder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  std::filesystem::path operator/(const char* name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

void BM_SaveDataFile(benchmark::State& state) {
  const Folder dir;
  const ResonatorParams p = test::referenceCircuit();
  for (auto _ : state) saveDataFile(p, dir / kDataFileName);
}
BENCHMARK(BM_SaveDataFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StreamTableThroughTheWriter(benchmark::State& state) {
  const Folder dir;
  for (auto _ : state) {
    ReplacingFileStream out(dir / "curve.csv");
    for (int i = 0; i < kRowsPerFile; ++i) out << kRow;
    out.commit();
  }
  state.SetBytesProcessed(state.iterations() * kRowsPerFile * int64_t(kRow.size()));
}
BENCHMARK(BM_StreamTableThroughTheWriter)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StreamTableThroughOfstream(benchmark::State& state) {
  const Folder dir;
  for (auto _ : state) {
    std::ofstream out(dir / "curve.csv", std::ios::binary | std::ios::trunc);
    for (int i = 0; i < kRowsPerFile; ++i) out << kRow;
  }
  state.SetBytesProcessed(state.iterations() * kRowsPerFile * int64_t(kRow.size()));
}
BENCHMARK(BM_StreamTableThroughOfstream)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tunex
