#pragma once
// Numbers as decimal text for the batch outputs, the microstrip table and the
// plots: "." as the point whatever the locale, the same bytes on every
// platform the program is built for. The "#" templates of the screen and the
// data file's seven digits are their own formats; they take only their
// digits from here.

#include <array>
#include <string>

#include "core/digit_scan.h"  // TUNEX_FLOAT_FROM_CHARS

namespace tunex {

// How the shortest text of a value is laid out.
enum class Notation {
  Shorter,     // fixed or scientific, whichever has fewer characters; fixed on a tie
  Fixed,       // 0.0001, 123456792 (a whole number with all its digits)
  Scientific,  // 1e-04, 1.2345679e+08 (an exponent of at least two digits)
};

// The fewest significant digits that read back to the same value, rounding
// to nearest: 0.1f is "0.1", not "0.100000001". Laid out as the standard
// library's shortest to_chars lays it out. "inf", "-inf", "nan" and "-nan"
// for values that are no number.
std::string shortestText(float value, Notation notation = Notation::Shorter);
std::string shortestText(double value, Notation notation = Notation::Shorter);

// The same text appended to `out`: a table of many cells writes each into
// the one buffer of its line and asks for no memory per cell.
void appendShortest(std::string& out, float value, Notation notation = Notation::Shorter);
void appendShortest(std::string& out, double value, Notation notation = Notation::Shorter);

// The two writers behind appendShortest, open so that the tests hold each
// to the same texts where both exist: the standard library's to_chars is
// the first choice; a library without it (libc++ 13 in the web build)
// writes through fmt's shortest digits, laid out as to_chars lays them out.
namespace decimal_text {
void appendShortestByFmt(std::string& out, float value, Notation notation);
void appendShortestByFmt(std::string& out, double value, Notation notation);
#if TUNEX_FLOAT_FROM_CHARS
void appendShortestByToChars(std::string& out, float value, Notation notation);
void appendShortestByToChars(std::string& out, double value, Notation notation);
#endif
}  // namespace decimal_text

// The shortest text of a single with its point moved by powerOfTen places:
// 0.0001f pF as farads (-12) is "1e-16", 85.44166f as it is (0) "85.44166".
// The digits are the single's shortest digits, moved in the text and so
// never rounded again (0.0001f * 1e-12 in double reads 9.9999999747e-17),
// laid out as shortestText lays out a double. Only a single's digits are
// the record's: a double is refused rather than rounded to one.
std::string scaledShortestText(float value, int powerOfTen);
std::string scaledShortestText(double value, int powerOfTen) = delete;

// printf's "%.*f": exactly `decimals` digits after the point, from the exact
// binary value rounded to nearest, a tie to even (0.125 to two decimals is
// "0.12"). A negative count is 0.
std::string fixedText(double value, int decimals);

// printf's "%.*g": `digits` significant digits (at least 1), fixed or
// scientific by the exponent, trailing zeros dropped.
std::string significantText(double value, int digits);

// A figure in the commands' messages: six significant digits.
inline constexpr int kMessageDigits = 6;

// printf's "%.*e": one digit, the point, `decimals` digits and the exponent.
std::string scientificText(double value, int decimals);

// fixedText without a minus on a value that rounds to zero ("0.0", never
// "-0.0"), as the labels of an axis and a frequency read.
std::string tickText(double value, int decimals);

// The double nearest the shortest text of a single: a writer that prints
// doubles in their shortest text prints it as shortestText(value) reads,
// 0.1 and not 0.10000000149011612. Values that are no number come back as
// they are.
double shortestDouble(float value);

// The first `count` significant digits of a finite, non-negative magnitude,
// rounded as printf's "%.*e" rounds them, held in place: the screen formats
// every value of every step of the Enter run, and this asks for no memory.
struct RoundedDigits {
  static constexpr int kMaxDigits = 17;  // every digit a double can tell apart
  std::array<char, kMaxDigits> digits{};
  int count = 0;     // 1..kMaxDigits
  int exponent = 0;  // digits[0] is worth 10^exponent; 0 for a zero magnitude
};
// count is held to 1..RoundedDigits::kMaxDigits.
RoundedDigits roundedDigits(double magnitude, int count);

}  // namespace tunex
