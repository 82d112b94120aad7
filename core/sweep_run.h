#pragma once
// The tuning curve of the command line as data: what was asked, the points,
// the designer's summary, the Enter run's three settings (the plot marks
// them) and what went wrong.

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/batch_result.h"
#include "core/enter_run.h"
#include "core/lossy_tank.h"
#include "core/resonator_params.h"
#include "core/tank_run.h"
#include "core/tuning_sweep.h"

namespace tunex {

struct SweepRequest {
  int points = 101;
  std::optional<std::pair<float, float>> cv;  // pF; default Cv1:Cv3
  std::optional<std::array<float, 3>> volts;  // the tuning voltages of Cv1, Cv2, Cv3
  // With the varactor's table: the voltages to sweep its curve over (default
  // the table's whole range).
  std::optional<std::pair<float, float>> vsweep;
  // The caller's stop: set, the sweep ends between points (core/run_stop.h).
  const StopFlag* stop = nullptr;

  friend bool operator==(const SweepRequest&, const SweepRequest&) = default;
};

// The unloaded Q over the sweep's points that have one: its least and its
// greatest value, and where on the sweep's axis (Cv or V) they lie.
struct QuSummary {
  std::optional<double> min, max;
  double minAt = 0, maxAt = 0;
};

struct SweepResult {
  ResonatorParams params;
  SweepRange range;  // as run: with the fitted model when by volts
  bool byVolts = false;
  std::vector<SweepPoint> points;  // up to the failing one
  SweepSummary summary;
  EnterRun enter;                    // the three settings
  std::array<double, 3> settingX{};  // where they lie on the sweep's axis: Cv_i or V_i
  // With losses: the lossy tank at each point, beside points (empty for a
  // point that did not converge).
  bool withLosses = false;
  TankLosses losses;
  bool lineFromMicrostrip = false;
  std::optional<LeesonInputs> leeson;
  std::vector<LossyPoint> lossy;
  QuSummary qu;
  BatchNotes notes;
};

// The refusal of tuning voltages that no junction model fits through the
// settings' capacitances.
std::string noJunctionModel(const std::array<float, 3>& volts, const std::array<float, 3>& cv);

// With losses (any in `losses`), each converged point also gets the lossy
// resonance near its frequency, its Qu and, with Leeson's inputs, its phase
// noise at 100 kHz.
// With the varactor's curve and the voltages of Cv1, Cv2, Cv3 on it, the
// sweep runs over the curve (vsweep, or its whole range), each lossy point
// with the curve's Rs at its voltage where the table gives one.
SweepResult computeSweep(const ResonatorParams& params, const SweepRequest& request,
                         const LossRequest& losses = {},
                         std::shared_ptr<const VaractorCurve> curve = nullptr,
                         const std::array<double, 3>& curveVolts = {});

}  // namespace tunex
