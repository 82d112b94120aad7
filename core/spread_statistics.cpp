#include "core/spread_statistics.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tunex {
namespace {

constexpr double kP1 = 0.01, kP50 = 0.5, kP99 = 0.99;
// The 97.5 % point of the standard normal distribution: a two-sided 95 %
// interval.
constexpr double kZ95 = 1.959963984540054;

}  // namespace

SpreadStats describeSpread(std::vector<float>& values) {
  SpreadStats s;
  const std::size_t n = values.size();
  double sum = 0;
  for (const float v : values) sum += v;
  s.mean = sum / static_cast<double>(n);
  if (n > 1) {
    double squares = 0;
    for (const float v : values) squares += (v - s.mean) * (v - s.mean);
    s.std = std::sqrt(squares / static_cast<double>(n - 1));
  }

  // The order statistics the percentiles need, from the highest position
  // down. After a selection at position k, values[0, k) hold the k least
  // values and values[k] is the order statistic k, so each next selection
  // runs over the part below the one before.
  const auto at = [&values](std::size_t i) {
    return values.begin() + static_cast<std::ptrdiff_t>(i);
  };
  const std::array<double, 3> shares = {kP99, kP50, kP1};
  std::array<double, 3> quantiles{};
  std::size_t end = n, lastBelow = n;
  double low = 0, high = 0;
  for (std::size_t q = 0; q < shares.size(); ++q) {
    const double position = shares[q] * static_cast<double>(n - 1);
    const auto below = static_cast<std::size_t>(std::floor(position));
    if (below != lastBelow) {
      std::nth_element(at(0), at(below), at(end));
      low = values[below];
      if (below + 1 >= n)
        high = low;
      else if (below + 1 < end)
        high = *std::min_element(at(below + 1), at(end));
      else
        high = values[end];
      end = below;
      lastBelow = below;
    }
    quantiles[q] = low + (position - static_cast<double>(below)) * (high - low);
  }
  s.p99 = quantiles[0];
  s.p50 = quantiles[1];
  s.p1 = quantiles[2];
  s.min = *std::min_element(values.begin(), values.end());
  s.max = *std::max_element(values.begin(), values.end());
  return s;
}

YieldEstimate wilsonYield(std::int64_t covered, std::int64_t trials) {
  YieldEstimate y;
  y.covered = covered;
  if (trials <= 0) return y;
  const double n = static_cast<double>(trials);
  const double p = static_cast<double>(covered) / n;
  y.value = p;
  const double z2 = kZ95 * kZ95;
  const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
  const double half = kZ95 / (1 + z2 / n) * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
  // At no success or at every one the interval reaches 0 or 1 exactly,
  // where rounding would leave it a hair off.
  y.lo95 = covered == 0 ? 0.0 : std::max(0.0, centre - half);
  y.hi95 = covered == trials ? 1.0 : std::min(1.0, centre + half);
  return y;
}

}  // namespace tunex
