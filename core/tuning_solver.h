#pragma once
// The resonance calculation that Enter starts: for Cv1, Cv2, Cv3 in turn it
// iterates the frequency from 100 MHz until the capacitive and inductive
// sides cancel, shows each step and the results on the screen, and derives
// the tuning band. It reads the parameters and never changes them.

#include "core/band_result.h"
#include "core/next_step.h"
#include "core/resonator_params.h"

namespace tunex {

class Screen;

class TuningSolver {
 public:
  static constexpr int kStepLimit = 10000;

  // 0 when every setting converged; otherwise the setting (1, 2 or 3) that
  // reached the step limit.
  struct Outcome {
    int unconvergedSetting = 0;
  };

  static NextStep run(const ResonatorParams& p, BandResult& band, Screen& screen,
                      Outcome* outcome = nullptr);
};

}  // namespace tunex
