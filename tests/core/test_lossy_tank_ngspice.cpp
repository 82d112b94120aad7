// The lossy tank against a circuit simulator: the parts at f0, as fixed
// resistors, capacitors, inductors and a transmission line, in an AC
// analysis of ngspice round f0. Its loop impedance must cross zero at the
// tank's f0, and its Q match the tank's within what fixed resistors miss of
// the constant-Q parts' frequency law (about 0.6 / Qu^2). Skipped where
// ngspice is not installed.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/lossy_tank.h"
#include "core/tank_run.h"
#include "core/tuning_solver.h"
#include "tests/support/reference_circuit.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

bool haveNgspice() { return std::system("command -v ngspice >/dev/null 2>&1") == 0; }

// One series branch from node `from` to node `to`: its resistances as one
// resistor, its inductor where it has one, its capacitor.
void writeBranch(std::ostream& out, const std::string& name, const BranchParts& b,
                 const std::string& from, const std::string& to) {
  std::string node = from;
  auto next = [&](const std::string& suffix) { return suffix.empty() ? to : name + suffix; };
  const double R = b.RC + b.RL;
  if (R > 0) {
    out << "R" << name << " " << node << " " << next("r") << " " << R << "\n";
    node = next("r");
  }
  if (b.L != 0) {
    out << "L" << name << " " << node << " " << next("l") << " " << b.L << "n\n";
    node = next("l");
  }
  out << "C" << name << " " << node << " " << to << " " << b.C << "p\n";
}

// The deck: the capacitive side from CAP, the line from LINE closed by
// branch t at TEND, the two joined through the source whose current gives
// the loop impedance Z = -1 / i(V1).
std::string deck(const TankElements& e, double fromHz, double toHz, int points,
                 const std::string& data) {
  std::ostringstream out;
  out.precision(17);
  out << "tank at " << e.fMHz << " MHz\n";
  out << "V1 CAP LINE AC 1\n";
  auto part = [&](Branch b) { return e.branches[static_cast<int>(b)]; };
  writeBranch(out, "1", part(Branch::One), "CAP", "0");
  writeBranch(out, "3", part(Branch::Three), "CAP", "N");
  writeBranch(out, "2", part(Branch::Two), "N", "0");
  writeBranch(out, "v", part(Branch::V), "N", "S");
  writeBranch(out, "s", part(Branch::S), "S", "0");
  const double delay = e.sLambda / (e.fo * 1e6);
  if (e.sLambda == 0) {
    writeBranch(out, "t", part(Branch::T), "LINE", "0");
  } else {
    if (e.Rl == 0) {
      out << "T1 LINE 0 TEND 0 Z0=" << e.Zo << " TD=" << delay << "\n";
    } else {
      out << "O1 LINE 0 TEND 0 LINEMODEL\n";
      out << ".model LINEMODEL LTRA R=" << e.Rl << " L=" << e.Zo * delay
          << " G=0 C=" << delay / e.Zo << " LEN=1\n";
    }
    writeBranch(out, "t", part(Branch::T), "TEND", "0");
  }
  // A path to ground for the operating point that the analysis does not see.
  out << ".option rshunt=1e15\n";
  out << ".control\nset numdgt=16\nac lin " << points << " " << fromHz << " " << toHz << "\n";
  out << "wrdata " << data << " i(v1)\nquit\n.endc\n.end\n";
  return out.str();
}

// Least-squares polynomial of degree 2 through (x, y): the coefficients of
// 1, x, x^2.
std::array<double, 3> quadraticFit(const std::vector<double>& x, const std::vector<double>& y) {
  double s[5] = {}, t[3] = {};
  for (std::size_t i = 0; i < x.size(); ++i) {
    double p = 1;
    for (int k = 0; k < 5; ++k, p *= x[i]) {
      s[k] += p;
      if (k < 3) t[k] += p * y[i];
    }
  }
  double a[3][4] = {{s[0], s[1], s[2], t[0]}, {s[1], s[2], s[3], t[1]}, {s[2], s[3], s[4], t[2]}};
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r)
      if (r != c) {
        const double m = a[r][c] / a[c][c];
        for (int k = 0; k < 4; ++k) a[r][k] -= m * a[c][k];
      }
  return {a[0][3] / a[0][0], a[1][3] / a[1][1], a[2][3] / a[2][2]};
}

