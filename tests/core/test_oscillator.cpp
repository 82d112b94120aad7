// The oscillator round the tank against an independent statement of the
// circuit: the device by a nodal solution of its two nodes, the tank's Znode
// as the tank gives it (checked against ngspice on its own), fosc by
// bisection of Im(Znode + Zdev), the margin and its least starting bias by
// bisection, Qop by a numerical derivative, the steady state by a search of
// Gm downward from gm and the Bessel functions of the standard library. Then
// the Bessel ratio against a published table, the limits of an infinite
// current gain and of a tank without loss, a tank the device pulls too far,
// and the refusal of device values as one table.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "core/bessel_ratio.h"
#include "core/example_resonators.h"
#include "core/lossy_tank.h"
#include "core/oscillator.h"

namespace tunex {
namespace {

using C = std::complex<double>;
constexpr double kPi = std::numbers::pi;
constexpr C j{0, 1};

// VT = k T / q with the SI's exact constants.
double thermalVoltage(double tempC) { return 1.380649e-23 * (tempC + 273.15) / 1.602176634e-19; }

struct SmallSignal {
  double gm, rpi;
};

SmallSignal smallSignal(const DeviceRequest& d, double IEmA) {
  const double gm = IEmA * 1e-3 * d.beta / (d.beta + 1) / thermalVoltage(d.tempC);
  return {gm, d.beta / gm};
}

// The device's two nodes, base B and emitter E, with a unit current into
// B: rpi || CA from B to E, gm (VB - VE) from the collector (AC ground)
// into E, CB from E to ground. Z = VB, plus Cc in series.
C nodalZdev(const DeviceRequest& d, double gm, double rpi, double fMHz) {
  const double w = 2 * kPi * fMHz * 1e6;
  const C Ypi = 1 / rpi + j * w * d.CA * 1e-12, YB = j * w * d.CB * 1e-12;
  // [Ypi, -Ypi; -(Ypi + gm), Ypi + gm + YB] (VB, VE) = (1, 0)
  const C a = Ypi, b = -Ypi, c = -(Ypi + gm), e = Ypi + gm + YB;
  const C VB = e / (a * e - b * c);
  return VB + (d.Cc ? 1.0 / (j * w * *d.Cc * 1e-12) : C{});
}

struct Case {
  const char* example;
  TankLosses losses;
  DeviceRequest device;
};

LossRequest lossRequest(const TankLosses& l) {
  LossRequest r;
  r.QL = l.QL, r.QC = l.QC, r.Rs = l.Rs, r.line.Lc = l.Lc, r.line.Ld = l.Ld;
  return r;
}

// Tanks of the examples with losses, devices from a weak one near its start
// to ones biased near and past the margin's peak, with and without Cc, hot and cold.
const Case kCases[] = {
    {"2m-band",
     {.QL = 80, .QC = 400, .Rs = 0.6, .Lc = {}, .Ld = {}},
     {.CA = 10, .CB = 22, .IE = 2, .beta = 100, .Cc = {}, .tempC = 25}},
    {"vhf-lumped",
     {.QL = 60, .QC = 300, .Rs = 1, .Lc = {}, .Ld = {}},
     {.CA = 15, .CB = 33, .IE = 0.05, .beta = 80, .Cc = 4.7, .tempC = 85}},
    {"line-76",
     {.QL = 100, .QC = {}, .Rs = 0.5, .Lc = 0.2, .Ld = 0.05},
     {.CA = 22, .CB = 47, .IE = 3, .beta = 150, .Cc = {}, .tempC = -40}},
    // Biased so far past the peak that it no longer starts.
    {"2m-band",
     {.QL = 300, .QC = {}, .Rs = {}, .Lc = {}, .Ld = {}},
     {.CA = 2, .CB = 100, .IE = 64, .beta = 100, .Cc = {}, .tempC = 25}},
    {"ism-433",
     {.QL = 50, .QC = 500, .Rs = 0.8, .Lc = {}, .Ld = {}},
     {.CA = 3.3, .CB = 6.8, .IE = 5, .beta = 60, .Cc = 10, .tempC = 25}},
};

// The circuit of one setting as the test states it.
struct Reference {
  const ResonatorParams& p;
  const TankLosses& losses;
  DeviceRequest d;
  double Cv, f0, qu;

