#include "core/line_run.h"

#include <string>

#include "core/decimal_text.h"
#include "core/failure.h"
#include "core/microstrip_constants.h"
#include "core/microstrip_synthesis.h"
#include "core/single_search.h"

namespace tunex {

namespace {

constexpr const char* kContext = "microstrip";

struct LineModelName {
  LineModel model;
  std::string_view name;
};
constexpr LineModelName kLineModelNames[] = {
    {LineModel::Classic, "classic"},
    {LineModel::HammerstadJensen, "hj"},
};

std::string outOfReach(const ResonatorParams& p, float targetZo, const WidthSynthesis& s) {
  const ImpedanceReach& r = s.reach;
  std::string narrowEnd = "w/h = " + shortestText(kNarrowestSearchRatio);
  if (r.limitedByThickness)
    narrowEnd = "w = " + shortestText(r.narrowestW) +
                " mm, the narrowest strip the equations take under this thickness";
  return "no width gives " + shortestText(targetZo) + " ohm on this substrate (Er " +
         shortestText(p.Er) + ", h " + shortestText(s.line.used.h) + " mm, t " +
         shortestText(s.line.used.t) + " um): it reaches " + shortestText(r.lowestZo) +
         " ohm at w/h = " + shortestText(kWidestSearchRatio) + " up to " +
         shortestText(r.highestZo) + " ohm at " + narrowEnd;
}

std::string stepWarning(float targetZo, const WidthSynthesis& s) {
  const ImpedanceJump& j = s.jump;
  std::string where =
      j.betweenEquations
          ? " at w/h = 1, where the narrow-strip equations give way to the wide-strip ones"
          : " between the adjacent widths " + shortestText(j.narrowW) + " and " +
                shortestText(j.wideW) + " mm";
  return "no width gives " + shortestText(targetZo) + " ohm: Zo steps from " +
         shortestText(j.narrowZo) + " to " + shortestText(j.wideZo) + " ohm" + where +
         "; the nearest width is given";
}

// The inputs a failure of the line equations comes from: those that no
// line has (a negative dimension, a frequency of 0 or below), or all of them
// when none is.
std::string failureInputs(const ResonatorParams& p) {
  struct Input {
    const char* name;
    float value;
    const char* unit;
    bool impossible;
  };
  const Input inputs[] = {{"Er", p.Er, "", p.Er < 0}, {"h", p.h, " mm", p.h < 0},
                          {"t", p.t, " um", p.t < 0}, {"w", p.w, " mm", p.w < 0},
                          {"l", p.l, " mm", p.l < 0}, {"fo", p.fo, " MHz", !(p.fo > 0)}};
  std::string named, all;
  for (const Input& in : inputs) {
    const std::string text = std::string(in.name) + " = " + shortestText(in.value) + in.unit;
    if (in.impossible) named += (named.empty() ? "" : ", ") + text;
    all += (all.empty() ? "" : ", ") + text;
  }
  return named.empty() ? all : named;
}

}  // namespace

std::string_view lineModelName(LineModel model) {
  for (const LineModelName& m : kLineModelNames)
    if (m.model == model) return m.name;
  return "?";
}

std::optional<LineModel> lineModelNamed(std::string_view name) {
  for (const LineModelName& m : kLineModelNames)
    if (m.name == name) return m.model;
  return std::nullopt;
}

std::string lineModelNames() {
  std::string names;
  for (const LineModelName& m : kLineModelNames) {
    if (!names.empty()) names += ", ";
    names += m.name;
  }
  return names;
}

HjLineOptions hjOptionsOf(const LineRequest& request) {
  HjLineOptions options;
  if (request.substrate) options.tanDelta = request.substrate->tanDelta;
  if (request.tanDelta) options.tanDelta = *request.tanDelta;
  if (request.rho) options.rho = *request.rho;
  if (request.roughness) options.roughness = *request.roughness;
  if (request.dispersion) options.dispersion = *request.dispersion;
  return options;
}

LineResult computeLine(const ResonatorParams& params, const LineRequest& request) {
  const LineTargets& targets = request.targets;
  LineResult o;
  o.targets = targets;
  o.fo = params.fo;
  o.l = params.l;
  try {
    if (targets.zo) {
      const WidthSynthesis s = synthesizeWidth(params.Er, params.h, params.t, *targets.zo);
      if (s.outcome == WidthOutcome::OutOfReach) {
        o.notes.failure = FailureReport{kContext, outOfReach(params, *targets.zo, s)};
        return o;
      }
      if (s.outcome == WidthOutcome::NearestWidth)
        o.notes.warnings.push_back(stepWarning(*targets.zo, s));
      o.line = s.line;
      o.wDecimals = s.decimals;
    } else {
      o.line = analyzeMicrostrip({params.Er, params.h, params.t, params.w});
    }
    if (targets.degrees || targets.sLambda) {
      const double sLambda = targets.sLambda ? static_cast<double>(*targets.sLambda)
                                             : static_cast<double>(*targets.degrees) /
                                                   microstrip::kDegreesPerWavelength;
      const LengthSynthesis length = synthesizeLength(sLambda, params.fo, o.line.velocityFactor);
      o.l = length.l;
      o.lDecimals = length.decimals;
      o.sLambda = length.sLambda;
      o.degrees = length.degrees;
    } else {
      o.sLambda = electricalLength(params.l, params.fo, o.line.velocityFactor);
      o.degrees = electricalDegrees(o.sLambda);
    }
  } catch (const Failure& failure) {
    o.notes.failure = FailureReport{
        kContext, std::string(failure.operation()) + " (" + failureInputs(params) + ")"};
    return o;
  }

  o.computed = true;
  o.valid = lineRatioValid(o.line.used.w, o.line.used.h);
  if (!o.valid)
    o.notes.warnings.push_back("w/h = " + shortestText(o.line.widthRatio) + " lies outside " +
                               shortestText(static_cast<float>(microstrip::kLowestValidRatio)) +
                               " < w/h < " +
                               shortestText(static_cast<float>(microstrip::kHighestValidRatio)) +
                               ", where the line equations are stated to hold");
  return o;
}

}  // namespace tunex
