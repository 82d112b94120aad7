#include "core/microstrip_hj.h"

#include <array>
#include <cmath>

#include "core/decimal_text.h"
#include "core/failure.h"

namespace tunex {

using namespace hj;

namespace {

struct DispersionName {
  Dispersion dispersion;
  std::string_view name;
};
constexpr std::array<DispersionName, 3> kDispersionNames{{
    {Dispersion::KirschningJansen, "kj"},
    {Dispersion::HammerstadJensen, "hj"},
    {Dispersion::None, "none"},
}};

// A value in a message: six significant digits, "." as the point.
std::string number(double value) { return significantText(value, kMessageDigits); }

bool outside(double value, double lowest, double highest) {
  return value < lowest || value > highest;
}

// h / lambda0 = h f / c0, with h in mm and f in MHz.
double heightInWavelengths(double hMm, double fMHz) {
  return hMm * kMetresPerMm * fMHz * kHzPerMHz / kLightSpeed;
}

double finite(double value) {
  if (!std::isfinite(value)) fail(FailureCode::Overflow, "a result beyond the range of a double");
  return value;
}

HjRanges staticRanges(const HjLine& line, double u) {
  HjRanges ranges;
  const double Er = line.Er;
  if (outside(u, kStaticLowestRatio, kStaticHighestRatio)) ranges.mark(HjRange::StaticWidth);
  if (Er > kStaticHighestPermittivity) ranges.mark(HjRange::StaticPermittivity);
  // [HJ80] states no range of its own for its dispersion: the quasi-static
  // line's holds for it.
  if (line.options.dispersion == Dispersion::KirschningJansen) {
    if (outside(u, kKjLowestRatio, kKjHighestRatio)) ranges.mark(HjRange::KjWidth);
    if (Er > kKjHighestPermittivity) ranges.mark(HjRange::KjPermittivity);
    if (outside(u, kJkLowestRatio, kJkHighestRatio)) ranges.mark(HjRange::JkWidth);
    if (Er > kJkHighestPermittivity) ranges.mark(HjRange::JkPermittivity);
  }
  return ranges;
}

HjRanges frequencyRanges(const HjLine& line, double fMHz, double skinDepthMetres) {
  HjRanges ranges;
  if (line.options.dispersion == Dispersion::KirschningJansen) {
    const double heightRatio = heightInWavelengths(line.h, fMHz);
    if (heightRatio > kKjHighestHeightInWavelengths) ranges.mark(HjRange::KjFrequency);
    if (heightRatio > kJkHighestHeightInWavelengths) ranges.mark(HjRange::JkFrequency);
  }
  if (double{line.t} * kMetresPerUm < kThinnestStripInSkinDepths * skinDepthMetres)
    ranges.mark(HjRange::ThinStrip);
  return ranges;
}

// The values of the options the model takes: finite, a tan delta and a
// roughness of 0 or more, a resistivity above 0.
bool tanDeltaTaken(double tanDelta) { return tanDelta >= 0 && std::isfinite(tanDelta); }
bool rhoTaken(double rho) { return rho > 0 && std::isfinite(rho); }
bool roughnessTaken(double roughness) { return roughness >= 0 && std::isfinite(roughness); }

void checkOptions(const HjLineOptions& options) {
  if (!tanDeltaTaken(options.tanDelta))
    fail(FailureCode::IllegalFunctionCall, "a loss tangent below 0");
  if (!rhoTaken(options.rho))
    fail(FailureCode::IllegalFunctionCall, "a conductor resistivity of zero or below");
  if (!roughnessTaken(options.roughness))
    fail(FailureCode::IllegalFunctionCall, "a roughness below 0");
}

}  // namespace

std::string_view dispersionName(Dispersion dispersion) {
  for (const DispersionName& d : kDispersionNames)
    if (d.dispersion == dispersion) return d.name;
  return "?";
}

std::optional<Dispersion> dispersionNamed(std::string_view name) {
  for (const DispersionName& d : kDispersionNames)
    if (d.name == name) return d.dispersion;
  return std::nullopt;
}

std::string dispersionNames() {
  std::string names;
  for (const DispersionName& d : kDispersionNames) {
    if (!names.empty()) names += ", ";
    names += d.name;
  }
  return names;
}

std::optional<std::string> optionsError(const HjLineOptions& options) {
  if (!tanDeltaTaken(options.tanDelta))
    return "the loss tangent must be 0 or more (tan delta = " + number(options.tanDelta) + ")";
  if (!rhoTaken(options.rho))
    return "the conductor's resistivity must be more than 0 (rho = " + number(options.rho) +
           " ohm m)";
  if (!roughnessTaken(options.roughness))
    return "the roughness must be 0 or more (" + number(options.roughness) + " um)";
  return std::nullopt;
}

HjStaticLine staticLine(const HjLine& line) {
  // A zero height or width would divide by zero (w/h, f(u)/u); the
  // equations take no negative dimension and no Er below 1 (the sqrt of
  // er - 1 in eq. 7).
  if (line.h == 0) fail(FailureCode::DivisionByZero);
  if (!(line.h > 0)) fail(FailureCode::InvalidOperation, "a substrate of negative height");
  if (line.w == 0) fail(FailureCode::DivisionByZero);
  if (!(line.w > 0)) fail(FailureCode::InvalidOperation, "a strip of negative width");
  if (!(line.t >= 0)) fail(FailureCode::InvalidOperation, "a strip of negative thickness");
  if (!(line.Er >= 1)) fail(FailureCode::InvalidOperation, "a relative permittivity below 1");

  HjStaticLine statics;
  const double h = line.h;
  statics.u = finite(double{line.w} / h);
  statics.T = finite(double{line.t} * kMmPerUm / h);
  statics.quasiStatic = quasiStatic(statics.u, statics.T, line.Er);
  finite(statics.quasiStatic.Zo);
  finite(statics.quasiStatic.eeff);
  return statics;
}

HjLinePoint linePointAt(const HjLine& line, const HjStaticLine& statics, double fMHz) {
  checkOptions(line.options);
  if (fMHz == 0) fail(FailureCode::DivisionByZero);
  if (!(fMHz > 0)) fail(FailureCode::InvalidOperation, "a negative frequency");

  const double Er = line.Er, u = statics.u;
  const double Zo0 = statics.quasiStatic.Zo, eeff0 = statics.quasiStatic.eeff;
  const double fHz = fMHz * kHzPerMHz;
  HjLinePoint point;
  point.fMHz = fMHz;
  point.ZoStatic = Zo0;
  point.eeffStatic = eeff0;
  switch (line.options.dispersion) {
    case Dispersion::KirschningJansen: {
      const double fn = fMHz * kGHzPerMHz * double{line.h};
      point.eeff = kjPermittivity(Er, eeff0, kjDispersion(u, Er, fn));
      point.Zo = jkImpedance(u, Er, fn, Zo0, eeff0, point.eeff);
      break;
    }
    case Dispersion::HammerstadJensen: {
      const double fp = hjPlateFrequency(Zo0, double{line.h} * kMetresPerMm);
      point.eeff = hjPermittivity(Er, eeff0, hjDispersionFactor(Er, Zo0, eeff0), fHz / fp);
      point.Zo = hjImpedance(Er, Zo0, eeff0, point.eeff);
      break;
    }
    case Dispersion::None:
      point.eeff = eeff0;
      point.Zo = Zo0;
      break;
  }

  const double rho = line.options.rho;
  point.skinDepth = skinDepth(fHz, rho);
  const double Kr = roughnessFactor(line.options.roughness * kMetresPerUm, point.skinDepth);
  point.alphaC = conductorLoss(surfaceResistance(fHz, rho), Kr, currentDistributionFactor(Zo0), Zo0,
                               double{line.w} * kMetresPerMm);
  point.alphaD = dielectricLoss(fHz, Er, eeff0, line.options.tanDelta);
  point.q = lineQ(phaseConstant(fHz, point.eeff), point.alpha());

  for (double value : {point.Zo, point.eeff, point.skinDepth, point.alphaC, point.alphaD, point.q})
    finite(value);
  point.outOfRange = staticRanges(line, u);
  point.outOfRange |= frequencyRanges(line, fMHz, point.skinDepth);
  return point;
}

HjLinePoint evaluateHjLine(const HjLine& line, double fMHz) {
  return linePointAt(line, staticLine(line), fMHz);
}

double wavelengthsOnLine(double lMm, double fMHz, double eeff) {
  return lMm * kMetresPerMm * fMHz * kHzPerMHz * std::sqrt(eeff) / kLightSpeed;
}

double lengthForWavelengths(double sLambda, double fMHz, double eeff) {
  return sLambda * kLightSpeed / (fMHz * kHzPerMHz * std::sqrt(eeff)) / kMetresPerMm;
}

std::string outOfDomainInput(const HjLine& line, double fMHz) {
  if (!(line.h > 0)) return "h = " + number(line.h) + " mm";
  if (!(line.w > 0)) return "w = " + number(line.w) + " mm";
  if (!(line.t >= 0)) return "t = " + number(line.t) + " um";
  if (!(line.Er >= 1)) return "Er = " + number(line.Er);
  if (!(line.options.tanDelta >= 0)) return "tan delta = " + number(line.options.tanDelta);
  if (!(line.options.rho > 0)) return "rho = " + number(line.options.rho) + " ohm m";
  if (!(line.options.roughness >= 0))
    return "roughness = " + number(line.options.roughness) + " um";
  if (!(fMHz > 0)) return "fo = " + number(fMHz) + " MHz";
  return {};
}

namespace {

std::string widthRange(double lowest, double highest) {
  return " lies outside " + number(lowest) + " <= w/h <= " + number(highest);
}

std::string above(double highest) { return " lies above " + number(highest); }

// The reason for one range, without the frequency where it depends on it.
std::string rangeText(HjRange range, const HjLine& line, double u) {
  const std::string ratio = "w/h = " + number(u);
  const std::string Er = "Er = " + number(line.Er);
  const char* hj = ", where the Hammerstad-Jensen (1980) equations are stated to hold";
  const char* kj = ", where the Kirschning-Jansen (1982) dispersion of eeff is stated to hold";
  const char* jk = ", where the Jansen-Kirschning (1983) dispersion of Zo is stated to hold";
  switch (range) {
    case HjRange::StaticWidth:
      return ratio + widthRange(kStaticLowestRatio, kStaticHighestRatio) + hj;
    case HjRange::StaticPermittivity: return Er + above(kStaticHighestPermittivity) + hj;
    case HjRange::KjWidth: return ratio + widthRange(kKjLowestRatio, kKjHighestRatio) + kj;
    case HjRange::KjPermittivity: return Er + above(kKjHighestPermittivity) + kj;
    case HjRange::KjFrequency: return "h/lambda0" + above(kKjHighestHeightInWavelengths) + kj;
    case HjRange::JkWidth: return ratio + widthRange(kJkLowestRatio, kJkHighestRatio) + jk;
    case HjRange::JkPermittivity: return Er + above(kJkHighestPermittivity) + jk;
    case HjRange::JkFrequency: return "h/lambda0" + above(kJkHighestHeightInWavelengths) + jk;
    case HjRange::ThinStrip:
      return "t = " + number(line.t) + " um is less than " + number(kThinnestStripInSkinDepths) +
             " skin depths, below which the conductor loss's current-distribution factor "
             "(Hammerstad-Jensen 1980) is not stated to hold";
  }
  return {};
}

bool dependsOnFrequency(HjRange range) {
  return range == HjRange::KjFrequency || range == HjRange::JkFrequency ||
         range == HjRange::ThinStrip;
}

}  // namespace

std::vector<std::string> rangeWarnings(const HjLine& line, const HjLinePoint& point) {
  std::vector<std::string> warnings;
  const double u = double{line.w} / double{line.h};
  for (unsigned i = 0; i < kHjRangeCount; ++i) {
    const auto range = static_cast<HjRange>(i);
    if (!point.outOfRange.has(range)) continue;
    std::string text = rangeText(range, line, u);
    if (range == HjRange::KjFrequency || range == HjRange::JkFrequency)
      text += " (h/lambda0 = " + number(heightInWavelengths(line.h, point.fMHz)) + " at " +
              number(point.fMHz) + " MHz)";
    if (range == HjRange::ThinStrip)
      text += " (" + number(kThinnestStripInSkinDepths) + " skin depths = " +
              number(kThinnestStripInSkinDepths * point.skinDepth / kMetresPerUm) + " um at " +
              number(point.fMHz) + " MHz)";
    warnings.push_back(std::move(text));
  }
  return warnings;
}

std::vector<std::string> sweepRangeWarnings(const HjLine& line,
                                            const std::vector<HjLinePoint>& points) {
  std::vector<std::string> warnings;
  if (points.empty()) return warnings;
  const double u = double{line.w} / double{line.h};
  for (unsigned i = 0; i < kHjRangeCount; ++i) {
    const auto range = static_cast<HjRange>(i);
    const HjLinePoint* first = nullptr;
    const HjLinePoint* last = nullptr;
    for (const HjLinePoint& point : points) {
      if (!point.outOfRange.has(range)) continue;
      if (!first) first = &point;
      last = &point;
    }
    if (!first) continue;
    std::string text = rangeText(range, line, u);
    if (dependsOnFrequency(range))
      text += first == last ? " (at " + number(first->fMHz) + " MHz)"
                            : " (at " + number(first->fMHz) + " to " + number(last->fMHz) + " MHz)";
    warnings.push_back(std::move(text));
  }
  return warnings;
}

}  // namespace tunex
