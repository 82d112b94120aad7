#pragma once
// Round ticks for a plot axis: steps of 1, 2 or 5 times a power of ten, the
// axis ends on the ticks just outside the data, and labels with as many
// decimals as the step needs (tickText writes them). It draws nothing.

#include <vector>

namespace tunex {

struct AxisTicks {
  double from = 0, to = 1;  // axis ends, both on a tick
  double step = 1;
  int decimals = 0;            // digits after the point that tell every tick apart
  std::vector<double> values;  // from, from + step, ..., to
};

// The finest 1-2-5 step whose ticks cover [lo, hi] in at most maxIntervals
// intervals (lo and hi in either order). A range too narrow to tell from a
// single value (one point, a flat curve) is widened by a tenth of the value
// each way, or to -1..1 around zero. Throws std::invalid_argument for a
// value that is not finite, a range beyond the powers of ten of a double,
// or maxIntervals below 2.
AxisTicks chooseTicks(double lo, double hi, int maxIntervals);

}  // namespace tunex