  C sum(double f, double gm, double rpi) const {
    return tankImpedance(p, losses, Cv, f).Znode + nodalZdev(d, gm, rpi, f);
  }

  // The rising zero of Im(sum) nearest below f0: a scan down in steps of a
  // fortieth of the bandwidth, then bisection.
  std::optional<double> fosc(double gm, double rpi) const {
    const auto X = [&](double f) { return sum(f, gm, rpi).imag(); };
    const double step = f0 / qu / 40;
    for (double hi = f0, lo = f0 - step; lo > f0 / 2; hi = lo, lo -= step) {
      if (!(X(lo) < 0 && X(hi) >= 0)) continue;
      for (int i = 0; i < 200 && hi - lo > 1e-15 * hi; ++i) {
        const double mid = (lo + hi) / 2;
        (X(mid) < 0 ? lo : hi) = mid;
      }
      return (lo + hi) / 2;
    }
    return std::nullopt;
  }

  double margin(double IEmA) const {
    const SmallSignal s = smallSignal(d, IEmA);
    const std::optional<double> f = fosc(s.gm, s.rpi);
    if (!f) return 0;
    return -nodalZdev(d, s.gm, s.rpi, *f).real() / tankImpedance(p, losses, Cv, *f).Znode.real();
  }
};

// Bisection in log IE of margin = 1 between a bias that does not start and
// one that does.
double bisectBias(const Reference& r, double noStart, double start) {
  for (int i = 0; i < 100 && std::fabs(std::log(start / noStart)) > 1e-11; ++i) {
    const double mid = std::sqrt(noStart * start);
    (r.margin(mid) > 1 ? start : noStart) = mid;
  }
  return std::sqrt(noStart * start);
}

TEST(Oscillator, FoscMarginQopAndTheLeastBiasAreThoseOfTheCircuit) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.example);
    const ResonatorParams p = findExampleResonator(c.example)->params;
    const OscillatorResult r = computeOscillator(p, lossRequest(c.losses), {c.device, {}});
    ASSERT_FALSE(r.problem);
    ASSERT_EQ(r.status(), ExitStatus::Done);
    for (const OscillatorSetting& s : r.settings) {
      SCOPED_TRACE(s.cvPF);
      const Reference ref{p, r.tank.losses, c.device, s.cvPF, *s.f0MHz, *s.qu};
      const SmallSignal ss = smallSignal(c.device, c.device.IE);
      const std::optional<double> fosc = ref.fosc(ss.gm, ss.rpi);
      ASSERT_TRUE(fosc);
      EXPECT_NEAR(*s.foscMHz, *fosc, *fosc * 1e-12);
      EXPECT_NEAR(*s.pullKHz, (*fosc - *s.f0MHz) * 1e3, std::fabs(*s.pullKHz) * 1e-9);
      const double margin = ref.margin(c.device.IE);
      EXPECT_NEAR(*s.margin, margin, margin * 1e-9);
      EXPECT_EQ(s.starts, margin > 1);

      // Qop = fosc (d Im sum / df) / (2 Re Znode), the derivative central.
      const double h = *fosc * 1e-6;
      const double dX =
          (ref.sum(*fosc + h, ss.gm, ss.rpi) - ref.sum(*fosc - h, ss.gm, ss.rpi)).imag() / (2 * h);
      const double qop =
          *fosc * dX / (2 * tankImpedance(p, r.tank.losses, s.cvPF, *fosc).Znode.real());
      EXPECT_NEAR(*s.qop, qop, qop * 1e-7);

      // The least bias: the lowest that starts on a grid of factors of 2
      // from a millionth of IE up to 1024 times it, and the bisection below.
      ASSERT_TRUE(s.ieMinMA);
      double grid = c.device.IE * std::pow(2.0, -20);
      while (ref.margin(grid) <= 1) grid *= 2;
      const double ieMin = bisectBias(ref, grid / 2, grid);
      EXPECT_NEAR(*s.ieMinMA, ieMin, ieMin * 1e-7);
      EXPECT_NEAR(ref.margin(*s.ieMinMA), 1, 1e-6);
    }
  }
}

