#pragma once
// The resonance calculation that Enter starts, without a screen: for one
// varactor capacitance it iterates the frequency until the reactances of the
// capacitive and the inductive side cancel, and for Cv1, Cv2, Cv3 in turn it
// fills BandResult and derives the tuning band. It reads the parameters and
// never changes them. It draws nothing: a view that shows the steps observes
// them through TuningObserver. Arithmetic faults throw Failure where they
// happen.

#include "core/band_result.h"
#include "core/resonator_params.h"

namespace tunex {

// The outcome of one setting's iteration.
struct Resonance {
  bool converged = false;
  float f = 0;    // MHz: the converged frequency, or the trial frequency at the step limit
  float Cp = 0;   // pF at f
  float Xp = 0;   // ohm at f
  int steps = 0;  // evaluations made, the converging one included
};

// Told of every step of an iteration, after the capacitive side has been
// evaluated and before the inductive side is.
class ResonanceObserver {
 public:
  virtual void step(float Cp, float Xp) = 0;

 protected:
  ~ResonanceObserver() = default;
};

// The Enter run's view of its three settings (index 0, 1, 2).
class TuningObserver : public ResonanceObserver {
 public:
  // lastConverged: the fres of the setting before (for the first setting the
  // last one of the previous run), which band still holds.
  virtual void settingStarted(int setting, float lastConverged) = 0;
  virtual void settingConverged(int setting, const Resonance& r) = 0;
  virtual void settingNotConverged(int setting) = 0;
  virtual void bandComputed(const BandResult& band) = 0;

 protected:
  ~TuningObserver() = default;
};

// One varactor setting: iterates from startFrequency (MHz) with varactor
// capacitance Cv until the normalised reactance sum is below the tolerance,
// or up to TuningSolver::kStepLimit steps.
Resonance findResonance(const ResonatorParams& p, float Cv, float startFrequency,
                        ResonanceObserver* observer = nullptr);

// center, total, upper, lower and the percentages from band.fres.
void computeBand(BandResult& band);

class TuningSolver {
 public:
  static constexpr int kStepLimit = 10000;

  // 0 when every setting converged; otherwise the setting (1, 2 or 3) that
  // reached the step limit.
  struct Outcome {
    int unconvergedSetting = 0;
  };

  // Cv1, Cv2, Cv3 in turn, starting at 100 MHz, each next setting from the
  // frequency of the one before. Writes fres, Cp, Xp of each setting that
  // converges and, after the third, the band; a setting that reaches the
  // step limit ends the run there.
  static Outcome run(const ResonatorParams& p, BandResult& band,
                     TuningObserver* observer = nullptr);
};

}  // namespace tunex
