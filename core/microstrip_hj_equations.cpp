#include "core/microstrip_hj_equations.h"

#include <algorithm>
#include <cmath>

#include "core/failure.h"
#include "core/microstrip_hj_constants.h"

namespace tunex::hj {

namespace {

double square(double x) { return x * x; }

}  // namespace

// --- [HJ80] ---

double airLineShape(double u) {
  return 6 + (2 * kPi - 6) * std::exp(-std::pow(30.666 / u, 0.7528));
}

double airLineImpedance(double u) {
  return kFreeSpaceImpedance / (2 * kPi) *
         std::log(airLineShape(u) / u + std::sqrt(1 + square(2 / u)));
}

double widthExponent(double u) {
  const double u4 = square(square(u));
  return 1 + std::log((u4 + square(u / 52)) / (u4 + 0.432)) / 49 +
         std::log1p(std::pow(u / 18.1, 3)) / 18.7;
}

double permittivityExponent(double Er) { return 0.564 * std::pow((Er - 0.9) / (Er + 3), 0.053); }

double zeroThicknessPermittivity(double u, double Er) {
  return (Er + 1) / 2 +
         (Er - 1) / 2 * std::pow(1 + 10 / u, -widthExponent(u) * permittivityExponent(Er));
}

double airWidthCorrection(double u, double T) {
  const double coth = 1 / std::tanh(std::sqrt(6.517 * u));
  // ln(1 + x) as log1p: for a strip much thicker than its substrate x is
  // tiny, and 1 + x would lose its digits.
  return T / kPi * std::log1p(4 * std::exp(1.0) / (T * square(coth)));
}

double mixedWidthCorrection(double du1, double Er) {
  return (1 + 1 / std::cosh(std::sqrt(Er - 1))) / 2 * du1;
}

QuasiStatic quasiStatic(double u, double T, double Er) {
  QuasiStatic line;
  const double du1 = T > 0 ? airWidthCorrection(u, T) : 0;
  line.u1 = u + du1;
  line.ur = u + mixedWidthCorrection(du1, Er);
  const double airZoR = airLineImpedance(line.ur);
  const double eeffR = zeroThicknessPermittivity(line.ur, Er);
  line.Zo = airZoR / std::sqrt(eeffR);
  line.eeff = eeffR * square(airLineImpedance(line.u1) / airZoR);
  return line;
}

// --- [KJ82] ---

double kjDispersion(double u, double Er, double fn) {
  const double P1 = 0.27488 + (0.6315 + 0.525 / std::pow(1 + 0.0157 * fn, 20)) * u -
                    0.065683 * std::exp(-8.7513 * u);
  const double P2 = 0.33622 * (1 - std::exp(-0.03442 * Er));
  const double P3 = 0.0363 * std::exp(-4.6 * u) * (1 - std::exp(-std::pow(fn / 38.7, 4.97)));
  const double P4 = 1 + 2.751 * (1 - std::exp(-std::pow(Er / 15.916, 8)));
  return P1 * P2 * std::pow((0.1844 + P3 * P4) * fn, 1.5763);
}

double kjPermittivity(double Er, double eeff0, double P) { return Er - (Er - eeff0) / (1 + P); }

// --- [JK83] ---

double jkImpedance(double u, double Er, double fn, double Zo0, double eeff0, double eeffF) {
  const double R1 = std::min(0.03891 * std::pow(Er, 1.4), kJkExponentLimit);
  const double R2 = std::min(0.267 * std::pow(u, 7), kJkExponentLimit);
  const double R3 = 4.766 * std::exp(-3.228 * std::pow(u, 0.641));
  const double R4 = 0.016 + std::pow(0.0514 * Er, 4.524);
  const double R5 = std::pow(fn / 28.843, 12);
  const double R6 = std::min(22.2 * std::pow(u, 1.92), kJkExponentLimit);
  const double R7 = 1.206 - 0.3144 * std::exp(-R1) * (1 - std::exp(-R2));
  const double R8 =
      1 +
      1.275 * (1 - std::exp(-0.004625 * R3 * std::pow(Er, 1.674) * std::pow(fn / 18.365, 2.745)));
  const double filled = std::pow(Er - 1, 6);
  const double R9 = 5.086 * R4 * R5 / (0.3838 + 0.386 * R4) * std::exp(-R6) / (1 + 1.2992 * R5) *
                    filled / (1 + 10 * filled);
  const double R10 = 0.00044 * std::pow(Er, 2.136) + 0.0184;
  const double scaled = std::pow(fn / 19.47, 6);
  const double R11 = scaled / (1 + 0.0962 * scaled);
  const double R12 = 1 / (1 + 0.00245 * u * u);
  const double R13 = 0.9408 * std::pow(eeffF, R8) - 0.9603;
  const double R14 = (0.9408 - R9) * std::pow(eeff0, R8) - 0.9603;
  const double R15 = 0.707 * R10 * std::pow(fn / 12.3, 1.097);
  const double R16 = 1 + 0.0503 * Er * Er * R11 * (1 - std::exp(-std::pow(u / 15, 6)));
  const double R17 = R7 * (1 - 1.1241 * R12 / R16 * std::exp(-0.026 * std::pow(fn, 1.15656) - R15));
  const double ratio = R13 / R14;
  if (!(ratio > 0)) fail(FailureCode::InvalidOperation, "a power of a negative number");
  return Zo0 * std::pow(ratio, R17);
}

// --- [HJ80], the dispersion ---

double hjPlateFrequency(double Zo, double hMetres) {
  return Zo / (2 * kVacuumPermeability * hMetres);
}

double hjDispersionFactor(double Er, double Zo, double eeff) {
  return kPi * kPi / 12 * (Er - 1) / eeff * std::sqrt(2 * kPi * Zo / kFreeSpaceImpedance);
}

double hjPermittivity(double Er, double eeff, double G, double fOverFp) {
  return Er - (Er - eeff) / (1 + G * square(fOverFp));
}

double hjImpedance(double Er, double Zo, double eeff, double eeffF) {
  const double filling = Er == 1 ? 1 : (eeffF - 1) / (eeff - 1);
  return Zo * std::sqrt(eeff / eeffF) * filling;
}

// --- The losses ---

double skinDepth(double fHz, double rho) {
  return std::sqrt(rho / (kPi * fHz * kVacuumPermeability));
}

double surfaceResistance(double fHz, double rho) {
  return std::sqrt(kPi * fHz * kVacuumPermeability * rho);
}

double roughnessFactor(double roughness, double skinDepth) {
  return 1 + 2 / kPi * std::atan(1.4 * square(roughness / skinDepth));
}

double currentDistributionFactor(double Zo) {
  return std::exp(-1.2 * std::pow(Zo / kFreeSpaceImpedance, 0.7));
}

double conductorLoss(double Rs, double Kr, double Ki, double Zo, double wMetres) {
  return Rs * Kr * Ki / (Zo * wMetres);
}

double dielectricLoss(double fHz, double Er, double eeff, double tanDelta) {
  if (Er == 1) return 0;
  return kPi * fHz / kLightSpeed * (Er / (Er - 1)) * ((eeff - 1) / std::sqrt(eeff)) * tanDelta;
}

double phaseConstant(double fHz, double eeff) {
  return 2 * kPi * fHz * std::sqrt(eeff) / kLightSpeed;
}

double lineQ(double beta, double alpha) { return beta / (2 * alpha); }

}  // namespace tunex::hj
