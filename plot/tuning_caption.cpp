#include "plot/tuning_caption.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "core/decimal_text.h"

namespace tunex {

namespace {

constexpr std::size_t kSettings = 3;
// Values between these magnitudes read best in fixed notation.
constexpr double kFixedFrom = 1e-3, kFixedBelow = 1e7;
// Tuning voltages are typed with a few digits; more would show the
// rounding of the sweep's steps.
constexpr int kVoltsDigits = 6;

// A single as the shortest text that reads back to it, in fixed notation
// where that reads best.
std::string valueText(float v) {
  const double magnitude = std::fabs(v);
  const bool fixed = v == 0 || (magnitude >= kFixedFrom && magnitude < kFixedBelow);
  return shortestText(v, fixed ? Notation::Fixed : Notation::Shorter);
}

std::string voltsText(double v) { return significantText(v, kVoltsDigits); }
std::string pF(float v) { return valueText(v) + " pF"; }
std::string nH(float v) { return valueText(v) + " nH"; }

}  // namespace

std::vector<std::string> tuningCaption(const ResonatorParams& p, const TuningPlot& plot) {
  std::vector<std::string> lines;
  lines.push_back("Line: Zo = " + valueText(p.Zo) + " \u03A9, sLambda = " + valueText(p.sLambda) +
                  " at fo = " + valueText(p.fo) + " MHz, closed by Ct = " + pF(p.Ct) +
                  ", Lt = " + nH(p.Lt));
  lines.push_back("Branches: C1 = " + pF(p.C1) + ", L1 = " + nH(p.L1) + ";  C2 = " + pF(p.C2) +
                  ", L2 = " + nH(p.L2) + ";  C3 = " + pF(p.C3) + ", L3 = " + nH(p.L3) +
                  ";  Cs = " + pF(p.Cs) + ", Ls = " + nH(p.Ls) + ";  Lv = " + nH(p.Lv));

  const std::array<float, kSettings> cv = {p.Cv1, p.Cv2, p.Cv3};
  std::string settings = "Enter settings:";
  for (std::size_t i = 0; i < kSettings; ++i) {
    const PlotMarker& m = plot.settings[i];
    settings +=
        std::string(i == 0 ? " " : ";  ") + "Cv" + std::to_string(i + 1) + " = " + pF(cv[i]);
    if (plot.byVolts) settings += " at " + voltsText(m.x) + " V";
    settings += m.converged ? ": fres " + frequencyText(m.fres) : ": no conv.";
  }
  lines.push_back(settings);

  if (!plot.points.empty()) {
    const SweepPoint& first = plot.points.front();
    const SweepPoint& last = plot.points.back();
    std::string sweep = "Sweep: " + pointsText(plot.points.size()) + ", ";
    sweep += plot.byVolts
                 ? "V from " + voltsText(first.volts) + " to " + voltsText(last.volts) + " V"
                 : "Cv from " + valueText(first.Cv) + " to " + pF(last.Cv);
    lines.push_back(sweep);
  }
  return lines;
}

}  // namespace tunex
