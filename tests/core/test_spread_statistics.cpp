// The statistics of a spread: the percentiles against a full sort here,
// the deviation against its definition, and Wilson's interval against the
// published values.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "core/spread_statistics.h"
#include "tests/support/quantiles.h"

namespace tunex {
namespace {

using test::quantileOfSorted;

TEST(SpreadStatistics, AFiveValueListHasItsTextbookFigures) {
  std::vector<float> values = {3, 1, 5, 2, 4};
  const SpreadStats s = describeSpread(values);
  EXPECT_EQ(s.mean, 3);
  ASSERT_TRUE(s.std);
  EXPECT_DOUBLE_EQ(*s.std, std::sqrt(2.5));
  EXPECT_EQ(s.min, 1);
  EXPECT_DOUBLE_EQ(s.p1, 1.04);
  EXPECT_EQ(s.p50, 3);
  EXPECT_DOUBLE_EQ(s.p99, 4.96);
  EXPECT_EQ(s.max, 5);
}

TEST(SpreadStatistics, OneValueIsEveryFigureAndHasNoDeviation) {
  std::vector<float> values = {104.32f};
  const SpreadStats s = describeSpread(values);
  EXPECT_FALSE(s.std);
  for (const double v : {s.mean, s.min, s.p1, s.p50, s.p99, s.max}) EXPECT_EQ(v, double{104.32f});
}

TEST(SpreadStatistics, PercentilesAreThoseOfTheSortedListWhateverItsLength) {
  std::mt19937 random(20);
  for (const std::size_t n : {2u, 3u, 7u, 100u, 101u, 1001u, 4096u}) {
    SCOPED_TRACE(n);
    std::vector<float> values(n);
    // Few distinct values, so that ties meet the selection's edges.
    std::uniform_int_distribution<int> level(0, static_cast<int>(n / 3));
    for (float& v : values) v = 100 + 0.25f * static_cast<float>(level(random));
    const std::vector<float> given = values;
    std::vector<float> sorted = values;
    std::sort(sorted.begin(), sorted.end());

    const SpreadStats s = describeSpread(values);
    EXPECT_EQ(s.min, sorted.front());
    EXPECT_EQ(s.max, sorted.back());
    EXPECT_DOUBLE_EQ(s.p1, quantileOfSorted(sorted, 0.01));
    EXPECT_DOUBLE_EQ(s.p50, quantileOfSorted(sorted, 0.5));
    EXPECT_DOUBLE_EQ(s.p99, quantileOfSorted(sorted, 0.99));
    double sum = 0;
    for (const float v : given) sum += v;
    const double mean = sum / static_cast<double>(n);
    EXPECT_DOUBLE_EQ(s.mean, mean);
    double squares = 0;
    for (const float v : given) squares += (v - mean) * (v - mean);
    ASSERT_TRUE(s.std);
    EXPECT_NEAR(*s.std, std::sqrt(squares / static_cast<double>(n - 1)), 1e-12);
    // Only the order changed.
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, sorted);
  }
}

TEST(SpreadStatistics, WilsonsIntervalIsThePublishedOne) {
  // R. G. Newcombe, "Two-sided confidence intervals for the single
  // proportion: comparison of seven methods", Statistics in Medicine 17
  // (1998), Table II, the score method without continuity correction.
  struct Case {
    std::int64_t covered, trials;
    double lo, hi;
  } cases[] = {
      {81, 263, 0.2553, 0.3662}, {15, 148, 0.0624, 0.1605}, {0, 20, 0.0, 0.1611},
      {1, 29, 0.0061, 0.1718},   {29, 29, 0.8830, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.covered);
    const YieldEstimate y = wilsonYield(c.covered, c.trials);
    EXPECT_EQ(y.covered, c.covered);
    EXPECT_DOUBLE_EQ(y.value, static_cast<double>(c.covered) / static_cast<double>(c.trials));
    EXPECT_NEAR(y.lo95, c.lo, 5e-5);
    EXPECT_NEAR(y.hi95, c.hi, 5e-5);
    EXPECT_GE(y.lo95, 0);
    EXPECT_LE(y.hi95, 1);
  }
}

}  // namespace
}  // namespace tunex
