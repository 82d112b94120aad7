// The netlist of tunex spice in ngspice, run as written: its test bench
// must find f0 within 1e-6 and, where Qu is 30 or more, Qu within 1e-3
// (relative) of tunex tank, for a lossless line, the lossy line LTRA, the
// ladder of a line with shunt loss, a lumped tank, and the junction of the
// tuning voltages as ngspice's diode and as a behavioural capacitance; a
// varactor's table as the capacitance of its curve, or as the diode fitted
// to it where one fits.
// Skipped where ngspice is not installed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "core/tuning_sweep.h"
#include "tests/app/batch_run.h"
#include "tests/support/reference_circuit.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

bool haveNgspice() { return std::system("command -v ngspice >/dev/null 2>&1") == 0; }

struct Measured {
  double f0MHz = 0, qu = 0;
};

// The values the bench prints, "f0_mhz = ..." and "qu = ...", in order.
std::vector<Measured> benchValues(const std::string& log) {
  std::vector<Measured> values;
  std::istringstream lines(log);
  std::string line;
  while (std::getline(lines, line)) {
    double v = 0;
    if (std::sscanf(line.c_str(), "f0_mhz = %lf", &v) == 1) values.push_back({v, 0});
    if (std::sscanf(line.c_str(), "qu = %lf", &v) == 1 && !values.empty()) values.back().qu = v;
  }
  return values;
}

struct Deck {
  const char* name;
  ResonatorParams params;
  std::vector<std::string> losses;  // the options of both commands
  std::vector<std::string> choice;  // the export's own
  std::vector<int> settings;        // the settings the bench runs, 0-based
  const char* element;              // what the netlist must hold
};

ResonatorParams lineCircuit(float sLambda) {
  ResonatorParams p = test::referenceCircuit();
  p.sLambda = sLambda;
  return p;
}

// A tank with inductors in every branch and a twentieth wavelength of 75
// ohm line.
ResonatorParams busyCircuit() {
  ResonatorParams p = test::referenceCircuit();
  p.L1 = 50, p.L2 = 20, p.L3 = 10, p.Ls = 5, p.Lv = 2;
  p.Ct = 100, p.Lt = 40, p.Zo = 75, p.sLambda = 0.05f;
  return p;
}

// Cv1..Cv3 of a junction at 1, 4, 8 V.
ResonatorParams tunedBy(ResonatorParams p, const JunctionModel& m) {
  p.Cv1 = static_cast<float>(m.capacitance(1));
  p.Cv2 = static_cast<float>(m.capacitance(4));
  p.Cv3 = static_cast<float>(m.capacitance(8));
  return p;
}

