#include "core/single_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "core/digit_scan.h"

namespace tunex {
namespace {

// Nine significant digits spell any single exactly enough to read back.
constexpr int kMostSingleDigits = 9;

}  // namespace

std::string shortestText(float value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  char text[32];
#if TUNEX_FLOAT_FROM_CHARS
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  if (error == std::errc()) return {text, end};
#endif
  // A library without the floating-point to_chars: the fewest digits that
  // strtof reads back to the value (strtof rounds correctly).
  for (int digits = 1; digits <= kMostSingleDigits; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, double{value});
    if (std::strtof(text, nullptr) == value) break;
  }
  return text;
}

}  // namespace tunex
