#include "core/microstrip_hj_synthesis.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/checked_math.h"
#include "core/decimal_text.h"
#include "core/microstrip_synthesis.h"
#include "core/single_search.h"

namespace tunex {

using namespace hj;

namespace {}  // namespace

HjWidthSynthesis synthesizeHjWidth(const HjLine& line, double fMHz, double targetZo) {
  HjLine trial = line;
  auto ZoAt = [&](float w) {
    trial.w = w;
    return evaluateHjLine(trial, fMHz).Zo;
  };

  HjWidthSynthesis result;
  const double h = line.h;
  const float narrowest = toSingle(h * kNarrowestSearchRatio);
  const float widest = toSingle(h * kWidestSearchRatio);
  result.reach = {narrowest, widest, ZoAt(narrowest), ZoAt(widest)};
  if (!(targetZo <= result.reach.highestZo && targetZo >= result.reach.lowestZo)) return result;

  // Zo(lo) >= target >= Zo(hi) throughout; Zo falls as the strip widens.
  SingleBits lo = bitsOf(narrowest), hi = bitsOf(widest);
  double loZo = result.reach.highestZo, hiZo = result.reach.lowestZo;
  while (hi - lo > 1) {
    const SingleBits mid = lo + (hi - lo) / 2;
    const double Zo = ZoAt(singleOf(mid));
    if (Zo >= targetZo) {
      lo = mid;
      loZo = Zo;
    } else {
      hi = mid;
      hiZo = Zo;
    }
  }
  const float best = loZo - targetZo <= targetZo - hiZo ? singleOf(lo) : singleOf(hi);
  // The model is defined at every positive width.
  const PrintedWidth<HjLinePoint> printed = choosePrintedWidth(
      best, [](float) { return true; },
      [&](float w) {
        HjLine at = line;
        at.w = w;
        return evaluateHjLine(at, fMHz);
      },
      [&](const HjLinePoint& p) { return std::fabs(p.Zo - targetZo) <= kImpedanceTolerance; });
  result.w = printed.w;
  result.decimals = printed.decimals;
  result.point = printed.line;
  result.outcome = std::fabs(result.point.Zo - targetZo) <= kImpedanceTolerance
                       ? HjWidthOutcome::Found
                       : HjWidthOutcome::NearestWidth;
  return result;
}

HjLengthSynthesis synthesizeHjLength(double sLambda, double fMHz, double eeff) {
  HjLengthSynthesis result;
  result.l = toSingle(lengthForWavelengths(sLambda, fMHz, eeff));
  result.decimals = printedDecimals(result.l);
  result.sLambda = wavelengthsOnLine(result.l, fMHz, eeff);
  result.degrees = result.sLambda * kDegreesPerWavelength;
  return result;
}

}  // namespace tunex
