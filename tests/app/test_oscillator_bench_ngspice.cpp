// The oscillator's netlist of tunex spice --colpitts in ngspice. Its device
// subcircuit alone, driven at N by an AC source (no DC-blocking capacitor,
// tight tolerances), must be Zdev within 1e-4 from fosc / 2 to 2 fosc (further
// down the 100 Mohm that holds the base's DC shows); ngspice's own
// Boltzmann constant leaves about 3e-7. The bench run as written: where the
// margin is moderate (1.5 to 10) and fss lies within 0.5 % of fosc, the
// fundamental it prints must be at fss within 1 % and of |VN| within 25 % of
// the steady state's estimate, also where the run had to go on past its
// first 5000 periods to settle; one whose margin is below 0.7 must not
// start. Skipped where ngspice is not installed.

#include <gtest/gtest.h>

#include <complex>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/example_resonators.h"
#include "core/oscillator.h"
#include "tests/app/batch_run.h"
#include "tests/support/device_port.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

bool haveNgspice() { return std::system("command -v ngspice >/dev/null 2>&1") == 0; }

// One circuit of the examples: its tank's losses, the setting and the
// device, as the command line gives them.
struct Circuit {
  const char* example;
  std::vector<std::string> losses;
  int setting;  // 1 to 3
  DeviceRequest device;
};

LossRequest lossRequest(const std::vector<std::string>& options) {
  LossRequest losses;
  for (std::size_t i = 0; i + 1 < options.size(); i += 2) {
    const double v = std::atof(options[i + 1].c_str());
    if (options[i] == "--ql") losses.QL = v;
    if (options[i] == "--qc") losses.QC = v;
    if (options[i] == "--rs") losses.Rs = v;
  }
  return losses;
}

std::string number(double v) {
  std::ostringstream out;
  out.precision(17);
  out << v;
  return out.str();
}

// tunex spice --colpitts for the circuit, its deck written to `deck`.
void writeDeck(const Circuit& c, const std::string& deck) {
  const DeviceRequest& d = c.device;
  std::vector<std::string> args = {"spice", "--example", c.example};
  args.insert(args.end(), c.losses.begin(), c.losses.end());
  args.insert(args.end(), {"--setting", std::to_string(c.setting), "--colpitts",
                           number(d.CA) + "," + number(d.CB), "--bias", number(d.IE), "--beta",
                           number(d.beta), "--temp", number(d.tempC), "-o", deck});
  if (d.Cc) args.insert(args.end(), {"--coupling", number(*d.Cc)});
  const test::BatchRun run = test::runCommandArgs(args);
  ASSERT_EQ(run.status, 0) << run.err;
}

OscillatorSetting modelSetting(const Circuit& c) {
  const OscillatorResult r = computeOscillator(findExampleResonator(c.example)->params,
                                               lossRequest(c.losses), {c.device, {}});
  return r.settings[c.setting - 1];
}

// The deck's .temp line and its device subcircuit, as written.
std::string deviceOfDeck(const std::string& deck) {
  std::istringstream lines(deck);
  std::string line, out;
  bool inside = false;
  while (std::getline(lines, line)) {
    if (line.rfind(".temp ", 0) == 0) out += line + "\n";
    if (line == ".subckt TUNEX_COLPITTS N") inside = true;
    if (inside) out += line + "\n";
    if (line == ".ends TUNEX_COLPITTS") inside = false;
  }
  return out;
}

