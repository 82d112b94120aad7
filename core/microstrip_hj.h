#pragma once
// The microstrip line as it is built: the quasi-static line of Hammerstad
// and Jensen with its strip thickness, its dispersion (Kirschning-Jansen,
// Hammerstad-Jensen, or none) and its conductor and dielectric losses, at a
// frequency, in double precision. Beside the classic single-precision line
// equations (core/microstrip_line.h), which stay as they are.
//
// The conventions, where the papers leave a choice:
// - u = W/h of the physical width in the dispersion, as in the papers;
// - the losses take the quasi-static Z0 and eeff (eqs. 8 and 9), and Ki the
//   line's Z0, with the physical width W;
// - the strip thickness enters through eqs. 6 to 9 only; t = 0 has none;
// - er is real and does not vary with frequency; tan delta enters only the
//   dielectric loss;
// - er = 1 (air) takes the limits: no dielectric loss, Z0(f) = Z0.
//
// The line's data come as the record holds them (singles: Er, h in mm, t in
// um, w in mm) and are computed in double from there. A line outside the
// model's domain (a zero or negative height or width, a negative thickness,
// an Er below 1, a frequency of zero or below) throws Failure with the
// operation in words; outOfDomainInput names the input. A line outside the
// ranges the papers state is computed all the same and marked.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/microstrip_hj_constants.h"
#include "core/microstrip_hj_equations.h"

namespace tunex {

enum class Dispersion {
  KirschningJansen,  // "kj": eeff(f) of [KJ82], Z0(f) of [JK83]
  HammerstadJensen,  // "hj": the dispersion of [HJ80]
  None,              // "none": the quasi-static line at every frequency
};

// "kj", "hj", "none".
std::string_view dispersionName(Dispersion dispersion);
std::optional<Dispersion> dispersionNamed(std::string_view name);
// "kj, hj, none": for a message that lists them.
std::string dispersionNames();

// What the line's model takes beyond the record's line data.
struct HjLineOptions {
  double tanDelta = 0;
  double rho = hj::kCopperResistivity;  // ohm m
  double roughness = 0;                 // um rms
  Dispersion dispersion = Dispersion::KirschningJansen;

  friend bool operator==(const HjLineOptions&, const HjLineOptions&) = default;
};

// A value the model does not take (a negative tan delta, a resistivity of
// zero or below, a negative roughness) in one line, e.g. "the loss tangent
// must not be negative (tan delta = -0.1)"; nothing when all are good.
std::optional<std::string> optionsError(const HjLineOptions& options);

struct HjLine {
  float Er = 0;
  float h = 0;  // mm
  float t = 0;  // um
  float w = 0;  // mm
  HjLineOptions options;
};

// The ranges the papers state, one flag each; those of a dispersion only
// where that dispersion is chosen.
enum class HjRange : unsigned {
  StaticWidth,         // [HJ80]: 0.01 <= w/h <= 100
  StaticPermittivity,  // [HJ80]: Er <= 128
  KjWidth,             // [KJ82]: 0.1 <= w/h <= 100
  KjPermittivity,      // [KJ82]: Er <= 20
  KjFrequency,         // [KJ82]: h / lambda0 <= 0.13
  JkWidth,             // [JK83]: 0.1 <= w/h <= 10
  JkPermittivity,      // [JK83]: Er <= 18
  JkFrequency,         // [JK83]: h / lambda0 <= 0.1
  ThinStrip,           // [HJ80], Ki: t >= 3 skin depths
};
inline constexpr unsigned kHjRangeCount = 9;

class HjRanges {
 public:
  void mark(HjRange range) { bits_ |= bit(range); }
  bool has(HjRange range) const { return (bits_ & bit(range)) != 0; }
  bool any() const { return bits_ != 0; }
  HjRanges& operator|=(HjRanges other) {
    bits_ |= other.bits_;
    return *this;
  }
  friend bool operator==(HjRanges, HjRanges) = default;

 private:
  static unsigned bit(HjRange range) { return 1u << static_cast<unsigned>(range); }
  unsigned bits_ = 0;
};

// The frequency-independent part: eqs. 1 to 9.
struct HjStaticLine {
  double u = 0;  // w / h
  double T = 0;  // t / h
  hj::QuasiStatic quasiStatic;
};

// The line at one frequency.
struct HjLinePoint {
  double fMHz = 0;
  double Zo = 0, eeff = 0;              // at f, with the dispersion chosen
  double ZoStatic = 0, eeffStatic = 0;  // quasi-static (eqs. 8 and 9)
  double skinDepth = 0;                 // m
  double alphaC = 0, alphaD = 0;        // Np/m
  double q = 0;                         // beta / (2 alpha)
  HjRanges outOfRange;

  bool valid() const { return !outOfRange.any(); }
  double alpha() const { return alphaC + alphaD; }
};

// Throws Failure for a line outside the model's domain.
HjStaticLine staticLine(const HjLine& line);
// The line at fMHz on its static part; throws Failure for a frequency of
// zero or below, options the model does not take, or a result beyond the
// range of a double.
HjLinePoint linePointAt(const HjLine& line, const HjStaticLine& statics, double fMHz);
// staticLine, then linePointAt: one evaluation.
HjLinePoint evaluateHjLine(const HjLine& line, double fMHz);

// The line's length in wavelengths on it: l (mm) f (MHz) sqrt(eeff) / c0.
double wavelengthsOnLine(double lMm, double fMHz, double eeff);
// The physical length (mm) that is sLambda wavelengths long at fMHz.
double lengthForWavelengths(double sLambda, double fMHz, double eeff);

// The first input outside the model's domain, in the order the evaluation
// tests them, as "h = -1 mm"; empty when every input is inside.
std::string outOfDomainInput(const HjLine& line, double fMHz);

// One line per range the point lies outside, with the values and the paper:
// "w/h = 0.005 lies outside 0.01 <= w/h <= 100, where the Hammerstad-Jensen
// (1980) equations are stated to hold".
std::vector<std::string> rangeWarnings(const HjLine& line, const HjLinePoint& point);

// The same warnings over a frequency sweep: one line per range that any
// point lies outside, saying at which frequencies.
std::vector<std::string> sweepRangeWarnings(const HjLine& line,
                                            const std::vector<HjLinePoint>& points);

}  // namespace tunex
