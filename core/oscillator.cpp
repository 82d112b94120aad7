#include "core/oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/bessel_ratio.h"
#include "core/leeson.h"
#include "core/lossy_tank.h"
#include "core/rising_zero.h"

namespace tunex {

using namespace oscillator;

namespace {

using Complex = std::complex<double>;
using Slope = Dual<Complex>;

constexpr Complex kJ{0, 1};

// The device seen from N split by its transconductance: Zdev = base + gm gain
// with base = Zpi + 1 / (j w CB) + 1 / (j w Cc) and gain = Zpi / (j w CB),
// rpi given. T is Complex for the value, Slope for it with d/df (f in MHz).
template <typename T>
struct DeviceParts {
  T Zpi, base, gain;
};

template <typename T>
DeviceParts<T> devicePartsAt(const DeviceRequest& d, double rpi, const T& fMHz) {
  const T one = T(Complex(1));
  const T jw = fMHz * (2 * std::numbers::pi * kHzPerMHz) * kJ;
  const T Zpi = T(Complex(rpi)) / (one + jw * (d.CA * kFaradPerPicofarad * rpi));
  const T jwCB = jw * (d.CB * kFaradPerPicofarad);
  T base = Zpi + one / jwCB;
  if (d.Cc) base = base + one / (jw * (*d.Cc * kFaradPerPicofarad));
  return {Zpi, base, Zpi / jwCB};
}

// The same at a real frequency in real arithmetic, which the searches call
// at every step: Zpi = rpi (1 - j a) / (1 + a^2) with a = w CA rpi, and
// 1 / (j w C) = -j / (w C).
DeviceParts<Complex> devicePartsAt(const DeviceRequest& d, double rpi, double fMHz) {
  const double w = fMHz * (2 * std::numbers::pi * kHzPerMHz);
  const double a = w * d.CA * kFaradPerPicofarad * rpi;
  const double scale = rpi / (1 + a * a);
  const Complex Zpi(scale, -scale * a);
  const double XB = 1 / (w * d.CB * kFaradPerPicofarad);
  const double Xc = d.Cc ? 1 / (w * *d.Cc * kFaradPerPicofarad) : 0;
  return {Zpi, Zpi - Complex(0, XB + Xc), Complex(Zpi.imag() * XB, -Zpi.real() * XB)};
}

template <typename T>
auto deviceAt(const DeviceRequest& d, double gm, double rpi, const T& fMHz) {
  const auto parts = devicePartsAt(d, rpi, fMHz);
  return parts.base + parts.gain * gm;
}

bool within(double value, double low, double high) { return value >= low && value <= high; }

double dBm(double watts) { return 10 * std::log10(watts / kWattPerMilliwatt); }

// One setting's circuit: the tank at Cv and the device, and the step of the
// searches below f0.
struct Circuit {
  const ResonatorParams& p;
  const TankLosses& losses;
  const DeviceRequest& device;
  double Cv = 0;
  double f0 = 0;
  double step = 0;
};

double searchStep(double f0, std::optional<double> qu) {
  return f0 / (kStepsPerBandwidth * (qu && *qu > 0 ? *qu : kLosslessSearchQ));
}

// A value and its derivative with respect to f.
// The zero of h rising with f in [below, above], where h(below) < 0 <=
// h(above), refined from where the chord crosses zero as the tank refines
// its resonance; none where it does not rise there.
template <typename HS>
std::optional<double> refineZero(const HS& hs, double below, double hBelow, double above,
                                 double hAbove) {
  constexpr RisingZeroSearch kRefinement{
      .firstLook = 0, .widest = 0, .tolerance = kRootTolerance, .steps = kRefinementSteps};
  const double chord = below - hBelow * (above - below) / (hAbove - hBelow);
  return refineRisingZero(hs, below, above, chord, kRefinement);
}

// A rising zero and the step of the search below f0 whose bracket held it:
// the zero lies in [f0 - k step, f0 - (k - 1) step].
struct GridZero {
  double f = 0;
  int k = 0;
};

// The first zero of h below `from` where h rises with f, found by steps
// downward to half of f0 and refined; none where there is none. h(k, f)
// is h at the k-th step, f = from - k step.
template <typename H, typename HS>
std::optional<GridZero> risingZeroOnSteps(const Circuit& c, const H& h, const HS& hs, double from) {
  const double lowest = c.f0 * (1 - kSearchReach);
  double upper = from, hUpper = h(0, from);
  for (int k = 1;; ++k) {
    const double f = from - k * c.step;
    if (f < lowest) return std::nullopt;
    const double hf = h(k, f);
    if (std::isnan(hf)) continue;
    if (hf < 0 && hUpper >= 0)
      if (const std::optional<double> zero = refineZero(hs, f, hf, upper, hUpper))
        return GridZero{*zero, k};
    upper = f, hUpper = hf;
  }
}

template <typename H, typename HS>
std::optional<double> risingZeroBelow(const Circuit& c, const H& h, const HS& hs, double from) {
  const std::optional<GridZero> zero = risingZeroOnSteps(c, h, hs, from);
  if (!zero) return std::nullopt;
  return zero->f;
}

// The same zero below f0 looked for on the same steps next to the k-th,
// where the neighbouring point of a sweep found its own: the steps go down
// from k while h is not below 0 and up while it is, at most kWarmSteps of
// them, to the bracket where h rises through 0 on the search's own steps,
// so that a close pair of zeros is no more stepped over than by the full
// search. Where the walk finds none, meets a step without a value or the
// tank's half bandwidth below f0 (a pair of zeros near the peak of Im Znode
// may have appeared or gone there), or h is below 0 at that peak, where a
// new pair would appear first, none: the full search decides.
template <typename H, typename HS>
std::optional<GridZero> risingZeroNearStep(const Circuit& c, const H& h, const HS& hs, int hint) {
  const int peak = static_cast<int>(kStepsPerBandwidth / 2);
  const auto at = [&](int k) { return c.f0 - k * c.step; };
  if (hint <= peak + 1 || at(hint) < c.f0 * (1 - kSearchReach)) return std::nullopt;
  if (!(h(peak, at(peak)) >= 0)) return std::nullopt;
  int k = hint;
  double hk = h(k, at(k));
  if (std::isnan(hk)) return std::nullopt;
  const auto refineAt = [&](int below, double hBelow, double hAbove) -> std::optional<GridZero> {
    const std::optional<double> zero = refineZero(hs, at(below), hBelow, at(below - 1), hAbove);
    if (!zero) return std::nullopt;
    return GridZero{*zero, below};
  };
  if (hk >= 0) {
    for (int walked = 0; walked < kWarmSteps; ++walked) {
      const double f = at(k + 1);
      if (f < c.f0 * (1 - kSearchReach)) return std::nullopt;
      const double below = h(k + 1, f);
      if (std::isnan(below)) return std::nullopt;
      if (below < 0) return refineAt(k + 1, below, hk);
      ++k, hk = below;
    }
    return std::nullopt;
  }
  for (int walked = 0; walked < kWarmSteps && k - 1 > peak; ++walked) {
    const double above = h(k - 1, at(k - 1));
    if (std::isnan(above)) return std::nullopt;
    if (above >= 0) return refineAt(k, hk, above);
    --k, hk = above;
  }
  return std::nullopt;
}

// Znode at the steps of the search below f0, each calculated once however
// many biases the search is made for.
class NodeSteps {
 public:
  explicit NodeSteps(const Circuit& c) : c_(c) {}

