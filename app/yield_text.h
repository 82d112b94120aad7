#pragma once
// The yield and its 95 % interval as the spread's text prints them, in per
// cent: one count of decimals for the value and both ends, the fewest at
// which each end that differs from the value also reads differently, so
// that "100 % to 100 %" never stands for a yield short of it.

#include <string>

#include "core/spread_statistics.h"

namespace tunex {

struct YieldText {
  std::string value, lo95, hi95;  // per cent, without the sign
};

YieldText yieldText(const YieldEstimate& yield);

}  // namespace tunex
