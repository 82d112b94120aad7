#pragma once
// What the width and length searches of both microstrip models share: the
// positive singles in the order of their bit patterns, so that halving the
// interval of patterns bisects down to the last bit in about 30 steps, and
// a printed number read back as a single, as a user's tool reads it.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/digit_scan.h"

namespace tunex {

using SingleBits = std::uint32_t;

inline SingleBits bitsOf(float v) {
  SingleBits b = 0;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

inline float singleOf(SingleBits b) {
  float v = 0;
  std::memcpy(&v, &b, sizeof v);
  return v;
}

inline float readBack(const std::string& text) {
  const bool negative = text.starts_with('-');
  return digitsToSingle(std::string_view(text).substr(negative ? 1 : 0), DigitRadix::Decimal,
                        negative);
}

}  // namespace tunex
