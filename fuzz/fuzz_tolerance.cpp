// Any tolerance entries, a record as 22 raw singles and a few samples: a
// refused request says why in one line and runs nothing, and a run
// hands over every sample once, in order, each the Enter run of its values;
// the counts add up and the statistics lie within the samples' range.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/failure.h"
#include "core/param_fields.h"
#include "core/tolerance_spread.h"
#include "core/tuning_solver.h"

namespace {

using namespace tunex;

constexpr std::size_t kRecordBytes = kParamFields.size() * sizeof(float);
// A few samples teach as much as many, and a sample that runs to the step
// limit takes milliseconds.
constexpr std::int64_t kMostSamples = 4;
constexpr int kFigureBins = 40;

void checkStats(const SpreadStats& s) {
  if (!(s.min <= s.p1 && s.p1 <= s.p50 && s.p50 <= s.p99 && s.p99 <= s.max)) std::abort();
  if (!(s.min <= s.mean && s.mean <= s.max)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kRecordBytes + 2) return 0;
  ToleranceRequest request;
  for (std::size_t i = 0; i < kParamFields.size(); ++i)
    std::memcpy(&(request.nominal.*kParamFields[i].field), data + i * sizeof(float), sizeof(float));
  const std::uint8_t mode = data[kRecordBytes];
  request.dist = mode & 1 ? SpreadDistribution::Normal : SpreadDistribution::Uniform;
  request.samples = 1 + (mode >> 1) % kMostSamples;
  request.threads = 1 + (mode >> 3) % 3;
  request.seed = data[kRecordBytes + 1];
  if (mode & 0x80) request.require = BandRequirement{100, 110};
  // The figure's bins cost one pass over the samples: always counted.
  request.edgeBins = kFigureBins;
  // Each further two bytes an entry: a name the plan takes, or with the
  // high bit one it does not, and a percentage in quarters (0 to 63.75, so
  // that the bounds are crossed).
  for (std::size_t at = kRecordBytes + 2; at + 1 < size; at += 2) {
    const std::uint8_t pick = data[at];
    const std::string name = pick & 0x80
                                 ? "X" + std::to_string(pick & 0x7f)
                                 : std::string(kToleranceNames[pick % std::size(kToleranceNames)]);
    request.tolerances.push_back({name, data[at + 1] / 4.0});
  }
  if (const auto problem = planTolerance(request).problem) {
    if (problem->input != RequestInput::Tol) std::abort();
    return 0;
  }
  std::int64_t next = 1;
  const std::vector<std::string_view> columns = planTolerance(request).columns;
  const ToleranceResult r = runTolerance(request, [&](const SampleRow& row) {
    if (row.sample != next++ || row.values.size() != columns.size()) std::abort();
    ResonatorParams p = request.nominal;
    for (std::size_t c = 0; c < columns.size(); ++c)
      p.**paramFieldNamed(columns[c]) = row.values[c];
    BandResult band;
    bool converged = false;
    try {
      converged = TuningSolver::run(p, band).unconvergedSetting == 0;
    } catch (const Failure&) {
    }
    for (const float v : row.values) converged = converged && std::isfinite(v);
    if (converged != row.converged) std::abort();
    if (converged && band.fres != row.fres) std::abort();
    if (row.covered && !row.converged) std::abort();
  });
  if (r.problem) {
    if (next != 1 || r.status() != ExitStatus::Usage) std::abort();
    return 0;
  }
  if (next != request.samples + 1 || r.converged + r.failed != request.samples) std::abort();
  if (r.spread) {
    checkStats(r.spread->fres1);
    checkStats(r.spread->fres3);
    checkStats(r.spread->center);
  }
  if (r.yield && !(r.yield->lo95 <= r.yield->value && r.yield->value <= r.yield->hi95))
    std::abort();
  // Every converged sample in one bar of each edge, and no more bars than
  // the wider spread's bins and its end.
  if (r.edges.has_value() != (r.converged > 0)) std::abort();
  if (r.edges) {
    for (const EdgeHistogram* e : {&r.edges->lower, &r.edges->upper}) {
      std::int64_t total = 0;
      for (const std::int64_t n : e->counts) total += n;
      if (total != r.converged || e->counts.empty() ||
          e->counts.size() > std::size_t{kFigureBins} + 1)
        std::abort();
    }
  }
  return 0;
}
