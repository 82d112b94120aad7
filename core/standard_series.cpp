#include "core/standard_series.h"

#include <array>
#include <cmath>
#include <string>

#include "core/digit_scan.h"

namespace tunex {
namespace {

// IEC 60063:2015, Table 1. E24's values are not all the rounded powers of
// ten 10^(i/24): 2.7 to 4.7 and 8.2 keep their historical values.
constexpr std::array<int, 12> kE12 = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<int, 24> kE24 = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                      33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
// IEC 60063:2015, Table 2: 10^(i/96) to three figures.
constexpr std::array<int, 96> kE96 = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

// mantissa x 10^exponent, rounded once from the exact decimal.
float standardValue(int mantissa, int exponent) {
  const std::string digits = std::to_string(mantissa) + "e" + std::to_string(exponent);
  return digitsToSingle(digits, DigitRadix::Decimal, false);
}

}  // namespace

std::optional<StandardSeries> standardSeriesNamed(std::string_view name) {
  for (const StandardSeries series :
       {StandardSeries::E12, StandardSeries::E24, StandardSeries::E96})
    if (name == standardSeriesName(series)) return series;
  return std::nullopt;
}

std::string_view standardSeriesName(StandardSeries series) {
  return kStandardSeriesNames[static_cast<std::size_t>(series)];
}

std::string standardSeriesNames() {
  std::string names;
  for (const std::string_view name : kStandardSeriesNames)
    names += (names.empty() ? "" : ", ") + std::string(name);
  return names;
}

std::span<const int> standardMantissas(StandardSeries series) {
  switch (series) {
    case StandardSeries::E12: return kE12;
    case StandardSeries::E24: return kE24;
    case StandardSeries::E96: return kE96;
  }
  return {};
}

StandardNeighbours standardNeighbours(float value, StandardSeries series) {
  const std::span<const int> mantissas = standardMantissas(series);
  // The mantissas of one decade run from 10^(d-1) to below 10^d.
  const int digits = series == StandardSeries::E96 ? 3 : 2;
  const int decade = static_cast<int>(std::floor(std::log10(double{value}))) - (digits - 1);
  StandardNeighbours n{0, 0};
  bool haveBelow = false, haveAbove = false;
  // The decade below and above too: log10 of a value next to a power of ten
  // may land on either side.
  for (int exponent = decade - 1; exponent <= decade + 1; ++exponent) {
    for (const int m : mantissas) {
      const float v = standardValue(m, exponent);
      if (v <= value && (!haveBelow || v > n.below)) n.below = v, haveBelow = true;
      if (v >= value && (!haveAbove || v < n.above)) n.above = v, haveAbove = true;
    }
  }
  return n;
}

}  // namespace tunex
