#include "core/lossy_tank.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

#include "core/circuit_constants.h"
#include "core/dual.h"
#include "core/rising_zero.h"

namespace tunex {

using namespace tank;

namespace {

// A complex impedance and its exact derivative with respect to f.
using Slope = Dual<Complex>;

constexpr Complex kJ{0, 1};

// A real constant in the number type T: double, Complex or Slope.
template <typename T>
T constant(double x) {
  if constexpr (std::is_same_v<T, double>)
    return x;
  else
    return T(Complex(x));
}

// +1 or -1: a part's loss is a resistance above 0 whatever the sign of its
// value.
double signOf(double x) { return x < 0 ? -1 : 1; }

// w = 2 pi f in rad per microsecond for f in MHz: wL / 1000 is ohm for L
// in nH, 10^6 / (wC) ohm for C in pF.
template <typename T>
T angularFrequency(const T& f) {
  return f * (2 * std::numbers::pi);
}

template <typename T>
T inductiveReactance(const T& w, double L) {
  return w * (L / circuit::kInductiveScale);
}

template <typename T>
T capacitiveReactance(const T& w, double C) {
  return constant<T>(circuit::kCapacitiveScale) / (w * C);
}

// The capacitance the calculation uses: 0 pF is the open branch.
double calculatedCapacitance(double C) { return C == 0 ? double{circuit::kReactanceGuard} : C; }

// Constant-Q series resistances: |X| / Q of an inductor's or a capacitor's
// reactance; none without a Q, and none for the open branch.
template <typename T>
T inductorResistance(const T& XL, double L, const TankLosses& losses) {
  return losses.QL ? XL * (signOf(L) / *losses.QL) : constant<T>(0);
}

template <typename T>
T capacitorResistance(const T& XC, double C, const TankLosses& losses) {
  return losses.QC && C != 0 ? XC * (signOf(C) / *losses.QC) : constant<T>(0);
}

// The line's losses over its length as RLGC quantities at f:
// R'l / Zo = 2 ac l sqrt(f / fo) and G'l Zo = 2 ad l (f / fo), with ac l, ad l
// the losses in Np at fo.
template <typename T>
T seriesLossRatio(const T& fOverFo, const TankLosses& losses) {
  using std::sqrt;
  const double Lc = losses.Lc.value_or(0);
  return Lc == 0 ? constant<T>(0) : sqrt(fOverFo) * (2 * Lc * kNeperPerDecibel);
}

template <typename T>
T shuntLossRatio(const T& fOverFo, const TankLosses& losses) {
  return fOverFo * (2 * losses.Ld.value_or(0) * kNeperPerDecibel);
}

// tanh(s) / s with s^2 = u, an even function of s and so one of u alone,
// and its derivative with respect to u: (1 - tanh^2 s - tanh(s) / s) / (2u).
// Near u = 0, where the closed form is 0 / 0 and its derivative cancels,
// the power series.
struct TanhRatio {
  Complex value, derivative;
};

TanhRatio tanhRatio(Complex u, bool withDerivative) {
  if (std::abs(u) < kTanhSeriesLimit) {
    Complex value = 0, derivative = 0;
    for (std::size_t n = kTanhRatioSeries.size(); n-- > 0;) value = value * u + kTanhRatioSeries[n];
    if (withDerivative)
      for (std::size_t n = kTanhRatioSeries.size(); n-- > 1;)
        derivative = derivative * u + double(n) * kTanhRatioSeries[n];
    return {value, derivative};
  }
  const Complex s = std::sqrt(u), t = std::tanh(s), g = t / s;
  return {g, withDerivative ? ((1.0 - t * t) - g) / (2.0 * u) : Complex{}};
}

Complex tanhRatioOf(const Complex& u) { return tanhRatio(u, false).value; }
Slope tanhRatioOf(const Slope& u) {
  const TanhRatio r = tanhRatio(u.value, true);
  return chain(u, r.value, r.derivative);
}

// The tank's arithmetic: complex impedances at the frequency f (MHz) of the
// number type T, Complex for the value alone, Slope for the value with its
// derivative.
template <typename T>
class LossyImpedances {
 public:
  LossyImpedances(const ResonatorParams& p, const TankLosses& losses, const T& f)
      : p_(p), losses_(losses), f_(f), w_(angularFrequency(f)) {}

