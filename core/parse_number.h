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

// What a value prompt makes of a whole typed line: a number when nothing but
// blanks follows it (a blank line is 0), an overflow when the number is
// beyond the single range, and otherwise unreadable. The command line's
// numbers are read by the same rule, so the two cannot drift apart.
enum class EntryKind { Number, Overflow, Unreadable };
struct Entry {
  EntryKind kind = EntryKind::Unreadable;
  // For a Number: rounded once to a single; a typed minus zero (or a negative
  // number too small for a single) is plain 0, so no field shows "-0".
  float value = 0;
  bool found = false;  // a number was typed, not only blanks
};
Entry readEntry(std::string_view line);

}  // namespace tunex