// x at which 2 I1(x) / (x I0(x)) = ratio, by the standard library.
double libraryDrive(double ratio) {
  double lo = 0, hi = 2 / ratio;
  for (int i = 0; i < 200; ++i) {
    const double x = (lo + hi) / 2;
    (2 * std::cyl_bessel_i(1.0, x) / (x * std::cyl_bessel_i(0.0, x)) > ratio ? lo : hi) = x;
  }
  return (lo + hi) / 2;
}

TEST(Oscillator, TheSteadyStateIsWhereTheCompressedDeviceCancelsTheTanksLoss) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.example);
    const ResonatorParams p = findExampleResonator(c.example)->params;
    const DeviceNoise noise{.NFdB = 6, .fcHz = 1e4};
    const OscillatorResult r = computeOscillator(p, lossRequest(c.losses), {c.device, noise});
    for (const OscillatorSetting& s : r.settings) {
      SCOPED_TRACE(s.cvPF);
      if (!s.starts) {
        EXPECT_FALSE(s.steady);
        EXPECT_FALSE(s.phaseNoise);
        EXPECT_TRUE(s.qop);
        continue;
      }
      ASSERT_TRUE(s.steady);
      const double f = *s.foscMHz, beta = c.device.beta;
      const SmallSignal ss = smallSignal(c.device, c.device.IE);
      const C Znode = tankImpedance(p, r.tank.losses, s.cvPF, f).Znode;
      // Gm falls from gm, rpi = beta / Gm with it, until the device's
      // negative resistance no longer exceeds the tank's loss.
      const auto excess = [&](double Gm) {
        return -nodalZdev(c.device, Gm, beta / Gm, f).real() - Znode.real();
      };
      double hi = ss.gm, lo = hi;
      while (excess(lo) > 0) hi = lo, lo /= 1.01;
      for (int i = 0; i < 200; ++i) (excess((lo + hi) / 2) > 0 ? hi : lo) = (lo + hi) / 2;
      const double Gm = (lo + hi) / 2, rpi = beta / Gm;
      EXPECT_NEAR(s.steady->gm, Gm, Gm * 1e-9);

      const double v1 = libraryDrive(Gm / ss.gm) * thermalVoltage(c.device.tempC);
      EXPECT_NEAR(s.steady->v1, v1, v1 * 1e-8);
      // VN = V1 Zdev / Zpi: the node's current flows through Zpi.
      const C Zpi = rpi / (1.0 + j * 2.0 * kPi * f * 1e6 * c.device.CA * 1e-12 * rpi);
      const double vnode = v1 * std::abs(nodalZdev(c.device, Gm, rpi, f) / Zpi);
      EXPECT_NEAR(s.steady->vnode, vnode, vnode * 1e-8);
      const double P = 10 * std::log10(vnode * vnode * (1.0 / Znode).real() / 2 / 1e-3);
      const double Ps = 10 * std::log10(v1 * v1 / (2 * rpi) / 1e-3);
      EXPECT_NEAR(s.steady->pDBm, P, 1e-7);
      EXPECT_NEAR(s.steady->psDBm, Ps, 1e-7);

      // fss: Newton in (f, Gm) on Re and Im of the sum with rpi small-signal.
      double fs = f, G = Gm;
      for (int i = 0; i < 50; ++i) {
        const auto F = [&](double x, double g) {
          return tankImpedance(p, r.tank.losses, s.cvPF, x).Znode +
                 nodalZdev(c.device, g, ss.rpi, x);
        };
        const C F0 = F(fs, G), Ff = (F(fs * (1 + 1e-7), G) - F0) / (fs * 1e-7),
                FG = (F(fs, G * (1 + 1e-7)) - F0) / (G * 1e-7);
        const double det = Ff.real() * FG.imag() - FG.real() * Ff.imag();
        fs -= (F0.real() * FG.imag() - FG.real() * F0.imag()) / det;
        G -= (Ff.real() * F0.imag() - F0.real() * Ff.imag()) / det;
      }
      ASSERT_TRUE(s.steady->fssMHz);
      EXPECT_NEAR(*s.steady->fssMHz, fs, fs * 1e-9);
      EXPECT_GT(G, 0);
      EXPECT_LT(G, ss.gm);

      // Leeson's form with QL = Qop and Ps at the device's input.
      ASSERT_TRUE(s.phaseNoise);
      const double fm = 1e5, floor = std::pow(10, 0.6) * 1.380649e-23 * 290 /
                                     (2 * std::pow(10, Ps / 10) * 1e-3);
      const double ratio = f * 1e6 / (2 * *s.qop * fm);
      EXPECT_NEAR((*s.phaseNoise)[2], 10 * std::log10(floor * (1 + ratio * ratio) * (1 + 1e4 / fm)),
                  1e-6);
    }
  }
}

