// The tank for a circuit simulator: which element the line becomes for
// each loss, the line's input impedance from its parts against the tank's
// own line, the ladder's error falling as the square of its sections, and
// the junction as ngspice's diode only where ngspice takes it as fitted.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/spice_run.h"
#include "core/tuning_sweep.h"
#include "tests/support/reference_circuit.h"

namespace tunex {
namespace {

ResonatorParams lineCircuit() {
  ResonatorParams p = test::referenceCircuit();
  p.sLambda = 0.1f;
  return p;
}

LossRequest inductorQ(double q) {
  LossRequest r;
  r.QL = q;
  return r;
}

LossRequest lineLoss(std::optional<double> Lc, std::optional<double> Ld = {}) {
  LossRequest r;
  r.line.Lc = Lc;
  r.line.Ld = Ld;
  return r;
}

SpiceRequest byVolts(const std::array<float, 3>& volts) {
  SpiceRequest r;
  r.volts = volts;
  return r;
}

TEST(SpiceRun, TheLineIsTheElementItsLossesCallFor) {
  struct Case {
    const char* name;
    std::function<void(ResonatorParams&)> change;
    LossRequest losses;
    std::optional<SpiceLine> line;  // none: refused
  };
  const std::vector<Case> cases = {
      {"a lossless line", [](ResonatorParams&) {}, inductorQ(80), SpiceLine::Lossless},
      {"a conductor loss", [](ResonatorParams&) {}, lineLoss(0.1), SpiceLine::Ltra},
      {"a dielectric loss", [](ResonatorParams&) {}, lineLoss(0, 0.05), SpiceLine::Ladder},
      {"both", [](ResonatorParams&) {}, lineLoss(0.1, 0.05), SpiceLine::Ladder},
      {"no line", [](ResonatorParams& p) { p.sLambda = 0; }, inductorQ(80), SpiceLine::None},
      {"no length, a conductor loss", [](ResonatorParams& p) { p.sLambda = 0; }, lineLoss(0.1),
       SpiceLine::SeriesResistance},
      {"no length, a dielectric loss", [](ResonatorParams& p) { p.sLambda = 0; }, lineLoss({}, 0.1),
       SpiceLine::Ladder},
      {"a negative length", [](ResonatorParams& p) { p.sLambda = -0.1f; }, inductorQ(80), {}},
      {"no impedance", [](ResonatorParams& p) { p.Zo = 0; }, inductorQ(80), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResonatorParams p = lineCircuit();
    c.change(p);
    const SpiceResult r = computeSpice(p, {}, c.losses);
    if (!c.line) {
      EXPECT_TRUE(r.notes.refusal);
      continue;
    }
    EXPECT_FALSE(r.notes.refusal) << *r.notes.refusal;
    EXPECT_EQ(r.line, *c.line);
    ASSERT_EQ(r.points.size(), 1u);
    EXPECT_EQ(r.ladderSections > 0, *c.line == SpiceLine::Ladder);
  }
}

// The line of the deck, written from its parts at f0, is the tank's own
// line there; a ladder of it comes closer as 1/N^2.
TEST(SpiceRun, TheLadderApproachesTheLineItStandsForAsTheSquareOfItsSections) {
  const ResonatorParams p = lineCircuit();
  const TankLosses losses{.QL = 80, .QC = {}, .Rs = {}, .Lc = 0.3, .Ld = 0.1};
  const double Cv = p.Cv2, f = 110;
  const TankElements e = tankElements(p, losses, Cv, f);
  const Complex Zt = branchImpedance(e.branches[static_cast<int>(Branch::T)], f);
  const Complex line = lineInputImpedance(e, Zt);
  const Complex tank = tankImpedance(p, losses, Cv, f).Zin;
  EXPECT_LT(std::abs(line - tank), 1e-12 * std::abs(tank)) << line << " " << tank;

  double previous = 0;
  for (int n = 8; n <= 256; n *= 2) {
    const double error = std::abs(ladderInputImpedance(e, Zt, n) - line);
    if (previous > 0) {
      EXPECT_NEAR(previous / error, 4, 0.05) << n;
    }
    previous = error;
  }
}

TEST(SpiceRun, TheJunctionIsNgspicesDiodeOnlyWhereNgspiceTakesItAsFitted) {
  struct Case {
    const char* name;
    JunctionModel model;
    std::array<float, 3> volts;
    const char* behavioural;  // the reason's words, or nullptr for the diode
  };
  const std::vector<Case> cases = {
      {"an abrupt junction", {40, 0.7, 0.5}, {1, 4, 8}, nullptr},
      {"a hyperabrupt one", {25, 3.34, 1.12}, {2, 13.5, 25}, "grading coefficient"},
      {"a large VJ", {40, 3, 0.5}, {1, 4, 8}, "VJ"},
      {"a forward bias", {40, 0.7, 0.5}, {-0.2f, 4, 8}, "below 0 V"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResonatorParams p = lineCircuit();
    p.Cv1 = static_cast<float>(c.model.capacitance(c.volts[0]));
    p.Cv2 = static_cast<float>(c.model.capacitance(c.volts[1]));
    p.Cv3 = static_cast<float>(c.model.capacitance(c.volts[2]));
    const SpiceResult r = computeSpice(p, byVolts(c.volts), inductorQ(80));
    ASSERT_TRUE(r.junction);
    EXPECT_NEAR(r.junction->m, c.model.m, 1e-3 * c.model.m);
    EXPECT_EQ(r.points.size(), 3u);
    if (!c.behavioural) {
      EXPECT_FALSE(r.behavioural) << *r.behavioural;
    } else {
      ASSERT_TRUE(r.behavioural);
      EXPECT_NE(r.behavioural->find(c.behavioural), std::string::npos) << *r.behavioural;
    }
  }
  // Voltages that no junction fits: refused.
  ResonatorParams p = lineCircuit();
  EXPECT_TRUE(computeSpice(p, byVolts({8, 4, 1}), inductorQ(80)).notes.refusal);
}

}  // namespace
}  // namespace tunex
