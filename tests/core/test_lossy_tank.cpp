// The lossy tank: its impedances, resonance and unloaded Q against an
// independent statement of the circuit in SI units (the line by its
// propagation constant and characteristic impedance, Q by a numerical
// derivative), each loss rule on its own, the lossless limit against the
// exact double-precision root, Leeson's estimate against hand values, and
// the refusal of losses and inputs that mean nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <complex>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "core/example_resonators.h"
#include "core/failure.h"
#include "core/leeson.h"
#include "core/lossy_tank.h"
#include "core/sweep_run.h"
#include "core/tank_run.h"
#include "core/tuning_solver.h"
#include "tests/support/reference_circuit.h"

namespace tunex {
namespace {

using C = std::complex<double>;
constexpr double kPi = std::numbers::pi;
constexpr C j{0, 1};

// The series resistance of each part, as a rule of its own so that the
// circuit below can take either the constant-Q parts or resistors frozen at
// one frequency: of a branch's inductor of L henry and of its capacitor of
// C farad (not the open one; the varactor's is its Rs), at w rad/s.
struct PartResistances {
  std::function<double(Branch, double w, double L)> inductor;
  std::function<double(Branch, double w, double C)> capacitor;
};

PartResistances constantQ(const TankLosses& l) {
  return {[q = l.QL](Branch, double w, double L) { return q ? std::fabs(w * L) / *q : 0; },
          [q = l.QC, Rs = l.Rs.value_or(0)](Branch b, double w, double Cf) {
            if (b == Branch::V) return Rs;
            return q ? 1 / std::fabs(w * Cf * *q) : 0;
          }};
}

// The tank in SI units: each branch an inductor and a capacitor in series
// (a 0 pF capacitor is the open branch of 1e-4 pF in single, lossless), the line by
// gamma l = sqrt((R'l/Zo + j bl)(G'l Zo + j bl)) and Zc = Zo sqrt((R'l/Zo + j bl)
// / (G'l Zo + j bl)), the losses in Np as Lc ln(10) / 20.
struct ReferenceTank {
  ResonatorParams p;
  TankLosses losses;
  double Cv;  // pF
  PartResistances parts = constantQ(losses);

  C branch(double f, Branch b, double Cpf, double Lnh) const {
    const double w = 2 * kPi * f * 1e6, L = Lnh * 1e-9;
    const bool open = Cpf == 0 && b != Branch::V;
    // The open branch is the Enter run's 1e-4 pF as it holds it, a single.
    const double Cf = (Cpf == 0 ? double{1e-4f} : Cpf) * 1e-12;
    const double RC = open ? 0 : parts.capacitor(b, w, Cf);
    return parts.inductor(b, w, L) + j * w * L + RC - j / (w * Cf);
  }
  static C par(C a, C b) { return 1.0 / (1.0 / a + 1.0 / b); }

  C Zp(double f) const {
    const C Z1 = branch(f, Branch::One, p.C1, p.L1), Z2 = branch(f, Branch::Two, p.C2, p.L2);
    const C Z3 = branch(f, Branch::Three, p.C3, p.L3), Zs = branch(f, Branch::S, p.Cs, p.Ls);
    const C Zv = branch(f, Branch::V, Cv, p.Lv);
    return par(Z1, Z3 + par(Z2, Zv + Zs));
  }
  C Zin(double f) const {
    const C Zt = branch(f, Branch::T, p.Ct, p.Lt);
    const double Zo = p.Zo, bl = 2 * kPi * p.sLambda * f / p.fo;
    const double neper = std::log(10.0) / 20;
    const double ac = losses.Lc.value_or(0) * neper * std::sqrt(f / p.fo);
    const double ad = losses.Ld.value_or(0) * neper * f / p.fo;
    if (ac == 0 && ad == 0) return Zo * (Zt + j * Zo * std::tan(bl)) / (Zo + j * Zt * std::tan(bl));
    // A line of no length keeps its series resistance.
    if (bl == 0 && ad == 0) return Zt + 2 * ac * Zo;
    const C series = 2 * ac + j * bl, shunt = 2 * ad + j * bl;
    const C gl = std::sqrt(series * shunt), Zc = Zo * std::sqrt(series / shunt);
    const C t = std::tanh(gl);
    return Zc * (Zt + Zc * t) / (Zc + Zt * t);
  }
  C Z(double f) const { return Zin(f) + Zp(f); }