// I0 and I1 from Abramowitz and Stegun, Handbook of Mathematical Functions,
// table 9.8 (to ten figures), and above it the standard library's.
TEST(BesselCompression, IsTwoI1OverXI0) {
  struct Row {
    double x, I0, I1;
  };
  const Row kTable[] = {
      {0.5, 1.063483371, 0.2578943054},     {1, 1.266065878, 0.5651591040},
      {2, 2.279585302, 1.590636855},        {5, 27.23987182, 24.33564214},
      {10, 2815.716628, 2670.988304},       {20, 4.355828256e7, 4.245497339e7},
      {50, 2.932553784e20, 2.903078590e20},
  };
  for (const Row& r : kTable) {
    SCOPED_TRACE(r.x);
    EXPECT_NEAR(besselCompression(r.x), 2 * r.I1 / (r.x * r.I0), 2e-9);
  }
  EXPECT_EQ(besselCompression(0), 1);
  for (double x = 0.01; x < 600; x *= 1.07) {
    SCOPED_TRACE(x);
    const double expected = 2 * std::cyl_bessel_i(1.0, x) / (x * std::cyl_bessel_i(0.0, x));
    EXPECT_NEAR(besselCompression(x), expected, expected * 1e-13);
    // The drive is ill-conditioned where the ratio is flat; its ratio is not.
    EXPECT_NEAR(besselCompression(besselCompressionDrive(expected)), expected, 4e-16);
  }
}

TEST(DeviceImpedance, IsTheNodalSolutionAndTendsToItsLimitForAnInfiniteGain) {
  DeviceRequest d{.CA = 12, .CB = 27, .IE = 3, .beta = 90, .Cc = 6.8, .tempC = 60};
  const SmallSignal s = smallSignal(d, d.IE);
  const DeviceBias bias = deviceBias(d);
  EXPECT_NEAR(bias.gm, s.gm, s.gm * 1e-15);
  EXPECT_NEAR(bias.rpi, s.rpi, s.rpi * 1e-15);
  for (const double f : {1.0, 50.0, 433.0, 2400.0}) {
    SCOPED_TRACE(f);
    const C Z = deviceImpedance(d, s.gm, s.rpi, f), ref = nodalZdev(d, s.gm, s.rpi, f);
    EXPECT_LT(std::abs(Z - ref), std::abs(ref) * 1e-13);
    // d Zdev/df against a central difference.
    const double h = f * 1e-5;
    const C slope =
        (deviceImpedance(d, s.gm, s.rpi, f + h) - deviceImpedance(d, s.gm, s.rpi, f - h)) / (2 * h);
    EXPECT_LT(std::abs(deviceImpedanceSlope(d, s.gm, s.rpi, f).slope - slope),
              std::abs(slope) * 1e-8);
  }
  // beta -> infinity at a given gm: rpi -> infinity and
  // Zdev -> 1/(jwCA) + 1/(jwCB) - gm/(w^2 CA CB).
  d.Cc.reset();
  const double f = 100, w = 2 * kPi * f * 1e6, CA = d.CA * 1e-12, CB = d.CB * 1e-12;
  const C limit = 1.0 / (j * w * CA) + 1.0 / (j * w * CB) - s.gm / (w * w * CA * CB);
  EXPECT_LT(std::abs(deviceImpedance(d, s.gm, 1e15, f) - limit), std::abs(limit) * 1e-9);
}

