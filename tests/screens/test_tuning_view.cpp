#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "core/failure.h"
#include "core/reactance.h"
#include "display/format_using.h"
#include "display/screen.h"
#include "screens/tuning_view.h"
#include "tests/support/reference_circuit.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

using test::referenceCircuit;

// Every branch a capacitor, the line of no length: the reactance sum has no
// zero that the steps can settle on.
ResonatorParams allCapacitive(float Ct, float Cv2, float Cv3) {
  ResonatorParams p = referenceCircuit();
  p.Lv = 0, p.Lt = 0;
  p.Ct = Ct, p.Cv2 = Cv2, p.Cv3 = Cv3;
  return p;
}

// A result left by some earlier run, to see which fields a run writes.
BandResult earlierResult() {
  BandResult band;
  band.fres = {201, 202, 203};
  band.Cp = {1, 2, 3};
  band.Xp = {-1, -2, -3};
  band.center = 500, band.total = 501, band.upper = 502, band.lower = 503;
  band.totalPct = 1, band.upperPct = 2, band.lowerPct = 3;
  return band;
}

// The main screen's text region, with nothing on it yet.
Screen mainScreen() {
  Screen screen(test::consoleFont());
  screen.open();
  screen.setTextRegion(1, 28);
  return screen;
}

std::string cells(const Screen& screen, int row, int column, int width) {
  return screen.rowText(row).substr(column - 1, width);
}

int cpColumn(int i) { return 43 + 9 * i; }
int valueColumn(int i) { return 40 + 9 * i; }

struct CircuitCase {
  const char* name;
  std::function<void(ResonatorParams&)> change;
  std::array<const char*, 3> Cp, Xp, fres;
  const char *center, *total, *upper, *lower;
};

const CircuitCase kCircuits[] = {
    {"reference",
     [](ResonatorParams&) {},
     {"  23.3", "  21.1", "  19.5"},
     {"    -65.5", "    -68.9", "    -71.7"},
     {"   104.32", "   109.60", "   114.08"},
     "Center:   109.20 MHz",
     "Total:      9.76 MHz   8.9 %",
     "Upper:      4.48 MHz   4.1 %",
     "Lower:      5.28 MHz   4.8 %"},
    {"line of a tenth wavelength",
     [](ResonatorParams& p) { p.sLambda = 0.1f; },
     {"  23.3", "  21.1", "  19.5"},
     {"    -92.2", "    -98.5", "   -104.0"},
     {"    74.19", "    76.65", "    78.64"},
     "Center:    76.42 MHz",
     "Total:      4.45 MHz   5.8 %",
     "Upper:      1.99 MHz   2.6 %",
     "Lower:      2.46 MHz   3.2 %"},
    // The s branch is practically open: the varactor does nothing.
    {"no series capacitor",
     [](ResonatorParams& p) { p.Cs = 0; },
     {"  16.7", "  16.7", "  16.7"},
     {"    -77.5", "    -77.5", "    -77.5"},
     {"   123.28", "   123.28", "   123.28"},
     "Center:   123.28 MHz",
     "Total:      0.00 MHz   0.0 %",
     "Upper:      0.00 MHz   0.0 %",
     "Lower:      0.00 MHz   0.0 %"},
    // An inductor in every branch, Ct no longer a short, another line: each
    // field of the circuit has its own part in the result (checked against
    // an exact analysis of the network with a lossless line).
    {"inductors in every branch",
     [](ResonatorParams& p) {
       p.L1 = 50, p.L2 = 20, p.L3 = 10, p.Ls = 5, p.Lv = 2;
       p.Ct = 100, p.Lt = 40, p.Zo = 75, p.sLambda = 0.05f;
     },
     {"  29.6", "  27.4", "  25.8"},
     {"    -42.9", "    -45.1", "    -46.9"},
     {"   125.36", "   128.81", "   131.38"},
     "Center:   128.37 MHz",
     "Total:      6.02 MHz   4.7 %",
     "Upper:      2.57 MHz   2.0 %",
     "Lower:      3.45 MHz   2.7 %"},
    // Nothing sorts the frequencies.
    {"Cv1 and Cv3 exchanged",
     [](ResonatorParams& p) { std::swap(p.Cv1, p.Cv3); },
     {"  19.5", "  21.1", "  23.3"},
     {"    -71.7", "    -68.9", "    -65.5"},
     {"   114.08", "   109.60", "   104.32"},
     "Center:   109.20 MHz",
     "Total:     -9.76 MHz  -8.9 %",
     "Upper:     -5.28 MHz  -4.8 %",
     "Lower:     -4.48 MHz  -4.1 %"},
};

