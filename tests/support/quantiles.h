#pragma once
// The reference the spreads' percentiles are checked against: the textbook
// quantile of sorted values, written out apart from the code under test.

#include <cstddef>
#include <vector>

namespace tunex::test {

// The p-quantile of sorted values by linear interpolation between order
// statistics at position p (n - 1).
inline double quantileOfSorted(const std::vector<float>& sorted, double p) {
  const double position = p * static_cast<double>(sorted.size() - 1);
  const auto k = static_cast<std::size_t>(position);
  if (k + 1 >= sorted.size()) return sorted.back();
  return sorted[k] + (position - static_cast<double>(k)) * (double{sorted[k + 1]} - sorted[k]);
}

}  // namespace tunex::test