TEST(Oscillator, WithoutLossTheMarginIsUnboundedOfTheSignOfBetaCAOverCBLessOne) {
  const ResonatorParams p = findExampleResonator("2m-band")->params;
  struct Row {
    double CA, CB, beta;
    bool starts;
  };
  const Row kRows[] = {{10, 22, 100, true}, {1, 200, 100, false}, {2, 199, 100, true}};
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.CB);
    const DeviceRequest d{
        .CA = row.CA, .CB = row.CB, .IE = 2, .beta = row.beta, .Cc = {}, .tempC = 25};
    const OscillatorResult r = computeOscillator(p, {}, {d, DeviceNoise{6, 1e4}});
    ASSERT_TRUE(r.complete());
    std::vector<int> all = {0, 1, 2};
    for (const OscillatorSetting& s : r.settings) {
      EXPECT_LT(*s.foscMHz, *s.f0MHz);
      EXPECT_FALSE(s.margin);
      EXPECT_EQ(s.starts, row.starts);
      EXPECT_FALSE(s.ieMinMA);
      EXPECT_FALSE(s.qop);
      EXPECT_FALSE(s.steady);
      EXPECT_FALSE(s.phaseNoise);
    }
    std::vector<OscillatorWarning> expected = {{OscillatorWarningKind::MarginUnbounded, all, 0}};
    if (!row.starts) expected.push_back({OscillatorWarningKind::DoesNotStart, all, 0});
    EXPECT_EQ(r.warnings, expected);
  }
}

TEST(Oscillator, WarnsOfALowMarginAndOfSettingsThatDoNotStart) {
  const ResonatorParams p = findExampleResonator("2m-band")->params;
  LossRequest losses;
  losses.QL = 80, losses.QC = 400, losses.Rs = 0.6;
  // Between the least biases of the settings.
  DeviceRequest d{.CA = 10, .CB = 22, .IE = 2, .beta = 100, .Cc = {}, .tempC = 25};
  const OscillatorResult strong = computeOscillator(p, losses, {d, {}});
  EXPECT_TRUE(strong.warnings.empty());
  d.IE = std::sqrt(*strong.settings[0].ieMinMA * *strong.settings[2].ieMinMA);
  const OscillatorResult weak = computeOscillator(p, losses, {d, {}});
  ASSERT_TRUE(weak.complete());
  std::vector<int> stopped;
  std::vector<OscillatorWarning> expected;
  for (int i = 0; i < 3; ++i) {
    const OscillatorSetting& s = weak.settings[i];
    EXPECT_EQ(s.starts, d.IE > *strong.settings[i].ieMinMA);
    EXPECT_NEAR(*s.ieMinMA, *strong.settings[i].ieMinMA, *s.ieMinMA * 1e-8);
    expected.push_back({OscillatorWarningKind::LowMargin, {i}, *s.margin});
    if (!s.starts) stopped.push_back(i);
  }
  ASSERT_FALSE(stopped.empty());
  expected.push_back({OscillatorWarningKind::DoesNotStart, stopped, 0});
  EXPECT_EQ(weak.warnings, expected);
}

TEST(OscillatorSweep, NamesTheStretchOfTheBandWhereItDoesNotStart) {
  const ResonatorParams p = findExampleResonator("2m-band")->params;
  LossRequest losses;
  losses.QL = 80, losses.QC = 400, losses.Rs = 0.6;
  DeviceRequest d{.CA = 10, .CB = 22, .IE = 2, .beta = 100, .Cc = {}, .tempC = 25};
  const OscillatorResult strong = computeOscillator(p, losses, {d, {}});
  // Weaker than Cv1 needs, stronger than Cv3 does: the Cv1 end stops.
  d.IE = std::sqrt(*strong.settings[0].ieMinMA * *strong.settings[2].ieMinMA);
  SweepRequest request;
  request.points = 41;
  const SweepResult sweep = computeSweep(p, request, losses);
  const OscillatorSweep r = oscillatorSweep(sweep, d);
  ASSERT_EQ(r.points.size(), sweep.points.size());
  ASSERT_EQ(r.notStarting.size(), 1u);
  const AxisStretch stop = r.notStarting[0];
  EXPECT_EQ(stop.from, p.Cv1);
  // Its end is where the least bias passes IE.
  std::size_t end = 0;
  while (sweep.points[end].Cv != stop.to) ++end;
  ASSERT_LT(end + 1, sweep.points.size());
  for (const std::size_t i : {end, end + 1}) {
    const SweepPoint& pt = sweep.points[i];
    const OscillatorSetting s = oscillatorSetting(p, sweep.losses, {d, {}}, pt.Cv,
                                                  *sweep.lossy[i].f0MHz, sweep.lossy[i].qu);
    EXPECT_EQ(*s.foscMHz, *r.points[i].foscMHz);
    EXPECT_NEAR(*s.margin, *r.points[i].margin, *s.margin * 1e-12);
    EXPECT_EQ(*s.ieMinMA > d.IE, i == end);
  }
  const double fosc1 = *computeOscillator(p, losses, {d, {}}).settings[0].foscMHz;
  EXPECT_NEAR(*r.points.front().foscMHz, fosc1, fosc1 * 1e-12);

  // Without losses: the lossless tank's resonance, no margin, all start.
  const OscillatorSweep lossless = oscillatorSweep(computeSweep(p, request, {}), d);
  for (const OscillatorPoint& point : lossless.points) {
    EXPECT_TRUE(point.foscMHz);
    EXPECT_FALSE(point.margin);
    EXPECT_TRUE(point.starts);
  }
  EXPECT_TRUE(lossless.notStarting.empty());
}

