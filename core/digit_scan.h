#pragma once
// Turns the digits of a number, already picked out of a text by a reader with
// its own rules, into a single or a double, rounded once and correctly (to
// nearest, a tie to the even value). It decides nothing about what a text may
// hold: the data file reader and the typed-number parser each keep theirs and
// hand only the digits here, so that both give the same value for the same
// digits.

#include <charconv>
#include <string_view>

// The standard library's floating-point from_chars is the first choice; a
// library without it (libc++ 13 in the web build) reads through strtof and
// strtod, which round as correctly.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define TUNEX_FLOAT_FROM_CHARS 1
#else
#define TUNEX_FLOAT_FROM_CHARS 0
#endif

namespace tunex {

enum class DigitRadix {
  // Digits with at most one point, at least one digit among them, then an
  // optional exponent: e or E, an optional sign and at least one digit.
  Decimal,
  // Hexadecimal digits of a whole number, no prefix.
  Hexadecimal,
};

// The magnitude the digits spell, with the sign given. Beyond the type's
// range it is infinite; below its smallest subnormal, 0. Subnormal results
// are ordinary values, not a range error.
float digitsToSingle(std::string_view digits, DigitRadix radix, bool negative);
double digitsToDouble(std::string_view digits, DigitRadix radix, bool negative);

// The two readers behind digitsToSingle and digitsToDouble, open so that the
// tests hold each to the same table where both exist.
namespace digit_scan {
float singleByStrtof(std::string_view digits, DigitRadix radix, bool negative);
double doubleByStrtod(std::string_view digits, DigitRadix radix, bool negative);
#if TUNEX_FLOAT_FROM_CHARS
float singleByFromChars(std::string_view digits, DigitRadix radix, bool negative);
double doubleByFromChars(std::string_view digits, DigitRadix radix, bool negative);
#endif
}  // namespace digit_scan

}  // namespace tunex
