// The tank for a circuit simulator: which element the line becomes for
// each loss, the line's input impedance from its parts against the tank's
// own line, the ladder's error falling as the square of its sections, and
// the junction as ngspice's diode only where ngspice takes it as fitted,
// and a varactor's table as one only where the junction fits it.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/resonator_topology.h"
#include "core/spice_deck.h"
#include "core/spice_run.h"
#include "core/tuning_sweep.h"
#include "core/varactor_curve.h"
#include "core/varactor_table.h"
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

// A ladder of the deck's line, written from its parts at f0, comes closer
// to the tank's own line there as 1/N^2.
TEST(SpiceRun, TheLadderApproachesTheLineItStandsForAsTheSquareOfItsSections) {
  const ResonatorParams p = lineCircuit();
  const TankLosses losses{.QL = 80, .QC = {}, .Rs = {}, .Lc = 0.3, .Ld = 0.1};
  const double Cv = p.Cv2, f = 110;
  const TankElements e = tankElements(p, losses, Cv, f);
  const Complex Zt = branchImpedance(e.branches[static_cast<int>(Branch::T)], f);
  const Complex line = tankImpedance(p, losses, Cv, f).Zin;

  double previous = 0;
  for (int n = 8; n <= 256; n *= 2) {
    const double error = std::abs(ladderInputImpedance(e, Zt, n) - line);
    if (previous > 0) {
      EXPECT_NEAR(previous / error, 4, 0.05) << n;
    }
    previous = error;
  }
}

// The netlist's wiring, solved by nodal analysis with the deck's parts, is
// the capacitive side the tank evaluates: the node form and the impedance
// form of the topology are one circuit.
TEST(SpiceRun, TheNodeFormOfTheWiringIsTheTanksCapacitiveSide) {
  struct Nodal {
    const TankElements& e;
    // The admittances among Capacitive, Inner and VaractorEnd (the others
    // are not unknowns: ground, and the line's side, which is apart).
    std::array<std::array<Complex, 3>, 3> Y{};
    int lines = 0;

    static int unknown(Node n) { return n <= Node::VaractorEnd ? static_cast<int>(n) : -1; }
    void branch(Branch b, Node from, Node to) {
      if (b == Branch::T) return;  // closes the line
      const Complex y = 1.0 / branchImpedance(e.branches[static_cast<int>(b)], e.fMHz);
      const int i = unknown(from), j = unknown(to);
      ASSERT_GE(i, 0);
      Y[i][i] += y;
      if (j >= 0) Y[j][j] += y, Y[i][j] -= y, Y[j][i] -= y;
    }
    void line(Node input, Node end) {
      EXPECT_EQ(input, Node::LineInput);
      EXPECT_EQ(end, Node::LineEnd);
      ++lines;
    }
    // The voltage at Capacitive for 1 A into it: Gaussian elimination.
    Complex impedance() {
      std::array<Complex, 3> I = {1, 0, 0};
      for (int c = 0; c < 3; ++c)
        for (int r = c + 1; r < 3; ++r) {
          const Complex m = Y[r][c] / Y[c][c];
          for (int k = c; k < 3; ++k) Y[r][k] -= m * Y[c][k];
          I[r] -= m * I[c];
        }
      std::array<Complex, 3> V{};
      for (int r = 2; r >= 0; --r) {
        Complex sum = I[r];
        for (int k = r + 1; k < 3; ++k) sum -= Y[r][k] * V[k];
        V[r] = sum / Y[r][r];
      }
      return V[0];
    }
  };
  ResonatorParams p = lineCircuit();
  p.L1 = 50, p.L2 = 20, p.L3 = 10, p.Ls = 5, p.Lv = 2;
  const TankLosses losses{.QL = 60, .QC = 300, .Rs = 0.8, .Lc = {}, .Ld = {}};
  for (const double f : {90.0, 125.0, 160.0}) {
    SCOPED_TRACE(f);
    const TankElements e = tankElements(p, losses, p.Cv2, f);
    Nodal nodal{e};
    wireNodes(nodal);
    EXPECT_EQ(nodal.lines, 1);
    const Complex tank = tankImpedance(p, losses, p.Cv2, f).Zp, netlist = nodal.impedance();
    EXPECT_LT(std::abs(netlist - tank), 1e-12 * std::abs(tank)) << netlist << " " << tank;
  }
}

