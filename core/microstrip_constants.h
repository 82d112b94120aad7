#pragma once
// The constants of the microstrip line: its equations, the range in which
// they hold, the electrical length, and the search of the width for a target
// impedance. All single precision, as the calculation stores its results.
//
// Sources. The impedance and the effective permittivity are Hammerstad's
// closed forms for the narrow (w/h <= 1) and the wide strip: E. O.
// Hammerstad, "Equations for Microstrip Circuit Design", Proc. 5th European
// Microwave Conference, Hamburg 1975, the forms that E. Hammerstad and
// O. Jensen, "Accurate Models for Microstrip Computer-Aided Design", IEEE
// MTT-S International Microwave Symposium Digest 1980, refine. 377 stands for
// the free-space impedance 120 pi. The widening of the strip for its
// thickness has the two branches, split near w/h = 1/(2 pi), of I. J. Bahl
// and D. K. Trivedi, "A Designer's Guide to Microstrip Line", Microwaves,
// May 1977, after H. A. Wheeler's thickness correction, here with the factor
// t/pi in front of the logarithm (theirs is 1.25 t/pi).

namespace tunex::microstrip {

// This calculation's own pi, in the thickness correction.
inline constexpr float kPi = 3.1416f;
// Replacement of an exact zero h, t or w, in the field's own unit.
inline constexpr float kZeroGuard = 0.0001f;
// w/h at or below which the thickness correction uses 4 pi w / t; the
// equations' 1/(2 pi) = 0.159.
inline constexpr float kNarrowCorrectionLimit = 0.16f;
// w/h above which the wide-strip equations hold.
inline constexpr float kWideStripLimit = 1.0f;
// t is in um, w and h in mm: the factors 1000, 2 * 1000 and 4 * 1000.
inline constexpr float kMicronsPerMm = 1000.0f;
inline constexpr float kTwiceMicronsPerMm = 2000.0f;
inline constexpr float kFourTimesMicronsPerMm = 4000.0f;

// Wide strip, w/h > 1.
inline constexpr float kFreeSpaceImpedance = 377.0f;
inline constexpr float kWideOffset = 1.393f;
inline constexpr float kWideLogFactor = 0.6666667f;  // 2/3 as a single
inline constexpr float kWideLogOffset = 1.444f;
// Both widths: 1 + 12 h / weff under the root of the permittivity.
inline constexpr float kFillingFactor = 12.0f;

// Narrow strip, w/h <= 1.
inline constexpr float kNarrowImpedance = 60.0f;
inline constexpr float kNarrowHeightFactor = 8.0f;
inline constexpr float kNarrowWidthDivisor = 4.0f;
inline constexpr float kNarrowCorrection = 0.04f;

// The equations are stated for 0.05 < w/h < 20 ("OK for 20 > w/h > .05").
inline constexpr double kLowestValidRatio = 0.05;
inline constexpr double kHighestValidRatio = 20;

// 300000 / fo is the free-space wavelength in mm for fo in MHz.
inline constexpr double kLightSpeedMmMHz = 300000;
inline constexpr double kDegreesPerWavelength = 360;

// The width and length searches' own constants, which the line as it is
// built shares, are in core/single_search.h.

}  // namespace tunex::microstrip
