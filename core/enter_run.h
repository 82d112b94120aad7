#pragma once
// The Enter run as the batch modes see it: what each of the three settings
// came to, without a screen. A calculation failure is kept as a report of
// which setting it stopped, not thrown.

#include <array>
#include <optional>

#include "core/band_result.h"
#include "core/batch_result.h"
#include "core/resonator_params.h"
#include "core/tuning_solver.h"

namespace tunex {

struct SettingOutcome {
  float Cv = 0;          // pF: Cv1, Cv2 or Cv3
  bool reached = false;  // the run got to this setting
  bool converged = false;
  Resonance resonance;  // steps at the limit when it did not converge
};

struct EnterRun {
  std::array<SettingOutcome, 3> settings;
  BandResult band{};          // as the run left it
  bool bandComputed = false;  // all three converged
  std::optional<FailureReport> failure;

  // The first setting (1 to 3) that did not converge, or 0.
  int unconvergedSetting() const;
};

// The run from a zero BandResult, as a batch run starts.
EnterRun runEnter(const ResonatorParams& p);

// "Cv2", the name of setting i (0, 1, 2).
const char* settingName(int i);

}  // namespace tunex