TEST(TuningView, FindsTheResonancesAndTheBandOfTheCircuits) {
  for (const auto& c : kCircuits) {
    SCOPED_TRACE(c.name);
    ResonatorParams p = referenceCircuit();
    c.change(p);
    BandResult band;
    Screen screen = mainScreen();
    TuningSolver::Outcome outcome{7};
    EXPECT_EQ(TuningView::run(p, band, screen, &outcome), NextStep::Poll);
    EXPECT_EQ(outcome.unconvergedSetting, 0);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(formatUsing("####.#", {band.Cp[i]}), c.Cp[i]);
      EXPECT_EQ(formatUsing("#######.#", {band.Xp[i]}), c.Xp[i]);
      EXPECT_EQ(formatUsing("######.##", {band.fres[i]}), c.fres[i]);
    }
    EXPECT_EQ(formatUsing("Center:######.## MHz", {band.center}), c.center);
    EXPECT_EQ(formatUsing("Total: ######.## MHz ###.# %", {band.total, band.totalPct}), c.total);
    EXPECT_EQ(formatUsing("Upper: ######.## MHz ###.# %", {band.upper, band.upperPct}), c.upper);
    EXPECT_EQ(formatUsing("Lower: ######.## MHz ###.# %", {band.lower, band.lowerPct}), c.lower);
  }
}

TEST(TuningView, ShowsTheResultTableAndTheBandBlockInColour7) {
  for (const auto& c : kCircuits) {
    SCOPED_TRACE(c.name);
    ResonatorParams p = referenceCircuit();
    c.change(p);
    BandResult band;
    Screen screen = mainScreen();
    TuningView::run(p, band, screen);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(cells(screen, 24, cpColumn(i), 6), c.Cp[i - 1]);
      EXPECT_EQ(cells(screen, 25, valueColumn(i), 9), c.Xp[i - 1]);
      EXPECT_EQ(cells(screen, 27, valueColumn(i), 9), c.fres[i - 1]);
      EXPECT_EQ(screen.charColorAt(27, valueColumn(i) + 8), 7);
    }
    EXPECT_EQ(cells(screen, 3, 50, 12), "Tuning Band:");
    EXPECT_EQ(cells(screen, 5, 50, 20), c.center);
    EXPECT_EQ(cells(screen, 7, 50, 28), c.total);
    EXPECT_EQ(cells(screen, 9, 50, 28), c.upper);
    EXPECT_EQ(cells(screen, 10, 50, 28), c.lower);
    EXPECT_EQ(screen.charColorAt(10, 50), 7);
    // Nothing beyond the fields.
    EXPECT_EQ(cells(screen, 27, 76, 5), "     ");
    EXPECT_EQ(cells(screen, 26, 1, 80), std::string(80, ' '));
  }
}

TEST(TuningView, EachRunStartsAt100MHz) {
  ResonatorParams line = referenceCircuit();
  line.sLambda = 0.1f;
  BandResult fresh;
  Screen screen = mainScreen();
  TuningView::run(line, fresh, screen);

  BandResult reused;
  TuningView::run(referenceCircuit(), reused, screen);
  TuningView::run(line, reused, screen);
  EXPECT_EQ(reused, fresh);
}

struct StepLimitCase {
  ResonatorParams p;
  int unconverged;
};

