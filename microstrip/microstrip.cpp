#include "microstrip/microstrip.h"

#include "core/checked_math.h"
#include "microstrip/microstrip_constants.h"

namespace tunex {

using namespace microstrip;

namespace {

void replaceZero(float& value) {
  if (value == 0) value = kZeroGuard;
}

// The strip width widened for the strip's thickness t (um); w and h in mm.
float correctedWidth(float w, float h, float t, float r) {
  const double pi = kPi;
  const double logArgument = r <= kNarrowCorrectionLimit
                                 ? checkedDivide(w, t) * pi * kFourTimesMicronsPerMm
                                 : checkedDivide(h, t) * kTwiceMicronsPerMm;
  return toSingle(w + checkedDivide(t * (1 + checkedLog(logArgument)), pi * kMicronsPerMm));
}

}  // namespace

MicrostripResult Microstrip(ResonatorParams& params) {
  replaceZero(params.t);
  replaceZero(params.h);
  replaceZero(params.w);
  const double Er = params.Er, h = params.h;
  // The entered ratio selects both branches; the corrected width never does.
  const float r = toSingle(checkedDivide(params.w, h));
  const float weff = correctedWidth(params.w, params.h, params.t, r);
  const double fillingRoot = checkedSqrt(1 + checkedDivide(kFillingFactor * h, weff));
  const double wh = checkedDivide(weff, h);
  MicrostripResult result;
  float Zo = 0;
  if (r > kWideStripLimit) {
    result.effectivePermittivity = toSingle((Er + 1) / 2 + checkedDivide(Er - 1, 2 * fillingRoot));
    const double lineShape =
        wh + kWideOffset + double{kWideLogFactor} * checkedLog(wh + kWideLogOffset);
    Zo = toSingle(
        checkedDivide(kFreeSpaceImpedance, checkedSqrt(result.effectivePermittivity) * lineShape));
  } else {
    const double narrowing = (1 - wh) * (1 - wh);
    result.effectivePermittivity = toSingle(
        (Er + 1) / 2 +
        (Er - 1) / 2 * (checkedDivide(1, fillingRoot) + double{kNarrowCorrection} * narrowing));
    const double logArgument =
        checkedDivide(kNarrowHeightFactor * h, weff) + checkedDivide(weff, kNarrowWidthDivisor * h);
    Zo = toSingle(checkedDivide(kNarrowImpedance, checkedSqrt(result.effectivePermittivity)) *
                  checkedLog(logArgument));
  }
  result.velocityFactor = toSingle(checkedDivide(1, checkedSqrt(result.effectivePermittivity)));
  params.Zo = Zo;
  return result;
}

}  // namespace tunex
