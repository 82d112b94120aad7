// The preferred number series and the shortest text of a single.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "core/decimal_text.h"
#include "core/standard_series.h"

namespace tunex {
namespace {

TEST(StandardSeries, E96IsTheNinetySixthRootsOfTenToThreeFigures) {
  const std::span<const int> e96 = standardMantissas(StandardSeries::E96);
  ASSERT_EQ(e96.size(), 96u);
  for (int i = 0; i < 96; ++i) EXPECT_EQ(e96[i], std::lround(std::pow(10.0, i / 96.0) * 100)) << i;
}

TEST(StandardSeries, E24KeepsItsHistoricalValuesAndE12IsEverySecondOne) {
  const std::span<const int> e24 = standardMantissas(StandardSeries::E24);
  const std::span<const int> e12 = standardMantissas(StandardSeries::E12);
  ASSERT_EQ(e24.size(), 24u);
  ASSERT_EQ(e12.size(), 12u);
  // IEC 60063 departs from the rounded 10^(i/24) at 2.7 to 4.7 and at 8.2.
  const std::vector<int> historical = {27, 30, 33, 36, 39, 43, 47, 82};
  for (int i = 0; i < 24; ++i) {
    const long rounded = std::lround(std::pow(10.0, i / 24.0) * 10);
    const bool departs =
        std::find(historical.begin(), historical.end(), e24[i]) != historical.end();
    EXPECT_EQ(e24[i] != rounded, departs) << e24[i];
    EXPECT_EQ(std::abs(e24[i] - rounded), departs ? 1 : 0) << e24[i];
  }
  for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(e12[i], e24[2 * i]) << i;
}

TEST(StandardSeries, NeighboursAreTheStandardValuesEitherSide) {
  struct Case {
    StandardSeries series;
    float value, below, above;
  } cases[] = {
      {StandardSeries::E12, 4.7f, 4.7f, 4.7f},   // a standard value is its own neighbour
      {StandardSeries::E12, 5, 4.7f, 5.6f},      //
      {StandardSeries::E12, 100.54f, 100, 120},  // just above a power of ten
      {StandardSeries::E12, 99.9f, 82, 100},     // just below one
      {StandardSeries::E12, 0.0123f, 0.012f, 0.015f}, {StandardSeries::E24, 177.7f, 160, 180},
      {StandardSeries::E24, 9.5f, 9.1f, 10},          {StandardSeries::E96, 99.9f, 97.6f, 100},
      {StandardSeries::E96, 1e-3f, 1e-3f, 1e-3f},  // 100 x 10^-5, exactly the single of 0.001
      {StandardSeries::E96, 123456, 121000, 124000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const StandardNeighbours n = standardNeighbours(c.value, c.series);
    EXPECT_EQ(n.below, c.below);
    EXPECT_EQ(n.above, c.above);
  }
}

TEST(StandardSeries, NamesReadBack) {
  for (const StandardSeries s : {StandardSeries::E12, StandardSeries::E24, StandardSeries::E96})
    EXPECT_EQ(standardSeriesNamed(standardSeriesName(s)), s);
  for (const char* bad : {"e12", "E6", "E192", "", "E12 "}) EXPECT_FALSE(standardSeriesNamed(bad));
}

// The significant digits of a number's text: the mantissa's digits without
// the zeros that only place the point.
int significantDigits(const std::string& text) {
  std::string digits;
  for (const char c : text.substr(0, text.find_first_of("eE")))
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
  digits.erase(0, digits.find_first_not_of('0'));
  digits.erase(digits.find_last_not_of('0') + 1);
  return static_cast<int>(digits.size());
}

TEST(SingleText, TheShortestTextReadsBackToTheSameSingle) {
  const float values[] = {87.34f,
                          0.1f,
                          1e-7f,
                          3.1415927f,
                          16777215,
                          1e38f,
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::max(),
                          -2.5f,
                          0};
  for (const float v : values) {
    const std::string text = shortestText(v);
    EXPECT_EQ(std::strtof(text.c_str(), nullptr), v) << text;
    // With one significant digit fewer no text reads back.
    const int digits = significantDigits(text);
    if (digits > 1) {
      char shorter[64];
      std::snprintf(shorter, sizeof shorter, "%.*e", digits - 2, double{v});
      EXPECT_NE(std::strtof(shorter, nullptr), v) << text << " " << shorter;
    }
  }
  EXPECT_EQ(shortestText(87.34f), "87.34");
  EXPECT_EQ(shortestText(0.1f), "0.1");
  EXPECT_EQ(shortestText(std::numeric_limits<float>::infinity()), "inf");
  EXPECT_EQ(shortestText(std::numeric_limits<float>::quiet_NaN()), "nan");
}

}  // namespace
}  // namespace tunex
