#pragma once
// Round ticks for a plot axis: steps of 1, 2 or 5 times a power of ten, the
// axis ends on the ticks just outside the data, and labels with as many
// decimals as the step needs. It draws nothing.

#include <string>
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

// The labels of the ticks: fixed with the step's decimals, no minus on
// zero; where one of them would run longer than a dozen characters (values
// far from 1), all in scientific notation with the digits that tell the
// ticks apart, and zero as "0".
std::vector<std::string> tickLabels(const AxisTicks& ticks);

}  // namespace tunex
