// Takes "d DIGITS" (decimal) or "h DIGITS" (hexadecimal) arguments and prints
// the bits of the single and the double the program's digit scanner makes of
// them, so that the web build's scanner (strtof under musl) can be held to the
// native one (from_chars) digit string for digit string.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/digit_scan.h"

// libc++ 13 of the web build has no std::bit_cast.
template <typename Bits, typename Real>
Bits bitsOf(Real value) {
  Bits bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string line = argv[i];
    if (line.size() < 3) continue;
    const auto radix = line[0] == 'h' ? tunex::DigitRadix::Hexadecimal : tunex::DigitRadix::Decimal;
    const std::string digits = line.substr(2);
    const float single = tunex::digitsToSingle(digits, radix, false);
    const double wide = tunex::digitsToDouble(digits, radix, false);
    std::printf("%08x %016llx\n", static_cast<unsigned>(bitsOf<std::uint32_t>(single)),
                static_cast<unsigned long long>(bitsOf<std::uint64_t>(wide)));
  }
}
