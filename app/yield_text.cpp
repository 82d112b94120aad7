#include "app/yield_text.h"

#include "core/decimal_text.h"

namespace tunex {

namespace {

constexpr double kPercent = 100;
// Beyond this many decimals of a per cent a double's shares no longer
// differ in text; the interval of a run of samples never asks for them.
constexpr int kMostDecimals = 15;

}  // namespace

YieldText yieldText(const YieldEstimate& yield) {
  const double value = yield.value * kPercent, lo = yield.lo95 * kPercent,
               hi = yield.hi95 * kPercent;
  YieldText text;
  for (int decimals = 0;; ++decimals) {
    text = {fixedText(value, decimals), fixedText(lo, decimals), fixedText(hi, decimals)};
    const bool loTold = lo == value || text.lo95 != text.value;
    const bool hiTold = hi == value || text.hi95 != text.value;
    if ((loTold && hiTold) || decimals == kMostDecimals) return text;
  }
}

}  // namespace tunex
