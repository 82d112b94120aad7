#pragma once
// The constants of the microstrip line as it is built: the quasi-static line
// with its strip thickness, its dispersion and its losses, in double
// precision. Each group names the paper whose equations it belongs to; the
// equation numbers in the code are that paper's.
//
// Sources.
// [HJ80] E. Hammerstad, O. Jensen, "Accurate Models for Microstrip
//        Computer-Aided Design", IEEE MTT-S International Microwave Symposium
//        Digest 1980, pp. 407-409: the quasi-static line (eqs. 1-9), its own
//        dispersion, and the conductor loss with the current-distribution
//        factor.
// [KJ82] M. Kirschning, R. H. Jansen, "Accurate Model for Effective
//        Dielectric Constant of Microstrip with Validity up to
//        Millimetre-Wave Frequencies", Electronics Letters 18(6), 1982,
//        pp. 272-273: the effective permittivity over frequency (P1...P4).
// [JK83] R. H. Jansen, M. Kirschning, "Arguments and an accurate Model for
//        the Power-Current Formulation of Microstrip Characteristic
//        Impedance", AEU 37, 1983, pp. 108-112: the impedance over frequency
//        (R1...R17).
// [HB75] E. O. Hammerstad, F. Bekkadal, "Microstrip Handbook", ELAB report
//        STF44 A74169, University of Trondheim, 1975: the roughness factor.
// [CODATA18] E. Tiesinga et al., "CODATA Recommended Values of the
//        Fundamental Physical Constants: 2018", Rev. Mod. Phys. 93, 025010
//        (2021).

namespace tunex::hj {

// Physical constants [CODATA18]: the speed of light is exact, mu0 the 2018
// value (no longer 4 pi 1e-7 exactly), eta0 their product.
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kLightSpeed = 299792458.0;                                // m/s
inline constexpr double kVacuumPermeability = 1.25663706212e-6;                   // H/m
inline constexpr double kFreeSpaceImpedance = kVacuumPermeability * kLightSpeed;  // ohm

// Units: the record holds h, w and l in mm, t in um, fo in MHz; roughness
// is given in um.
inline constexpr double kMetresPerMm = 1e-3;
inline constexpr double kMmPerUm = 1e-3;
inline constexpr double kMetresPerUm = 1e-6;
inline constexpr double kHzPerMHz = 1e6;
inline constexpr double kGHzPerMHz = 1e-3;
// 20 log10(e): nepers to decibels.
inline constexpr double kDecibelsPerNeper = 8.68588963806503655302;
inline constexpr double kDegreesPerWavelength = 360;

// Annealed copper, 1.72e-8 ohm m: the default conductor.
inline constexpr double kCopperResistivity = 1.72e-8;

// The fitted coefficients of the papers' curve fits stand in the function
// that transcribes each equation (core/microstrip_hj_equations.cpp), digit for digit
// as printed, so that each line can be read against its paper. The
// normalised frequency of [KJ82] and [JK83] is fn = f h in GHz mm there;
// [KJ82] writes it in GHz cm, and its coefficients are converted.

// [JK83] asks that R1, R2 and R6 be held at 20 or below in a program, so
// that exp(-R) cannot underflow.
inline constexpr double kJkExponentLimit = 20;

// The ranges the papers state their equations for. Outside them a result is
// still computed, and marked as not valid.
// [HJ80]: eeff better than 0.2 % for er <= 128 and 0.01 <= u <= 100.
inline constexpr double kStaticLowestRatio = 0.01, kStaticHighestRatio = 100;
inline constexpr double kStaticHighestPermittivity = 128;
// [KJ82]: better than 0.6 % for 0.1 <= u <= 100, 1 <= er <= 20 and
// 0 <= h / lambda0 <= 0.13.
inline constexpr double kKjLowestRatio = 0.1, kKjHighestRatio = 100;
inline constexpr double kKjHighestPermittivity = 20;
inline constexpr double kKjHighestHeightInWavelengths = 0.13;
// [JK83]: for 0.1 <= u <= 10, 1 <= er <= 18 and 0 <= h / lambda0 <= 0.1.
inline constexpr double kJkLowestRatio = 0.1, kJkHighestRatio = 10;
inline constexpr double kJkHighestPermittivity = 18;
inline constexpr double kJkHighestHeightInWavelengths = 0.1;
// [HJ80]: the current-distribution factor holds for a strip thicker than
// three skin depths.
inline constexpr double kThinnestStripInSkinDepths = 3;

// The width and length searches are the classic line's
// (core/single_search.h).

// A frequency sweep has 2 to 100,000 points, linear in frequency.
inline constexpr int kFewestSweepPoints = 2;
inline constexpr int kMostSweepPoints = 100000;

}  // namespace tunex::hj
