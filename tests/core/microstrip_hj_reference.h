#pragma once
// An independent transcription of the papers behind the line as it is
// built, for the tests: one straight-line function in SI units with its own
// constants, the dispersion of Kirschning and Jansen in the 1982 paper's own
// GHz cm, hyperbolic functions written out from exp. Options switch to the
// conventions the program does not take, so that a test can show that its
// case tells them apart.
//
// E. Hammerstad, O. Jensen, IEEE MTT-S Digest 1980, pp. 407-409, eqs. 1-9,
// the dispersion, the conductor loss; M. Kirschning, R. H. Jansen,
// Electronics Letters 18(6), 1982, pp. 272-273; R. H. Jansen, M. Kirschning,
// AEU 37, 1983, pp. 108-112; E. O. Hammerstad, F. Bekkadal, Microstrip
// Handbook, 1975, the roughness factor.

#include <algorithm>
#include <cmath>

namespace tunex::reference {

// CODATA 2018: c exact, mu0 and the characteristic impedance of vacuum
// Z0 = 376.730 313 668 ohm as published (not formed from the other two).
constexpr double c = 299792458;
constexpr double mu0 = 1.25663706212e-6;
constexpr double eta = 376.730313668;
inline const double pi = std::acos(-1.0);

enum class Dispersion { Kj, Hj, None };

struct Conventions {
  bool dispersionWithCorrectedWidth = false;  // u = Wr/h in the dispersion (scikit-rf)
  bool lossesWithDispersiveLine = false;      // Z0(f), eeff(f) in the losses
  bool kiWithAirLineImpedance = false;        // Ki of Z01(u1) (KiCad)
};

struct Line {
  double Zo0 = 0, eeff0 = 0;      // quasi-static
  double Zof = 0, eefff = 0;      // at f
  double delta = 0;               // m
  double alphaC = 0, alphaD = 0;  // Np/m
  double Q = 0;
};

inline double airImpedance(double x) {
  const double fx = 6 + (2 * pi - 6) * std::exp(-std::pow(30.666 / x, 0.7528));
  return eta / (2 * pi) * std::log(fx / x + std::sqrt(1 + 4 / (x * x)));
}

inline double permittivity(double x, double Er) {
  const double a =
      1 + std::log((std::pow(x, 4) + std::pow(x / 52, 2)) / (std::pow(x, 4) + 0.432)) / 49 +
      std::log(1 + std::pow(x / 18.1, 3)) / 18.7;
  const double b = 0.564 * std::pow((Er - 0.9) / (Er + 3), 0.053);
  return (Er + 1) / 2 + (Er - 1) / 2 * std::pow(1 + 10 / x, -a * b);
}

// Er; h, w, l in mm; t and roughness in um; f in Hz; rho in ohm m.
inline Line line(double Er, double hMm, double tUm, double wMm, double fHz, Dispersion dispersion,
                 double tand = 0, double rho = 1.72e-8, double roughUm = 0, Conventions conv = {}) {
  const double H = hMm / 1000, W = wMm / 1000, t = tUm / 1e6;
  const double u = W / H, T = t / H;

  // Eqs. 6 and 7; nothing for a strip without thickness.
  double du1 = 0, dur = 0;
  if (t > 0) {
    const double s = std::sqrt(6.517 * u);
    const double coth = std::cosh(s) / std::sinh(s);
    du1 = T / pi * std::log(1 + 4 * std::exp(1.0) / (T * coth * coth));
    const double r = std::sqrt(Er - 1);
    const double sech = 2 / (std::exp(r) + std::exp(-r));
    dur = 0.5 * (1 + sech) * du1;
  }
  const double u1 = u + du1, ur = u + dur;
  Line out;
  // Eqs. 8 and 9.
  out.Zo0 = airImpedance(ur) / std::sqrt(permittivity(ur, Er));
  out.eeff0 = permittivity(ur, Er) * std::pow(airImpedance(u1) / airImpedance(ur), 2);

  const double ud = conv.dispersionWithCorrectedWidth ? ur : u;
  const double fGHz = fHz / 1e9;
  switch (dispersion) {
    case Dispersion::Kj: {
      // [KJ82] as printed, fn in GHz cm.
      const double fn = fGHz * (hMm / 10);
      const double P1 = 0.27488 + (0.6315 + 0.525 / std::pow(1 + 0.157 * fn, 20)) * ud -
                        0.065683 * std::exp(-8.7513 * ud);
      const double P2 = 0.33622 * (1 - std::exp(-0.03442 * Er));
      const double P3 = 0.0363 * std::exp(-4.6 * ud) * (1 - std::exp(-std::pow(fn / 3.87, 4.97)));
      const double P4 = 1 + 2.751 * (1 - std::exp(-std::pow(Er / 15.916, 8)));
      const double P = P1 * P2 * std::pow((0.1844 + P3 * P4) * 10 * fn, 1.5763);
      out.eefff = Er - (Er - out.eeff0) / (1 + P);
      // [JK83], fn in GHz mm; R1, R2, R6 held at 20 as the paper asks.
      const double f = fGHz * hMm;
      const double R1 = std::min(0.03891 * std::pow(Er, 1.4), 20.0);
      const double R2 = std::min(0.267 * std::pow(ud, 7.0), 20.0);
      const double R3 = 4.766 * std::exp(-3.228 * std::pow(ud, 0.641));
      const double R4 = 0.016 + std::pow(0.0514 * Er, 4.524);
      const double R5 = std::pow(f / 28.843, 12.0);
      const double R6 = std::min(22.20 * std::pow(ud, 1.92), 20.0);
      const double R7 = 1.206 - 0.3144 * std::exp(-R1) * (1 - std::exp(-R2));
      const double R8 = 1 + 1.275 * (1 - std::exp(-0.004625 * R3 * std::pow(Er, 1.674) *
                                                  std::pow(f / 18.365, 2.745)));
      double R9 = 5.086 * R4 * (R5 / (0.3838 + 0.386 * R4)) * (std::exp(-R6) / (1 + 1.2992 * R5));
      R9 *= std::pow(Er - 1, 6) / (1 + 10 * std::pow(Er - 1, 6));
      const double R10 = 0.00044 * std::pow(Er, 2.136) + 0.0184;
      const double R11 = std::pow(f / 19.47, 6) / (1 + 0.0962 * std::pow(f / 19.47, 6));
      const double R12 = 1 / (1 + 0.00245 * ud * ud);
      const double R13 = 0.9408 * std::pow(out.eefff, R8) - 0.9603;
      const double R14 = (0.9408 - R9) * std::pow(out.eeff0, R8) - 0.9603;
      const double R15 = 0.707 * R10 * std::pow(f / 12.3, 1.097);
      const double R16 = 1 + 0.0503 * Er * Er * R11 * (1 - std::exp(-std::pow(ud / 15, 6)));
      const double R17 =
          R7 * (1 - 1.1241 * (R12 / R16) * std::exp(-0.026 * std::pow(f, 1.15656) - R15));
      out.Zof = out.Zo0 * std::pow(R13 / R14, R17);
      break;
    }
    case Dispersion::Hj: {
      const double fp = out.Zo0 / (2 * mu0 * H);
      const double G = pi * pi / 12 * (Er - 1) / out.eeff0 * std::sqrt(2 * pi * out.Zo0 / eta);
      out.eefff = Er - (Er - out.eeff0) / (1 + G * (fHz / fp) * (fHz / fp));
      out.Zof =
          Er == 1 ? out.Zo0
                  : out.Zo0 * std::sqrt(out.eeff0 / out.eefff) * (out.eefff - 1) / (out.eeff0 - 1);
      break;
    }
    case Dispersion::None:
      out.eefff = out.eeff0;
      out.Zof = out.Zo0;
      break;
  }

  const double Zl = conv.lossesWithDispersiveLine ? out.Zof : out.Zo0;
  const double el = conv.lossesWithDispersiveLine ? out.eefff : out.eeff0;
  out.delta = std::sqrt(rho / (pi * fHz * mu0));
  const double Rs = rho / out.delta;
  const double Kr = 1 + 2 / pi * std::atan(1.4 * std::pow(roughUm / 1e6 / out.delta, 2));
  const double Ki =
      std::exp(-1.2 * std::pow((conv.kiWithAirLineImpedance ? airImpedance(u1) : Zl) / eta, 0.7));
  out.alphaC = Rs / (Zl * W) * Kr * Ki;
  out.alphaD = Er == 1 ? 0 : Er / std::sqrt(el) * (el - 1) / (Er - 1) * pi * fHz / c * tand;
  const double beta = 2 * pi * fHz / c * std::sqrt(out.eefff);
  out.Q = beta / (2 * (out.alphaC + out.alphaD));
  return out;
}

}  // namespace tunex::reference
