#pragma once
// The tuning curve of the command line as data: what was asked, the points,
// the designer's summary, the Enter run's three settings (the plot marks
// them) and what went wrong.

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "core/batch_result.h"
#include "core/enter_run.h"
#include "core/resonator_params.h"
#include "core/tuning_sweep.h"

namespace tunex {

struct SweepRequest {
  int points = 101;
  std::optional<std::pair<float, float>> cv;  // pF; default Cv1:Cv3
  std::optional<std::array<float, 3>> volts;  // the tuning voltages of Cv1, Cv2, Cv3

  friend bool operator==(const SweepRequest&, const SweepRequest&) = default;
};

struct SweepResult {
  ResonatorParams params;
  SweepRange range;  // as run: with the fitted model when by volts
  bool byVolts = false;
  std::vector<SweepPoint> points;  // up to the failing one
  SweepSummary summary;
  EnterRun enter;                    // the three settings
  std::array<double, 3> settingX{};  // where they lie on the sweep's axis: Cv_i or V_i
  BatchNotes notes;
};

SweepResult computeSweep(const ResonatorParams& params, const SweepRequest& request);

}  // namespace tunex