struct SimulatedResonance {
  double f0MHz = 0, qu = 0;
};

// f0 and Qu of the deck's loop over f0 (1 +- 5e-4).
SimulatedResonance simulate(const TankElements& e, const test::TempDir& dir) {
  const double f0 = e.fMHz * 1e6, half = f0 * 5e-4;
  const std::string data = (dir / "z.txt").string();
  {
    std::ofstream cir(dir / "tank.cir");
    cir << deck(e, f0 - half, f0 + half, 41, data);
  }
  const std::string command =
      "ngspice -b " + (dir / "tank.cir").string() + " >" + (dir / "log.txt").string() + " 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << test::readFile(dir / "log.txt");
  std::ifstream in(data);
  std::vector<double> x, X, R;
  double f = 0, re = 0, im = 0;
  while (in >> f >> re >> im) {
    const std::complex<double> Z = -1.0 / std::complex<double>(re, im);
    x.push_back((f - f0) / half);
    X.push_back(Z.imag());
    R.push_back(Z.real());
  }
  EXPECT_EQ(x.size(), 41u) << test::readFile(dir / "log.txt");
  if (x.size() < 3) return {};
  const auto im2 = quadraticFit(x, X), re2 = quadraticFit(x, R);
  double u = 0;
  for (int i = 0; i < 50; ++i)
    u -= (im2[0] + u * (im2[1] + u * im2[2])) / (im2[1] + 2 * u * im2[2]);
  const double dXdf = (im2[1] + 2 * u * im2[2]) / half, Rz = re2[0] + u * (re2[1] + u * re2[2]);
  const double fr = f0 + u * half;
  return {fr / 1e6, fr * dXdf / (2 * Rz)};
}

struct Circuit {
  const char* name;
  std::function<void(ResonatorParams&)> change;
  TankLosses losses;
};

const Circuit kCircuits[] = {
    {"reference, lumped losses",
     [](ResonatorParams&) {},
     {.QL = 100, .QC = 500, .Rs = 0.5, .Lc = {}, .Ld = {}}},
    {"inductors in every branch, a lossless line",
     [](ResonatorParams& p) {
       p.L1 = 50, p.L2 = 20, p.L3 = 10, p.Ls = 5, p.Lv = 2;
       p.Ct = 100, p.Lt = 40, p.Zo = 75, p.sLambda = 0.05f;
     },
     {.QL = 60, .QC = 300, .Rs = 0.8, .Lc = {}, .Ld = {}}},
    {"a tenth of a wavelength of line with conductor loss",
     [](ResonatorParams& p) { p.sLambda = 0.1f; },
     {.QL = 80, .QC = {}, .Rs = 1, .Lc = 0.2, .Ld = {}}},
};

TEST(LossyTankInNgspice, TheSimulatorFindsTheTanksResonanceAndQ) {
  if (!haveNgspice()) GTEST_SKIP() << "ngspice is not installed";
  const test::TempDir dir;
  for (const Circuit& c : kCircuits) {
    SCOPED_TRACE(c.name);
    ResonatorParams p = test::referenceCircuit();
    c.change(p);
    const TankRunResult tank = computeTank(p, test::lossRequest(c.losses));
    ASSERT_EQ(tank.notes.status(), ExitStatus::Done);
    for (const TankSetting& s : tank.settings) {
      SCOPED_TRACE(s.cvPF);
      ASSERT_TRUE(s.qu);
      const SimulatedResonance sim = simulate(tankElements(p, c.losses, s.cvPF, *s.f0MHz), dir);
      EXPECT_NEAR(sim.f0MHz, *s.f0MHz, *s.f0MHz * 1e-9);
      const double qu = *s.qu;
      EXPECT_GE(qu, 20);
      EXPECT_NEAR(sim.qu, qu, qu * 1.0 / (qu * qu) + qu * 1e-6);
    }
  }
}

}  // namespace
}  // namespace tunex
