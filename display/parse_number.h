#pragma once
// Reading one typed number: blanks anywhere, sign, digits with a point,
// E or D exponents, &H hexadecimal, &O or & octal, a trailing "!" or "#".
// It does not decide whether a whole entry is acceptable; see promptNumber.

#include <cstddef>
#include <string_view>

namespace tunex {

struct ParsedNumber {
  double value = 0;     // 0 when no number starts at the position
  std::size_t end = 0;  // position after the number (the start when none)
  bool found = false;   // a number started at the position
  // The number rounded once, from its digits, to the nearest single; infinite
  // when its magnitude is beyond the single range.
  float single = 0;
};

// Every form needs at least one digit: a lone sign or point, "&" or "&H"
// without digits start no number, and an "E" or "D" without exponent digits
// is not part of the number ("1e" reads 1 and leaves the "e").
ParsedNumber parseNumber(std::string_view text, std::size_t start = 0);

}  // namespace tunex
