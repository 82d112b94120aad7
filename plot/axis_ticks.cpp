#include "plot/axis_ticks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/decimal_text.h"

namespace tunex {

namespace {

constexpr std::array<int, 3> kStepMantissas = {1, 2, 5};
constexpr int kDecimalBase = 10;
// A data range narrower than this fraction of its values is one value: a
// single-precision frequency carries about seven digits, so differences
// below a few units in the last place are rounding, not a slope.
constexpr double kFlatFraction = 1e-6;
// How far a flat range is widened each way, as a fraction of its value.
constexpr double kFlatMargin = 0.1;
// Data within this fraction of a step of a tick lies on it, so that a value
// such as 0.3 with step 0.1 needs no extra interval for its rounding.
constexpr double kOnTick = 1e-9;
// Fixed labels longer than this would crowd their axis, and push a plot's
// area off the page for values far from 1.
constexpr std::size_t kLongestFixedLabel = 12;
// Nudges a power of ten that log10 lands just below onto its exponent.
constexpr double kExponentNudge = 1e-9;
// Powers of ten well inside the range of a double, so that steps and their
// multiples stay finite and nonzero.
constexpr double kMaxStepExponent = 300;

// mantissa * 10^exponent, and k of those, correctly rounded: 3 * 0.1 is 0.3,
// not 0.30000000000000004.
double scaled(double k, int exponent) {
  const double power = std::pow(kDecimalBase, std::abs(exponent));
  return exponent >= 0 ? k * power : k / power;
}

}  // namespace

AxisTicks chooseTicks(double lo, double hi, int maxIntervals) {
  if (!std::isfinite(lo) || !std::isfinite(hi)) throw std::invalid_argument("axis end not finite");
  // One interval cannot always do: a range around zero needs a tick on each side.
  if (maxIntervals < 2) throw std::invalid_argument("an axis needs room for two intervals");
  if (lo > hi) std::swap(lo, hi);
  const double magnitude = std::max(std::fabs(lo), std::fabs(hi));
  if (hi - lo <= kFlatFraction * magnitude) {
    const double middle = lo / 2 + hi / 2;
    const double margin = middle == 0 ? 1 : kFlatMargin * std::fabs(middle);
    lo = middle - margin;
    hi = middle + margin;
  }

  const double finest = std::floor(std::log10((hi - lo) / maxIntervals));
  if (!(std::fabs(finest) <= kMaxStepExponent))
    throw std::invalid_argument("axis range beyond the steps of a double");
  // Once the step exceeds the range, the range fits in two intervals.
  int exponent = static_cast<int>(finest);
  for (;; ++exponent)
    for (const int mantissa : kStepMantissas) {
      const double step = scaled(mantissa, exponent);
      const double first = std::floor(lo / step + kOnTick);
      const double last = std::ceil(hi / step - kOnTick);
      if (last - first > maxIntervals) continue;
      AxisTicks ticks;
      ticks.step = step;
      ticks.decimals = std::max(0, -exponent);
      for (double k = first; k <= last; ++k) ticks.values.push_back(scaled(k * mantissa, exponent));
      ticks.from = ticks.values.front();
      ticks.to = ticks.values.back();
      return ticks;
    }
}

std::vector<std::string> tickLabels(const AxisTicks& ticks) {
  std::vector<std::string> labels;
  bool fits = true;
  for (const double v : ticks.values) {
    labels.push_back(tickText(v, ticks.decimals));
    fits = fits && labels.back().size() <= kLongestFixedLabel;
  }
  if (fits) return labels;
  const auto exponent = [](double v) {
    return static_cast<int>(std::floor(std::log10(v) + kExponentNudge));
  };
  const int digits = std::clamp(
      exponent(std::max(std::fabs(ticks.from), std::fabs(ticks.to))) - exponent(ticks.step) + 1, 1,
      RoundedDigits::kMaxDigits);
  labels.clear();
  for (const double v : ticks.values)
    labels.push_back(v == 0 ? "0" : scientificText(v, digits - 1));
  return labels;
}

}  // namespace tunex
