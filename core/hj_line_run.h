#pragma once
// The line as it is built, as `tunex microstrip --model hj` asks for it:
// the record's line at fo (or the width for a target impedance and the
// length for a target electrical length), and over a frequency range the
// line at each frequency, each point the single-frequency evaluation at it.
// Pure data: what was computed and what went wrong.

#include <optional>
#include <vector>

#include "core/batch_result.h"
#include "core/line_run.h"
#include "core/microstrip_hj.h"
#include "core/microstrip_hj_run.h"
#include "core/resonator_params.h"

namespace tunex {

struct HjLineSweep {
  float fromMHz = 0, toMHz = 0;
  int points = 0;                 // asked for
  std::vector<HjLinePoint> rows;  // up to the failing one
  bool valid = false;             // every row within the papers' ranges
};

struct HjLineRun {
  HjMicrostripResult line;  // at the record's fo
  bool computed = false;    // false after a failure or a target out of reach
  std::optional<HjLineSweep> sweep;
  // Every value in the result lies within the ranges the papers state.
  bool valid = false;
  BatchNotes notes;
};

HjLineRun computeHjLine(const ResonatorParams& params, const LineRequest& request);

}  // namespace tunex