// Each point of a sweep starts its search where the point before found its
// fosc: it must find what the full search from its own f0 finds, bit for
// bit, also where the oscillation leaves the tank's resonance for part of
// the band, or stops starting there.
TEST(OscillatorSweep, EachPointFindsWhatTheFullSearchFromItsF0Finds) {
  struct Row {
    const char* example;
    double QL, QC, Rs;  // 0: none
    DeviceRequest device;
  };
  // Feedback too weak for part of the band (no fosc near f0 there, the
  // first two), a band that starts in part (the next), one that starts
  // throughout, and one through a coupling capacitor.
  const Row kRows[] = {
      {"line-76", 30, 0, 2, {.CA = 2, .CB = 40, .IE = 1, .beta = 20, .Cc = {}, .tempC = 25}},
      {"vhf-lumped", 30, 0, 2, {.CA = 2, .CB = 40, .IE = 1, .beta = 20, .Cc = {}, .tempC = 25}},
      {"ism-433", 30, 0, 2, {.CA = 3.3, .CB = 6.8, .IE = 0.15, .beta = 100, .Cc = {}, .tempC = 25}},
      {"ism-915",
       80,
       400,
       0.6,
       {.CA = 0.5, .CB = 0.5, .IE = 0.3, .beta = 100, .Cc = {}, .tempC = 25}},
      {"2m-band",
       80,
       400,
       0.6,
       {.CA = 10, .CB = 22, .IE = 0.2, .beta = 100, .Cc = 47, .tempC = 25}},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.example);
    const ResonatorParams p = findExampleResonator(row.example)->params;
    LossRequest losses;
    if (row.QL > 0) losses.QL = row.QL;
    if (row.QC > 0) losses.QC = row.QC;
    if (row.Rs > 0) losses.Rs = row.Rs;
    SweepRequest request;
    request.points = 401;
    const SweepResult sweep = computeSweep(p, request, losses);
    const OscillatorSweep r = oscillatorSweep(sweep, row.device);
    ASSERT_EQ(r.points.size(), sweep.points.size());
    int found = 0;
    for (std::size_t i = 0; i < sweep.points.size(); ++i) {
      const LossyPoint& tank = sweep.lossy[i];
      if (!tank.f0MHz) continue;
      const OscillatorPoint full =
          oscillatorPoint(p, sweep.losses, row.device, sweep.points[i].Cv, *tank.f0MHz, tank.qu);
      EXPECT_EQ(r.points[i], full) << "at point " << i;
      found += full.foscMHz.has_value();
    }
    EXPECT_GT(found, 0);
  }
}