TEST(OscillatorBenchInNgspice, ItsDeviceAloneIsZdevAtN) {
  if (!haveNgspice()) GTEST_SKIP() << "ngspice is not installed";
  const test::TempDir dir;
  const std::vector<std::string> kLosses = {"--ql", "80", "--qc", "400", "--rs", "0.6"};
  const Circuit kCircuits[] = {
      {"vhf-lumped", kLosses, 1, {.CA = 10, .CB = 22, .IE = 2, .beta = 100, .Cc = {}, .tempC = 25}},
      {"ism-433",
       kLosses,
       2,
       {.CA = 3.3, .CB = 6.8, .IE = 0.2, .beta = 60, .Cc = 4.7, .tempC = 85}},
      {"2m-band",
       {"--ql", "80", "--qc", "400", "--rs", "0.6", "--line-loss", "microstrip", "--tand", "0.02"},
       3,
       {.CA = 47, .CB = 100, .IE = 25, .beta = 250, .Cc = {}, .tempC = -40}},
  };
  for (const Circuit& c : kCircuits) {
    SCOPED_TRACE(c.example);
    const std::string deck = (dir / "osc.cir").string(), data = (dir / "z.txt").string();
    writeDeck(c, deck);
    const std::string device = deviceOfDeck(test::readFile(deck));
    ASSERT_NE(device.find(".ends TUNEX_COLPITTS"), std::string::npos) << test::readFile(deck);
    const OscillatorSetting s = modelSetting(c);
    ASSERT_TRUE(s.foscMHz);
    const double fosc = *s.foscMHz * 1e6;
    {
      std::ofstream cir(dir / "port.cir");
      cir << "the device of the oscillator's bench, alone\n"
          << ".options reltol=1e-8 vntol=1e-12 abstol=1e-18\n"
          << device << "XDEVICE N TUNEX_COLPITTS\nVAC N 0 DC 0 AC 1\n"
          << ".control\nset numdgt=16\nac lin 7 " << number(fosc / 2) << " " << number(2 * fosc)
          << "\nwrdata " << data << " i(vac)\nquit\n.endc\n.end\n";
    }
    EXPECT_EQ(test::expectDevicePortIsZdev(dir / "port.cir", data, c.device), 7);
  }
}

struct Fundamental {
  std::optional<double> fMHz, vnode, periods;
};

// "the run: N periods", "f_mhz = ..." and "vn_v = ..." as the bench prints
// them.
Fundamental printed(const std::string& log) {
  Fundamental out;
  std::istringstream lines(log);
  std::string line;
  while (std::getline(lines, line)) {
    double v = 0;
    if (std::sscanf(line.c_str(), "f_mhz = %lf", &v) == 1) out.fMHz = v;
    if (std::sscanf(line.c_str(), "vn_v = %lf", &v) == 1) out.vnode = v;
    if (std::sscanf(line.c_str(), "the run: %lf periods", &v) == 1) out.periods = v;
  }
  return out;
}

TEST(OscillatorBenchInNgspice, SettlesAtTheSteadyStateOrDoesNotStart) {
  if (!haveNgspice()) GTEST_SKIP() << "ngspice is not installed";
  const test::TempDir dir;
  const std::vector<std::string> kLosses = {"--ql", "80", "--qc", "400", "--rs", "0.6"};
  const DeviceRequest kVhf{.CA = 10, .CB = 22, .IE = 0.1125, .beta = 100, .Cc = {}, .tempC = 25};
  DeviceRequest coupled = kVhf, weak = kVhf, slow = kVhf;
  coupled.IE = 0.2, coupled.Cc = 47;
  weak.IE = 0.0127;
  slow.IE = 0.0011;
  struct Row {
    Circuit circuit;
    bool settlesLate;  // still moving after the first 5000 periods
  };
  // Margins of about 4, 2.5 and 5.4 (through a coupling capacitor), about 2
  // on a tank of Qop near 2800, which grows and settles over more than
  // 5000 periods, and 0.6.
  const Row kRows[] = {
      {{"vhf-lumped", kLosses, 1, kVhf}, false},
      {{"ism-433",
        kLosses,
        2,
        {.CA = 3.3, .CB = 6.8, .IE = 0.15, .beta = 100, .Cc = {}, .tempC = 25}},
       false},
      {{"vhf-lumped", kLosses, 1, coupled}, false},
      {{"vhf-lumped", {"--ql", "3000", "--qc", "20000"}, 2, slow}, true},
      {{"vhf-lumped", kLosses, 3, weak}, false},
  };
  for (const Row& row : kRows) {
    const Circuit& c = row.circuit;
    SCOPED_TRACE(std::string(c.example) + " " + std::to_string(c.device.IE));
    const std::string deck = (dir / "osc.cir").string(), log = (dir / "log.txt").string();
    writeDeck(c, deck);
    const std::string command = "ngspice -b " + deck + " >" + log + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << test::readFile(log);
    const Fundamental got = printed(test::readFile(log));
    ASSERT_TRUE(got.fMHz && got.vnode && got.periods) << test::readFile(log);

    const OscillatorSetting s = modelSetting(c);
    ASSERT_TRUE(s.margin);
    if (*s.margin < 0.7) {
      EXPECT_FALSE(s.starts);
      EXPECT_LT(*got.vnode, 1e-3);  // the kick died away
      EXPECT_EQ(*got.periods, 5000);
      continue;
    }
    EXPECT_EQ(*got.periods > 5000, row.settlesLate);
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
