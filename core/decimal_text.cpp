#include "core/decimal_text.h"

#include <fmt/compile.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "core/digit_scan.h"

namespace tunex {

namespace {

// Exponents are written with at least two digits: 1e-04, 1e+38.
constexpr int kExponentDigits = 2;

// Every text is written into a buffer on the stack, so that the program
// holds one copy of fmt's writer of floating-point numbers, not one for each
// kind of output.
template <typename Format, typename... Args>
std::string formatted(const Format& format, const Args&... args) {
  fmt::memory_buffer buffer;
  fmt::format_to(fmt::appender(buffer), format, args...);
  return fmt::to_string(buffer);
}

// The shortest digits of a finite value: d1 d2 ... dn, no leading or trailing
// zero ("0" for a zero), d1 worth 10^exponent.
struct ShortestDigits {
  std::string digits;
  int exponent = 0;
  bool negative = false;
};

// The exponent after the "e" of a number fmt wrote.
int exponentAfter(std::string_view text) {
  const std::size_t e = text.find('e');
  if (e == std::string_view::npos) return 0;
  std::size_t at = e + 1;
  if (at < text.size() && text[at] == '+') ++at;
  int exponent = 0;
  std::from_chars(text.data() + at, text.data() + text.size(), exponent);
  return exponent;
}

// fmt's shortest text (Dragonbox: the fewest digits that read back, the
// nearest of them to the value) laid out in its own way; only its digits and
// their place are kept, to be laid out as to_chars lays them out.
template <typename Real>
ShortestDigits shortestDigits(Real value) {
  const std::string text = formatted(FMT_COMPILE("{}"), value);
  ShortestDigits d;
  d.negative = std::signbit(value);
  std::string all;
  std::size_t point = std::string::npos;
  for (const char c : text) {
    if (c == 'e') break;
    if (c == '.') point = all.size();
    if (c >= '0' && c <= '9') all.push_back(c);
  }
  if (point == std::string::npos) point = all.size();
  const std::size_t first = all.find_first_not_of('0');
  if (first == std::string::npos) {
    d.digits = "0";
    return d;
  }
  // The first digit of `all` is worth 10^(point - 1 + the exponent).
  d.exponent = static_cast<int>(point) - 1 - static_cast<int>(first) + exponentAfter(text);
  const std::size_t last = all.find_last_not_of('0');
  d.digits = all.substr(first, last - first + 1);
  return d;
}

std::string exponentText(int exponent) {
  std::string digits = std::to_string(std::abs(exponent));
  if (digits.size() < kExponentDigits) digits.insert(0, kExponentDigits - digits.size(), '0');
  return (exponent < 0 ? "e-" : "e+") + digits;
}

std::string scientificLayout(const ShortestDigits& d) {
  std::string text = d.negative ? "-" : "";
  text += d.digits.front();
  if (d.digits.size() > 1) text += '.' + d.digits.substr(1);
  return text + exponentText(d.exponent);
}

bool isWholeNumber(const ShortestDigits& d) {
  return d.exponent >= static_cast<int>(d.digits.size()) - 1;
}

// The characters of the fixed layout, without writing it.
std::size_t fixedLength(const ShortestDigits& d) {
  const std::size_t n = d.digits.size(), sign = d.negative ? 1 : 0;
  if (isWholeNumber(d)) return sign + static_cast<std::size_t>(d.exponent) + 1;
  if (d.exponent >= 0) return sign + n + 1;
  return sign + n + 1 + static_cast<std::size_t>(-d.exponent);  // "0." and the zeros
}

// A whole number keeps all of its digits, not the shortest digits padded
// with zeros: of the texts of that length the exact one is the nearest, as
// to_chars writes 123456792.f as "123456792", not "123456790".
template <typename Real>
std::string fixedLayout(Real value, const ShortestDigits& d) {
  if (isWholeNumber(d)) return formatted(FMT_COMPILE("{:.0f}"), value);
  std::string text = d.negative ? "-" : "";
  if (d.exponent >= 0) {
    const std::size_t before = static_cast<std::size_t>(d.exponent) + 1;
    return text + d.digits.substr(0, before) + '.' + d.digits.substr(before);
  }
  return text + "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
}

std::string nonNumberText(double value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  return value < 0 ? "-inf" : "inf";
}

template <typename Real>
std::string shortest(Real value, Notation notation) {
  if (!std::isfinite(value)) return nonNumberText(value);
  const ShortestDigits d = shortestDigits(value);
  switch (notation) {
    case Notation::Fixed: return fixedLayout(value, d);
    case Notation::Scientific: return scientificLayout(d);
    case Notation::Shorter: break;
  }
  const std::string scientific = scientificLayout(d);
  return fixedLength(d) <= scientific.size() ? fixedLayout(value, d) : scientific;
}

}  // namespace

std::string shortestText(float value, Notation notation) { return shortest(value, notation); }
std::string shortestText(double value, Notation notation) { return shortest(value, notation); }

std::string fixedText(double value, int decimals) {
  return formatted(FMT_COMPILE("{:.{}f}"), value, std::max(decimals, 0));
}

std::string significantText(double value, int digits) {
  return formatted(FMT_COMPILE("{:.{}g}"), value, std::max(digits, 1));
}

std::string scientificText(double value, int decimals) {
  return formatted(FMT_COMPILE("{:.{}e}"), value, std::max(decimals, 0));
}

std::string tickText(double value, int decimals) {
  std::string text = fixedText(value, decimals);
  if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

std::string scaledShortestText(float value, int powerOfTen) {
  if (!std::isfinite(value)) return nonNumberText(value);
  const std::string text = shortestText(value, Notation::Scientific);
  const bool negative = text.starts_with('-');
  const std::size_t sign = negative ? 1 : 0, e = text.find('e');
  // d.ddd (the shortest digits) and the exponent moved; no more than the
  // nine digits of a single, so the nearest double's shortest digits are
  // these.
  const std::string moved =
      text.substr(sign, e - sign) + 'e' + std::to_string(exponentAfter(text) + powerOfTen);
  return shortestText(digitsToDouble(moved, DigitRadix::Decimal, negative));
}

double shortestDouble(float value) {
  if (!std::isfinite(value)) return value;
  const std::string text = shortestText(value);
  const bool negative = text.starts_with('-');
  return digitsToDouble(std::string_view(text).substr(negative ? 1 : 0), DigitRadix::Decimal,
                        negative);
}

RoundedDigits roundedDigits(double magnitude, int count) {
  RoundedDigits d;
  d.count = std::clamp(count, 1, RoundedDigits::kMaxDigits);
  if (!std::isfinite(magnitude) || magnitude == 0) {
    // A zero has one digit; the screen never asks for a value that is no number.
    d.digits[0] = '0';
    d.count = 1;
    return d;
  }
  // The screen asks for these digits at every step of the resonance
  // iteration: the library's to_chars, where it has one, writes them a few
  // times faster than fmt's precision path, with the same digits (both round
  // the exact value correctly).
#if TUNEX_FLOAT_FROM_CHARS
  char buffer[RoundedDigits::kMaxDigits + 16];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(magnitude),
                                     std::chars_format::scientific, d.count - 1);
  const std::string_view scientific(buffer, static_cast<std::size_t>(written.ptr - buffer));
#else
  fmt::memory_buffer text;
  fmt::format_to(fmt::appender(text), FMT_COMPILE("{:.{}e}"), std::fabs(magnitude), d.count - 1);
  const std::string_view scientific(text.data(), text.size());
#endif
  int filled = 0;
  for (const char c : scientific) {
    if (c == 'e') break;
    if (c >= '0' && c <= '9' && filled < d.count) d.digits[static_cast<std::size_t>(filled++)] = c;
  }
  d.exponent = exponentAfter(scientific);
  return d;
}

}  // namespace tunex
