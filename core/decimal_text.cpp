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
// zero ("0" for a zero), d1 worth 10^exponent. Held in place: at most
// kMaxDigits digits tell a double apart.
struct ShortestDigits {
  std::array<char, RoundedDigits::kMaxDigits> digits{};
  std::size_t count = 0;
  int exponent = 0;
  bool negative = false;

  std::string_view text() const { return {digits.data(), count}; }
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
  fmt::memory_buffer buffer;  // on the stack for every shortest text
  fmt::format_to(fmt::appender(buffer), FMT_COMPILE("{}"), value);
  const std::string_view text(buffer.data(), buffer.size());
  ShortestDigits d;
  d.negative = std::signbit(value);
  // The digits before the "e", zeros included, and where the point is.
  std::size_t seen = 0, point = std::string_view::npos, first = std::string_view::npos;
  std::size_t lastNonZero = 0;
  for (const char c : text) {
    if (c == 'e') break;
    if (c == '.') point = seen;
    if (c < '0' || c > '9') continue;
    if (c != '0') {
      if (first == std::string_view::npos) first = seen;
      lastNonZero = seen;
    }
    if (first != std::string_view::npos && d.count < d.digits.size()) d.digits[d.count++] = c;
    ++seen;
  }
  if (point == std::string_view::npos) point = seen;
  if (first == std::string_view::npos) {
    d.digits[0] = '0';
    d.count = 1;
    return d;
  }
  d.count = lastNonZero - first + 1;  // no trailing zero
  // The first digit is worth 10^(point - 1 - first + the exponent).
  d.exponent = static_cast<int>(point) - 1 - static_cast<int>(first) + exponentAfter(text);
  return d;
}

void appendExponent(std::string& out, int exponent) {
  out += exponent < 0 ? "e-" : "e+";
  char digits[8];
  const auto end = std::to_chars(digits, digits + sizeof digits, std::abs(exponent)).ptr;
  for (auto n = end - digits; n < kExponentDigits; ++n) out += '0';
  out.append(digits, static_cast<std::size_t>(end - digits));
}

void appendScientific(std::string& out, const ShortestDigits& d) {
  if (d.negative) out += '-';
  out += d.digits[0];
  if (d.count > 1) {
    out += '.';
    out.append(d.text().substr(1));
  }
  appendExponent(out, d.exponent);
}

std::size_t scientificLength(const ShortestDigits& d) {
  const std::size_t sign = d.negative ? 1 : 0, point = d.count > 1 ? 1 : 0;
  const int magnitude = std::abs(d.exponent);
  const std::size_t exponentDigits = magnitude >= 100 ? 3 : kExponentDigits;
  return sign + d.count + point + 2 + exponentDigits;
}

bool isWholeNumber(const ShortestDigits& d) { return d.exponent >= static_cast<int>(d.count) - 1; }

// The characters of the fixed layout, without writing it.
std::size_t fixedLength(const ShortestDigits& d) {
  const std::size_t n = d.count, sign = d.negative ? 1 : 0;
  if (isWholeNumber(d)) return sign + static_cast<std::size_t>(d.exponent) + 1;
  if (d.exponent >= 0) return sign + n + 1;
  return sign + n + 1 + static_cast<std::size_t>(-d.exponent);  // "0." and the zeros
}

// A whole number keeps all of its digits, not the shortest digits padded
// with zeros: of the texts of that length the exact one is the nearest, as
// to_chars writes 123456792.f as "123456792", not "123456790".
template <typename Real>
void appendFixed(std::string& out, Real value, const ShortestDigits& d) {
  if (isWholeNumber(d)) {
    fmt::memory_buffer whole;
    fmt::format_to(fmt::appender(whole), FMT_COMPILE("{:.0f}"), value);
    out.append(whole.data(), whole.size());
    return;
  }
  if (d.negative) out += '-';
  if (d.exponent >= 0) {
    const std::size_t before = static_cast<std::size_t>(d.exponent) + 1;
    out.append(d.text().substr(0, before));
    out += '.';
    out.append(d.text().substr(before));
    return;
  }
  out += "0.";
  out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
  out.append(d.text());
}

const char* nonNumberText(double value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  return value < 0 ? "-inf" : "inf";
}

template <typename Real>
void appendByFmt(std::string& out, Real value, Notation notation) {
  if (!std::isfinite(value)) {
    out += nonNumberText(value);
    return;
  }
  const ShortestDigits d = shortestDigits(value);
  switch (notation) {
    case Notation::Fixed: return appendFixed(out, value, d);
    case Notation::Scientific: return appendScientific(out, d);
    case Notation::Shorter: break;
  }
  if (fixedLength(d) <= scientificLength(d))
    appendFixed(out, value, d);
  else
    appendScientific(out, d);
}

#if TUNEX_FLOAT_FROM_CHARS
// The longest text: a double's fixed layout of its smallest subnormal or
// its largest value, about 330 characters.
constexpr std::size_t kLongestText = 400;

template <typename Real>
void appendByToChars(std::string& out, Real value, Notation notation) {
  if (!std::isfinite(value)) {
    out += nonNumberText(value);
    return;
  }
  char text[kLongestText];
  std::to_chars_result written{};
  switch (notation) {
    case Notation::Shorter: written = std::to_chars(text, text + sizeof text, value); break;
    case Notation::Fixed:
      written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
      break;
    case Notation::Scientific:
      written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
      break;
  }
  out.append(text, static_cast<std::size_t>(written.ptr - text));
}
#endif

template <typename Real>
void appendText(std::string& out, Real value, Notation notation) {
#if TUNEX_FLOAT_FROM_CHARS
  appendByToChars(out, value, notation);
#else
  appendByFmt(out, value, notation);
#endif
}

}  // namespace

namespace decimal_text {
void appendShortestByFmt(std::string& out, float value, Notation notation) {
  appendByFmt(out, value, notation);
}
void appendShortestByFmt(std::string& out, double value, Notation notation) {
  appendByFmt(out, value, notation);
}
#if TUNEX_FLOAT_FROM_CHARS
void appendShortestByToChars(std::string& out, float value, Notation notation) {
  appendByToChars(out, value, notation);
}
void appendShortestByToChars(std::string& out, double value, Notation notation) {
  appendByToChars(out, value, notation);
}
#endif
}  // namespace decimal_text

void appendShortest(std::string& out, float value, Notation notation) {
  appendText(out, value, notation);
}
void appendShortest(std::string& out, double value, Notation notation) {
  appendText(out, value, notation);
}

std::string shortestText(float value, Notation notation) {
  std::string text;
  appendText(text, value, notation);
  return text;
}
std::string shortestText(double value, Notation notation) {
  std::string text;
  appendText(text, value, notation);
  return text;
}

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
  // A single's text is never longer than its scientific layout, at most 14
  // characters: it stays in the string's own space, and the JSON writers
  // call this for every cell.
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
