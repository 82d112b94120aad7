#include "core/number_text.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "core/decimal_text.h"

namespace tunex {
namespace {

// The data file keeps seven significant digits of each value.
constexpr int kSignificantDigits = 7;
// Fixed notation holds at most seven digits before and seven after the point.
constexpr int kFixedIntegerDigits = 7;
constexpr int kFixedFractionDigits = 7;
// Exponents are written with at least two digits: E+07, E-45.
constexpr int kExponentDigits = 2;
// Enough digits after the first to spell out any single exactly (the
// smallest subnormal needs 105 significant digits).
constexpr int kExactDigits = 150;

struct Decimal {
  std::string digits;  // d1..dn, no trailing zeros, n >= 1
  int exponent = 0;    // |v| = d1.d2..dn x 10^exponent
};

// |v| rounded to seven significant digits, a tie away from zero, from the
// exact decimal expansion of the single (written in full, so the eighth
// digit seen here has not been rounded already).
Decimal roundedDecimal(float v) {
  const std::string text = scientificText(std::fabs(static_cast<double>(v)), kExactDigits);
  // text is "d.ddd...e+XX"
  std::string digits;
  digits.push_back(text[0]);
  std::size_t p = 2;
  for (; text[p] != 'e'; ++p)
    if (digits.size() < kSignificantDigits + 1) digits.push_back(text[p]);
  Decimal d;
  d.exponent = std::atoi(text.c_str() + p + 1);

  // Looking at the eighth digit alone is round-half-away on the magnitude.
  const bool up = digits[kSignificantDigits] >= '5';
  digits.resize(kSignificantDigits);
  if (up) {
    int i = kSignificantDigits - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {  // 9999999.5 becomes 10000000
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++d.exponent;
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  d.digits = digits;
  return d;
}

std::string exponentText(int exponent) {
  std::string text = exponent < 0 ? "E-" : "E+";
  std::string number = std::to_string(std::abs(exponent));
  if (number.size() < kExponentDigits) number.insert(0, kExponentDigits - number.size(), '0');
  return text + number;
}

}  // namespace

std::string numberText(float v) {
  if (v == 0) return "0";
  // Values out of a single's range never reach the record (the calculations
  // fail on overflow); should one come here, write the largest single and 0
  // for a value that is no number, so that the file still reads back.
  if (std::isnan(v)) return "0";
  if (std::isinf(v)) v = std::copysign(std::numeric_limits<float>::max(), v);

  const Decimal d = roundedDecimal(v);
  const int n = static_cast<int>(d.digits.size());
  const int e = d.exponent - (n - 1);  // |v| = digits as a whole number x 10^e

  std::string text = v < 0 ? "-" : "";
  if (e >= -kFixedFractionDigits && n + e <= kFixedIntegerDigits) {
    if (n + e <= 0) {
      text += '.';
      text.append(-(n + e), '0');
      text += d.digits;
    } else if (e >= 0) {
      text += d.digits;
      text.append(e, '0');
    } else {
      text += d.digits.substr(0, n + e);
      text += '.';
      text += d.digits.substr(n + e);
    }
  } else {
    text += d.digits[0];
    if (n > 1) {
      text += '.';
      text += d.digits.substr(1);
    }
    text += exponentText(d.exponent);
  }
  return text;
}

}  // namespace tunex
