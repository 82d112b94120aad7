#pragma once
// The circuits the tank's and the oscillator's benchmarks time: the 2 m band
// tank (22 nH at the end of 20.5 mm of track on FR-4) with every loss the
// tank takes, its printed line's included.
#include "core/example_resonators.h"
#include "core/tank_run.h"

namespace tunex::bench {

inline ResonatorParams twoMetreTank() { return findExampleResonator("2m-band")->params; }

inline LossRequest everyLoss() {
  LossRequest r;
  r.QL = 80, r.QC = 400, r.Rs = 0.6;
  r.line.microstrip = true;
  r.line.tanDelta = 0.02;
  return r;
}

}  // namespace tunex::bench
