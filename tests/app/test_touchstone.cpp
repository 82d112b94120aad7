// The Touchstone file of tunex touchstone: its option line, comments, band
// and digits as asked, the node impedance read back by an RF tool
// (scikit-rf) within 1e-9, and the file of a setting that has no resonance.
// The scikit-rf test is skipped where Debian's python3-scikit-rf is missing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/lossy_tank.h"
#include "core/param_file.h"
#include "core/touchstone_run.h"
#include "tests/app/batch_run.h"
#include "tests/support/reference_circuit.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

// Debian's python with scikit-rf, which the python of a virtual
// environment first in PATH may not have.
constexpr const char* kPython = "/usr/bin/python3";

bool haveScikitRf() {
  const std::string command = std::string(kPython) + " -c 'import skrf' >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

ResonatorParams lineCircuit() {
  ResonatorParams p = test::referenceCircuit();
  p.sLambda = 0.1f;
  return p;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The data lines: frequency, Re S11, Im S11.
std::vector<std::array<double, 3>> dataOf(const std::vector<std::string>& lines) {
  std::vector<std::array<double, 3>> rows;
  for (const std::string& line : lines) {
    if (line.empty() || line[0] == '!' || line[0] == '#') continue;
    std::array<double, 3> row{};
    std::istringstream in(line);
    in >> row[0] >> row[1] >> row[2];
    rows.push_back(row);
  }
  return rows;
}

TEST(Touchstone, TheFileHasItsOptionLineCommentsBandAndDigitsAsAsked) {
  const test::TempDir dir;
  const std::string record = test::recordFile(dir.path(), lineCircuit());
  const test::BatchRun r =
      test::runBatchArgs({"touchstone", record, "--ql", "80", "--rs", "0.5", "--freqs", "95:115",
                          "--points", "11", "--ref", "75"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> lines = linesOf(r.out);
  std::size_t option = 0;
  while (option < lines.size() && lines[option][0] == '!') ++option;
  ASSERT_LT(option, lines.size());
  EXPECT_EQ(lines[option], "# MHZ S RI R 75");
  EXPECT_NE(r.out.find("! losses: QL 80, Rs 0.5 ohm\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("! setting 2 (Cv2 = 15 pF): fres "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("! capacitive side: C1 10 pF"), std::string::npos) << r.out;
  const auto rows = dataOf(lines);
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows.front()[0], 95);
  EXPECT_EQ(rows.back()[0], 115);
  const std::regex seventeenDigits(R"(-?\d\.\d{16}e[+-]\d\d)");
  for (std::size_t i = option + 1; i < lines.size(); ++i) {
    std::istringstream in(lines[i]);
    for (std::string number; in >> number;)
      EXPECT_TRUE(std::regex_match(number, seventeenDigits)) << number;
  }

  // The default band: f0 -5 % to +5 %.
  const test::BatchRun tank = test::runBatchArgs({"tank", record, "--ql", "80", "--json"});
  const double f0 = nlohmann::json::parse(tank.out)["settings"][1]["f0_MHz"].get<double>();
  const test::BatchRun band = test::runBatchArgs({"touchstone", record, "--ql", "80"});
  ASSERT_EQ(band.status, 0) << band.err;
  const auto defaults = dataOf(linesOf(band.out));
  ASSERT_EQ(defaults.size(), 1001u);
  EXPECT_DOUBLE_EQ(defaults.front()[0], f0 * 0.95);
  EXPECT_DOUBLE_EQ(defaults.back()[0], f0 * 1.05);
}

TEST(Touchstone, ScikitRfReadsBackTheNodeImpedanceWithin1e9) {
  if (!haveScikitRf()) GTEST_SKIP() << "python3-scikit-rf is not installed";
  const test::TempDir dir;
  const ResonatorParams p = lineCircuit();
  const std::string file = (dir / "tank.s1p").string();
  // A high Q, so that the band holds a high-impedance peak where 1 - S11
  // is small.
  const test::BatchRun r =
      test::runBatchArgs({"touchstone", test::recordFile(dir.path(), p), "--ql", "300", "--qc",
                          "2000", "--rs", "0.05", "--setting", "3", "--points", "401", "-o", file});
  ASSERT_EQ(r.status, 0) << r.err;

  // Debian's numpy has no numpy.complex, which scikit-rf 0.15 still uses;
  // the package prints a line of its own on import, before ours.
  test::writeFile(dir / "read.py",
                  "import sys, numpy\n"
                  "numpy.complex = complex\n"
                  "import skrf\n"
                  "n = skrf.Network(sys.argv[1])\n"
                  "for f, z in zip(n.f, n.z[:, 0, 0]):\n"
                  "    print('Z', repr(float(f)), repr(float(z.real)), repr(float(z.imag)))\n");
  const std::string command = std::string(kPython) + " " + (dir / "read.py").string() + " " + file +
                              " >" + (dir / "z.txt").string() + " 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << test::readFile(dir / "z.txt");
  std::vector<double> fMHz;
  std::vector<Complex> read;
  for (const std::string& line : linesOf(test::readFile(dir / "z.txt"))) {
    double f = 0, re = 0, im = 0;
    if (std::sscanf(line.c_str(), "Z %lf %lf %lf", &f, &re, &im) != 3) continue;
    fMHz.push_back(f / 1e6);
    read.emplace_back(re, im);
  }
  ASSERT_EQ(read.size(), 401u) << test::readFile(dir / "z.txt");
  const TankLosses losses{.QL = 300, .QC = 2000, .Rs = 0.05, .Lc = {}, .Ld = {}};
  const std::vector<Complex> znode = nodeImpedances(p, losses, p.Cv3, fMHz);
  double peak = 0;
  for (std::size_t i = 0; i < read.size(); ++i) {
    EXPECT_LE(std::abs(read[i] - znode[i]), 1e-9 * std::abs(znode[i])) << fMHz[i];
    peak = std::max(peak, std::abs(znode[i]));
  }
  EXPECT_GT(peak, 2000) << "the band holds the peak";
}

TEST(Touchstone, ASettingWithoutResonanceIsStatusOneWithTheFileOnlyForABandGiven) {
  const test::TempDir dir;
  // Branch 2 series-resonant, no inductor on the line side: Cv1 = 10.9 pF
  // does not settle.
  test::writeFile(dir / "unsettled.dat",
                  "4.5,1.6,30,1,0,144,0,50,10,10,1000000,10,10.9,19,8,1000,10,100,10,0,10,0\r\n");
  const std::string record = (dir / "unsettled.dat").string();
  const test::BatchRun none =
      test::runBatchArgs({"touchstone", record, "--ql", "80", "--setting", "1"});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.out, "");
  EXPECT_NE(none.err.find("setting 1 (Cv1 = 10.9 pF) did not converge"), std::string::npos)
      << none.err;
  const test::BatchRun banded = test::runBatchArgs({"touchstone", record, "--ql", "80", "--setting",
                                                    "2", "--freqs", "100:200", "--points", "5"});
  EXPECT_EQ(banded.status, 1);
  EXPECT_NE(banded.err.find("was not reached"), std::string::npos) << banded.err;
  EXPECT_EQ(dataOf(linesOf(banded.out)).size(), 5u);
}

}  // namespace
}  // namespace tunex
