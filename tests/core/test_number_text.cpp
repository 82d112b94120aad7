#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/number_text.h"

namespace tunex {
namespace {

struct NumberCase {
  float value;
  const char* text;
};

TEST(NumberText, WritesSevenSignificantDigitsInTheShortestNotation) {
  const NumberCase cases[] = {
      {0.25f, ".25"},
      {0.1f, ".1"},
      {0.0012f, ".0012"},
      {1.2e-6f, ".0000012"},
      {4.5f, "4.5"},
      {3.1415927f, "3.141593"},
      {144, "144"},
      {1234567, "1234567"},
      {999999.94f, "999999.9"},
      {12345678, "1.234568E+07"},
      {1e7f, "1E+07"},
      {16777215, "1.677722E+07"},
      {1.2e-7f, "1.2E-07"},
      {1.23e-6f, "1.23E-06"},
      {1e38f, "1E+38"},
      {-2.5f, "-2.5"},
      {0, "0"},
      // the edges of fixed notation: seven places after the point, seven before it
      {1e-7f, ".0000001"},
      {1.5e-7f, "1.5E-07"},
      {9999999, "9999999"},
      {1000000, "1000000"},
      {123.4567f, "123.4567"},
      {-0.0012f, "-.0012"},
      {1e-10f, "1E-10"},
      {-1.25e20f, "-1.25E+20"},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

TEST(NumberText, RoundsTheExactValueOfTheSingleWithTiesAwayFromZero) {
  const NumberCase cases[] = {
      // exactly halfway at the eighth digit: away from zero, not to even
      {1234568.5f, "1234569"},
      {-1234568.5f, "-1234569"},
      {0.5f, ".5"},
      // 1.0000005 is stored as 1.00000047683...: below the half, although the
      // value printed to eight digits would show a 5
      {1.0000005f, "1"},
      {1.0000006f, "1.000001"},
      // singles just below a power of ten carry through all seven digits
      {0.01f, ".01"},
      {1e-5f, ".00001"},
      {1e-8f, "1E-08"},
      {1e15f, "1E+15"},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

TEST(NumberText, WritesTheEndsOfTheSingleRange) {
  EXPECT_EQ(numberText(std::numeric_limits<float>::max()), "3.402823E+38");
  EXPECT_EQ(numberText(-std::numeric_limits<float>::max()), "-3.402823E+38");
  EXPECT_EQ(numberText(std::numeric_limits<float>::min()), "1.175494E-38");
  EXPECT_EQ(numberText(std::numeric_limits<float>::denorm_min()), "1.401298E-45");
  EXPECT_EQ(numberText(-0.0f), "0");
}

}  // namespace
}  // namespace tunex
