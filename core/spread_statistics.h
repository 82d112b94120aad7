#pragma once
// The statistics of a spread of results: mean, standard deviation, extremes
// and percentiles of a list of values, and a yield with its confidence
// interval. Every sum runs in the list's order, so the same list gives the
// same bits whatever computed it.

#include <cstdint>
#include <optional>
#include <vector>

namespace tunex {

struct SpreadStats {
  double mean = 0;
  // The sample standard deviation (divisor n - 1); none for a single value.
  std::optional<double> std;
  double min = 0, p1 = 0, p50 = 0, p99 = 0, max = 0;
};

// The statistics of values (not empty). The order of values is changed:
// the percentiles are found by selection in place, not by a copy.
// Percentiles interpolate linearly between order statistics: the p-quantile
// lies at position p (n - 1) of the sorted values, counted from 0 (Hyndman
// and Fan's definition 7, the default of R and NumPy).
SpreadStats describeSpread(std::vector<float>& values);

// The share of trials that succeeded, with Wilson's score interval at 95 %
// (E. B. Wilson, "Probable inference, the law of succession, and
// statistical inference", J. Am. Stat. Assoc. 22, 1927).
struct YieldEstimate {
  std::int64_t covered = 0;
  double value = 0, lo95 = 0, hi95 = 0;
};
YieldEstimate wilsonYield(std::int64_t covered, std::int64_t trials);

}  // namespace tunex
