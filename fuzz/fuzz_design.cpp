// Any record as 22 raw singles, a goal, the values to vary and the targets
// as raw singles: the design search ends with one of its outcomes and never
// throws. A design it calls found is one whose Enter run, and that of the
// record as the data file keeps it, meets the targets within 0.01 %; its
// --set arguments read back to the found singles; every other outcome says
// why in one line.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "core/design_search.h"
#include "core/param_fields.h"
#include "core/param_file.h"
#include "core/parse_number.h"
#include "core/tuning_solver.h"

namespace {

using namespace tunex;

constexpr std::size_t kRecordBytes = kParamFields.size() * sizeof(float);

float singleAt(const std::uint8_t* data, std::size_t offset) {
  float v = 0;
  std::memcpy(&v, data + offset, sizeof v);
  return v;
}

double worstError(const DesignRequest& r, const ResonatorParams& p) {
  BandResult band;
  if (TuningSolver::run(p, band).unconvergedSetting != 0) std::abort();
  if (r.goal == DesignGoal::Center) return std::fabs(band.center / r.center - 1);
  return std::max(std::fabs(band.fres[0] / r.f1 - 1), std::fabs(band.fres[2] / r.f3 - 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The record, then a byte for the goal and the series, two bytes naming
  // the values, and the targets.
  if (size < kRecordBytes + 3 + 2 * sizeof(float)) return 0;
  DesignRequest request;
  for (std::size_t i = 0; i < kParamFields.size(); ++i)
    request.start.*kParamFields[i].field = singleAt(data, i * sizeof(float));
  const std::uint8_t mode = data[kRecordBytes];
  request.goal = mode & 1 ? DesignGoal::Center : DesignGoal::Band;
  if (mode & 2) request.snap = static_cast<StandardSeries>((mode >> 2) % 3);
  constexpr std::size_t kNames = std::size(kDesignNames);
  // Now and then a name that may not be varied, or none.
  for (int j = 0; j < (request.goal == DesignGoal::Band ? 2 : 1); ++j) {
    const std::uint8_t pick = data[kRecordBytes + 1 + j];
    request.vary.emplace_back(pick < 250 ? kDesignNames[pick % kNames]
                                         : kParamFields[pick % kParamFields.size()].name);
  }
  const float t1 = singleAt(data, kRecordBytes + 3);
  const float t2 = singleAt(data, kRecordBytes + 3 + sizeof(float));
  request.f1 = t1, request.f3 = t2, request.center = t1;

  const DesignResult r = designValues(request);
  if (r.message.find('\n') != std::string::npos) std::abort();
  // A refused request says what is wrong as data, a search without an
  // answer says why in its line.
  if (r.outcome != DesignOutcome::Found) {
    const bool refused = designExitStatus(r.outcome) == ExitStatus::Usage;
    if (refused != r.problem.has_value() || refused != r.message.empty()) std::abort();
    return 0;
  }
  if (!r.message.empty() || r.problem) std::abort();
  // A target in the panel's step of Zo at w/h = 1 gets the nearer width.
  const bool checked = !r.inWidthStep;
  if (checked && !(worstError(request, r.params) <= kDesignTolerance)) std::abort();
  ResonatorParams saved;
  if (!ParamFile::parse(saved, ParamFile::formatLine(r.params)) || !(saved == r.saved))
    std::abort();
  if (checked && !(worstError(request, saved) <= kDesignTolerance)) std::abort();
  // Each argument types in the found single of the value it names (on a
  // board, l or w in place of sLambda or Zo, and the panel's line).
  if (r.setArguments.size() < request.vary.size()) std::abort();
  for (const std::string& argument : r.setArguments) {
    const std::size_t eq = argument.find('=');
    const std::optional<ParamField> field = paramFieldNamed(argument.substr(0, eq));
    const Entry typed = readEntry(argument.substr(eq + 1));
    if (!field || typed.kind != EntryKind::Number || typed.value != r.params.**field) std::abort();
    if (!(typed.value > 0)) std::abort();
  }
  return 0;
}