TEST(TuningView, ASettingThatReachesTheStepLimitEndsTheRunWithoutTheBand) {
  const StepLimitCase cases[] = {
      {allCapacitive(10, 15, 8), 1},
      {allCapacitive(100, 3, 0.5f), 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unconverged);
    const BandResult before = earlierResult();
    BandResult band = before;
    Screen screen = mainScreen();
    TuningSolver::Outcome outcome;
    EXPECT_EQ(TuningView::run(c.p, band, screen, &outcome), NextStep::Poll);
    EXPECT_EQ(outcome.unconvergedSetting, c.unconverged);
    for (int i = 0; i < 3; ++i) {
      const bool converged = i + 1 < c.unconverged;
      EXPECT_EQ(band.fres[i] != before.fres[i], converged) << i;
      EXPECT_EQ(band.Cp[i] != before.Cp[i], converged) << i;
      if (converged) {
        EXPECT_EQ(cells(screen, 27, valueColumn(i + 1), 9),
                  formatUsing("######.##", {band.fres[i]}).substr(0, 9));
      }
    }
    EXPECT_EQ(cells(screen, 27, valueColumn(c.unconverged), 9), " no conv.");
    EXPECT_EQ(band.center, before.center);
    EXPECT_EQ(band.totalPct, before.totalPct);
    EXPECT_EQ(band.lowerPct, before.lowerPct);
    for (int row = 3; row <= 10; ++row) {
      EXPECT_EQ(cells(screen, row, 50, 30), std::string(30, ' ')) << row;
    }
  }
}

// Lv and Ls so that the varactor branch and the s branch cancel exactly at
// 100 MHz: Xv + Xs = 0 at the first trial frequency.
ResonatorParams cancellingVaractor() {
  ResonatorParams p = referenceCircuit();
  p.Lv = 0;
  p.Cs = 1e30f;
  float f = 100, Cv = p.Cv1;
  const float Xv = branchReactance(f, Cv, 0);
  // The series branch is a practically pure inductor: X = 2 pi f Ls / 1000.
  float Ls = -Xv / (2 * 3.1415927f * 100 / 1000);
  for (int tries = 0; tries < 2000; ++tries) {
    float Cs = p.Cs;
    const float Xs = branchReactance(f, Cs, Ls);
    if (Xs == -Xv) {
      p.Ls = Ls;
      return p;
    }
    Ls = std::nextafter(Ls, Xs < -Xv ? 1e9f : 0.0f);
  }
  ADD_FAILURE() << "no cancelling Ls found";
  return p;
}

struct FaultCase {
  const char* name;
  std::function<ResonatorParams()> circuit;
  FailureCode code;
  int convergedBefore;
};

TEST(TuningView, AnArithmeticFaultEndsTheRunAndKeepsTheConvergedSettings) {
  const FaultCase cases[] = {
      {"Zo = 0",
       [] {
         auto p = referenceCircuit();
         p.Zo = 0;
         return p;
       },
       FailureCode::DivisionByZero, 0},
      {"fo = 0",
       [] {
         auto p = referenceCircuit();
         p.fo = 0;
         return p;
       },
       FailureCode::DivisionByZero, 0},
      {"Xv + Xs = 0", cancellingVaractor, FailureCode::DivisionByZero, 0},
      {"a varactor too small for a single's reactance",
       [] {
         auto p = referenceCircuit();
         p.Cv2 = 1e-37f;
         return p;
       },
       FailureCode::Overflow, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ResonatorParams p = c.circuit();
    const BandResult before = earlierResult();
    BandResult band = before;
    Screen screen = mainScreen();
    try {
      TuningView::run(p, band, screen);
      ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.code(), c.code);
    }
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(band.fres[i] != before.fres[i], i < c.convergedBefore) << i;
      EXPECT_EQ(band.Xp[i] != before.Xp[i], i < c.convergedBefore) << i;
    }
    if (c.convergedBefore > 0) {
      EXPECT_EQ(formatUsing("######.##", {band.fres[0]}), "   104.32");
    }
    EXPECT_EQ(band.center, before.center);
    EXPECT_EQ(band.upperPct, before.upperPct);
  }
}

TEST(TuningView, WhileASettingRunsItsFresFieldShowsTheLastConvergedFrequency) {
  // Zo = 0 stops the first step after Cp and Xp are shown; the field then
  // holds the third setting of the run before.
  ResonatorParams p = referenceCircuit();
  p.Zo = 0;
  BandResult band;
  band.fres[2] = 123.45f;
  Screen screen = mainScreen();
  EXPECT_THROW(TuningView::run(p, band, screen), Failure);
  EXPECT_EQ(cells(screen, 27, valueColumn(1), 9), "   123.45");
  EXPECT_NE(cells(screen, 24, cpColumn(1), 6), "      ");
  EXPECT_NE(cells(screen, 25, valueColumn(1), 9), "         ");
  EXPECT_EQ(cells(screen, 24, cpColumn(2), 6), "      ");
}

}  // namespace
}  // namespace tunex
