// Axis ticks: the finest 1-2-5 step that covers the data in the intervals
// the axis has room for, ends on ticks, and labels that tell ticks apart.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "plot/axis_ticks.h"

namespace tunex {
namespace {

struct TickCase {
  double lo, hi;
  int maxIntervals;
  double from, to, step;
  int decimals;
};

TEST(AxisTicks, ChoosesTheFinestOneTwoFiveStepThatFits) {
  const TickCase cases[] = {
      {0, 1, 10, 0, 1, 0.1, 1},
      {0, 1, 5, 0, 1, 0.2, 1},
      {0, 1, 4, 0, 1, 0.5, 1},
      {74.19, 78.64, 8, 74, 79, 1, 0},      // 0.5 would need 10 intervals
      {8, 30, 10, 5, 30, 5, 0},             // 2 would need 11 (8..30)
      {30, 8, 10, 5, 30, 5, 0},             // a falling sweep: ends in either order
      {0.3, 0.7, 4, 0.3, 0.7, 0.1, 1},      // data on ticks needs no extra interval
      {-0.35, 1.2, 8, -0.4, 1.2, 0.2, 1},   // across zero
      {-78.64, -74.19, 8, -79, -74, 1, 0},  // all negative
      {1234, 98765, 10, 0, 100000, 10000, 0},
      {0.0015, 0.0025, 5, 0.0015, 0.0025, 0.0005, 4},
      {1e-20, 3e-20, 4, 1e-20, 3e-20, 5e-21, 21},
  };
  for (const TickCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi << " in " << c.maxIntervals);
    const AxisTicks t = chooseTicks(c.lo, c.hi, c.maxIntervals);
    EXPECT_DOUBLE_EQ(t.from, c.from);
    EXPECT_DOUBLE_EQ(t.to, c.to);
    EXPECT_DOUBLE_EQ(t.step, c.step);
    EXPECT_EQ(t.decimals, c.decimals);
    EXPECT_LE(t.from, std::min(c.lo, c.hi));
    EXPECT_GE(t.to, std::max(c.lo, c.hi));
    ASSERT_EQ(t.values.size(), std::size_t(std::lround((c.to - c.from) / c.step)) + 1);
    EXPECT_LE(int(t.values.size()) - 1, c.maxIntervals);
  }
}

TEST(AxisTicks, TicksAreRoundMultiplesOfTheStepWithoutRoundingDrift) {
  // Summing 0.1 seven times gives 0.7000000000000001; each tick must be the
  // double nearest its decimal value, so that labels and grid agree.
  const AxisTicks t = chooseTicks(0, 1, 10);
  ASSERT_EQ(t.values.size(), 11u);
  for (int k = 0; k <= 10; ++k) EXPECT_EQ(t.values[std::size_t(k)], k / 10.0) << k;
}

TEST(AxisTicks, WidensASingleValueOrAFlatCurveToAReadableRange) {
  const TickCase cases[] = {
      // One point at 104.32 MHz: +-10.432 around it, in steps of 5.
      {104.32, 104.32, 8, 90, 115, 5, 0},
      // Three settings that meet at one frequency but for the last digit.
      {123.28, 123.28001, 8, 110, 140, 5, 0},
      {0, 0, 8, -1, 1, 0.5, 1},
  };
  for (const TickCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi);
    const AxisTicks t = chooseTicks(c.lo, c.hi, c.maxIntervals);
    EXPECT_DOUBLE_EQ(t.from, c.from);
    EXPECT_DOUBLE_EQ(t.to, c.to);
    EXPECT_DOUBLE_EQ(t.step, c.step);
    EXPECT_EQ(t.decimals, c.decimals);
  }
}

TEST(AxisTicks, RefusesWhatNoAxisCanShow) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_THROW(chooseTicks(nan, 1, 8), std::invalid_argument);
  EXPECT_THROW(chooseTicks(0, inf, 8), std::invalid_argument);
  EXPECT_THROW(chooseTicks(-1e308, 1e308, 8), std::invalid_argument);  // the span overflows
  EXPECT_THROW(chooseTicks(0, 1, 1), std::invalid_argument);
}

TEST(AxisTicks, LabelsHaveTheStepsDecimalsOrAnExponentWhereTheyWouldRunLong) {
  const struct {
    double lo, hi;
    int maxIntervals;
    std::vector<std::string> labels;
  } cases[] = {
      {0, 1, 4, {"0.0", "0.5", "1.0"}},
      {-0.35, 0.4, 4, {"-0.4", "-0.2", "0.0", "0.2", "0.4"}},
      {74.19, 78.64, 4, {"74", "76", "78", "80"}},
      {0, 2e-5, 4, {"0.000000", "0.000005", "0.000010", "0.000015", "0.000020"}},
      // Twelve characters still fit; beyond, every label of the axis takes
      // an exponent, with the digits that tell the ticks apart.
      {0, 4e11, 4, {"0", "100000000000", "200000000000", "300000000000", "400000000000"}},
      {0, 4e12, 4, {"0", "1e+12", "2e+12", "3e+12", "4e+12"}},
      {-1e250, 1e250, 4, {"-1.0e+250", "-5.0e+249", "0", "5.0e+249", "1.0e+250"}},
      {1e-20, 3e-20, 4, {"1.0e-20", "1.5e-20", "2.0e-20", "2.5e-20", "3.0e-20"}},
      {1e12, 1.0004e12, 4, {"1.0000e+12", "1.0001e+12", "1.0002e+12", "1.0003e+12", "1.0004e+12"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi);
    EXPECT_EQ(tickLabels(chooseTicks(c.lo, c.hi, c.maxIntervals)), c.labels);
  }
}

}  // namespace
}  // namespace tunex
