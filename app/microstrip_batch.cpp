#include "app/microstrip_batch.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/batch_support.h"
#include "core/decimal_text.h"
#include "core/failure.h"
#include "core/microstrip_constants.h"
#include "core/microstrip_line.h"
#include "core/microstrip_synthesis.h"

namespace tunex {

namespace {

constexpr int kLineDone = 0, kLineFailed = 1;
constexpr std::size_t kLabelWidth = 9;

// The line as it is written: the values the equations saw, the width and
// length as printed (a synthesized one with its decimals, 0: the shortest
// text that reads back), and what was asked for.
struct LineOutput {
  MicrostripLine line;
  int wDecimals = 0;
  float l = 0;
  int lDecimals = 0;
  float fo = 0;
  float sLambda = 0, degrees = 0;
  bool valid = false;
  MicrostripTargets targets;
};

std::string text(float value, int decimals) {
  return decimals > 0 ? fixedText(value, decimals) : singleText(value);
}

void writeRow(std::ostream& out, std::string label, const std::string& value,
              const char* unit = "") {
  label.resize(kLabelWidth, ' ');
  out << label << value;
  if (*unit != '\0') out << ' ' << unit;
  out << '\n';
}

void writeTable(std::ostream& out, const LineOutput& o) {
  const MicrostripDimensions& d = o.line.used;
  writeRow(out, "Er", singleText(d.Er));
  writeRow(out, "h", singleText(d.h), "mm");
  writeRow(out, "t", singleText(d.t), "um");
  writeRow(out, "w", text(d.w, o.wDecimals), "mm");
  writeRow(out, "l", text(o.l, o.lDecimals), "mm");
  writeRow(out, "fo", singleText(o.fo), "MHz");
  writeRow(out, "Zo", singleText(o.line.Zo), "ohm");
  writeRow(out, "eeff", singleText(o.line.effectivePermittivity));
  writeRow(out, "vf", singleText(o.line.velocityFactor));
  writeRow(out, "w/h", singleText(o.line.widthRatio));
  writeRow(out, "sLambda", singleText(o.sLambda));
  writeRow(out, "degrees", singleText(o.degrees));
}

void writeJson(std::ostream& out, const LineOutput& o) {
  const MicrostripDimensions& d = o.line.used;
  nlohmann::ordered_json j;
  j["Er"] = jsonSingle(d.Er);
  j["h"] = jsonSingle(d.h);
  j["t"] = jsonSingle(d.t);
  j["w"] = jsonSingle(d.w);
  j["l"] = jsonSingle(o.l);
  j["fo"] = jsonSingle(o.fo);
  j["Zo"] = jsonSingle(o.line.Zo);
  j["eeff"] = jsonSingle(o.line.effectivePermittivity);
  j["vf"] = jsonSingle(o.line.velocityFactor);
  j["wh"] = jsonSingle(o.line.widthRatio);
  j["sLambda"] = jsonSingle(o.sLambda);
  j["degrees"] = jsonSingle(o.degrees);
  j["valid"] = o.valid;
  if (o.targets.zo) j["targetZo"] = jsonSingle(*o.targets.zo);
  if (o.targets.degrees) j["targetDegrees"] = jsonSingle(*o.targets.degrees);
  if (o.targets.sLambda) j["targetSLambda"] = jsonSingle(*o.targets.sLambda);
  out << j.dump(2) << '\n';
}

std::string outOfReach(const ResonatorParams& p, float targetZo, const WidthSynthesis& s) {
  const ImpedanceReach& r = s.reach;
  std::string narrowEnd = "w/h = " + singleText(microstrip::kNarrowestSearchRatio);
  if (r.limitedByThickness)
    narrowEnd = "w = " + singleText(r.narrowestW) +
                " mm, the narrowest strip the equations take under this thickness";
  return "no width gives " + singleText(targetZo) + " ohm on this substrate (Er " +
         singleText(p.Er) + ", h " + singleText(s.line.used.h) + " mm, t " +
         singleText(s.line.used.t) + " um): it reaches " + singleText(r.lowestZo) +
         " ohm at w/h = " + singleText(microstrip::kWidestSearchRatio) + " up to " +
         singleText(r.highestZo) + " ohm at " + narrowEnd;
}

std::string stepWarning(float targetZo, const WidthSynthesis& s) {
  const ImpedanceJump& j = s.jump;
  std::string where =
      j.betweenEquations
          ? " at w/h = 1, where the narrow-strip equations give way to the wide-strip ones"
          : " between the adjacent widths " + singleText(j.narrowW) + " and " +
                singleText(j.wideW) + " mm";
  return "no width gives " + singleText(targetZo) + " ohm: Zo steps from " +
         singleText(j.narrowZo) + " to " + singleText(j.wideZo) + " ohm" + where +
         "; the nearest width is given";
}

}  // namespace

int runMicrostripBatch(const ResonatorParams& params, const MicrostripRequest& request,
                       std::ostream& out, std::ostream& err) {
  const MicrostripTargets& targets = request.targets;
  std::vector<std::string> warnings;
  LineOutput o;
  o.targets = targets;
  o.fo = params.fo;
  o.l = params.l;
  try {
    if (targets.zo) {
      const WidthSynthesis s = synthesizeWidth(params.Er, params.h, params.t, *targets.zo);
      if (s.outcome == WidthOutcome::OutOfReach) {
        err << "tunex: " << outOfReach(params, *targets.zo, s) << '\n';
        return kLineFailed;
      }
      if (s.outcome == WidthOutcome::NearestWidth) warnings.push_back(stepWarning(*targets.zo, s));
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
    err << "tunex: calculation failed: " << failure.what() << '\n';
    return kLineFailed;
  }

  o.valid = lineRatioValid(o.line.used.w, o.line.used.h);
  if (!o.valid)
    warnings.push_back("w/h = " + singleText(o.line.widthRatio) + " lies outside " +
                       singleText(static_cast<float>(microstrip::kLowestValidRatio)) + " < w/h < " +
                       singleText(static_cast<float>(microstrip::kHighestValidRatio)) +
                       ", where the line equations are stated to hold");
  for (const std::string& w : warnings) err << "tunex: " << w << '\n';

  if (request.json)
    writeJson(out, o);
  else
    writeTable(out, o);
  out.flush();
  if (!out) {
    err << "tunex: cannot write the line to standard output\n";
    return kLineFailed;
  }
  return kLineDone;
}

}  // namespace tunex
