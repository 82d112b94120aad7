#include "core/microstrip_synthesis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/checked_math.h"
#include "core/decimal_text.h"
#include "core/failure.h"
#include "core/microstrip_constants.h"
#include "core/single_search.h"

namespace tunex {

using namespace microstrip;

namespace {

float ratioOf(float w, float h) { return toSingle(checkedDivide(w, h)); }

// Where the corrected width is positive, the equations are defined for a
// positive h and t; below that the strip is too narrow for its thickness.
bool definedAt(float w, float h, float t) {
  return correctedStripWidth(w, h, t, ratioOf(w, h)) > 0;
}

// The narrowest defined single between an undefined `below` and a defined
// `above`; the corrected width grows with w.
float narrowestDefinedWidth(float below, float above, float h, float t) {
  SingleBits lo = bitsOf(below), hi = bitsOf(above);
  while (hi - lo > 1) {
    const SingleBits mid = lo + (hi - lo) / 2;
    (definedAt(singleOf(mid), h, t) ? hi : lo) = mid;
  }
  return singleOf(hi);
}

}  // namespace

WidthSynthesis synthesizeWidth(float Er, float h, float t, float targetZo) {
  const MicrostripDimensions substrate = guardZeroDimensions({Er, h, t, 1});
  h = substrate.h;
  t = substrate.t;
  auto lineAt = [&](float w) { return analyzeMicrostrip({Er, h, t, w}); };

  const float widest = toSingle(static_cast<double>(h) * kWidestSearchRatio);
  if (!(h > 0) || !(t > 0)) {
    lineAt(widest);
    fail(FailureCode::InvalidOperation,
         "a width search on a substrate of negative height or thickness");
  }
  const MicrostripLine wideEnd = lineAt(widest);
  float narrowest = toSingle(static_cast<double>(h) * kNarrowestSearchRatio);
  const bool limitedByThickness = !definedAt(narrowest, h, t);
  if (limitedByThickness) narrowest = narrowestDefinedWidth(narrowest, widest, h, t);
  const MicrostripLine narrowEnd = lineAt(narrowest);

  WidthSynthesis result;
  result.line.used = {Er, h, t, 0};
  result.reach = {narrowest, widest, narrowEnd.Zo, wideEnd.Zo, limitedByThickness};
  if (!(targetZo <= narrowEnd.Zo && targetZo >= wideEnd.Zo)) return result;

  // Zo(lo) >= target >= Zo(hi) throughout; Zo falls as the strip widens,
  // apart from steps where an equation changes branch.
  SingleBits lo = bitsOf(narrowest), hi = bitsOf(widest);
  float loZo = narrowEnd.Zo, hiZo = wideEnd.Zo;
  while (hi - lo > 1) {
    const SingleBits mid = lo + (hi - lo) / 2;
    const float Zo = lineAt(singleOf(mid)).Zo;
    if (Zo >= targetZo) {
      lo = mid;
      loZo = Zo;
    } else {
      hi = mid;
      hiZo = Zo;
    }
  }

  const double narrowMiss = static_cast<double>(loZo) - targetZo;
  const double wideMiss = static_cast<double>(targetZo) - hiZo;
  const bool narrowSide = narrowMiss <= wideMiss;
  const float best = singleOf(narrowSide ? lo : hi);
  double aimZo = targetZo;
  if (std::min(narrowMiss, wideMiss) <= kImpedanceTolerance) {
    result.outcome = WidthOutcome::Found;
  } else {
    result.outcome = WidthOutcome::NearestWidth;
    result.jump = {
        singleOf(lo), singleOf(hi), loZo, hiZo,
        ratioOf(singleOf(lo), h) <= kWideStripLimit && ratioOf(singleOf(hi), h) > kWideStripLimit};
    aimZo = narrowSide ? loZo : hiZo;
  }
  const PrintedWidth<MicrostripLine> printed = choosePrintedWidth(
      best, [&](float w) { return definedAt(w, h, t); }, lineAt,
      [&](const MicrostripLine& line) {
        return std::fabs(line.Zo - aimZo) <= kImpedanceTolerance;
      });
  result.w = printed.w;
  result.decimals = printed.decimals;
  result.line = printed.line;
  return result;
}

LengthSynthesis synthesizeLength(double sLambda, float fo, float velocityFactor) {
  LengthSynthesis result;
  result.l = physicalLength(sLambda, fo, velocityFactor);
  result.decimals = printedDecimals(result.l);
  result.sLambda = electricalLength(result.l, fo, velocityFactor);
  result.degrees = electricalDegrees(result.sLambda);
  return result;
}

}  // namespace tunex