  T branch(Branch b, double C, double L) const {
    const T XL = inductiveReactance(w_, L);
    const T inductor = inductorResistance(XL, L, losses_) + XL * kJ;
    const T XC = capacitiveReactance(w_, calculatedCapacitance(C));
    if (b == Branch::V) return constant<T>(losses_.Rs.value_or(0)) - XC * kJ + inductor;
    return capacitorResistance(XC, C, losses_) - XC * kJ + inductor;
  }
  static T series(const T& a, const T& b) { return a + b; }
  static T parallel(const T& a, const T& b) { return a * b / (a + b); }
  static T store(const T& x) { return x; }

  T line(const T& Zt) const {
    using std::tan;
    const double Zo = p_.Zo;
    const T fOverFo = f_ / constant<T>(p_.fo);
    const T theta = fOverFo * (2 * std::numbers::pi * p_.sLambda);
    if (!losses_.lossyLine()) {
      // Zo (Zt + j Zo tan t) / (Zo + j Zt tan t)
      const T jTan = tan(theta) * kJ;
      return (Zt + jTan * Zo) * Zo / (constant<T>(Zo) + Zt * jTan);
    }
    // The RLGC line: with A = R'l/Zo + j bl and B = G'l Zo + j bl, gamma l =
    // sqrt(AB) and Zc = Zo sqrt(A/B), so that Zc tanh(gamma l) = Zo A th and
    // tanh(gamma l) / Zc = B th / Zo with th = tanh(gamma l) / (gamma l).
    // Zin = Zc (Zt + Zc tanh gl) / (Zc + Zt tanh gl) then reads as below,
    // which holds for a line of no electrical length as well.
    const T A = seriesLossRatio(fOverFo, losses_) + theta * kJ;
    const T B = shuntLossRatio(fOverFo, losses_) + theta * kJ;
    const T th = tanhRatioOf(A * B);
    return (Zt + A * th * Zo) / (constant<T>(1) + Zt * B * th / Zo);
  }

