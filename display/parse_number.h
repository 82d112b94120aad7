#pragma once
// Reading one typed number: blanks anywhere, sign, digits with a point,
// E or D exponents, &H hexadecimal, &O or & octal, a trailing "!" or "#".
// It does not decide whether a whole entry is acceptable; see promptNumber.

#include <cstddef>
#include <string_view>

namespace tunex {

struct ParsedNumber {
  double value = 0;       // 0 when no number starts at the position
  std::size_t end = 0;    // position after the number (the start when none)
  bool found = false;     // a number started at the position
};

ParsedNumber parseNumber(std::string_view text, std::size_t start = 0);

}  // namespace tunex
