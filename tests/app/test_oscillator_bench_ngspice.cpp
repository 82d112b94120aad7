// The oscillator's netlist of tunex spice --colpitts in ngspice, run as
// written: where the margin is moderate (1.5 to 10) and fss lies within
// 0.5 % of fosc, the fundamental its bench prints must be at fss within 1 %
// and of |VN| within 25 % of the steady state's estimate; one whose margin is
// below 0.7 must not start. Skipped where ngspice is not installed.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/example_resonators.h"
#include "core/oscillator.h"
#include "tests/app/batch_run.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

bool haveNgspice() { return std::system("command -v ngspice >/dev/null 2>&1") == 0; }

struct Fundamental {
  std::optional<double> fMHz, vnode;
};

// "f_mhz = ..." and "vn_v = ..." as the bench prints them.
Fundamental printed(const std::string& log) {
  Fundamental out;
  std::istringstream lines(log);
  std::string line;
  while (std::getline(lines, line)) {
    double v = 0;
    if (std::sscanf(line.c_str(), "f_mhz = %lf", &v) == 1) out.fMHz = v;
    if (std::sscanf(line.c_str(), "vn_v = %lf", &v) == 1) out.vnode = v;
  }
  return out;
}

TEST(OscillatorBenchInNgspice, SettlesAtTheSteadyStateOrDoesNotStart) {
  if (!haveNgspice()) GTEST_SKIP() << "ngspice is not installed";
  const test::TempDir dir;
  struct Row {
    const char* example;
    int setting;  // 1 to 3
    const char* colpitts;
    const char* bias;
    std::optional<double> coupling;  // pF
  };
  // Margins of about 4, 2.5 and 5.4 (through a coupling capacitor), and 0.6.
  const Row kRows[] = {{"vhf-lumped", 1, "10,22", "0.1125", {}},
                       {"ism-433", 2, "3.3,6.8", "0.15", {}},
                       {"vhf-lumped", 1, "10,22", "0.2", 47},
                       {"vhf-lumped", 3, "10,22", "0.0127", {}}};
  LossRequest losses;
  losses.QL = 80, losses.QC = 400, losses.Rs = 0.6;
  for (const Row& row : kRows) {
    SCOPED_TRACE(std::string(row.example) + " " + row.bias);
    const std::string deck = (dir / "osc.cir").string(), log = (dir / "log.txt").string();
    std::vector<std::string> args = {"spice",
                                     "--example",
                                     row.example,
                                     "--ql",
                                     "80",
                                     "--qc",
                                     "400",
                                     "--rs",
                                     "0.6",
                                     "--setting",
                                     std::to_string(row.setting),
                                     "--colpitts",
                                     row.colpitts,
                                     "--bias",
                                     row.bias,
                                     "-o",
                                     deck};
    if (row.coupling) args.insert(args.end(), {"--coupling", std::to_string(*row.coupling)});
    const test::BatchRun run = test::runCommandArgs(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string command = "ngspice -b " + deck + " >" + log + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << test::readFile(log);
    const Fundamental got = printed(test::readFile(log));
    ASSERT_TRUE(got.fMHz && got.vnode) << test::readFile(log);

    const std::string ca(row.colpitts, std::string(row.colpitts).find(','));
    const DeviceRequest d{.CA = std::stod(ca),
                          .CB = std::stod(std::string(row.colpitts).substr(ca.size() + 1)),
                          .IE = std::stod(row.bias),
                          .beta = 100,
                          .Cc = row.coupling,
                          .tempC = 25};
    const OscillatorResult model =
        computeOscillator(findExampleResonator(row.example)->params, losses, {d, {}});
    const OscillatorSetting& s = model.settings[row.setting - 1];
    ASSERT_TRUE(s.margin);
    if (*s.margin < 0.7) {
      EXPECT_FALSE(s.starts);
      EXPECT_LT(*got.vnode, 1e-3);  // the kick died away
      continue;
    }
    ASSERT_GT(*s.margin, 1.5);
    ASSERT_LT(*s.margin, 10);
    ASSERT_TRUE(s.steady && s.steady->fssMHz);
    ASSERT_NEAR(*s.steady->fssMHz, *s.foscMHz, 0.005 * *s.foscMHz);
    EXPECT_NEAR(*got.fMHz, *s.steady->fssMHz, 0.01 * *s.steady->fssMHz);
    EXPECT_NEAR(*got.vnode, s.steady->vnode, 0.25 * s.steady->vnode);
  }
}

}  // namespace
}  // namespace tunex