TEST(SpiceDeck, NgspiceRunsItAsWrittenAndFindsTheTanksF0AndQu) {
  if (!haveNgspice()) GTEST_SKIP() << "ngspice is not installed";
  const std::vector<Deck> decks = {
      {"a lossless line, lumped losses",
       lineCircuit(0.1f),
       {"--ql", "60", "--qc", "300", "--rs", "0.8"},
       {"--setting", "1"},
       {0},
       "T1 LINE 0 E 0 Z0="},
      {"a conductor loss: LTRA",
       lineCircuit(0.1f),
       {"--ql", "80", "--rs", "0.5", "--line-loss", "0.05"},
       {},
       {1},
       "LTRA R="},
      {"a dielectric loss: the ladder",
       busyCircuit(),
       {"--ql", "60", "--qc", "300", "--rs", "0.8", "--line-loss", "0.01,0.005"},
       {"--setting", "3"},
       {2},
       "RG1 w1 0 "},
      {"a lumped tank",
       test::referenceCircuit(),
       {"--ql", "60", "--qc", "300", "--rs", "0.5"},
       {},
       {1},
       "RLT "},
      {"a line of no length with a shunt loss",
       test::referenceCircuit(),
       {"--ql", "60", "--rs", "0.5", "--line-loss", "0,0.0001"},
       {},
       {1},
       "RG8 LINE 0 "},
      {"the junction as the diode",
       tunedBy(lineCircuit(0.1f), {40, 0.7, 0.5}),
       {"--ql", "80", "--rs", "0.5", "--line-loss", "0.05"},
       {"--volts", "1,4,8"},
       {0, 1, 2},
       ".model VARACTOR D(CJO="},
      {"the junction as a capacitance of the same C(V)",
       tunedBy(busyCircuit(), {25, 3.34, 1.12}),
       {"--ql", "80", "--qc", "400", "--rs", "0.6", "--line-loss", "0.01,0.002"},
       {"--volts", "1,4,8"},
       {0, 1, 2},
       "C='"},
  };
  const test::TempDir dir;
  int checkedQ = 0;
  for (const Deck& d : decks) {
    SCOPED_TRACE(d.name);
    const std::string record = test::recordFile(dir.path(), d.params);
    std::vector<std::string> tankArgs = {"tank", record, "--json"};
    tankArgs.insert(tankArgs.end(), d.losses.begin(), d.losses.end());
    const test::BatchRun tank = test::runBatchArgs(tankArgs);
    ASSERT_EQ(tank.status, 0) << tank.err;
    const nlohmann::json settings = nlohmann::json::parse(tank.out)["settings"];

    std::vector<std::string> spiceArgs = {"spice", record, "-o", (dir / "tank.cir").string()};
    spiceArgs.insert(spiceArgs.end(), d.losses.begin(), d.losses.end());
    spiceArgs.insert(spiceArgs.end(), d.choice.begin(), d.choice.end());
    const test::BatchRun spice = test::runBatchArgs(spiceArgs);
    ASSERT_EQ(spice.status, 0) << spice.err;
    const std::string deck = test::readFile(dir / "tank.cir");
    EXPECT_NE(deck.find("\n.subckt TUNEX_TANK CAP LINE"), std::string::npos);
    EXPECT_NE(deck.find(d.element), std::string::npos) << deck.substr(0, 3000);
    EXPECT_NE(deck.find("0.6/Qu^2"), std::string::npos);

    const std::string command =
        "cd " + dir.path().string() + " && ngspice -b tank.cir >log.txt 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << test::readFile(dir / "log.txt");
    const std::vector<Measured> measured = benchValues(test::readFile(dir / "log.txt"));
    ASSERT_EQ(measured.size(), d.settings.size()) << test::readFile(dir / "log.txt");
    for (std::size_t i = 0; i < measured.size(); ++i) {
      const nlohmann::json& s = settings[d.settings[i]];
      const double f0 = s["f0_MHz"].get<double>(), qu = s["qu"].get<double>();
      SCOPED_TRACE("setting " + std::to_string(d.settings[i] + 1) + ", Qu " + std::to_string(qu));
      EXPECT_NEAR(measured[i].f0MHz, f0, 1e-6 * f0);
      if (qu >= 30) {
        EXPECT_NEAR(measured[i].qu, qu, 1e-3 * qu);
        ++checkedQ;
      }
    }
  }
  EXPECT_GE(checkedQ, 8) << "the circuits' Qu should mostly be 30 or more";
}

// The varactor of a datasheet's table that no diode describes (the
// hyperabrupt junction's fit has M above ngspice's 0.9) is the capacitance
// of its curve at its own voltage: ngspice, biasing it from vtune at each
// bias point with its own Rs from the table, finds the f0 and Qu that tunex
// tank finds, at the table's voltages and between them.
TEST(SpiceDeck, TheTablesVaractorInNgspiceIsTheCalculationsCurve) {
  if (!haveNgspice()) GTEST_SKIP() << "ngspice is not installed";
  test::TempDir dir;
  const std::string table = (test::sourceDir() / "data/examples/hyperabrupt-junction.csv").string();
  for (const char* tuning : {"1,4,10", "0.7,5,12"}) {
    SCOPED_TRACE(tuning);
    const std::vector<std::string> circuit = {"--example",  "2m-band", "--ql",     "80",
                                              "--varactor", table,     "--tuning", tuning};
    std::vector<std::string> tankArgs = {"tank", "--json"};
    tankArgs.insert(tankArgs.end(), circuit.begin(), circuit.end());
    const nlohmann::json settings =
        nlohmann::json::parse(test::runBatchArgs(tankArgs).out)["settings"];
    std::vector<std::string> spiceArgs = {"spice", "-o", (dir / "tank.cir").string()};
    spiceArgs.insert(spiceArgs.end(), circuit.begin(), circuit.end());
    ASSERT_EQ(test::runBatchArgs(spiceArgs).status, 0);
    EXPECT_NE(test::readFile(dir / "tank.cir").find("CV nV_3 S C='"), std::string::npos);
    const std::string command =
        "cd " + dir.path().string() + " && ngspice -b tank.cir >log.txt 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << test::readFile(dir / "log.txt");
    const std::vector<Measured> measured = benchValues(test::readFile(dir / "log.txt"));
    ASSERT_EQ(measured.size(), 3U) << test::readFile(dir / "log.txt");
    for (std::size_t i = 0; i < 3; ++i) {
      const double f0 = settings[i]["f0_MHz"].get<double>(), qu = settings[i]["qu"].get<double>();
      EXPECT_NEAR(measured[i].f0MHz, f0, 1e-6 * f0) << i;
      EXPECT_NEAR(measured[i].qu, qu, 1e-3 * qu) << i;
    }
  }
}

