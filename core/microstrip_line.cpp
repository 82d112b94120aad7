#include "core/microstrip_line.h"

#include "core/checked_math.h"
#include "core/microstrip_constants.h"
#include "core/single_quotient.h"

namespace tunex {

using namespace microstrip;

namespace {

float guardZero(float value) { return value == 0 ? kZeroGuard : value; }

}  // namespace

MicrostripDimensions guardZeroDimensions(MicrostripDimensions d) {
  d.t = guardZero(d.t);
  d.h = guardZero(d.h);
  d.w = guardZero(d.w);
  return d;
}

float correctedStripWidth(float w, float h, float t, float widthRatio) {
  const double pi = kPi;
  const double logArgument = widthRatio <= kNarrowCorrectionLimit
                                 ? checkedDivide(w, t) * pi * kFourTimesMicronsPerMm
                                 : checkedDivide(h, t) * kTwiceMicronsPerMm;
  return toSingle(w + checkedDivide(t * (1 + checkedLog(logArgument)), pi * kMicronsPerMm));
}

MicrostripLine analyzeMicrostrip(const MicrostripDimensions& d) {
  MicrostripLine line;
  line.used = guardZeroDimensions(d);
  const double Er = line.used.Er, h = line.used.h;
  // The entered ratio selects both branches; the corrected width never does.
  line.widthRatio = toSingle(checkedDivide(line.used.w, h));
  const float weff = correctedStripWidth(line.used.w, line.used.h, line.used.t, line.widthRatio);
  line.correctedWidth = weff;
  const double fillingRoot = checkedSqrt(1 + checkedDivide(kFillingFactor * h, weff));
  const double wh = checkedDivide(weff, h);
  if (line.widthRatio > kWideStripLimit) {
    line.effectivePermittivity = toSingle((Er + 1) / 2 + checkedDivide(Er - 1, 2 * fillingRoot));
    const double lineShape =
        wh + kWideOffset + double{kWideLogFactor} * checkedLog(wh + kWideLogOffset);
    line.Zo = toSingle(
        checkedDivide(kFreeSpaceImpedance, checkedSqrt(line.effectivePermittivity) * lineShape));
  } else {
    // An ordinary square: weff may lie a little above h for w/h close to 1.
    const double narrowing = (1 - wh) * (1 - wh);
    line.effectivePermittivity = toSingle(
        (Er + 1) / 2 +
        (Er - 1) / 2 * (checkedDivide(1, fillingRoot) + double{kNarrowCorrection} * narrowing));
    const double logArgument =
        checkedDivide(kNarrowHeightFactor * h, weff) + checkedDivide(weff, kNarrowWidthDivisor * h);
    line.Zo = toSingle(checkedDivide(kNarrowImpedance, checkedSqrt(line.effectivePermittivity)) *
                       checkedLog(logArgument));
  }
  line.velocityFactor = toSingle(checkedDivide(1, checkedSqrt(line.effectivePermittivity)));
  return line;
}

bool lineRatioValid(float w, float h) {
  const double ratio = static_cast<double>(w) / static_cast<double>(h);
  return ratio > kLowestValidRatio && ratio < kHighestValidRatio;
}

float electricalLength(float l, float fo, float velocityFactor) {
  return singleQuotient(static_cast<double>(l) * static_cast<double>(fo),
                        static_cast<double>(velocityFactor) * kLightSpeedMmMHz);
}

float rescaledElectricalLength(float sLambda, float oldFo, float newFo) {
  return singleQuotient(static_cast<double>(newFo) * static_cast<double>(sLambda),
                        static_cast<double>(oldFo));
}

float physicalLength(double sLambda, float fo, float velocityFactor) {
  return singleQuotient(sLambda * static_cast<double>(velocityFactor) * kLightSpeedMmMHz,
                        static_cast<double>(fo));
}

float electricalDegrees(float sLambda) {
  return toSingle(static_cast<double>(sLambda) * kDegreesPerWavelength);
}

}  // namespace tunex
