#include "core/digit_scan.h"

#include <locale.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

namespace tunex {
namespace {

constexpr std::string_view kHexPrefix = "0x";

// Decimal numbers read the same whatever locale the program runs in.
locale_t cLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return locale;
}

// The digits as strtof and strtod take them: hexadecimal ones with a prefix.
std::string strtoText(std::string_view digits, DigitRadix radix) {
  std::string text;
  if (radix == DigitRadix::Hexadecimal) text = kHexPrefix;
  text += digits;
  return text;
}

#if TUNEX_FLOAT_FROM_CHARS
// Whether decimal digits with an exponent spell a magnitude of at least 1,
// judged from the place of the first significant digit; asked only of a
// number so large or so small that no type holds it.
bool atLeastOne(std::string_view digits) {
  constexpr long long kExponentCap = 1'000'000'000;  // far beyond any type's range
  const std::size_t e = digits.find_first_of("eE");
  const std::string_view mantissa = digits.substr(0, e);
  long long exponent = 0;
  if (e != std::string_view::npos) {
    std::size_t at = e + 1;
    const bool negative = at < digits.size() && digits[at] == '-';
    if (at < digits.size() && (digits[at] == '-' || digits[at] == '+')) ++at;
    for (; at < digits.size() && exponent < kExponentCap; ++at)
      exponent = exponent * 10 + (digits[at] - '0');
    if (negative) exponent = -exponent;
  }
  // Place of the first significant digit relative to the point: 0 for 1..9.
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) return false;
  const long long place = first < point ? static_cast<long long>(point - first) - 1
                                        : -static_cast<long long>(first - point);
  return place + exponent >= 0;
}

template <typename Real>
Real byFromChars(std::string_view digits, DigitRadix radix, bool negative) {
  const std::chars_format format =
      radix == DigitRadix::Hexadecimal ? std::chars_format::hex : std::chars_format::general;
  Real value = 0;
  if (std::from_chars(digits.data(), digits.data() + digits.size(), value, format).ec ==
      std::errc::result_out_of_range) {
    // from_chars leaves the value alone on a range error, too large or too
    // small alike; whole numbers are never too small.
    const bool tooLarge = radix == DigitRadix::Hexadecimal || atLeastOne(digits);
    value = tooLarge ? std::numeric_limits<Real>::infinity() : Real(0);
  }
  return negative ? -value : value;
}
#endif

}  // namespace

namespace digit_scan {

// strtof and strtod give infinity beyond the range and the correctly rounded
// subnormal or 0 below it; the range error they report for both (musl's also
// for exact subnormals) says nothing the value does not.
float singleByStrtof(std::string_view digits, DigitRadix radix, bool negative) {
  const std::string text = strtoText(digits, radix);
  const locale_t locale = cLocale();
  const float value =
      locale ? strtof_l(text.c_str(), nullptr, locale) : std::strtof(text.c_str(), nullptr);
  return negative ? -value : value;
}

double doubleByStrtod(std::string_view digits, DigitRadix radix, bool negative) {
  const std::string text = strtoText(digits, radix);
  const locale_t locale = cLocale();
  const double value =
      locale ? strtod_l(text.c_str(), nullptr, locale) : std::strtod(text.c_str(), nullptr);
  return negative ? -value : value;
}

#if TUNEX_FLOAT_FROM_CHARS
float singleByFromChars(std::string_view digits, DigitRadix radix, bool negative) {
  return byFromChars<float>(digits, radix, negative);
}
double doubleByFromChars(std::string_view digits, DigitRadix radix, bool negative) {
  return byFromChars<double>(digits, radix, negative);
}
#endif

}  // namespace digit_scan

float digitsToSingle(std::string_view digits, DigitRadix radix, bool negative) {
#if TUNEX_FLOAT_FROM_CHARS
  return digit_scan::singleByFromChars(digits, radix, negative);
#else
  return digit_scan::singleByStrtof(digits, radix, negative);
#endif
}

double digitsToDouble(std::string_view digits, DigitRadix radix, bool negative) {
#if TUNEX_FLOAT_FROM_CHARS
  return digit_scan::doubleByFromChars(digits, radix, negative);
#else
  return digit_scan::doubleByStrtod(digits, radix, negative);
#endif
}

}  // namespace tunex