  // The zero of Im Z where it rises, by bisection in [lo, hi].
  double root(double lo, double hi) const {
    EXPECT_LT(Z(lo).imag(), 0);
    EXPECT_GT(Z(hi).imag(), 0);
    for (int i = 0; i < 200 && hi - lo > 0; ++i) {
      const double mid = (lo + hi) / 2;
      if (mid == lo || mid == hi) break;
      (Z(mid).imag() < 0 ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
  }
  // d Im Z/df by Richardson's extrapolation of two central differences.
  double slope(double f) const {
    auto central = [&](double h) { return (Z(f + h).imag() - Z(f - h).imag()) / (2 * h); };
    const double h = f * 1e-4;
    return (4 * central(h / 2) - central(h)) / 3;
  }
  double qu(double f0) const { return f0 * slope(f0) / (2 * Z(f0).real()); }
};

ResonatorParams referenceCircuit() { return test::referenceCircuit(); }

struct Circuit {
  const char* name;
  std::function<void(ResonatorParams&)> change;
  TankLosses losses;
};

const Circuit kCircuits[] = {
    {"reference, lumped losses",
     [](ResonatorParams&) {},
     {.QL = 100, .QC = 500, .Rs = 0.5, .Lc = {}, .Ld = {}}},
    {"a tenth of a wavelength of lossy line",
     [](ResonatorParams& p) { p.sLambda = 0.1f; },
     {.QL = 80, .QC = {}, .Rs = 1, .Lc = 0.2, .Ld = 0.1}},
    {"inductors in every branch, all losses",
     [](ResonatorParams& p) {
       p.L1 = 50, p.L2 = 20, p.L3 = 10, p.Ls = 5, p.Lv = 2;
       p.Ct = 100, p.Lt = 40, p.Zo = 75, p.sLambda = 0.05f;
     },
     {.QL = 60, .QC = 300, .Rs = 0.8, .Lc = 0.3, .Ld = 0.05}},
    {"a line of no length with its conductor loss",
     [](ResonatorParams&) {},
     {.QL = {}, .QC = {}, .Rs = {}, .Lc = 0.5, .Ld = {}}},
    {"a short lossy line",
     [](ResonatorParams& p) { p.sLambda = 0.01f; },
     {.QL = 150, .QC = {}, .Rs = {}, .Lc = 0.05, .Ld = 0.02}},
    {"the line alone resonates: open t branch, dielectric loss only",
     [](ResonatorParams& p) { p.Ct = 0, p.Lt = 0, p.sLambda = 0.3f, p.Zo = 60; },
     {.QL = {}, .QC = {}, .Rs = {}, .Lc = {}, .Ld = 0.4}},
};

ResonatorParams circuit(const Circuit& c) {
  ResonatorParams p = referenceCircuit();
  c.change(p);
  return p;
}

TEST(LossyTank, ImpedancesAreThoseOfTheCircuitInSIUnits) {
  for (const Circuit& c : kCircuits) {
    SCOPED_TRACE(c.name);
    const ResonatorParams p = circuit(c);
    const ReferenceTank ref{p, c.losses, p.Cv2};
    for (const double f : {60.0, 99.9, 131.7, 240.0}) {
      SCOPED_TRACE(f);
      const TankImpedance z = tankImpedance(p, c.losses, p.Cv2, f);
      EXPECT_NEAR(std::abs(z.Zin - ref.Zin(f)), 0, 1e-11 * std::abs(ref.Zin(f)));
      EXPECT_NEAR(std::abs(z.Zp - ref.Zp(f)), 0, 1e-11 * std::abs(ref.Zp(f)));
      const double scale = std::max(std::abs(ref.Zin(f)), std::abs(ref.Zp(f)));
      EXPECT_NEAR(std::abs(z.Z - ref.Z(f)), 0, 1e-11 * scale);
      const C node = ref.Zin(f) * ref.Zp(f) / ref.Z(f);
      EXPECT_NEAR(std::abs(z.Znode - node), 0, 1e-10 * std::abs(node));
      EXPECT_NEAR(z.dZdf.imag(), ref.slope(f), 1e-7 * std::fabs(ref.slope(f)));
      const double h = f * 1e-5;
      const double dRdf = (ref.Z(f + h).real() - ref.Z(f - h).real()) / (2 * h);
      EXPECT_NEAR(z.dZdf.real(), dRdf, 1e-5 * std::fabs(dRdf) + 1e-12);
      const double fs[] = {f, f * 1.01};
      const std::vector<C> nodes = nodeImpedances(p, c.losses, p.Cv2, fs);
      ASSERT_EQ(nodes.size(), 2u);
      EXPECT_EQ(nodes[0], z.Znode);
    }
  }
}

TEST(LossyTank, TheResonanceAndItsQAreThoseOfTheCircuit) {
  for (const Circuit& c : kCircuits) {
    SCOPED_TRACE(c.name);
    const ResonatorParams p = circuit(c);
    BandResult band;
    ASSERT_EQ(TuningSolver::run(p, band).unconvergedSetting, 0);
    const TankRunResult tank = computeTank(p, test::lossRequest(c.losses));
    EXPECT_EQ(tank.notes.status(), ExitStatus::Done);
    const float varactor[] = {p.Cv1, p.Cv2, p.Cv3};
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const TankSetting& s = tank.settings[i];
      EXPECT_EQ(s.cvPF, varactor[i]);
      EXPECT_EQ(s.fresMHz, band.fres[i]);
      ASSERT_TRUE(s.f0MHz && s.qu && s.R && s.znode);
      const ReferenceTank ref{p, c.losses, varactor[i]};
      const double f0 = ref.root(*s.f0MHz * (1 - 1e-6), *s.f0MHz * (1 + 1e-6));
      EXPECT_NEAR(*s.qu, ref.qu(f0), ref.qu(f0) * 1e-7);
      EXPECT_NEAR(*s.R, ref.Z(f0).real(), ref.Z(f0).real() * 1e-9);
      const double node = std::abs(ref.Zin(f0) * ref.Zp(f0) / ref.Z(f0));
      EXPECT_NEAR(*s.znode, node, node * 1e-7);
      // The losses move the resonance, but less than they lower the Q.
      EXPECT_NEAR(*s.f0MHz, band.fres[i], band.fres[i] / *s.qu);
      EXPECT_FALSE(s.phaseNoise);
    }
  }
}

TEST(LossyTank, WithoutLossesTheResonanceIsTheExactDoubleRootAndHasNoQ) {
  for (const Circuit& c : kCircuits) {
    SCOPED_TRACE(c.name);
    const ResonatorParams p = circuit(c);
    const ReferenceTank ref{p, {}, p.Cv1};
    BandResult band;
    TuningSolver::run(p, band);
    const std::optional<LossyResonance> r = lossyResonance(p, {}, p.Cv1, band.fres[0]);
    ASSERT_TRUE(r);
    const double exact = ref.root(band.fres[0] * (1 - 1e-4), band.fres[0] * (1 + 1e-4));
    EXPECT_NEAR(r->f0MHz, exact, exact * 1e-13);
    EXPECT_EQ(r->R, 0);
    EXPECT_FALSE(r->qu);
    EXPECT_FALSE(r->znode);
  }
}

// Doubles between a and b, both above 0: 0 for the same double, 1 for
// neighbours.
std::int64_t ulpsApart(double a, double b) {
  const auto ia = std::bit_cast<std::int64_t>(a), ib = std::bit_cast<std::int64_t>(b);
  return ia > ib ? ia - ib : ib - ia;
}

// f0 and the lossless resonance are the double roots: the circuit's own
// root, bisected down to two adjacent doubles across which Im Z changes
// sign, lies within a few units in the last place of each (the two
// statements round Im Z differently near its zero).
TEST(LossyTank, F0AndTheLosslessResonanceAreTheDoubleRoots) {
  constexpr std::int64_t kUlps = 4;
  struct Case {
    std::string name;
    ResonatorParams p;
    TankLosses losses;
  };
  std::vector<Case> cases;
  for (const Circuit& c : kCircuits) cases.push_back({c.name, circuit(c), c.losses});
  ResonatorParams twoMetre = findExampleResonator("2m-band")->params;
  twoMetre.Cv1 = 19.9f;
  cases.push_back(
      {"2m-band, Cv1 19.9 pF", twoMetre, {.QL = 80, .QC = {}, .Rs = 0.645225, .Lc = {}, .Ld = {}}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TankRunResult tank = computeTank(c.p, test::lossRequest(c.losses));
    for (const TankSetting& s : tank.settings) {
      SCOPED_TRACE(s.cvPF);
      ASSERT_TRUE(s.f0MHz && s.flosslessMHz);
      const ReferenceTank lossy{c.p, c.losses, s.cvPF}, lossless{c.p, {}, s.cvPF};
      const double f0 = lossy.root(*s.f0MHz * (1 - 1e-6), *s.f0MHz * (1 + 1e-6));
      const double flossless =
          lossless.root(*s.flosslessMHz * (1 - 1e-6), *s.flosslessMHz * (1 + 1e-6));
      EXPECT_LE(ulpsApart(*s.f0MHz, f0), kUlps) << *s.f0MHz << " against " << f0;
      EXPECT_LE(ulpsApart(*s.flosslessMHz, flossless), kUlps)
          << *s.flosslessMHz << " against " << flossless;
      EXPECT_EQ(*s.pullKHz(), (*s.f0MHz - *s.flosslessMHz) * 1e3);
    }
  }
  // The 2 m band at Cv1 = 19.9 pF as the record holds it, the single
  // 19.899999618530273 pF: Im Z = 0 at 138.64030749045 MHz (a bisection of
  // its own, in Python). The root for 19.9 pF in double lies 1.1e-7 MHz
  // lower, at 138.6403073797747 MHz, where this tank's Im Z is 4.7e-8 ohm.
  const TankRunResult tank = computeTank(
      twoMetre, test::lossRequest({.QL = 80, .QC = {}, .Rs = 0.645225, .Lc = {}, .Ld = {}}));
  EXPECT_LE(ulpsApart(*tank.settings[0].f0MHz, 138.64030749045), kUlps);
}

// Kvco at each setting is the sweep's at a point on that setting's voltage
// (three points, the middle voltage midway), and the slope over V of the
// lossless double root through the fitted varactor, by a central
// difference; voltages that no model fits are refused as the sweep refuses
// them.
TEST(LossyTank, KvcoAtTheSettingsIsTheSweepsThere) {
  const ExampleResonator& example = *findExampleResonator("2m-band");
  const ResonatorParams& p = example.params;
  const std::array<float, 3> volts = *example.tuningVolts;
  ASSERT_EQ(volts[1], (volts[0] + volts[2]) / 2);
  const LossRequest losses = test::lossRequest({.QL = 80, .QC = {}, .Rs = 0.6, .Lc = {}, .Ld = {}});
  const TankRunResult tank = computeTank(p, losses, volts);
  ASSERT_EQ(tank.notes.status(), ExitStatus::Done);
  ASSERT_TRUE(tank.model);
  const SweepResult sweep =
      computeSweep(p, {.points = 3, .cv = {}, .volts = volts, .vsweep = {}}, losses);
  ASSERT_EQ(sweep.points.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const TankSetting& s = tank.settings[i];
    ASSERT_TRUE(s.kvco);
    EXPECT_EQ(s.kvco, sweep.points[i].slope);
    const auto root = [&](double V) {
      return lossyResonance(p, {}, tank.model->capacitance(V), *s.fresMHz)->f0MHz;
    };
    constexpr double h = 1e-3;
    const double difference = (root(volts[i] + h) - root(volts[i] - h)) / (2 * h);
    EXPECT_NEAR(*s.kvco, difference, 1e-4 * std::fabs(difference));
  }
  const TankRunResult without = computeTank(p, losses);
  for (const TankSetting& s : without.settings) EXPECT_FALSE(s.kvco);

  const std::array<float, 3> rising = {volts[2], volts[1], volts[0]};
  EXPECT_EQ(computeTank(p, losses, rising).notes.refusal,
            noJunctionModel(rising, {p.Cv1, p.Cv2, p.Cv3}));
}

// With lumped inductors alone and every one of them lossy by the same Q,
// the tank's Q is theirs: at the resonance the stored energy is twice the
// inductors' (Foster), so that Qu = QL up to terms in 1/QL^2.
TEST(LossyTank, WhenOnlyTheInductorsAreLossyQuIsTheirQ) {
  for (const Circuit* c : {&kCircuits[0], &kCircuits[2]}) {
    SCOPED_TRACE(c->name);
    ResonatorParams p = circuit(*c);
    p.sLambda = 0;
    for (const double q : {20.0, 100.0, 1000.0}) {
      SCOPED_TRACE(q);
      const TankRunResult tank =
          computeTank(p, test::lossRequest({.QL = q, .QC = {}, .Rs = {}, .Lc = {}, .Ld = {}}));
      for (const TankSetting& s : tank.settings) {
        ASSERT_TRUE(s.qu);
        EXPECT_NEAR(*s.qu / q, 1, 1 / (q * q));
      }
    }
  }
}

// The line alone, a quarter wave at 144 MHz closed by a short t branch, with
// a varactor side that puts the resonance below the line's pole at 144 MHz.
ResonatorParams lineNearItsPole() {
  ResonatorParams p = referenceCircuit();
  p.Ct = 1e6f, p.Lt = 0, p.Zo = 50, p.sLambda = 0.25f, p.fo = 144;
  return p;
}

TEST(LossyTank, TheResonanceIsWhereImZRisesThroughZeroNeverThePoleOfTheLine) {
  const ResonatorParams p = lineNearItsPole();
  const TankLosses losses{.QL = 100, .QC = {}, .Rs = 0.5, .Lc = 0.5, .Ld = 0.2};
  const ReferenceTank ref{p, losses, p.Cv2};
  // Near the pole Im Z falls through zero: the anti-resonance.
  ASSERT_GT(ref.Z(143).imag(), 0);
  ASSERT_LT(ref.Z(145).imag(), 0);
  BandResult band;
  ASSERT_EQ(TuningSolver::run(p, band).unconvergedSetting, 0);
  ASSERT_LT(band.fres[1], 143);
  // Started at the pole itself, the search passes it by for the resonance
  // on either side that lies nearest, where Im Z rises.
  const std::optional<LossyResonance> r = lossyResonance(p, losses, p.Cv2, 144);
  ASSERT_TRUE(r);
  EXPECT_GT(r->dXdf, 0);
  EXPECT_GT(std::fabs(r->f0MHz - 144), 1);
  EXPECT_GT(ref.slope(r->f0MHz), 0);
  EXPECT_NEAR(ref.Z(r->f0MHz).imag(), 0, 1e-9);
  // No rising zero lies nearer to 144 MHz than the one found.
  const double reach = std::fabs(r->f0MHz - 144) * 0.999;
  double last = ref.Z(144 - reach).imag();
  for (int k = 1; k <= 20000; ++k) {
    const double f = 144 - reach + 2 * reach * k / 20000, X = ref.Z(f).imag();
    EXPECT_FALSE(last < 0 && X >= 0) << f;
    last = X;
  }
}

TEST(LossyTank, ASettingTheEnterRunDoesNotReachHasNoResults) {
  // Setting 3 reaches the step limit (the Enter run's own case).
  ResonatorParams p = referenceCircuit();
  p.Lv = 0, p.Lt = 0, p.Ct = 100, p.Cv2 = 3, p.Cv3 = 0.5f;
  BandResult band;
  ASSERT_EQ(TuningSolver::run(p, band).unconvergedSetting, 3);
  const TankRunResult tank = computeTank(
      p, test::lossRequest({.QL = 50, .QC = {}, .Rs = {}, .Lc = {}, .Ld = {}}, LeesonInputs{}));
  EXPECT_TRUE(tank.notes.incomplete);
  EXPECT_FALSE(tank.notes.failure);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(tank.settings[i].fresMHz, band.fres[i]);
  TankSetting absent;
  absent.cvPF = 0.5f;
  EXPECT_EQ(tank.settings[2], absent);
}

TEST(LossyTank, AFailureOfTheEnterRunIsTheTanksFailure) {
  ResonatorParams p = referenceCircuit();
  p.Zo = 0;
  const TankRunResult tank =
      computeTank(p, test::lossRequest({.QL = 50, .QC = {}, .Rs = {}, .Lc = {}, .Ld = {}}));
  ASSERT_TRUE(tank.notes.failure);
  EXPECT_EQ(tank.notes.failure->operation, failureOperation(FailureCode::DivisionByZero));
  EXPECT_EQ(tank.notes.status(), ExitStatus::Failed);
}

// One loss rule at a time: the parts' values at one frequency, for a
// circuit simulator, and the tank's impedance built from them as fixed
// resistors, which at that frequency is the constant-Q tank's.
TEST(TankElements, EachLossFollowsItsRule) {
  ResonatorParams p = referenceCircuit();
  p.C2 = 0, p.L1 = 30, p.sLambda = 0.1f, p.Zo = 50, p.fo = 144;  // C2 open, L2 none
  const double f = 120, w = 2 * kPi * f * 1e6;
  const TankLosses losses{.QL = 40, .QC = 250, .Rs = 0.7, .Lc = 1, .Ld = 1};
  const TankElements e = tankElements(p, losses, 12, f);
  auto part = [&](Branch b) { return e.branches[static_cast<int>(b)]; };
  EXPECT_EQ(e.fMHz, f);
  // An inductor: wL / QL; none where L = 0.
  EXPECT_NEAR(part(Branch::One).RL, w * 30e-9 / 40, 1e-14);
  EXPECT_NEAR(part(Branch::T).RL, w * 100e-9 / 40, 1e-14);
  EXPECT_EQ(part(Branch::Two).RL, 0);
  EXPECT_EQ(part(Branch::Two).L, 0);
  // A capacitor: 1 / (wC QC); 0 pF is the open branch's 1e-4 pF, lossless.
  EXPECT_NEAR(part(Branch::One).RC, 1 / (w * 10e-12 * 250), 1e-12);
  EXPECT_NEAR(part(Branch::Two).C, 1e-4, 1e-11);
  EXPECT_EQ(part(Branch::Two).RC, 0);
  // The varactor: Rs alone, no QC.
  EXPECT_EQ(part(Branch::V).C, 12);
  EXPECT_EQ(part(Branch::V).RC, 0.7);
  // The line at f: R'l = 2 Zo (1 dB in Np) sqrt(f/fo), G'l = 2 (1 dB in Np) (f/fo) / Zo.
  EXPECT_NEAR(e.Rl, 2 * 50 / 8.685889638 * std::sqrt(f / 144), 1e-8);
  EXPECT_NEAR(e.Gl, 2 / 8.685889638 * (f / 144) / 50, 1e-12);
  EXPECT_EQ(e.Zo, 50);
  EXPECT_EQ(e.sLambda, 0.1f);
  EXPECT_EQ(e.fo, 144);

  // Frozen at f, the parts give the constant-Q tank's impedance there.
  PartResistances frozen;
  frozen.inductor = [&](Branch b, double, double) { return part(b).RL; };
  frozen.capacitor = [&](Branch b, double, double) { return part(b).RC; };
  ReferenceTank ref{p, losses, 12};
  ref.parts = frozen;
  const C Z = tankImpedance(p, losses, 12, f).Z;
  EXPECT_NEAR(std::abs(Z - ref.Z(f)), 0, 1e-11 * std::abs(ref.Zp(f)));
}

// The line's losses on their own: the conductor loss grows with sqrt(f/fo),
// the dielectric loss with f/fo. A matched line, a quarter wave at fo = 100
// MHz: the attenuation at f is that of its two laws.
TEST(TankElements, TheLineLossesFollowTheSkinEffectAndTheDielectric) {
  ResonatorParams p = referenceCircuit();
  p.Zo = 50, p.fo = 100, p.sLambda = 0.25f;
  for (const double f : {25.0, 100.0, 400.0}) {
    SCOPED_TRACE(f);
    const TankElements c =
        tankElements(p, {.QL = {}, .QC = {}, .Rs = {}, .Lc = 2, .Ld = {}}, 10, f);
    const TankElements d =
        tankElements(p, {.QL = {}, .QC = {}, .Rs = {}, .Lc = {}, .Ld = 2}, 10, f);
    const TankElements at =
        tankElements(p, {.QL = {}, .QC = {}, .Rs = {}, .Lc = 2, .Ld = 2}, 10, 100);
    EXPECT_NEAR(c.Rl, at.Rl * std::sqrt(f / 100), 1e-12);
    EXPECT_EQ(c.Gl, 0);
    EXPECT_NEAR(d.Gl, at.Gl * f / 100, 1e-15);
    EXPECT_EQ(d.Rl, 0);
  }
}

TEST(Leeson, TheEstimateIsTheHandValue) {
  // NF 6 dB, 0 dBm, fc 10 kHz; f0 100 MHz, Qu 100 loaded to 50.
  // 10 log10(10^0.6 * 1.380649e-23 * 290 / 2e-3) = -170.985 dB, times
  // 1 + (1e8 / (2 * 50 * fm))^2 and 1 + 1e4 / fm.
  const LeesonInputs in{.NFdB = 6, .PdBm = 0, .fcHz = 1e4, .ratio = 0.5};
  const auto at = leesonPhaseNoiseAtOffsets(in, 1e8, 100);
  const double expected[] = {-100.571556, -127.974753, -150.528347, -167.931973};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(at[i], expected[i], 1e-6) << i;
  EXPECT_DOUBLE_EQ(leesonPhaseNoise(in, 1e8, 100, 1e5), at[2]);
  // Far out and without flicker noise: the floor F k T / (2 Ps) alone.
  const LeesonInputs white{.NFdB = 0, .PdBm = 10, .fcHz = 0, .ratio = 1};
  EXPECT_NEAR(leesonPhaseNoise(white, 1e6, 1e6, 1e9), 10 * std::log10(4.00388e-21 / 2e-2), 1e-5);
}

TEST(LossyTank, TheTankGivesEachSettingItsPhaseNoiseAndASweepPointItsOwn) {
  const Circuit& c = kCircuits[2];
  const ResonatorParams p = circuit(c);
  const LeesonInputs in{.NFdB = 5, .PdBm = -3, .fcHz = 2e4, .ratio = 0.4};
  const TankRunResult tank = computeTank(p, test::lossRequest(c.losses, in));
  ASSERT_EQ(tank.notes.status(), ExitStatus::Done);
  BandResult band;
  TuningSolver::run(p, band);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const TankSetting& s = tank.settings[i];
    ASSERT_TRUE(s.phaseNoise);
    EXPECT_EQ(*s.phaseNoise, leesonPhaseNoiseAtOffsets(in, *s.f0MHz * 1e6, *s.qu));
    const LossyPoint point = lossyPoint(p, c.losses, in, s.cvPF, band.fres[i]);
    EXPECT_EQ(point.f0MHz, s.f0MHz);
    EXPECT_EQ(point.qu, s.qu);
    EXPECT_EQ(point.phaseNoise100k, (*s.phaseNoise)[2]);
    EXPECT_FALSE(lossyPoint(p, c.losses, {}, s.cvPF, band.fres[i]).phaseNoise100k);
  }
}

TEST(TankLosses, ValuesThatMeanNothingAreRefusedNamingTheInput) {
  const double nan = std::nan(""), inf = INFINITY;
  using In = RequestInput;
  const std::vector<std::pair<TankLosses, std::optional<In>>> losses = {
      {{}, {}},
      {{.QL = 1e-3, .QC = 1e6, .Rs = 0, .Lc = 0, .Ld = 0}, {}},
      {{.QL = 0, .QC = {}, .Rs = {}, .Lc = {}, .Ld = {}}, In::QL},
      {{.QL = -10, .QC = {}, .Rs = {}, .Lc = {}, .Ld = {}}, In::QL},
      {{.QL = nan, .QC = {}, .Rs = {}, .Lc = {}, .Ld = {}}, In::QL},
      {{.QL = inf, .QC = {}, .Rs = {}, .Lc = {}, .Ld = {}}, In::QL},
      {{.QL = {}, .QC = 0, .Rs = {}, .Lc = {}, .Ld = {}}, In::QC},
      {{.QL = {}, .QC = {}, .Rs = -0.1, .Lc = {}, .Ld = {}}, In::Rs},
      {{.QL = {}, .QC = {}, .Rs = nan, .Lc = {}, .Ld = {}}, In::Rs},
      {{.QL = {}, .QC = {}, .Rs = {}, .Lc = -1, .Ld = {}}, In::Lc},
      {{.QL = {}, .QC = {}, .Rs = {}, .Lc = {}, .Ld = -0.5}, In::Ld},
      {{.QL = {}, .QC = {}, .Rs = {}, .Lc = {}, .Ld = inf}, In::Ld},
  };
  for (std::size_t i = 0; i < losses.size(); ++i) {
    SCOPED_TRACE(i);
    const std::optional<InputProblem> problem = lossesProblem(losses[i].first);
    ASSERT_EQ(problem.has_value(), losses[i].second.has_value());
    if (problem) {
      EXPECT_EQ(problem->input, *losses[i].second);
    }
  }

  const std::vector<std::pair<LeesonInputs, bool>> leeson = {
      {{.NFdB = 0, .PdBm = -20, .fcHz = 0, .ratio = 1}, true},
      {{.NFdB = 8, .PdBm = 13, .fcHz = 5e4, .ratio = 0.05}, true},
      {{.NFdB = -1, .PdBm = 0, .fcHz = 0, .ratio = 0.5}, false},
      {{.NFdB = nan, .PdBm = 0, .fcHz = 0, .ratio = 0.5}, false},
      {{.NFdB = 3, .PdBm = inf, .fcHz = 0, .ratio = 0.5}, false},
      {{.NFdB = 3, .PdBm = 0, .fcHz = -1, .ratio = 0.5}, false},
      {{.NFdB = 3, .PdBm = 0, .fcHz = 1e4, .ratio = 0}, false},
      {{.NFdB = 3, .PdBm = 0, .fcHz = 1e4, .ratio = 1.5}, false},
      {{.NFdB = 3, .PdBm = 0, .fcHz = 1e4, .ratio = nan}, false},
  };
  for (std::size_t i = 0; i < leeson.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(!leesonProblem(leeson[i].first), leeson[i].second);
  }

  // The calculation refuses them as well.
  const TankLosses bad{.QL = 0, .QC = {}, .Rs = {}, .Lc = {}, .Ld = {}};
  const TankRunResult tank = computeTank(referenceCircuit(), test::lossRequest(bad));
  EXPECT_EQ(tank.notes.problem, lossesProblem(bad));
}

}  // namespace
}  // namespace tunex
