#pragma once
// The microstrip line of the command line as data: the record's line (Er,
// h, t, w, l, fo) through the panel's equations, or the width for a target
// impedance and the length for a target electrical length.

#include <optional>

#include "core/batch_result.h"
#include "core/microstrip_line.h"
#include "core/resonator_params.h"

namespace tunex {

// What is asked for besides the line's own data; every target is positive.
struct LineTargets {
  std::optional<float> zo;       // the width for this impedance, ohm
  std::optional<float> degrees;  // the length of this electrical length at fo
  std::optional<float> sLambda;  // the same in wavelengths

  friend bool operator==(const LineTargets&, const LineTargets&) = default;
};

struct LineRequest {
  LineTargets targets;

  friend bool operator==(const LineRequest&, const LineRequest&) = default;
};

// The line as it is written: the values the equations saw, the width and
// length as printed (a synthesized one with its decimals, 0: the shortest
// text that reads back), and what was asked for.
struct LineResult {
  LineTargets targets;
  MicrostripLine line;
  int wDecimals = 0;
  float l = 0;
  int lDecimals = 0;
  float fo = 0;
  float sLambda = 0, degrees = 0;
  bool valid = false;
  bool computed = false;  // false after a failure or a target out of reach
  BatchNotes notes;
};

LineResult computeLine(const ResonatorParams& params, const LineRequest& request);

}  // namespace tunex
