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

namespace {

// The fewest decimals (from 4) whose text of w reads back to a width within
// the tolerance of the target, and whose own text reads back to it again,
// so that what is printed is what the line was computed for.
void choosePrintedWidth(HjWidthSynthesis& result, float w, const HjLine& line, double fMHz,
                        double targetZo) {
  HjLine printedLine = line;
  for (int decimals = kFewestDecimals; decimals <= kMostDecimals; ++decimals) {
    const float printed = readBack(fixedText(w, decimals));
    if (!(printed > 0) || readBack(fixedText(printed, decimals)) != printed) continue;
    printedLine.w = printed;
    const HjLinePoint point = evaluateHjLine(printedLine, fMHz);
    if (printed == w || std::fabs(point.Zo - targetZo) <= kImpedanceTolerance) {
      result.w = printed;
      result.decimals = decimals;
      result.point = point;
      return;
    }
  }
  // With the most decimals every single reads back exactly.
  printedLine.w = w;
  result.w = w;
  result.decimals = kMostDecimals;
  result.point = evaluateHjLine(printedLine, fMHz);
}

}  // namespace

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
  choosePrintedWidth(result, best, line, fMHz, targetZo);
  result.outcome = std::fabs(result.point.Zo - targetZo) <= kImpedanceTolerance
                       ? HjWidthOutcome::Found
                       : HjWidthOutcome::NearestWidth;
  return result;
}

HjLengthSynthesis synthesizeHjLength(double sLambda, double fMHz, double eeff) {
  HjLengthSynthesis result;
  result.l = toSingle(lengthForWavelengths(sLambda, fMHz, eeff));
  result.decimals = kFewestDecimals;
  while (result.decimals < kMostDecimals &&
         readBack(fixedText(result.l, result.decimals)) != result.l)
    ++result.decimals;
  result.sLambda = wavelengthsOnLine(result.l, fMHz, eeff);
  result.degrees = result.sLambda * kDegreesPerWavelength;
  return result;
}

}  // namespace tunex
