#include "core/hj_line_run.h"

#include <algorithm>
#include <string>

#include "core/decimal_text.h"
#include "core/failure.h"
#include "core/microstrip_synthesis.h"
#include "core/single_search.h"

namespace tunex {

namespace {

constexpr const char* kContext = "microstrip";

std::string text(double value) { return shortestText(static_cast<float>(value)); }

// The inputs a failure comes from: the first outside the model's domain,
// or all of them when none is (a result beyond the range of a double).
std::string failureInputs(const HjLine& line, double fMHz) {
  std::string outside = outOfDomainInput(line, fMHz);
  if (!outside.empty()) return outside;
  return "Er = " + shortestText(line.Er) + ", h = " + shortestText(line.h) +
         " mm, t = " + shortestText(line.t) + " um, w = " + shortestText(line.w) +
         " mm, fo = " + text(fMHz) + " MHz";
}

std::string outOfReach(const HjMicrostripRequest& r, const HjImpedanceReach& reach) {
  return "no width gives " + shortestText(*r.targetZo) + " ohm on this substrate at " +
         shortestText(r.fo) + " MHz (Er " + shortestText(r.Er) + ", h " + shortestText(r.h) +
         " mm, t " + shortestText(r.t) + " um): it reaches " + text(reach.lowestZo) +
         " ohm at w/h = " + shortestText(kWidestSearchRatio) + " up to " + text(reach.highestZo) +
         " ohm at w/h = " + shortestText(kNarrowestSearchRatio);
}

void addUnique(std::vector<std::string>& lines, const std::vector<std::string>& more) {
  for (const std::string& line : more)
    if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
}

// The line over the sweep's frequencies, point by point as a single
// evaluation at each; a failure names the point it stopped at.
HjLineSweep sweepLine(const HjLine& line, float fromMHz, float toMHz, int points,
                      BatchNotes& notes) {
  HjSweep swept = sweepHjLine(line, fromMHz, toMHz, points);
  if (swept.failure) notes.failure = std::move(swept.failure);
  addUnique(notes.warnings, swept.warnings);
  return {fromMHz, toMHz, points, std::move(swept.points), swept.valid};
}

}  // namespace

HjLineRun computeHjLine(const ResonatorParams& params, const LineRequest& request) {
  HjLineRun run;
  HjMicrostripRequest hj = hjRequestFor(params, hjOptionsOf(request));
  hj.targetZo = request.targets.zo;
  hj.targetDegrees = request.targets.degrees;
  hj.targetSLambda = request.targets.sLambda;
  if (const auto error = optionsError(hj.options)) {
    run.notes.refusal = *error;
    return run;
  }
  if (request.freqs) {
    const int points = request.points.value_or(kDefaultLinePoints);
    if (const auto error = sweepError(request.freqs->first, request.freqs->second, points)) {
      run.notes.refusal = *error;
      return run;
    }
  }

  try {
    run.line = runHjMicrostrip(hj);
  } catch (const Failure& failure) {
    run.notes.failure =
        FailureReport{kContext, std::string(failure.operation()) + " (" +
                                    failureInputs(hjLineOf(hj), static_cast<double>(hj.fo)) + ")"};
    return run;
  }
  if (run.line.outOfReach) {
    run.notes.failure = FailureReport{kContext, outOfReach(hj, run.line.reach)};
    return run;
  }
  run.computed = true;
  run.notes.warnings = run.line.warnings;
  run.valid = run.line.valid;

  if (request.freqs) {
    HjLine line = hjLineOf(hj);
    line.w = run.line.w;  // the synthesized width, where one was asked for
    const int points = request.points.value_or(kDefaultLinePoints);
    run.sweep = sweepLine(line, request.freqs->first, request.freqs->second, points, run.notes);
    run.valid = run.valid && run.sweep->valid;
  }
  return run;
}

}  // namespace tunex
