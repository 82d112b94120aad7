#pragma once
// The published equations of the microstrip line as it is built, one
// function each, in the papers' own variables and units: u = W/h and
// T = t/h (the physical width and thickness over the substrate height), the
// normalised frequency fn = f h in GHz mm, SI units elsewhere. The sources
// are listed in core/microstrip_hj_constants.h; each function names its
// paper and equation.
//
// Pure double-precision functions without checks: they take the domain the
// line's evaluation (core/microstrip_hj.h) has already made sure of, u > 0,
// T >= 0, er >= 1, f > 0.

namespace tunex::hj {

// --- The quasi-static line [HJ80] ---

// f(u), eq. 2.
double airLineShape(double u);
// Z01(u), eq. 1: the impedance of the strip in air, ohm.
double airLineImpedance(double u);
// a(u), eq. 4.
double widthExponent(double u);
// b(er), eq. 5.
double permittivityExponent(double Er);
// eeff(u, er), eq. 3: the effective permittivity of a strip without thickness.
double zeroThicknessPermittivity(double u, double Er);
// du1, eq. 6: the widening of a strip of thickness T > 0 in air.
double airWidthCorrection(double u, double T);
// dur, eq. 7: the widening on the substrate.
double mixedWidthCorrection(double du1, double Er);

struct QuasiStatic {
  double u1 = 0, ur = 0;  // the widths corrected in air and on the substrate
  double Zo = 0;          // eq. 8, ohm
  double eeff = 0;        // eq. 9
};
// Eqs. 8 and 9, with the widths of eqs. 6 and 7; T = 0 has no correction.
QuasiStatic quasiStatic(double u, double T, double Er);

// --- The dispersion [KJ82], [JK83], [HJ80] ---

// P(f) of [KJ82] with P1...P4.
double kjDispersion(double u, double Er, double fn);
// eeff(f) of [KJ82], eq. 1, from the quasi-static eeff0 and P(f).
double kjPermittivity(double Er, double eeff0, double P);
// Z0(f) of [JK83], R1...R17, from the quasi-static Zo0 and eeff0 and
// eeff(f) of [KJ82]. Where R13/R14 is not positive (an eeff0 close to 1.02,
// where R14 changes sign) the power has no value: a Failure.
double jkImpedance(double u, double Er, double fn, double Zo0, double eeff0, double eeffF);

// fp = Z0 / (2 mu0 h) of [HJ80]'s dispersion, Hz; h in m.
double hjPlateFrequency(double Zo, double hMetres);
// G = (pi^2 / 12) (er - 1) / eeff sqrt(2 pi Z0 / eta0).
double hjDispersionFactor(double Er, double Zo, double eeff);
// eeff(f) = er - (er - eeff) / (1 + G (f / fp)^2).
double hjPermittivity(double Er, double eeff, double G, double fOverFp);
// Z0(f) = Z0 sqrt(eeff / eeff(f)) (eeff(f) - 1) / (eeff - 1); for er = 1
// (air) the quotient takes its limit 1 and Z0(f) = Z0.
double hjImpedance(double Er, double Zo, double eeff, double eeffF);

// --- The losses ---

// delta = sqrt(rho / (pi f mu0)), m: a non-magnetic conductor.
double skinDepth(double fHz, double rho);
// Rs = sqrt(pi f mu0 rho), ohm.
double surfaceResistance(double fHz, double rho);
// Kr of [HB75], from the rms roughness and the skin depth in one unit.
double roughnessFactor(double roughness, double skinDepth);
// Ki of [HJ80], from the line's impedance.
double currentDistributionFactor(double Zo);
// alpha_c = Rs Kr Ki / (Z0 W) of [HJ80], Np/m; W in m.
double conductorLoss(double Rs, double Kr, double Ki, double Zo, double wMetres);
// alpha_d = (pi f / c0) (er / (er - 1)) ((eeff - 1) / sqrt(eeff)) tan delta,
// Np/m: the filling-factor form. For er = 1 (air) it is 0.
double dielectricLoss(double fHz, double Er, double eeff, double tanDelta);
// beta = 2 pi f sqrt(eeff) / c0, rad/m.
double phaseConstant(double fHz, double eeff);
// Q = beta / (2 alpha), alpha in Np/m.
double lineQ(double beta, double alpha);

}  // namespace tunex::hj
