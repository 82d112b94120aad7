#include "core/microstrip_hj_run.h"

#include <cmath>

#include "core/checked_math.h"
#include "core/decimal_text.h"
#include "core/failure.h"
#include "core/microstrip_synthesis.h"

namespace tunex {

using namespace hj;

namespace {

std::string number(double value) { return significantText(value, kMessageDigits); }

}  // namespace

HjMicrostripRequest hjRequestFor(const ResonatorParams& params, const HjLineOptions& options) {
  HjMicrostripRequest request;
  request.Er = params.Er;
  request.h = params.h;
  request.t = params.t;
  request.w = params.w;
  request.l = params.l;
  request.fo = params.fo;
  request.options = options;
  return request;
}

HjLine hjLineOf(const HjMicrostripRequest& request) {
  return {request.Er, request.h, request.t, request.w, request.options};
}

double decibels(double nepers) { return nepers * kDecibelsPerNeper; }

HjMicrostripResult runHjMicrostrip(const HjMicrostripRequest& request) {
  HjMicrostripResult result;
  result.Er = request.Er;
  result.h = request.h;
  result.t = request.t;
  result.w = request.w;
  result.l = request.l;
  result.fo = request.fo;
  result.options = request.options;

  HjLine line = hjLineOf(request);
  const double fo = request.fo;
  HjLinePoint point;
  if (request.targetZo) {
    const HjWidthSynthesis width = synthesizeHjWidth(line, fo, *request.targetZo);
    if (width.outcome == HjWidthOutcome::OutOfReach) {
      result.outOfReach = true;
      result.reach = width.reach;
      return result;
    }
    line.w = result.w = width.w;
    result.wDecimals = width.decimals;
    result.nearestWidth = width.outcome == HjWidthOutcome::NearestWidth;
    point = width.point;
  } else {
    point = evaluateHjLine(line, fo);
  }

  if (request.targetSLambda || request.targetDegrees) {
    const double sLambda = request.targetSLambda
                               ? double{*request.targetSLambda}
                               : double{*request.targetDegrees} / kDegreesPerWavelength;
    const HjLengthSynthesis length = synthesizeHjLength(sLambda, fo, point.eeff);
    result.l = length.l;
    result.lDecimals = length.decimals;
    result.sLambda = length.sLambda;
    result.degrees = length.degrees;
  } else {
    result.sLambda = wavelengthsOnLine(result.l, fo, point.eeff);
    result.degrees = result.sLambda * kDegreesPerWavelength;
  }

  result.Zo = point.Zo;
  result.eeff = point.eeff;
  result.vf = 1 / std::sqrt(point.eeff);
  result.wh = double{result.w} / double{result.h};
  result.ZoStatic = point.ZoStatic;
  result.eeffStatic = point.eeffStatic;
  result.alphaCdBPerM = decibels(point.alphaC);
  result.alphaDdBPerM = decibels(point.alphaD);
  result.alphadBPerM = decibels(point.alpha());
  result.lossDb = result.alphadBPerM * double{result.l} * kMetresPerMm;
  result.skinDepthUm = point.skinDepth / kMetresPerUm;
  result.qLine = point.q;
  result.valid = point.valid();
  result.warnings = rangeWarnings(line, point);
  if (result.nearestWidth)
    result.warnings.push_back("no width that a single holds gives " + number(*request.targetZo) +
                              " ohm within 0.01 ohm at " + number(fo) + " MHz: the nearest, " +
                              fixedText(result.w, result.wDecimals) + " mm, gives " +
                              number(result.Zo) + " ohm");
  return result;
}

std::optional<std::string> sweepError(float fromMHz, float toMHz, int points) {
  if (!(fromMHz > 0 && fromMHz < toMHz) || !std::isfinite(toMHz))
    return "a frequency sweep needs 0 < FROM < TO";
  if (points < kFewestSweepPoints || points > kMostSweepPoints)
    return "a frequency sweep has 2 to 100000 points";
  return std::nullopt;
}

std::vector<float> sweepFrequencies(float fromMHz, float toMHz, int points) {
  std::vector<float> frequencies;
  if (points < kFewestSweepPoints) return frequencies;
  frequencies.reserve(static_cast<std::size_t>(points));
  const double from = fromMHz, span = double{toMHz} - double{fromMHz};
  const int last = points - 1;
  for (int i = 0; i < last; ++i) frequencies.push_back(toSingle(from + span * i / last));
  frequencies.push_back(toMHz);
  return frequencies;
}

HjSweep sweepHjLine(const HjLine& line, float fromMHz, float toMHz, int points) {
  HjSweep sweep;
  const std::vector<float> frequencies = sweepFrequencies(fromMHz, toMHz, points);
  sweep.points.reserve(frequencies.size());
  try {
    const HjStaticLine statics = staticLine(line);
    for (const float f : frequencies) sweep.points.push_back(linePointAt(line, statics, f));
  } catch (const Failure& failure) {
    const std::size_t k = sweep.points.size();
    sweep.failure =
        reportFailure("microstrip sweep point " + std::to_string(k + 1) + " of " +
                          std::to_string(points) + " (f " + shortestText(frequencies[k]) + " MHz)",
                      failure);
  }
  sweep.valid = true;
  for (const HjLinePoint& point : sweep.points) sweep.valid = sweep.valid && point.valid();
  sweep.warnings = sweepRangeWarnings(line, sweep.points);
  return sweep;
}

LineLossDb recordLineLoss(const ResonatorParams& params, const HjLineOptions& options) {
  const HjLinePoint point =
      evaluateHjLine({params.Er, params.h, params.t, params.w, options}, params.fo);
  const double metres = double{params.l} * kMetresPerMm;
  return {decibels(point.alphaC) * metres, decibels(point.alphaD) * metres};
}

}  // namespace tunex
