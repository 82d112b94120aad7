// Numbers as text: shortest texts that read back bit for bit and are never
// longer than needed, laid out as to_chars lays them out; fixed, significant
// and scientific digits as printf rounds them.

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/decimal_text.h"

namespace tunex {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

template <typename Real, typename Bits>
Real realOf(Bits bits) {
  Real value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Finite values spread over every exponent, subnormals included: random bit
// patterns, with both signs.
template <typename Real, typename Bits>
std::vector<Real> randomFinite(int count, unsigned seed) {
  std::mt19937_64 random(seed);
  std::vector<Real> values;
  while (static_cast<int>(values.size()) < count) {
    const Real v = realOf<Real>(static_cast<Bits>(random()));
    if (std::isfinite(v)) values.push_back(v);
  }
  return values;
}

std::vector<float> randomSingles(int count) {
  return randomFinite<float, std::uint32_t>(count, 20240611);
}
std::vector<double> randomDoubles(int count) {
  return randomFinite<double, std::uint64_t>(count, 19700101);
}

template <typename Real>
bool sameBits(Real a, Real b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

float readSingle(const std::string& text) { return std::strtof(text.c_str(), nullptr); }
double readDouble(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// The significant digits of a text in scientific notation: "-1.25e+03" has 3.
int significantDigits(const std::string& text) {
  int digits = 0;
  for (const char c : text) {
    if (c == 'e') break;
    if (c >= '0' && c <= '9') ++digits;
  }
  return digits;
}

// The fewest significant digits with which some decimal reads back to v,
// found without the code under test: at each precision, printf's nearest
// decimal and its two neighbours in the last digit (at a power of two the
// gap below a value is half the gap above it, so the nearest decimal can
// miss where a neighbour reads back) are read back with strtof or strtod.
template <typename Real>
int fewestDigits(Real v, int most, Real (*read)(const std::string&)) {
  for (int precision = 1; precision <= most; ++precision) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(v));
    const std::string nearest = text;
    const std::size_t e = nearest.find('e');
    std::string mantissa;
    for (std::size_t i = 0; i < e; ++i)
      if (nearest[i] >= '0' && nearest[i] <= '9') mantissa += nearest[i];
    const long long m = std::stoll(mantissa);
    const int exponent = std::stoi(nearest.substr(e + 1)) - (precision - 1);
    for (const long long candidate : {m - 1, m, m + 1}) {
      const std::string digits =
          (v < 0 ? "-" : "") + std::to_string(candidate) + "e" + std::to_string(exponent);
      if (sameBits(read(digits), v)) return precision;
    }
  }
  return most + 1;
}

TEST(ShortestText, ASingleReadsBackBitForBitFromTheFewestDigitsThatCan) {
  int longer = 0, wrong = 0;
  for (const float v : randomSingles(60'000)) {
    const std::string text = shortestText(v);
    if (!sameBits(readSingle(text), v)) {
      if (++wrong <= 5) ADD_FAILURE() << text << " does not read back";
    }
    const std::string scientific = shortestText(v, Notation::Scientific);
    if (significantDigits(scientific) != fewestDigits<float>(v, 9, readSingle)) {
      if (++longer <= 5) ADD_FAILURE() << scientific << ": not the fewest digits";
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(longer, 0);
}

TEST(ShortestText, ADoubleReadsBackBitForBitFromTheFewestDigitsThatCan) {
  int longer = 0, wrong = 0;
  for (const double v : randomDoubles(20'000)) {
    const std::string text = shortestText(v);
    if (!sameBits(readDouble(text), v)) {
      if (++wrong <= 5) ADD_FAILURE() << text << " does not read back";
    }
    const std::string scientific = shortestText(v, Notation::Scientific);
    if (significantDigits(scientific) != fewestDigits<double>(v, 17, readDouble)) {
      if (++longer <= 5) ADD_FAILURE() << scientific << ": not the fewest digits";
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(longer, 0);
}

// The batch outputs wrote the standard library's to_chars before; every
// byte stays as it was, and the web build's writer through fmt's digits
// writes the same bytes.
template <typename Real>
void expectToCharsLayout(const std::vector<Real>& values) {
  int differences = 0;
  const auto expectText = [&](const std::string& text, const std::string& expected) {
    if (text != expected && ++differences <= 5) ADD_FAILURE() << text << " is " << expected;
  };
  const auto byFmt = [](Real v, Notation notation) {
    std::string text;
    decimal_text::appendShortestByFmt(text, v, notation);
    return text;
  };
  for (const Real v : values) {
    const std::pair<Notation, std::chars_format> notations[] = {
        {Notation::Fixed, std::chars_format::fixed},
        {Notation::Scientific, std::chars_format::scientific},
    };
    char text[400];
    auto result = std::to_chars(text, text + sizeof text, v);
    expectText(shortestText(v), std::string(text, result.ptr));
    expectText(byFmt(v, Notation::Shorter), std::string(text, result.ptr));
    for (const auto& [notation, format] : notations) {
      result = std::to_chars(text, text + sizeof text, v, format);
      expectText(shortestText(v, notation), std::string(text, result.ptr));
      expectText(byFmt(v, notation), std::string(text, result.ptr));
    }
  }
  EXPECT_EQ(differences, 0);
}

TEST(ShortestText, IsLaidOutAsToCharsLaysItOut) {
  expectToCharsLayout(randomSingles(100'000));
  expectToCharsLayout(randomDoubles(30'000));
  // Whole numbers up to where singles grow apart by more than one, where
  // the fixed and the scientific text change places.
  std::vector<float> whole;
  for (float v = 1; v < 1e12f; v = std::nextafter(v * 3.1f, kInfinity)) whole.push_back(v);
  expectToCharsLayout(whole);
}

struct TextCase {
  float value;
  Notation notation;
  const char* text;
};

TEST(ShortestText, HardCases) {
  const float tiniest = std::numeric_limits<float>::denorm_min();
  const TextCase cases[] = {
      {0.1f, Notation::Shorter, "0.1"},
      {0, Notation::Shorter, "0"},
      {-0.0f, Notation::Shorter, "-0"},
      {-0.0f, Notation::Scientific, "-0e+00"},
      {tiniest, Notation::Shorter, "1e-45"},
      {-tiniest, Notation::Scientific, "-1e-45"},
      {std::numeric_limits<float>::min(), Notation::Shorter, "1.1754944e-38"},
      {1e38f, Notation::Shorter, "1e+38"},
      {1e38f, Notation::Fixed, "99999996802856924650656260769173209088"},
      {std::numeric_limits<float>::max(), Notation::Shorter, "3.4028235e+38"},
      // a whole number beyond 2^24 in full, not padded: nearer than 123456790
      {123456792.f, Notation::Shorter, "123456792"},
      {123456792.f, Notation::Scientific, "1.2345679e+08"},
      {1e10f, Notation::Shorter, "1e+10"},
      {1e10f, Notation::Fixed, "10000000000"},
      // fixed wins a tie of lengths: "0.001" and "1e-03" are both five long
      {0.001f, Notation::Shorter, "0.001"},
      {0.0001f, Notation::Shorter, "1e-04"},
      {0.0001f, Notation::Fixed, "0.0001"},
      // a round number is shorter with an exponent
      {100000, Notation::Shorter, "1e+05"},
      {120000, Notation::Shorter, "120000"},
      {1e7f, Notation::Fixed, "10000000"},
      {-2.5e-7f, Notation::Fixed, "-0.00000025"},
      {104.31817f, Notation::Shorter, "104.31817"},
      {kInfinity, Notation::Shorter, "inf"},
      {-kInfinity, Notation::Fixed, "-inf"},
      {std::numeric_limits<float>::quiet_NaN(), Notation::Shorter, "nan"},
      {-std::numeric_limits<float>::quiet_NaN(), Notation::Shorter, "-nan"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(shortestText(c.value, c.notation), c.text) << c.text;
    // Appended after what a line holds already, by either writer.
    std::string line = "1,", byFmt = "1,";
    appendShortest(line, c.value, c.notation);
    decimal_text::appendShortestByFmt(byFmt, c.value, c.notation);
    EXPECT_EQ(line, std::string("1,") + c.text);
    EXPECT_EQ(byFmt, std::string("1,") + c.text);
  }
  EXPECT_EQ(shortestText(0.1), "0.1");
  EXPECT_EQ(shortestText(double{0.1f}), "0.10000000149011612");
  EXPECT_EQ(shortestText(std::numeric_limits<double>::denorm_min()), "5e-324");
  EXPECT_EQ(shortestText(1e23), "1e+23");
  EXPECT_EQ(shortestText(1e23, Notation::Fixed), "99999999999999991611392");
}

// printf, with the C library's exact decimal expansion, is the reference.
std::string printed(const char* format, int precision, double value) {
  char text[2048];
  std::snprintf(text, sizeof text, format, precision, value);
  return text;
}

TEST(FixedText, RoundsAsPrintfDoes) {
  int differences = 0;
  const auto check = [&](const char* format, int precision, double v, const std::string& text) {
    const std::string expected = printed(format, precision, v);
    if (text != expected && ++differences <= 5)
      ADD_FAILURE() << format << " " << precision << ": " << text << " is " << expected;
  };
  int k = 0;
  for (const float v : randomSingles(40'000)) {
    const int decimals = k++ % 14;
    check("%.*f", decimals, v, fixedText(v, decimals));
    check("%.*g", decimals + 1, v, significantText(v, decimals + 1));
    check("%.*e", decimals, v, scientificText(v, decimals));
  }
  for (const double v : randomDoubles(20'000)) {
    const int decimals = k++ % 18;
    check("%.*f", decimals, v, fixedText(v, decimals));
    check("%.*g", decimals + 1, v, significantText(v, decimals + 1));
    check("%.*e", decimals, v, scientificText(v, decimals));
  }
  // The exact expansion of singles, as the data file rounds them from.
  for (const float v : randomSingles(2'000)) check("%.*e", 150, v, scientificText(v, 150));
  EXPECT_EQ(differences, 0);
}

TEST(FixedText, HardCases) {
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      // exact binary ties go to the even digit
      {0.125, 2, "0.12"},
      {0.375, 2, "0.38"},
      {2.5, 0, "2"},
      {3.5, 0, "4"},
      {0.5, 0, "0"},
      {-0.5, 0, "-0"},
      // 0.045 is stored below the half: no tie at all
      {0.045, 2, "0.04"},
      {1.005f, 2, "1.00"},
      {1.6f, 4, "1.6000"},
      {std::numeric_limits<float>::denorm_min(), 3, "0.000"},
      {-0.0, 1, "-0.0"},
      {1e38f, 0, "99999996802856924650656260769173209088"},
      {std::numeric_limits<double>::infinity(), 2, "inf"},
      {12.5, -3, "12"},  // a negative count of decimals is none
  };
  for (const auto& c : cases) EXPECT_EQ(fixedText(c.value, c.decimals), c.text) << c.text;
  EXPECT_EQ(significantText(123456.5, 6), "123456");
  EXPECT_EQ(significantText(1234567, 6), "1.23457e+06");
  EXPECT_EQ(significantText(0.0001, 6), "0.0001");
  EXPECT_EQ(significantText(0.00001, 6), "1e-05");
  EXPECT_EQ(significantText(39.87351234, 6), "39.8735");
  EXPECT_EQ(significantText(7.0, 0), "7");
}

TEST(TickText, HasTheStepsDecimalsAndNoMinusOnZero) {
  const struct {
    double value;
    int decimals;
    const char* label;
  } cases[] = {
      {0.30000000000000004, 1, "0.3"},
      {74, 0, "74"},
      {100000, 0, "100000"},
      {-0.4, 1, "-0.4"},
      {0.0005, 4, "0.0005"},
      {-0.0, 1, "0.0"},
      {-1e-17, 2, "0.00"},
      {-0.004, 2, "0.00"},
      {-0.005001, 2, "-0.01"},
      {104.3249, 2, "104.32"},
      {1e-20, 21, "0.000000000000000000010"},
  };
  for (const auto& c : cases) EXPECT_EQ(tickText(c.value, c.decimals), c.label) << c.value;
}

TEST(ShortestDouble, PrintsAsTheSinglesShortestText) {
  int differences = 0;
  for (const float v : randomSingles(60'000)) {
    const std::string single = shortestText(v);
    const std::string wide = shortestText(shortestDouble(v));
    if (single != wide && ++differences <= 5) ADD_FAILURE() << wide << " is " << single;
  }
  EXPECT_EQ(differences, 0);
  EXPECT_EQ(shortestDouble(0.1f), 0.1);
  EXPECT_TRUE(std::signbit(shortestDouble(-0.0f)));
  EXPECT_EQ(shortestDouble(-kInfinity), -std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(shortestDouble(std::numeric_limits<float>::quiet_NaN())));
}

// The single's shortest digits with the point moved, read back by the C
// library, are the double the text spells; and that text is the double's own
// shortest, so no digit was rounded on the way.
TEST(ScaledShortestText, IsTheSinglesShortestDigitsWithThePointMoved) {
  int differences = 0;
  int k = 0;
  for (const float v : randomSingles(20'000)) {
    const int powerOfTen = std::array{-12, -9, 0, 6}[static_cast<std::size_t>(k++ % 4)];
    const std::string moved = scaledShortestText(v, powerOfTen);
    const std::string scientific = shortestText(v, Notation::Scientific);
    const std::size_t e = scientific.find('e');
    const double typed =
        std::strtod((scientific.substr(0, e) + "e" +
                     std::to_string(std::stoi(scientific.substr(e + 1)) + powerOfTen))
                        .c_str(),
                    nullptr);
    if ((std::strtod(moved.c_str(), nullptr) != typed || moved != shortestText(typed)) &&
        ++differences <= 5)
      ADD_FAILURE() << shortestText(v) << " moved " << powerOfTen << ": " << moved;
  }
  EXPECT_EQ(differences, 0);
  const struct {
    float value;
    int powerOfTen;
    const char* text;
  } cases[] = {
      {1e-4f, -12, "1e-16"},  // the open branch in farads, not 9.999999747378752e-17
      {85.44166f, 0, "85.44166"}, {0.1f, -9, "1e-10"},
      {-2.5f, -12, "-2.5e-12"},   {123456792.f, -12, "0.00012345679"},
      {-0.0f, -12, "-0"},         {-kInfinity, -12, "-inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(scaledShortestText(c.value, c.powerOfTen), c.text);
}

TEST(RoundedDigits, AreThoseOfPrintfsScientificText) {
  int differences = 0;
  int k = 0;
  for (const double v : randomDoubles(30'000)) {
    const int count = 1 + k++ % RoundedDigits::kMaxDigits;
    const RoundedDigits d = roundedDigits(std::fabs(v), count);
    const std::string expected = printed("%.*e", count - 1, std::fabs(v));
    std::string got(1, d.digits[0]);
    if (count > 1) got += '.' + std::string(d.digits.data() + 1, std::size_t(count - 1));
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+',
                  std::abs(d.exponent));
    got += exponent;
    if (d.count != count || got != expected)
      if (++differences <= 5) ADD_FAILURE() << got << " is " << expected;
  }
  EXPECT_EQ(differences, 0);
  const RoundedDigits zero = roundedDigits(0, 16);
  EXPECT_EQ(zero.count, 1);
  EXPECT_EQ(zero.digits[0], '0');
  EXPECT_EQ(zero.exponent, 0);
  // 9.7 to one digit carries into a new power of ten.
  const RoundedDigits carried = roundedDigits(9.7, 1);
  EXPECT_EQ(carried.digits[0], '1');
  EXPECT_EQ(carried.exponent, 1);
  EXPECT_EQ(roundedDigits(1, 99).count, RoundedDigits::kMaxDigits);
}

}  // namespace
}  // namespace tunex
