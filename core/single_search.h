#pragma once
// What the width and length searches of both microstrip models share: the
// positive singles in the order of their bit patterns, so that halving the
// interval of patterns bisects down to the last bit in about 30 steps, a
// printed number read back as a single, as a user's tool reads it, and the
// one choice of the decimals a width or a length is printed with.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/decimal_text.h"
#include "core/digit_scan.h"

namespace tunex {

// The width for a target impedance is searched over w/h from 0.001 to 1000.
inline constexpr float kNarrowestSearchRatio = 0.001f;
inline constexpr float kWidestSearchRatio = 1000.0f;
// The printed width, read back as a single, gives the target within this.
inline constexpr double kImpedanceTolerance = 0.01;
// Widths and lengths are printed with at least this many decimals of a mm,
// and with more where fewer would miss the target. With the most, any single
// from the smallest normal one up reads back exactly.
inline constexpr int kFewestDecimals = 4;
inline constexpr int kMostDecimals = 48;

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

// A width as it is printed and the line computed for that text.
template <typename Line>
struct PrintedWidth {
  float w = 0;
  int decimals = 0;
  Line line;
};

// The fewest decimals (from kFewestDecimals) whose text of the width w reads
// back to a width whose line is close enough (close(line): the aim within
// kImpedanceTolerance), and whose own text reads back to it again, so that
// what is printed is what the line was computed for; with the most
// decimals, w itself. lineAt(width) computes a line; a printed width other
// than w that is not defined(width) is passed over.
template <typename Defined, typename LineAt, typename Close>
auto choosePrintedWidth(float w, const Defined& defined, const LineAt& lineAt, const Close& close)
    -> PrintedWidth<decltype(lineAt(w))> {
  for (int decimals = kFewestDecimals; decimals <= kMostDecimals; ++decimals) {
    const float printed = readBack(fixedText(w, decimals));
    if (!(printed > 0) || readBack(fixedText(printed, decimals)) != printed) continue;
    if (printed != w && !defined(printed)) continue;
    auto line = lineAt(printed);
    if (printed == w || close(line)) return {printed, decimals, std::move(line)};
  }
  // With the most decimals every single reads back exactly.
  return {w, kMostDecimals, lineAt(w)};
}

// The fewest decimals (from kFewestDecimals) whose text of a length reads
// back to it.
inline int printedDecimals(float l) {
  int decimals = kFewestDecimals;
  while (decimals < kMostDecimals && readBack(fixedText(l, decimals)) != l) ++decimals;
  return decimals;
}

}  // namespace tunex
