#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/param_file.h"
#include "core/parse_number.h"

namespace tunex {
namespace {

struct NumberCase {
  std::string text;
  double value;
  std::size_t end;  // position after the number
};

const NumberCase kNumbers[] = {
    {"2.5", 2.5, 3},
    {" 2.5 ", 2.5, 4},
    {"1e3", 1000, 3},
    {"1D3", 1000, 3},
    {"1d+3", 1000, 4},
    {"1E-3", 0.001, 4},
    {"-2.5e-1", -0.25, 7},
    {"+7", 7, 2},
    {".5", 0.5, 2},
    {"5.", 5, 2},
    {"-.5", -0.5, 3},
    {"1 000", 1000, 5},
    {"\t- 1 2 . 5 e 1\r\n", -125, 14},
    {"&H10", 16, 4},
    {"&hff", 255, 4},
    {"& H 1 0", 16, 7},
    {"&O17", 15, 4},
    {"&o17", 15, 4},
    {"&17", 15, 3},
    {"-&H10", -16, 5},
    {"3!", 3, 2},
    {"3#", 3, 2},
    {"3 #", 3, 3},
    {"&H1F!", 31, 5},
    {"007", 7, 3},
    {"0", 0, 1},
    // The number ends where nothing can continue it.
    {"12abc", 12, 2},
    {"1,5", 1, 1},
    {"1.2.3", 1.2, 3},
    {"1e", 1, 1},
    {"1e+", 1, 1},
    {"1e3.5", 1000, 3},
    {"&H1G", 1, 3},
    {"&19", 1, 2},
    {"3!!", 3, 2},
    {"1e40", 1e40, 4},
};

TEST(ParseNumber, ReadsEveryFormOfNumber) {
  for (const NumberCase& c : kNumbers) {
    SCOPED_TRACE(c.text);
    const ParsedNumber n = parseNumber(c.text);
    EXPECT_TRUE(n.found);
    EXPECT_DOUBLE_EQ(n.value, c.value);
    EXPECT_EQ(n.end, c.end);
  }
}

TEST(ParseNumber, TextsWithoutADigitStartNoNumber) {
  for (const std::string text : {"", "   ", "abc", "-", "+", ".", "-.", "e3", "&", "&H", "&O", "&8",
                                 "&Hx", "--5", ",5", "!"}) {
    SCOPED_TRACE(text);
    const ParsedNumber n = parseNumber(text);
    EXPECT_FALSE(n.found);
    EXPECT_EQ(n.value, 0);
    EXPECT_EQ(n.end, 0u);
  }
}

TEST(ParseNumber, StartsReadingAtTheGivenPosition) {
  const ParsedNumber n = parseNumber("1,25", 2);
  EXPECT_TRUE(n.found);
  EXPECT_EQ(n.value, 25);
  EXPECT_EQ(n.end, 4u);

  const ParsedNumber past = parseNumber("12", 5);
  EXPECT_FALSE(past.found);
  EXPECT_EQ(past.end, 5u);
}

// The single must come from the digits in one rounding: rounding to a double
// first and then to a single gives a different single for some numbers.
TEST(ParseNumber, RoundsToTheSingleOnceFromTheDigits) {
  struct SingleCase {
    std::string text;
    float single;
  };
  const SingleCase cases[] = {
      // Just above the midpoint 1 + 2^-24 between two singles; its nearest
      // double is the midpoint itself, which would round down to 1.
      {"1.00000005960464477550", 1.00000012f},
      {"0.1", 0.1f},
      {"433.92", 433.92f},
      {"&H1000001", 16777216.0f},  // a tie goes to the even single
      {"&O100000001", 16777216.0f},
      {"-3.4028235e38", -3.4028235e38f},
      {"1e-50", 0.0f},
  };
  for (const SingleCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseNumber(c.text).single, c.single);
  }
}

TEST(ParseNumber, MagnitudesBeyondTheSingleRangeGiveAnInfiniteSingle) {
  const std::string hugeHex = "&H" + std::string(40, 'F');
  for (const std::string text :
       {"1e40", "-1e40", "3.40282357e38", "1e99999999999999999999", "1e400", hugeHex.c_str()}) {
    SCOPED_TRACE(text);
    const ParsedNumber n = parseNumber(text);
    EXPECT_TRUE(n.found);
    EXPECT_TRUE(std::isinf(n.single));
    EXPECT_EQ(std::signbit(n.single), text[0] == '-');
  }
  // The largest single and numbers that still round to it are in range.
  EXPECT_EQ(parseNumber("3.4028235e38").single, std::numeric_limits<float>::max());
  EXPECT_EQ(parseNumber("3.40282356e38").single, std::numeric_limits<float>::max());
  // Tiny numbers are 0, not out of range.
  EXPECT_EQ(parseNumber("1e-99999999999").single, 0.0f);
  EXPECT_EQ(parseNumber("0e99999999999").single, 0.0f);
}

// The data file and the keyboard accept different texts, but the digits both
// accept give the same single either way.
TEST(ParseNumber, DigitsReadAsTheDataFileReadsThem) {
  for (const std::string text :
       {"0.1", "-433.92", "1.5D2", "1.000000059604644775390625", "1.0000000596046448", "16777217",
        "1E-40", "-1E-50", "7.0064923216240854E-46", "3.40282356e38", ".5", "5.",
        "1.17549435e-38"}) {
    SCOPED_TRACE(text);
    ResonatorParams p{};
    ParamFile::parse(p, "0,0,0,0," + text + ",9\r\n");  // into l
    const float typed = parseNumber(text).single;
    EXPECT_EQ(p.l, typed);
    EXPECT_EQ(std::signbit(p.l), std::signbit(typed));
  }
}

}  // namespace
}  // namespace tunex
