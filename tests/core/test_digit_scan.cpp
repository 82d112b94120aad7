#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "core/digit_scan.h"

namespace tunex {
namespace {

using digit_scan::doubleByStrtod;
using digit_scan::singleByStrtof;

const std::string k500Zeros(500, '0');
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr double kInfinityDouble = std::numeric_limits<double>::infinity();

// Bit for bit, so that 0 and -0 and every subnormal count.
bool sameBits(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
bool sameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

template <typename Real>
struct HardCase {
  std::string digits;
  DigitRadix radix;
  Real expected;  // worked out by hand in binary, written as a hexadecimal literal
};

// Numbers on or next to the midpoint between two singles, at the ends of the
// range and in the subnormals, and digit strings longer than any buffer.
const std::vector<HardCase<float>> kSingleCases = {
    {"1.000000059604644775390625", DigitRadix::Decimal, 0x1p0f},  // 1 + 2^-24: a tie, to even
    {"1.000000059604644775390625" + k500Zeros + "1", DigitRadix::Decimal, 0x1.000002p0f},
    {"1.000000059604644775390624" + std::string(500, '9'), DigitRadix::Decimal, 0x1p0f},
    {"1.0000000596046448", DigitRadix::Decimal, 0x1.000002p0f},  // through a double: 1
    {"16777217", DigitRadix::Decimal, 0x1p24f},                  // ties go to the even single
    {"16777219", DigitRadix::Decimal, 0x1.000004p24f},
    {"0.1", DigitRadix::Decimal, 0x1.99999ap-4f},
    {"433.92", DigitRadix::Decimal, 0x1.b1eb86p8f},
    {".5", DigitRadix::Decimal, 0x1p-1f},
    {"5.", DigitRadix::Decimal, 0x1.4p2f},
    {"1" + k500Zeros + "e-500", DigitRadix::Decimal, 0x1p0f},
    {"0." + k500Zeros + "15e501", DigitRadix::Decimal, 0x1.8p0f},
    {"3.4028235e38", DigitRadix::Decimal, 0x1.fffffep127f},
    {"340282356779733661637539395458142568447", DigitRadix::Decimal, 0x1.fffffep127f},
    // the midpoint between the largest single and 2^128 rounds to 2^128
    {"340282356779733661637539395458142568448", DigitRadix::Decimal, kInfinity},
    {"1e39", DigitRadix::Decimal, kInfinity},
    {"1e99999999999999999999", DigitRadix::Decimal, kInfinity},
    {"1.17549435e-38", DigitRadix::Decimal, 0x1p-126f},        // the smallest normal single
    {"1.1754942e-38", DigitRadix::Decimal, 0x1.fffffcp-127f},  // the largest subnormal
    {"1e-40", DigitRadix::Decimal, 0x1.16c2p-133f},
    {"1.4e-45", DigitRadix::Decimal, 0x1p-149f},  // the smallest subnormal
    {"7.00649232162408535461864791644958065640130970938257885878534141944895541342930300743"
     "319094181060791015625e-46",
     DigitRadix::Decimal, 0.0f},  // half the smallest subnormal: a tie, to even 0
    {"7.0064923216240854e-46", DigitRadix::Decimal, 0x1p-149f},
    {"1e-46", DigitRadix::Decimal, 0.0f},
    {"1e-99999999999", DigitRadix::Decimal, 0.0f},
    {"0e99999999999", DigitRadix::Decimal, 0.0f},
    {"0", DigitRadix::Decimal, 0.0f},
    {"1000001", DigitRadix::Hexadecimal, 0x1p24f},
    {"1000003", DigitRadix::Hexadecimal, 0x1.000004p24f},
    {"ffffff", DigitRadix::Hexadecimal, 0x1.fffffep23f},
    {"FFFFFF7" + std::string(25, '0'), DigitRadix::Hexadecimal, 0x1.fffffep127f},
    {"FFFFFF8" + std::string(25, '0'), DigitRadix::Hexadecimal, kInfinity},
    {std::string(40, 'F'), DigitRadix::Hexadecimal, kInfinity},
};

const std::vector<HardCase<double>> kDoubleCases = {
    {"9007199254740993", DigitRadix::Decimal, 0x1p53},  // 2^53 + 1: a tie, to even
    {"9007199254740995", DigitRadix::Decimal, 0x1.0000000000002p53},
    {"1.00000005960464477550", DigitRadix::Decimal, 0x1.000001p0},  // the tie a single misses
    {"1.7976931348623157e308", DigitRadix::Decimal, 0x1.fffffffffffffp1023},
    {"1.8e308", DigitRadix::Decimal, kInfinityDouble},
    {"4.9406564584124654e-324", DigitRadix::Decimal, 0x1p-1074},
    {"2.4703282292062328e-324", DigitRadix::Decimal, 0x1p-1074},
    {"2.4703282292062327e-324", DigitRadix::Decimal, 0.0},
    {"1e-400", DigitRadix::Decimal, 0.0},
    {"1" + k500Zeros + "e-500", DigitRadix::Decimal, 0x1p0},
    {"20000000000001", DigitRadix::Hexadecimal, 0x1p53},
    {std::string(300, 'F'), DigitRadix::Hexadecimal, kInfinityDouble},
};

using SingleReader = float (*)(std::string_view, DigitRadix, bool);
using DoubleReader = double (*)(std::string_view, DigitRadix, bool);

struct Readers {
  std::vector<std::pair<const char*, SingleReader>> singles{{"digitsToSingle", digitsToSingle},
                                                            {"strtof", singleByStrtof}};
  std::vector<std::pair<const char*, DoubleReader>> doubles{{"digitsToDouble", digitsToDouble},
                                                            {"strtod", doubleByStrtod}};
  Readers() {
#if TUNEX_FLOAT_FROM_CHARS
    singles.emplace_back("from_chars", digit_scan::singleByFromChars);
    doubles.emplace_back("from_chars", digit_scan::doubleByFromChars);
#endif
  }
};

// The C library's own reading of the same text, as a second opinion.
std::string cText(const std::string& digits, DigitRadix radix) {
  return radix == DigitRadix::Hexadecimal ? "0x" + digits : digits;
}

TEST(DigitScan, EveryReaderRoundsOnceToTheNearestSingle) {
  for (const auto& [name, read] : Readers().singles) {
    for (const HardCase<float>& c : kSingleCases) {
      SCOPED_TRACE(std::string(name) + " " + c.digits.substr(0, 60));
      EXPECT_TRUE(sameBits(read(c.digits, c.radix, false), c.expected));
      EXPECT_TRUE(sameBits(read(c.digits, c.radix, true), -c.expected));
      EXPECT_TRUE(sameBits(std::strtof(cText(c.digits, c.radix).c_str(), nullptr), c.expected));
    }
  }
}

TEST(DigitScan, EveryReaderRoundsOnceToTheNearestDouble) {
  for (const auto& [name, read] : Readers().doubles) {
    for (const HardCase<double>& c : kDoubleCases) {
      SCOPED_TRACE(std::string(name) + " " + c.digits.substr(0, 60));
      EXPECT_TRUE(sameBits(read(c.digits, c.radix, false), c.expected));
      EXPECT_TRUE(sameBits(read(c.digits, c.radix, true), -c.expected));
      EXPECT_TRUE(sameBits(std::strtod(cText(c.digits, c.radix).c_str(), nullptr), c.expected));
    }
  }
}

// A spread of ordinary and extreme singles written with nine significant
// digits, enough to name each one, reads back to the same single.
TEST(DigitScan, NineDigitsOfEverySingleReadBackToIt) {
  for (const auto& [name, read] : Readers().singles) {
    SCOPED_TRACE(name);
    int mismatches = 0;
    for (float v = 0x1p-149f; v < 0x1p127f; v = std::nextafter(v * 1.37f, kInfinity)) {
      char text[32];
      std::snprintf(text, sizeof text, "%.8e", static_cast<double>(v));
      if (!sameBits(read(text, DigitRadix::Decimal, false), v)) ++mismatches;
    }
    EXPECT_EQ(mismatches, 0);
  }
}

}  // namespace
}  // namespace tunex