// The deck holds the record as typed, in its own units: the shortest text of
// each single, never the double that holds it (85.44165802001953) nor its
// product with a unit (9.999999747378752e-17).
TEST(SpiceDeck, WritesTheRecordsValuesAsTyped) {
  ResonatorParams p = lineCircuit();
  p.Zo = 85.44166f, p.sLambda = 0.01753919f, p.fo = 146, p.C2 = 0, p.Cv2 = 4.12f, p.Lv = 2;
  p.Lt = 22;
  const SpiceResult r = computeSpice(p, {}, inductorQ(80));
  ASSERT_EQ(r.points.size(), 1u);
  const std::string deck = spiceDeck(r);
  for (const char* element : {"\nT1 LINE 0 E 0 Z0=85.44166 TD=1.2013143835616437e-10\n",
                              "\nC2 N 0 1e-16\n", "\nCV nV_2 S 4.12e-12\n", " 2e-09\n",
                              " 2.2e-08\n", "Zo 85.44166 ohm, sLambda 0.01753919 at fo"})
    EXPECT_NE(deck.find(element), std::string::npos) << element << "\n" << deck.substr(0, 2500);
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

// A varactor's table is the diode fitted to it only where the fit is within
// 1 % of every point and ngspice takes it as fitted; otherwise the curve.
// Each table is a junction's C(V) (plus a case capacitance) at 0 to 20 V,
// one of them bent at 6 V so that no junction follows it within 1 %.
TEST(SpiceRun, ATableIsNgspicesDiodeOnlyWhereItsFitIsCloseAndUnclamped) {
  struct Case {
    const char* name;
    JunctionModel model;
    double cp;
    double bendAbove6V;       // C beyond 6 V scaled by this
    const char* behavioural;  // the reason's words, or nullptr for the diode
  };
  const std::vector<Case> cases = {
      {"an abrupt junction with its case", {20, 0.75, 0.47}, 0.3, 1, nullptr},
      {"a hyperabrupt one", {26, 3.3, 1.15}, 0.35, 1, "grading coefficient"},
      {"a large VJ", {40, 3, 0.5}, 0, 1, "VJ"},
      {"a bent curve", {20, 0.75, 0.47}, 0.3, 0.9, "misses it by"},
  };
  const double volts[] = {0, 1, 2, 4, 6, 8, 10, 14, 20};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VaractorTable table;
    for (const double v : volts) {
      VaractorPoint point;
      point.V = v;
      point.C = (c.model.capacitance(v) + c.cp) * (v > 6 ? c.bendAbove6V : 1);
      table.points.push_back(point);
    }
    const VaractorCurve curve(table);
    ResonatorParams p = lineCircuit();
    const std::array<float, 3> tuning = {1, 4, 10};
    p.Cv1 = static_cast<float>(curve.capacitance(1));
    p.Cv2 = static_cast<float>(curve.capacitance(4));
    p.Cv3 = static_cast<float>(curve.capacitance(10));
    const SpiceResult r = computeSpice(p, {}, inductorQ(80), &curve, &tuning);
    ASSERT_TRUE(r.curve);
    EXPECT_EQ(r.points.size(), 3u);
    const std::string deck = spiceDeck(r);
    if (!c.behavioural) {
      ASSERT_TRUE(r.tableDiode) << r.behavioural.value_or("");
      EXPECT_LT(r.tableDiode->worstError, 1e-6);
      EXPECT_NE(deck.find(varactorModelLine(r.tableDiode->junction)), std::string::npos);
      EXPECT_NE(deck.find("\nCVP "), std::string::npos);
      EXPECT_EQ(deck.find("C='"), std::string::npos);
    } else {
      EXPECT_FALSE(r.tableDiode);
      ASSERT_TRUE(r.behavioural);
      EXPECT_NE(r.behavioural->find(c.behavioural), std::string::npos) << *r.behavioural;
      EXPECT_NE(deck.find("C='"), std::string::npos);
      EXPECT_NE(deck.find("It is not ngspice's diode: " + *r.behavioural), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace tunex
