// The shares of a spread merged against the whole list: the counts and the
// extremes exact, the mean and the deviation against a long-double sum of
// the list, the percentiles against a full sort within the bins' width.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <span>
#include <vector>

#include "core/spread_part.h"

namespace tunex {
namespace {

// The p-quantile of sorted values by linear interpolation between order
// statistics at position p (n - 1).
double quantileOfSorted(const std::vector<float>& sorted, double p) {
  const double position = p * static_cast<double>(sorted.size() - 1);
  const auto k = static_cast<std::size_t>(position);
  if (k + 1 >= sorted.size()) return sorted.back();
  return sorted[k] + (position - static_cast<double>(k)) * (double{sorted[k + 1]} - sorted[k]);
}

// The shares of values cut at the given ends, merged in the given order.
SpreadPart mergedShares(const std::vector<float>& values, const std::vector<std::size_t>& cuts,
                        const std::vector<std::size_t>& order) {
  std::vector<SpreadPart> shares;
  std::size_t from = 0;
  for (const std::size_t to : cuts) {
    shares.push_back(spreadPartOf(std::span(values).subspan(from, to - from)));
    from = to;
  }
  SpreadPart merged;
  for (const std::size_t i : order) merged = mergeSpreadParts(merged, shares[i]);
  return merged;
}

void expectTheListsFigures(const SpreadPart& merged, std::vector<float> values) {
  std::sort(values.begin(), values.end());
  long double sum = 0;
  for (const float v : values) sum += v;
  const long double mean = sum / static_cast<long double>(values.size());
  long double squares = 0;
  for (const float v : values) squares += (v - mean) * (v - mean);
  const double sd = std::sqrt(static_cast<double>(squares / (values.size() - 1)));

  const SpreadStats s = describeSpreadPart(merged);
  EXPECT_EQ(merged.count, static_cast<std::int64_t>(values.size()));
  EXPECT_EQ(s.min, values.front());
  EXPECT_EQ(s.max, values.back());
  EXPECT_NEAR(s.mean, static_cast<double>(mean), 1e-13 * std::fabs(static_cast<double>(mean)));
  ASSERT_TRUE(s.std);
  EXPECT_NEAR(*s.std, sd, 1e-12 * sd);
  const double width = spreadPartBinWidth(merged);
  const double spread = double{values.back()} - values.front();
  EXPECT_LE(width, spread / kSpreadBinsAcross);
  EXPECT_GT(width, spread / (2 * kSpreadBinsAcross));
  EXPECT_LE(merged.counts.size(), static_cast<std::size_t>(2 * kSpreadBinsAcross + 2));
  EXPECT_LE(std::fabs(s.p1 - quantileOfSorted(values, 0.01)), width);
  EXPECT_LE(std::fabs(s.p50 - quantileOfSorted(values, 0.5)), width);
  EXPECT_LE(std::fabs(s.p99 - quantileOfSorted(values, 0.99)), width);
}

TEST(SpreadPart, SharesMergedInAnyOrderHaveTheWholeListsFigures) {
  std::mt19937 random(28);
  std::normal_distribution<double> normal(0, 1);
  std::uniform_real_distribution<double> uniform(-1, 1);
  struct List {
    const char* what;
    std::size_t n;
    std::function<float()> value;
  };
  const List lists[] = {
      {"a narrow normal spread far from 0", 20000,
       [&] { return static_cast<float>(2400 + 1e-3 * normal(random)); }},
      {"a uniform spread across 0", 5000, [&] { return static_cast<float>(uniform(random)); }},
      {"few distinct values, ties at every cut", 3001,
       [&] { return 100 + 0.25f * static_cast<float>(std::floor(4 * uniform(random))); }},
      {"a narrow spread with rare outliers far off", 9000,
       [&] {
         const double u = uniform(random);
         return static_cast<float>(std::fabs(u) > 0.998 ? 150 + 40 * u : 144 + 1e-2 * u);
       }},
  };
  for (const List& list : lists) {
    SCOPED_TRACE(list.what);
    std::vector<float> values(list.n);
    for (float& v : values) v = list.value();
    // Uneven shares, one of them a single value.
    const std::vector<std::size_t> cuts = {1, list.n / 7, list.n / 2, list.n / 2 + 3, list.n};
    const SpreadPart inOrder = mergedShares(values, cuts, {0, 1, 2, 3, 4});
    const SpreadPart reversed = mergedShares(values, cuts, {4, 3, 2, 1, 0});
    const SpreadPart shuffled = mergedShares(values, cuts, {2, 0, 4, 1, 3});
    expectTheListsFigures(inOrder, values);
    // The bins add up exactly whatever the order, so the percentiles are
    // the same numbers; the mean and the squares agree to rounding.
    for (const SpreadPart* other : {&reversed, &shuffled}) {
      EXPECT_EQ(other->counts, inOrder.counts);
      EXPECT_EQ(other->firstBin, inOrder.firstBin);
      EXPECT_EQ(other->binExponent, inOrder.binExponent);
      EXPECT_EQ(describeSpreadPart(*other).p50, describeSpreadPart(inOrder).p50);
    }
    // One share of the whole list has the bins the merge has.
    const SpreadPart whole = spreadPartOf(values);
    EXPECT_EQ(whole.counts, inOrder.counts);
    EXPECT_EQ(whole.firstBin, inOrder.firstBin);
  }
}

TEST(SpreadPart, SharesOfOneValueEachMergeIntoBins) {
  const std::vector<float> values = {3.5f, 3.5f, 3.5f, 7.25f, 7.25f, 1.0f};
  const SpreadPart three = spreadPartOf(std::span(values).first(3));
  EXPECT_TRUE(three.counts.empty());
  EXPECT_EQ(describeSpreadPart(three).p50, 3.5);
  EXPECT_EQ(spreadPartBinWidth(three), 0);
  const SpreadPart merged = mergedShares(values, {3, 5, 6}, {2, 0, 1});
  expectTheListsFigures(merged, values);
  // p50 lies between the order statistics 2 and 3, both 3.5 exactly: the
  // bins place them within a width of it.
  EXPECT_NEAR(describeSpreadPart(merged).p50, 3.5, spreadPartBinWidth(merged));
}

TEST(SpreadPart, NoFiniteNumberLeavesNoPercentilesButTheCountsAndExtremes) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const std::vector<float> finite = {1, 2, 3}, infinite = {4, kInf};
  const SpreadPart merged = mergeSpreadParts(spreadPartOf(finite), spreadPartOf(infinite));
  const SpreadStats s = describeSpreadPart(merged);
  EXPECT_EQ(merged.count, 5);
  EXPECT_EQ(s.min, 1);
  EXPECT_EQ(s.max, kInf);
  EXPECT_TRUE(std::isnan(s.p50));
  // A share of no sample changes nothing.
  EXPECT_EQ(mergeSpreadParts(SpreadPart{}, spreadPartOf(finite)), spreadPartOf(finite));
  EXPECT_EQ(mergeSpreadParts(spreadPartOf(finite), SpreadPart{}), spreadPartOf(finite));
}

}  // namespace
}  // namespace tunex
