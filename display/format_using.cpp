#include "display/format_using.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/decimal_text.h"
#include "core/failure.h"

namespace tunex {

namespace {

// A single widened to double is written with this many significant digits.
constexpr int kSignificantDigits = 16;
// A number up to this many characters too wide is written in full after "%".
constexpr int kMaxOverhang = 4;
// Digits of the exponent in the exponent form ("E+06").
constexpr int kExponentDigits = 2;
constexpr char kOverflowMark = '%';

// One numeric field of a template: where it starts and ends, its positions
// before the point and its digits after it.
struct Field {
  std::size_t begin = 0, end = 0;
  int before = 0, after = 0;
  bool hasPoint = false;
};

// The next field at or after `from`, if any. A field is a run of "#" with at
// most one "." among or before them; a "." not followed by "#" is text.
bool findField(std::string_view t, std::size_t from, Field& field) {
  for (std::size_t i = from; i < t.size(); ++i) {
    const bool startsHere = t[i] == '#' || (t[i] == '.' && i + 1 < t.size() && t[i + 1] == '#');
    if (!startsHere) continue;
    Field f;
    f.begin = i;
    std::size_t j = i;
    while (j < t.size()) {
      if (t[j] == '#') {
        (f.hasPoint ? f.after : f.before)++;
        ++j;
      } else if (t[j] == '.' && !f.hasPoint && j + 1 < t.size() && t[j + 1] == '#') {
        f.hasPoint = true;
        ++j;
      } else {
        break;
      }
    }
    f.end = j;
    field = f;
    return true;
  }
  return false;
}

// The decimal digits of a finite value's magnitude: digits[0] is the
// leading digit, worth 10^exponent; kSignificantDigits of them, or one "0".
using Decimal = RoundedDigits;

Decimal decimalOf(double magnitude) { return roundedDigits(magnitude, kSignificantDigits); }

// The digit of `d` worth 10^power (0 outside the written digits).
int digitAt(const Decimal& d, int power) {
  const int index = d.exponent - power;
  if (index < 0 || index >= d.count) return 0;
  return d.digits[index] - '0';
}

// A value rounded half away from zero to `decimals` digits after the point:
// its integer digits (empty below 1) and exactly `decimals` fraction digits.
struct Fixed {
  std::string integer;
  std::string fraction;
};

Fixed roundFixed(const Decimal& d, int decimals) {
  const int top = std::max(d.exponent, 0);
  // Digits from 10^top down to 10^-decimals, then the first dropped digit.
  std::string all;
  for (int power = top; power >= -decimals; --power) all.push_back('0' + digitAt(d, power));
  if (digitAt(d, -decimals - 1) >= 5) {
    int i = static_cast<int>(all.size()) - 1;
    while (i >= 0 && all[i] == '9') all[i--] = '0';
    if (i >= 0)
      ++all[i];
    else
      all.insert(all.begin(), '1');
  }
  Fixed f;
  const std::size_t intLength = all.size() - decimals;
  f.integer = all.substr(0, intLength);
  f.fraction = all.substr(intLength);
  const std::size_t firstNonZero = f.integer.find_first_not_of('0');
  f.integer = firstNonZero == std::string::npos ? "" : f.integer.substr(firstNonZero);
  return f;
}

// The exponent form: sign position, `intDigits` mantissa digits before the
// point, `decimals` after it, "E", the exponent's sign and two digits.
std::string exponentForm(const Decimal& d, bool negative, int intDigits, int decimals,
                         bool hasPoint) {
  // Scale so that the mantissa has exactly intDigits integer digits.
  int exponent = d.exponent - (intDigits - 1);
  Fixed m = roundFixed(Decimal{d.digits, d.count, intDigits - 1}, decimals);
  if (static_cast<int>(m.integer.size()) > intDigits) {
    // Rounding carried into a new digit: 999.96 becomes 100.0 one power up.
    ++exponent;
    m.integer = "1" + std::string(intDigits - 1, '0');
    m.fraction = std::string(decimals, '0');
  }
  std::string out(1, negative ? '-' : ' ');
  out += m.integer;
  if (hasPoint) out += '.' + m.fraction;
  char exp[16];
  std::snprintf(exp, sizeof exp, "E%c%0*d", exponent < 0 ? '-' : '+', kExponentDigits,
                std::abs(exponent));
  return out + exp;
}

std::string formatValue(float value, const Field& f) {
  if (!std::isfinite(value)) {
    // No calculation hands these on, but a value must never break a line.
    return std::string(1, kOverflowMark) +
           (std::isnan(value) ? "NAN" : (value < 0 ? "-INF" : "INF"));
  }
  const bool negative = value < 0;
  const Decimal d = decimalOf(std::fabs(static_cast<double>(value)));
  const Fixed fixed = roundFixed(d, f.after);
  const int count = static_cast<int>(fixed.integer.size()) + (negative ? 1 : 0);

  const auto number = [&](int spaces) {
    std::string out(spaces, ' ');
    if (negative) out += '-';
    out += fixed.integer;
    if (f.hasPoint) out += '.' + fixed.fraction;
    return out;
  };

  if (count <= f.before) {
    int spaces = f.before - count;
    if (fixed.integer.empty() && spaces > 0) {
      std::string out = number(spaces - 1);
      // The "0" goes right before the point, after any sign.
      out.insert(out.begin() + (spaces - 1) + (negative ? 1 : 0), '0');
      return out;
    }
    return number(spaces);
  }
  if (count - f.before <= kMaxOverhang) return kOverflowMark + number(0);
  // A mantissa needs at least one digit before the point.
  const int intDigits = std::max(f.before - 1, 1);
  return kOverflowMark + exponentForm(d, negative, intDigits, f.after, f.hasPoint);
}

}  // namespace

std::string formatUsing(std::string_view tmpl, std::span<const float> values) {
  Field field;
  if (!findField(tmpl, 0, field)) fail(FailureCode::IllegalFunctionCall);
  std::string out;
  std::size_t at = 0;
  bool found = true;  // field is the one at or after `at`
  for (const float value : values) {
    if (!found && !findField(tmpl, at, field)) {
      // More values than fields: the rest of the template, then it starts again.
      out.append(tmpl.substr(at));
      at = 0;
      findField(tmpl, 0, field);
    }
    out.append(tmpl.substr(at, field.begin - at));
    out += formatValue(value, field);
    at = field.end;
    found = false;
  }
  const std::size_t stop = findField(tmpl, at, field) ? field.begin : tmpl.size();
  out.append(tmpl.substr(at, stop - at));
  return out;
}

}  // namespace tunex