  Complex at(int k) {
    while (static_cast<int>(znode_.size()) <= k)
      znode_.push_back(tankNodeImpedance(c_.p, c_.losses, c_.Cv,
                                         c_.f0 - static_cast<double>(znode_.size()) * c_.step));
    return znode_[k];
  }

 private:
  const Circuit& c_;
  std::vector<Complex> znode_;
};

// fosc for the device at (gm, rpi): the zero of Im(Znode + Zdev) rising
// with f, nearest below f0.
std::optional<double> oscillationFrequency(const Circuit& c, NodeSteps& steps, double gm,
                                           double rpi) {
  const auto h = [&](int k, double f) {
    return (steps.at(k) + deviceAt(c.device, gm, rpi, f)).imag();
  };
  const auto hs = [&](double f) {
    const Slope sum = tankNodeImpedanceSlope(c.p, c.losses, c.Cv, f) +
                      deviceAt(c.device, gm, rpi, Slope::variable(Complex(f)));
    return ValueSlope{sum.value.imag(), sum.slope.imag()};
  };
  return risingZeroBelow(c, h, hs, c.f0);
}

// The circuit at fosc, small-signal, with the derivatives.
struct Operating {
  double fosc = 0;
  Slope Znode, Zdev;
};

std::optional<Operating> operatingPoint(const Circuit& c, NodeSteps& steps,
                                        const DeviceBias& bias) {
  const std::optional<double> fosc = oscillationFrequency(c, steps, bias.gm, bias.rpi);
  if (!fosc) return std::nullopt;
  return Operating{*fosc, tankNodeImpedanceSlope(c.p, c.losses, c.Cv, *fosc),
                   deviceAt(c.device, bias.gm, bias.rpi, Slope::variable(Complex(*fosc)))};
}

// The margin at a bias IE (mA) of its own, at its own fosc; 0 where it has
// no fosc (a bias so high that the oscillation left the tank's resonance
// does not start it).
double marginAtBias(const Circuit& c, NodeSteps& steps, double IE) {
  DeviceRequest device = c.device;
  device.IE = IE;
  const Circuit at{c.p, c.losses, device, c.Cv, c.f0, c.step};
  const std::optional<Operating> op = operatingPoint(at, steps, deviceBias(device));
  if (!op) return 0;
  return -op->Zdev.value.real() / op->Znode.value.real();
}

// The least bias at which the margin is 1. The margin rises with IE to a
// peak (where w CA rpi = 1) and falls beyond it, so the root sought is the
// one below the peak: from a starting bias IE, in (IE / 10^6, IE]; from one
// that does not start, the first bias that does by halving or doubling
// gives the bracket. The root is refined in log IE by the Illinois variant
// of regula falsi.
std::optional<double> leastStartingBias(const Circuit& c, NodeSteps& steps, bool starts) {
  const double IE = c.device.IE;
  const auto excess = [&](double bias) { return marginAtBias(c, steps, bias) - kStartMargin; };
  double low = 0, high = 0;
  if (starts) {
    high = IE;
  } else {
    for (double up = 2 * IE, down = IE / 2;
         up <= kBiasCeilingRatio * IE || down >= kBiasFloorRatio * IE; up *= 2, down /= 2) {
      if (up <= kBiasCeilingRatio * IE && excess(up) > 0) {
        low = up / 2, high = up;
        break;
      }
      if (down >= kBiasFloorRatio * IE && excess(down) > 0) {
        high = down;
        break;
      }
    }
    if (high == 0) return std::nullopt;
  }
  if (low == 0) low = high * kBiasFloorRatio;
  double a = std::log(low), b = std::log(high), fa = excess(low), fb = excess(high);
  if (!(fa < 0)) return std::nullopt;
  int kept = 0;  // which end the last step kept: -1 the lower, +1 the upper
  for (int i = 0; i < kBiasSteps && b - a > kBiasTolerance; ++i) {
    double u = (a * fb - b * fa) / (fb - fa);
    if (!(u > a && u < b)) u = (a + b) / 2;
    const double fu = excess(std::exp(u));
    if (fu > 0) {
      b = u, fb = fu;
      if (kept == -1) fa /= 2;
      kept = -1;
    } else {
      a = u, fa = fu;
      if (kept == 1) fb /= 2;
      kept = 1;
    }
    if (fu == 0) return std::exp(u);
  }
  return std::exp((a + b) / 2);
}

// The steady state at fosc. With rpi,ss = beta / Gm, the device's real part
// is -Re Zdev = r K / (1 + (w CA r)^2) with K = beta CA / CB - 1 and r the
// input resistance, so that -Re Zdev = R = Re Znode at the larger root of
// R (w CA)^2 r^2 - K r + R = 0: the one beyond the peak, to which Gm
// compresses from gm.
SteadyState steadyState(const Circuit& c, const DeviceBias& bias, const Operating& op) {
  const DeviceRequest& d = c.device;
  const double R = op.Znode.value.real();
  const double wCA = 2 * std::numbers::pi * op.fosc * kHzPerMHz * d.CA * kFaradPerPicofarad;
  const double K = d.beta * d.CA / d.CB - 1;
  const double discriminant = std::max(0.0, K * K - 4 * R * R * wCA * wCA);
  const double r = (K + std::sqrt(discriminant)) / (2 * R * wCA * wCA);

  SteadyState s;
  s.rpi = r;
  s.gm = d.beta / r;
  s.v1 = besselCompressionDrive(s.gm / bias.gm) * bias.VT;
  const DeviceParts<Complex> parts = devicePartsAt(d, r, op.fosc);
  const Complex Zdev = parts.base + parts.gain * s.gm;
  s.vnode = s.v1 * std::abs(Zdev / parts.Zpi);
  s.pDBm = dBm(s.vnode * s.vnode * (1.0 / op.Znode.value).real() / 2);
  s.psDBm = dBm(s.v1 * s.v1 / (2 * r));

  // fss: with rpi small-signal, Znode + Zdev(Gm) = S0 + Gm P, whose real part
  // vanishes at Gm = -Re S0 / Re P; what is left of its imaginary part,
  // g = Im S0 - Re S0 Im P / Re P, is positive at fosc (where Gm is below gm)
  // and vanishes at fss below it.
  const auto g = [&](int, double f) {
    const DeviceParts<Complex> dp = devicePartsAt(d, bias.rpi, f);
    const Complex S0 = tankNodeImpedance(c.p, c.losses, c.Cv, f) + dp.base;
    return S0.imag() - S0.real() * dp.gain.imag() / dp.gain.real();
  };
  const auto gs = [&](double f) {
    const DeviceParts<Slope> dp = devicePartsAt(d, bias.rpi, Slope::variable(Complex(f)));
    const Slope S0 = tankNodeImpedanceSlope(c.p, c.losses, c.Cv, f) + dp.base, P = dp.gain;
    const double a = S0.value.real(), da = S0.slope.real(), b = S0.value.imag(),
                 db = S0.slope.imag(), p = P.value.real(), dpdf = P.slope.real(),
                 q = P.value.imag(), dq = P.slope.imag();
    return ValueSlope{b - a * q / p, db - (da * q + a * dq) / p + a * q * dpdf / (p * p)};
  };
  if (const std::optional<double> fss = risingZeroBelow(c, g, gs, op.fosc)) {
    const DeviceParts<Complex> dp = devicePartsAt(d, bias.rpi, *fss);
    const double Gm =
        -(tankNodeImpedance(c.p, c.losses, c.Cv, *fss) + dp.base).real() / dp.gain.real();
    if (Gm > 0 && Gm <= bias.gm) s.fssMHz = *fss;
  }
  return s;
}

// One point of a sweep: fosc from the step where the neighbouring point
// found its own (`hint`, which it updates) where that finds it, from the
// full search otherwise, and the margin there.
OscillatorPoint sweepPoint(const ResonatorParams& params, const TankLosses& losses,
                           const DeviceRequest& device, double Cv, double f0MHz,
                           std::optional<double> qu, std::optional<int>& hint) {
  OscillatorPoint point;
  const Circuit c{params, losses, device, Cv, f0MHz, searchStep(f0MHz, qu)};
  const DeviceBias bias = deviceBias(device);
  const auto h = [&](int, double f) {
    return (tankNodeImpedance(params, losses, Cv, f) + deviceAt(device, bias.gm, bias.rpi, f))
        .imag();
  };
  const auto hs = [&](double f) {
    const Slope sum = tankNodeImpedanceSlope(params, losses, Cv, f) +
                      deviceAt(device, bias.gm, bias.rpi, Slope::variable(Complex(f)));
    return ValueSlope{sum.value.imag(), sum.slope.imag()};
  };
  std::optional<GridZero> zero;
  if (hint) zero = risingZeroNearStep(c, h, hs, *hint);
  if (!zero) zero = risingZeroOnSteps(c, h, hs, f0MHz);
  hint.reset();
  if (!zero) return point;
  hint = zero->k;
  point.foscMHz = zero->f;
  const double R = tankNodeImpedance(params, losses, Cv, zero->f).real();
  if (R > 0) {
    point.margin = -deviceImpedance(device, bias.gm, bias.rpi, zero->f).real() / R;
    point.starts = *point.margin > kStartMargin;
  } else {
    point.starts = device.beta * device.CA > device.CB;
  }
  return point;
}

}  // namespace

std::optional<OscillatorProblem> oscillatorProblem(const OscillatorRequest& request) {
  const DeviceRequest& d = request.device;
  const auto range = [](OscillatorInput input, double value, double low,
                        double high) -> std::optional<OscillatorProblem> {
    if (within(value, low, high)) return std::nullopt;
    return OscillatorProblem{input, OscillatorRule::OutOfRange, value, low, high};
  };
  const auto nonNegative = [](OscillatorInput input,
                              double value) -> std::optional<OscillatorProblem> {
    if (std::isfinite(value) && value >= 0) return std::nullopt;
    return OscillatorProblem{input, OscillatorRule::Negative, value, 0, 0};
  };
  using In = OscillatorInput;
  if (auto p = range(In::CA, d.CA, kMinCapacitance, kMaxCapacitance)) return p;
  if (auto p = range(In::CB, d.CB, kMinCapacitance, kMaxCapacitance)) return p;
  if (auto p = range(In::IE, d.IE, kMinBias, kMaxBias)) return p;
  if (auto p = range(In::Beta, d.beta, kMinBeta, kMaxBeta)) return p;
  if (d.Cc)
    if (auto p = range(In::Cc, *d.Cc, kMinCapacitance, kMaxCapacitance)) return p;
  if (auto p = range(In::Temperature, d.tempC, kMinTemperatureC, kMaxTemperatureC)) return p;
  if (request.noise) {
    if (auto p = nonNegative(In::NoiseFigure, request.noise->NFdB)) return p;
    if (auto p = nonNegative(In::FlickerCorner, request.noise->fcHz)) return p;
  }
  return std::nullopt;
}

DeviceBias deviceBias(const DeviceRequest& device) {
  DeviceBias b;
  b.VT = tank::kBoltzmann * (device.tempC + kZeroCelsius) / kElementaryCharge;
  const double IC = device.IE * kAmperePerMilliampere * device.beta / (device.beta + 1);
  b.gm = IC / b.VT;
  b.rpi = device.beta / b.gm;
  return b;
}

Complex deviceImpedance(const DeviceRequest& device, double gm, double rpi, double fMHz) {
  return deviceAt(device, gm, rpi, fMHz);
}

Dual<Complex> deviceImpedanceSlope(const DeviceRequest& device, double gm, double rpi,
                                   double fMHz) {
  return deviceAt(device, gm, rpi, Slope::variable(Complex(fMHz)));
}

OscillatorSetting oscillatorSetting(const ResonatorParams& params, const TankLosses& losses,
                                    const OscillatorRequest& request, double Cv, double f0MHz,
                                    std::optional<double> qu) {
  OscillatorSetting s;
  s.cvPF = Cv;
  s.f0MHz = f0MHz;
  s.qu = qu;
  const DeviceRequest& d = request.device;
  const DeviceBias bias = deviceBias(d);
  const Circuit c{params, losses, d, Cv, f0MHz, searchStep(f0MHz, qu)};
  NodeSteps steps(c);
  const std::optional<Operating> op = operatingPoint(c, steps, bias);
  if (!op) {
    s.failure = SettingFailure::NoOscillation;
    return s;
  }
  s.foscMHz = op->fosc;
  s.pullKHz = (op->fosc - f0MHz) * kKilohertzPerMegahertz;
  const double R = op->Znode.value.real();
  if (!(R > 0)) {
    // No loss at the node: the margin is unbounded, of the sign of
    // beta CA / CB - 1, and there is no steady state to estimate.
    s.starts = d.beta * d.CA > d.CB;
    return s;
  }
  s.margin = -op->Zdev.value.real() / R;
  s.starts = *s.margin > kStartMargin;
  s.qop = op->fosc * (op->Znode.slope + op->Zdev.slope).imag() / (2 * R);
  s.ieMinMA = leastStartingBias(c, steps, s.starts);
  if (!s.starts) return s;
  s.steady = steadyState(c, bias, *op);
  if (request.noise) {
    const LeesonInputs leeson{.NFdB = request.noise->NFdB,
                              .PdBm = s.steady->psDBm,
                              .fcHz = request.noise->fcHz,
                              .ratio = 1};
    s.phaseNoise = leesonPhaseNoiseAtOffsets(leeson, op->fosc * kHzPerMHz, *s.qop);
  }
  return s;
}

OscillatorPoint oscillatorPoint(const ResonatorParams& params, const TankLosses& losses,
                                const DeviceRequest& device, double Cv, double f0MHz,
                                std::optional<double> qu) {
  std::optional<int> noHint;
  return sweepPoint(params, losses, device, Cv, f0MHz, qu, noHint);
}

OscillatorSweep oscillatorSweep(const SweepResult& sweep, const DeviceRequest& device) {
  OscillatorSweep out;
  out.points.reserve(sweep.points.size());
  std::optional<AxisStretch> stretch;
  std::optional<int> hint;  // the step of the last point's fosc below its f0
  for (std::size_t i = 0; i < sweep.points.size(); ++i) {
    const SweepPoint& pt = sweep.points[i];
    OscillatorPoint point;
    bool resonant = false;
    if (pt.resonance.converged) {
      const LossyPoint tank = sweep.withLosses ? sweep.lossy[i]
                                               : lossyPoint(sweep.params, sweep.losses,
                                                            std::nullopt, pt.Cv, pt.resonance.f);
      if (tank.f0MHz) {
        resonant = true;
        point = sweepPoint(sweep.params, sweep.losses, device, pt.Cv, *tank.f0MHz, tank.qu, hint);
      }
    }
    const double x = sweep.byVolts ? pt.volts : double{pt.Cv};
    if (resonant && !point.starts) {
      if (!stretch) stretch = AxisStretch{x, x};
      stretch->to = x;
    } else if (stretch && resonant) {
      out.notStarting.push_back(*stretch);
      stretch.reset();
    }
    out.points.push_back(point);
  }
  if (stretch) out.notStarting.push_back(*stretch);
  return out;
}

bool OscillatorResult::complete() const {
  return std::all_of(settings.begin(), settings.end(),
                     [](const OscillatorSetting& s) { return s.foscMHz.has_value(); });
}

ExitStatus OscillatorResult::status() const {
  if (problem) return ExitStatus::Usage;
  const ExitStatus tankStatus = tank.notes.status();
  if (tankStatus != ExitStatus::Done) return tankStatus;
  return complete() ? ExitStatus::Done : ExitStatus::Failed;
}

OscillatorResult computeOscillator(const ResonatorParams& params, const LossRequest& losses,
                                   const OscillatorRequest& request) {
  OscillatorResult result;
  result.request = request;
  result.problem = oscillatorProblem(request);
  if (result.problem) return result;
  result.bias = deviceBias(request.device);
  result.tank = computeTank(params, losses);
  for (int i = 0; i < 3; ++i) {
    const TankSetting& t = result.tank.settings[i];
    result.settings[i].cvPF = t.cvPF;
    result.settings[i].failure = SettingFailure::NoTank;
  }
  if (result.tank.notes.refused() || result.tank.notes.failure) return result;

  OscillatorWarning unbounded{OscillatorWarningKind::MarginUnbounded, {}, 0};
  OscillatorWarning stopped{OscillatorWarningKind::DoesNotStart, {}, 0};
  for (int i = 0; i < 3; ++i) {
    const TankSetting& t = result.tank.settings[i];
    if (!t.f0MHz) continue;
    OscillatorSetting& s = result.settings[i];
    s = oscillatorSetting(params, lossesOfSetting(result.tank.losses, losses, i), request, t.cvPF,
                          *t.f0MHz, t.qu);
    if (!s.foscMHz) continue;
    if (s.margin && *s.margin < kWarningMargin)
      result.warnings.push_back({OscillatorWarningKind::LowMargin, {i}, *s.margin});
    if (!s.margin) unbounded.settings.push_back(i);
    if (!s.starts) stopped.settings.push_back(i);
  }
  for (OscillatorWarning* w : {&unbounded, &stopped})
    if (!w->settings.empty()) result.warnings.push_back(*w);
  return result;
}

}  // namespace tunex