// The V and C_pF columns of a varactor's table, read as plain CSV.
std::vector<std::pair<double, double>> tablePoints(const std::string& text) {
  std::vector<std::pair<double, double>> points;
  for (const std::string& line : test::lines(text)) {
    if (line.empty() || line[0] == '#' || line[0] == 'V') continue;
    const std::vector<std::string> f = test::split(line, ',');
    points.emplace_back(std::stod(f[0]), std::stod(f[1]));
  }
  return points;
}

// A table whose fitted junction is within 1 % of it and inside ngspice's
// limits (the abrupt junction's) is ngspice's diode in the deck, with the
// case's CP beside it. Its model, biased alone at each of the table's
// voltages in one AC run, gives the table's C within the fit's worst error
// and reaches that error at some point (so ngspice took it as written, not
// clamped); the deck's bench finds f0 within half that error of tunex tank.
TEST(SpiceDeck, AJunctionThatFitsTheTableIsNgspicesDiode) {
  if (!haveNgspice()) GTEST_SKIP() << "ngspice is not installed";
  test::TempDir dir;
  const std::string table = (test::sourceDir() / "data/examples/abrupt-junction.csv").string();
  const std::vector<std::string> circuit = {"--example",  "70cm-band", "--ql",     "80",
                                            "--varactor", table,       "--tuning", "0.7,5,12"};
  std::vector<std::string> tankArgs = {"tank", "--json"};
  tankArgs.insert(tankArgs.end(), circuit.begin(), circuit.end());
  const nlohmann::json tank = nlohmann::json::parse(test::runBatchArgs(tankArgs).out);
  const double fitError = tank["varactor"]["fit_max_error"].get<double>();
  ASSERT_LT(fitError, 0.01);
  std::vector<std::string> spiceArgs = {"spice", "-o", (dir / "tank.cir").string()};
  spiceArgs.insert(spiceArgs.end(), circuit.begin(), circuit.end());
  ASSERT_EQ(test::runBatchArgs(spiceArgs).status, 0);
  const std::string deck = test::readFile(dir / "tank.cir");
  EXPECT_EQ(deck.find("C='"), std::string::npos) << "no behavioural capacitance";

  // The model and CP as the deck writes them.
  std::string model, cp;
  for (const std::string& line : test::lines(deck)) {
    if (line.starts_with(".model VARACTOR D(")) model = line;
    if (line.starts_with("CVP ")) cp = test::split(line, ' ').back();
  }
  ASSERT_FALSE(model.empty()) << deck;
  ASSERT_FALSE(cp.empty()) << deck;
  const std::vector<std::pair<double, double>> points = tablePoints(test::readFile(table));
  {
    std::ofstream out(dir / "diode.cir");
    out << "the varactor's diode at each of the table's voltages\n" << model << "\n";
    for (std::size_t i = 0; i < points.size(); ++i) {
      out << "V" << i << " A" << i << " 0 DC " << points[i].first << " AC 1\n";
      out << "D" << i << " 0 A" << i << " VARACTOR\n";
      out << "C" << i << " A" << i << " 0 " << cp << "\n";
    }
    out << ".options reltol=1e-9\n.control\nset numdgt=16\nac lin 1 1e6 1e6\nwrdata "
        << (dir / "diode.txt").string();
    for (std::size_t i = 0; i < points.size(); ++i) out << " i(v" << i << ")";
    out << "\nquit\n.endc\n.end\n";
  }
  const std::string run = "cd " + dir.path().string() + " && ngspice -b diode.cir >log.txt 2>&1";
  ASSERT_EQ(std::system(run.c_str()), 0) << test::readFile(dir / "log.txt");
  std::ifstream result(dir / "diode.txt");
  std::vector<double> row;
  for (double v; result >> v;) row.push_back(v);
  ASSERT_EQ(row.size(), 3 * points.size());
  double worst = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double C = std::fabs(row[3 * i + 2]) / (2 * std::numbers::pi * 1e6) * 1e12;
    const double error = std::fabs(C / points[i].second - 1);
    EXPECT_LE(error, fitError * (1 + 1e-6)) << points[i].first << " V: " << C << " pF";
    worst = std::max(worst, error);
  }
  EXPECT_NEAR(worst, fitError, 1e-3 * fitError);

  const std::string bench = "cd " + dir.path().string() + " && ngspice -b tank.cir >log.txt 2>&1";
  ASSERT_EQ(std::system(bench.c_str()), 0) << test::readFile(dir / "log.txt");
  const std::vector<Measured> measured = benchValues(test::readFile(dir / "log.txt"));
  ASSERT_EQ(measured.size(), 3U) << test::readFile(dir / "log.txt");
  for (std::size_t i = 0; i < 3; ++i) {
    const double f0 = tank["settings"][i]["f0_MHz"].get<double>();
    EXPECT_NEAR(measured[i].f0MHz, f0, fitError / 2 * f0) << i;
  }
}

}  // namespace
}  // namespace tunex
