#include "core/tank_text.h"

#include "core/decimal_text.h"

namespace tunex {

namespace {

// The table's Rs at a setting is interpolated: six digits say it.
constexpr int kRsDigits = 6;

std::string part(const char* name, float value, const char* unit) {
  return std::string(name) + " " + shortestText(value) + " " + unit;
}

}  // namespace

std::string lossesText(const TankLosses& l, bool lineFromMicrostrip,
                       const std::optional<std::array<double, 3>>& RsOfSetting) {
  std::vector<std::string> items;
  if (l.QL) items.push_back("QL " + shortestText(*l.QL));
  if (l.QC) items.push_back("QC " + shortestText(*l.QC));
  if (RsOfSetting)
    items.push_back("Rs " + significantText((*RsOfSetting)[0], kRsDigits) + ", " +
                    significantText((*RsOfSetting)[1], kRsDigits) + ", " +
                    significantText((*RsOfSetting)[2], kRsDigits) +
                    " ohm at Cv1, Cv2, Cv3 (the varactor's table)");
  else if (l.Rs)
    items.push_back("Rs " + shortestText(*l.Rs) + " ohm");
  if (l.Lc || l.Ld)
    items.push_back("line " + shortestText(l.Lc.value_or(0)) + " dB conductor and " +
                    shortestText(l.Ld.value_or(0)) + " dB dielectric loss at fo" +
                    (lineFromMicrostrip ? " (from the microstrip model)" : ""));
  if (items.empty()) return "none";
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
  return text;
}

std::vector<std::string> circuitLines(const ResonatorParams& p) {
  return {
      "capacitive side: " + part("C1", p.C1, "pF") + ", " + part("L1", p.L1, "nH") + "; " +
          part("C2", p.C2, "pF") + ", " + part("L2", p.L2, "nH") + "; " + part("C3", p.C3, "pF") +
          ", " + part("L3", p.L3, "nH") + "; " + part("Cs", p.Cs, "pF") + ", " +
          part("Ls", p.Ls, "nH"),
      "varactor: " + part("Cv1", p.Cv1, "pF") + ", " + part("Cv2", p.Cv2, "pF") + ", " +
          part("Cv3", p.Cv3, "pF") + "; " + part("Lv", p.Lv, "nH"),
      "line: " + part("Zo", p.Zo, "ohm") + ", sLambda " + shortestText(p.sLambda) + " at " +
          part("fo", p.fo, "MHz") + ", closed by " + part("Ct", p.Ct, "pF") + ", " +
          part("Lt", p.Lt, "nH"),
      "microstrip: Er " + shortestText(p.Er) + ", " + part("h", p.h, "mm") + ", " +
          part("t", p.t, "um") + ", " + part("w", p.w, "mm") + ", " + part("l", p.l, "mm"),
  };
}

std::string leesonText(const LeesonInputs& in) {
  return "NF " + shortestText(in.NFdB) + " dB, P " + shortestText(in.PdBm) +
         " dBm at the active device's input, flicker corner " + shortestText(in.fcHz) +
         " Hz, loaded Q " + shortestText(in.ratio) + " Qu";
}

}  // namespace tunex