 private:
  const ResonatorParams& p_;
  const TankLosses& losses_;
  T f_, w_;
};

template <typename T>
struct Sides {
  T Zin, Zp, Z;
};

template <typename T>
Sides<T> sidesAt(const ResonatorParams& p, const TankLosses& losses, double Cv, const T& f) {
  LossyImpedances<T> k(p, losses, f);
  const T Zp = capacitiveSide(k, p, Cv);
  const T Zin = inductiveSide(k, p);
  return {Zin, Zp, loopImpedance(k, Zin, Zp)};
}

double loopReactance(const ResonatorParams& p, const TankLosses& losses, double Cv, double f) {
  return sidesAt(p, losses, Cv, Complex(f)).Z.imag();
}

Sides<Slope> slopeAt(const ResonatorParams& p, const TankLosses& losses, double Cv, double f) {
  return sidesAt(p, losses, Cv, Slope::variable(Complex(f)));
}

// The search for the lossy resonance round the Enter run's frequency, to
// the double root.
constexpr RisingZeroSearch kResonanceSearch{kFirstLook, kWidestSearch, 0, kRefinementSteps,
                                            kRootUlps};

}  // namespace

TankImpedance tankImpedance(const ResonatorParams& p, const TankLosses& losses, double Cv,
                            double fMHz) {
  const Sides<Slope> s = slopeAt(p, losses, Cv, fMHz);
  LossyImpedances<Complex> k(p, losses, fMHz);
  return {s.Zin.value, s.Zp.value, s.Z.value, s.Z.slope, nodeImpedance(k, s.Zin.value, s.Zp.value)};
}

std::vector<Complex> nodeImpedances(const ResonatorParams& p, const TankLosses& losses, double Cv,
                                    std::span<const double> fMHz) {
  std::vector<Complex> out;
  out.reserve(fMHz.size());
  for (const double f : fMHz) {
    LossyImpedances<Complex> k(p, losses, f);
    const Complex Zp = capacitiveSide(k, p, Cv);
    out.push_back(nodeImpedance(k, inductiveSide(k, p), Zp));
  }
  return out;
}

Complex tankNodeImpedance(const ResonatorParams& p, const TankLosses& losses, double Cv,
                          double fMHz) {
  LossyImpedances<Complex> k(p, losses, fMHz);
  const Complex Zp = capacitiveSide(k, p, Cv);
  return nodeImpedance(k, inductiveSide(k, p), Zp);
}

Dual<Complex> tankNodeImpedanceSlope(const ResonatorParams& p, const TankLosses& losses, double Cv,
                                     double fMHz) {
  LossyImpedances<Slope> k(p, losses, Slope::variable(Complex(fMHz)));
  const Slope Zp = capacitiveSide(k, p, Cv);
  return nodeImpedance(k, inductiveSide(k, p), Zp);
}

std::optional<LossyResonance> lossyResonance(const ResonatorParams& p, const TankLosses& losses,
                                             double Cv, double fres) {
  const auto reactance = [&](double f) { return loopReactance(p, losses, Cv, f); };
  const auto withSlope = [&](double f) {
    const Sides<Slope> s = slopeAt(p, losses, Cv, f);
    return ValueSlope{s.Z.value.imag(), s.Z.slope.imag()};
  };
  const std::optional<double> f0 = risingZeroNear(reactance, withSlope, fres, kResonanceSearch);
  if (!f0) return std::nullopt;
  const Sides<Slope> s = slopeAt(p, losses, Cv, *f0);
  LossyResonance r;
  r.f0MHz = *f0;
  r.R = s.Z.value.real();
  r.dXdf = s.Z.slope.imag();
  if (r.R > 0) {
    r.qu = *f0 * r.dXdf / (2 * r.R);
    r.znode = std::abs(s.Zin.value * s.Zp.value / s.Z.value);
  }
  return r;
}

TankSetting tankSetting(const ResonatorParams& p, const TankLosses& losses,
                        const std::optional<LeesonInputs>& leeson, float Cv, float fresMHz) {
  TankSetting s;
  s.cvPF = Cv;
  s.fresMHz = fresMHz;
  if (const std::optional<LossyResonance> lossless = lossyResonance(p, {}, Cv, fresMHz))
    s.flosslessMHz = lossless->f0MHz;
  const std::optional<LossyResonance> r = lossyResonance(p, losses, Cv, fresMHz);
  if (!r) return s;
  s.f0MHz = r->f0MHz;
  s.R = r->R;
  s.qu = r->qu;
  s.znode = r->znode;
  if (leeson && r->qu)
    s.phaseNoise = leesonPhaseNoiseAtOffsets(*leeson, r->f0MHz * kHzPerMHz, *r->qu);
  return s;
}

std::optional<double> TankSetting::pullKHz() const {
  if (!f0MHz || !flosslessMHz) return std::nullopt;
  return (*f0MHz - *flosslessMHz) * kKHzPerMHz;
}

LossyPoint lossyPoint(const ResonatorParams& p, const TankLosses& losses,
                      const std::optional<LeesonInputs>& leeson, float Cv, float f) {
  LossyPoint point;
  const std::optional<LossyResonance> r = lossyResonance(p, losses, Cv, f);
  if (!r) return point;
  point.f0MHz = r->f0MHz;
  point.qu = r->qu;
  if (leeson && r->qu)
    point.phaseNoise100k = leesonPhaseNoise(*leeson, r->f0MHz * kHzPerMHz, *r->qu, kSweepOffsetHz);
  return point;
}

TankElements tankElements(const ResonatorParams& p, const TankLosses& losses, double Cv,
                          double fMHz) {
  const double w = angularFrequency(fMHz);
  TankElements e;
  e.fMHz = fMHz;
  auto parts = [&](Branch b, double C, double L) {
    BranchParts& out = e.branches[static_cast<int>(b)];
    out.C = calculatedCapacitance(C);
    out.L = L;
    out.RL = inductorResistance(inductiveReactance(w, L), L, losses);
    out.RC = b == Branch::V ? losses.Rs.value_or(0)
                            : capacitorResistance(capacitiveReactance(w, out.C), C, losses);
  };
  parts(Branch::One, p.C1, p.L1);
  parts(Branch::Two, p.C2, p.L2);
  parts(Branch::Three, p.C3, p.L3);
  parts(Branch::S, p.Cs, p.Ls);
  parts(Branch::V, Cv, p.Lv);
  parts(Branch::T, p.Ct, p.Lt);
  e.Zo = p.Zo, e.sLambda = p.sLambda, e.fo = p.fo;
  const double fOverFo = fMHz / p.fo;
  e.Rl = seriesLossRatio(fOverFo, losses) * p.Zo;
  e.Gl = shuntLossRatio(fOverFo, losses) / p.Zo;
  return e;
}

}  // namespace tunex