TEST(Oscillator, FeedbackTooWeakToPullTheTankIntoBalanceHasNoOscillationNearIt) {
  const ResonatorParams p = findExampleResonator("2m-band")->params;
  LossRequest losses;
  losses.QL = 80;
  // 0.001 pF in series: Im Zdev is about -1 Mohm, beyond any Im Znode near f0.
  const DeviceRequest d{.CA = 0.001, .CB = 0.001, .IE = 1, .beta = 100, .Cc = {}, .tempC = 25};
  const OscillatorResult r = computeOscillator(p, losses, {d, {}});
  EXPECT_FALSE(r.complete());
  EXPECT_EQ(r.status(), ExitStatus::Failed);
  for (const OscillatorSetting& s : r.settings) {
    EXPECT_TRUE(s.f0MHz);
    EXPECT_EQ(s.failure, SettingFailure::NoOscillation);
    EXPECT_FALSE(s.foscMHz);
  }
  EXPECT_TRUE(r.warnings.empty());
}

TEST(Oscillator, RefusesDeviceValuesOutsideTheirBounds) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  using In = OscillatorInput;
  struct Row {
    const char* what;
    std::function<void(OscillatorRequest&)> change;
    std::optional<OscillatorProblem> problem;
  };
  const auto range = [](In in, double v, double lo, double hi) {
    return OscillatorProblem{in, OscillatorRule::OutOfRange, v, lo, hi};
  };
  const Row kRows[] = {
      {"sound, on the bounds",
       [](OscillatorRequest& r) {
         r.device.CA = 0.001, r.device.CB = 1e6, r.device.IE = 1000, r.device.beta = 1,
         r.device.tempC = -55;
       },
       std::nullopt},
      {"CA too small", [](OscillatorRequest& r) { r.device.CA = 0.0009; },
       range(In::CA, 0.0009, 0.001, 1e6)},
      {"CB not a number", [&](OscillatorRequest& r) { r.device.CB = nan; }, std::nullopt},
      {"bias too large", [](OscillatorRequest& r) { r.device.IE = 1001; },
       range(In::IE, 1001, 0.001, 1000)},
      {"bias too small", [](OscillatorRequest& r) { r.device.IE = 0; },
       range(In::IE, 0, 0.001, 1000)},
      {"beta too large", [](OscillatorRequest& r) { r.device.beta = 1e5; },
       range(In::Beta, 1e5, 1, 1e4)},
      {"Cc too large", [](OscillatorRequest& r) { r.device.Cc = 2e6; },
       range(In::Cc, 2e6, 0.001, 1e6)},
      {"too hot", [](OscillatorRequest& r) { r.device.tempC = 151; },
       range(In::Temperature, 151, -55, 150)},
      {"negative noise figure",
       [](OscillatorRequest& r) {
         r.noise = DeviceNoise{-1, 1e4};
       },
       OscillatorProblem{In::NoiseFigure, OscillatorRule::Negative, -1, 0, 0}},
      {"infinite flicker corner",
       [](OscillatorRequest& r) {
         r.noise = DeviceNoise{6, INFINITY};
       },
       OscillatorProblem{In::FlickerCorner, OscillatorRule::Negative, INFINITY, 0, 0}},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.what);
    OscillatorRequest r{{.CA = 10, .CB = 22, .IE = 2, .beta = 100, .Cc = {}, .tempC = 25}, {}};
    row.change(r);
    const std::optional<OscillatorProblem> problem = oscillatorProblem(r);
    if (std::string(row.what) == "CB not a number") {
      ASSERT_TRUE(problem);
      EXPECT_EQ(problem->input, In::CB);
      EXPECT_TRUE(std::isnan(problem->value));
      continue;
    }
    EXPECT_EQ(problem, row.problem);
    if (row.problem) {
      const OscillatorResult result =
          computeOscillator(findExampleResonator("2m-band")->params, {}, r);
      EXPECT_EQ(result.problem, row.problem);
      EXPECT_EQ(result.status(), ExitStatus::Usage);
    }
  }
  // Losses that the tank refuses are refused as the tank's.
  LossRequest badLoss;
  badLoss.QL = -1;
  const OscillatorResult refused =
      computeOscillator(findExampleResonator("2m-band")->params, badLoss,
                        {{.CA = 10, .CB = 22, .IE = 2, .beta = 100, .Cc = {}, .tempC = 25}, {}});
  EXPECT_FALSE(refused.problem);
  EXPECT_TRUE(refused.tank.notes.refused());
  EXPECT_EQ(refused.status(), ExitStatus::Usage);
}

}  // namespace
}  // namespace tunex
