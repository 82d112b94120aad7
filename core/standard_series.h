#pragma once
// The preferred number series of resistors and capacitors, IEC 60063:2015
// ("Preferred number series for resistors and capacitors"), Table 1 (E12,
// E24: two significant figures) and Table 2 (E96: three): the values a part
// is bought in, each mantissa times any power of ten.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tunex {

enum class StandardSeries { E12, E24, E96 };
// The names of the series, in the enum's order.
inline constexpr std::string_view kStandardSeriesNames[] = {"E12", "E24", "E96"};

// "E12", "E24", "E96" (exact case), or none.
std::optional<StandardSeries> standardSeriesNamed(std::string_view name);
std::string_view standardSeriesName(StandardSeries series);
// "E12, E24, E96", as a message lists them.
std::string standardSeriesNames();

// The series' mantissas as whole numbers of one decade, ascending: 10 .. 82
// for E12 and E24, 100 .. 976 for E96.
std::span<const int> standardMantissas(StandardSeries series);

// The standard values next to a positive value: the largest one not above
// it and the smallest one not below it (the same value when it is one).
// Each is the single nearest to the exact decimal mantissa x 10^k.
struct StandardNeighbours {
  float below = 0, above = 0;
};
StandardNeighbours standardNeighbours(float value, StandardSeries series);

}  // namespace tunex
