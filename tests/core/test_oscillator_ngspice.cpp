// The oscillator's device against a circuit simulator: the transistor as an
// ngspice bipolar model with nothing but its junctions (the hybrid-pi at
// its operating point), CA, CB, the bias current and the coupling capacitor,
// driven at N by an AC source in an analysis of the port alone. Its
// impedance must be Zdev within 1e-4; ngspice's own Boltzmann constant
// leaves about 3e-7. Then the whole oscillator on a lumped tank of the
// examples in a transient analysis, kicked at N and run for thousands of
// cycles: its fundamental's frequency must be fss within 1 % and its
// amplitude |VN| within 25 % where the margin is moderate (1.5 to 10) and fss
// lies close to fosc, and one with a margin below 0.7 must not start.
// Skipped where ngspice is not installed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/example_resonators.h"
#include "core/lossy_tank.h"
#include "core/oscillator.h"
#include "tests/support/device_port.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

bool haveNgspice() { return std::system("command -v ngspice >/dev/null 2>&1") == 0; }

// N driven directly (a DC-blocking capacitor would cost accuracy), the
// collector on a supply, the emitter pulled down by the bias current. With
// Cc the base takes its DC through a 1 MH choke, whose admittance is below
// 1e-12 S at the lowest frequency.
std::string portDeck(const DeviceRequest& d, const std::string& data) {
  std::ostringstream out;
  out.precision(17);
  out << "Colpitts device port\n.temp " << d.tempC << "\n";
  out << ".options reltol=1e-8 vntol=1e-12 abstol=1e-18\n";
  out << "VAC N 0 DC 0 AC 1\n";
  std::string base = "N";
  if (d.Cc) {
    base = "B";
    out << "CC N B " << *d.Cc << "p\nLB B 0 1e6\n";
  }
  out << "CA " << base << " E " << d.CA << "p\nCB E 0 " << d.CB << "p\n";
  out << "IEE E 0 DC " << d.IE << "m\nVCC C 0 DC 5\n";
  out << "Q1 C " << base << " E QHP\n.model QHP NPN(IS=1e-15 BF=" << d.beta << ")\n";
  out << ".control\nset numdgt=16\nac dec 3 1e6 3e9\nwrdata " << data << " i(vac)\nquit\n"
      << ".endc\n.end\n";
  return out.str();
}

TEST(OscillatorInNgspice, TheDevicePortIsZdev) {
  if (!haveNgspice()) GTEST_SKIP() << "ngspice is not installed";
  const test::TempDir dir;
  const DeviceRequest kDevices[] = {
      {.CA = 10, .CB = 22, .IE = 2, .beta = 100, .Cc = {}, .tempC = 25},
      {.CA = 3.3, .CB = 6.8, .IE = 0.2, .beta = 60, .Cc = 4.7, .tempC = 85},
      {.CA = 47, .CB = 100, .IE = 25, .beta = 250, .Cc = {}, .tempC = -40},
  };
  for (const DeviceRequest& d : kDevices) {
    SCOPED_TRACE(d.CA);
    const std::string data = (dir / "z.txt").string();
    {
      std::ofstream cir(dir / "port.cir");
      cir << portDeck(d, data);
    }
    EXPECT_EQ(test::expectDevicePortIsZdev(dir / "port.cir", data, d), 11);
  }
}

// One series branch of the tank from node `from` to node `to`: its
// resistances as one resistor, its inductor where it has one, its
// capacitor.
void writeBranch(std::ostream& out, const std::string& name, const BranchParts& b,
                 const std::string& from, const std::string& to) {
  std::string node = from;
  if (b.RC + b.RL > 0) {
    out << "R" << name << " " << node << " " << name << "r " << b.RC + b.RL << "\n";
    node = name + "r";
  }
  if (b.L != 0) {
    out << "L" << name << " " << node << " " << name << "l " << b.L << "n\n";
    node = name + "l";
  }
  out << "C" << name << " " << node << " " << to << " " << b.C << "p\n";
}

// The lumped tank at fosc (its constant-Q parts frozen there) with the
// device at N. The nodes between the tank's capacitors take their DC through
// 1 Gohm, the base through 100 Mohm from a source that makes up for the
// base current's drop (1 MH chokes would stall the time step); a current
// pulse into N kicks the tank. The run stores v(N) over its last two
// fifths.
std::string transientDeck(const TankElements& e, const DeviceRequest& d, double kickCoulomb,
                          double cycles, const std::string& data) {
  const auto part = [&](Branch b) { return e.branches[static_cast<int>(b)]; };
  std::ostringstream out;
  out.precision(17);
  out << "Colpitts oscillator\n.temp " << d.tempC << "\n.options reltol=1e-5\n";
  writeBranch(out, "1", part(Branch::One), "N", "0");
  writeBranch(out, "3", part(Branch::Three), "N", "X");
  writeBranch(out, "2", part(Branch::Two), "X", "0");
  writeBranch(out, "v", part(Branch::V), "X", "S");
  writeBranch(out, "s", part(Branch::S), "S", "0");
  writeBranch(out, "t", part(Branch::T), "N", "0");
  out << "RDCX X 0 1e9\nRDCS S 0 1e9\n";
  const double baseCurrent = d.IE * 1e-3 / (d.beta + 1), biasR = 1e8;
  out << "RB N BIAS " << biasR << "\nVB BIAS 0 DC " << baseCurrent * biasR << "\n";
  out << "CA N E " << d.CA << "p\nCB E 0 " << d.CB << "p\n";
  out << "IEE E 0 DC " << d.IE << "m\nVCC C 0 DC 5\n";
  out << "Q1 C N E QHP\n.model QHP NPN(IS=1e-15 BF=" << d.beta << ")\n";
  const double period = 1 / (e.fMHz * 1e6), width = period / 20;
  out << "IK 0 N PULSE(0 " << kickCoulomb / width << " 0 " << width / 10 << " " << width / 10 << " "
      << width << " 1)\n";
  const double stop = cycles * period;
  out << ".tran " << period / 40 << " " << stop << " " << 0.6 * stop << " " << period / 40
      << "\n.control\nset numdgt=12\nrun\nwrdata " << data << " v(N)\nquit\n.endc\n.end\n";
  return out.str();
}

// The fundamental of v over whole periods of [from, to]: its frequency from
// the first and last rising crossings of the mean, its amplitude by the
// Fourier integrals between them.
struct Fundamental {
  double fHz = 0, amplitude = 0;
  double swing = 0;  // half of v's range over [from, to]
};

Fundamental fundamental(const std::vector<double>& t, const std::vector<double>& v, double from,
                        double to) {
  std::vector<double> tw, vw;
  for (std::size_t i = 0; i < t.size(); ++i)
    if (t[i] >= from && t[i] <= to) tw.push_back(t[i]), vw.push_back(v[i]);
  if (tw.size() < 3) return {};
  const auto [low, high] = std::minmax_element(vw.begin(), vw.end());
  Fundamental out;
  out.swing = (*high - *low) / 2;
  double mean = 0;
  for (std::size_t i = 1; i < tw.size(); ++i) mean += (vw[i] + vw[i - 1]) / 2 * (tw[i] - tw[i - 1]);
  mean /= tw.back() - tw.front();
  std::vector<double> rising;
  for (std::size_t i = 1; i < tw.size(); ++i)
    if (vw[i - 1] < mean && vw[i] >= mean)
      rising.push_back(tw[i - 1] + (mean - vw[i - 1]) / (vw[i] - vw[i - 1]) * (tw[i] - tw[i - 1]));
  if (rising.size() < 3) return out;
  const double t1 = rising.front(), tn = rising.back();
  const double f = static_cast<double>(rising.size() - 1) / (tn - t1), w = 2 * std::acos(-1.0) * f;
  double a = 0, b = 0;
  for (std::size_t i = 1; i < tw.size(); ++i) {
    const double lo = std::max(tw[i - 1], t1), hi = std::min(tw[i], tn);
    if (hi <= lo) continue;
    const double tm = (lo + hi) / 2,
                 vm = vw[i - 1] + (vw[i] - vw[i - 1]) * (tm - tw[i - 1]) / (tw[i] - tw[i - 1]);
    a += (vm - mean) * std::cos(w * (tm - t1)) * (hi - lo);
    b += (vm - mean) * std::sin(w * (tm - t1)) * (hi - lo);
  }
  out.fHz = f;
  out.amplitude = 2 * std::hypot(a, b) / (tn - t1);
  return out;
}

TEST(OscillatorInNgspice, TheTransientSettlesAtTheSteadyStatesFrequencyAndAmplitude) {
  if (!haveNgspice()) GTEST_SKIP() << "ngspice is not installed";
  const test::TempDir dir;
  LossRequest losses;
  losses.QL = 80, losses.QC = 400, losses.Rs = 0.6;
  struct Row {
    const char* example;
    int setting;
    double CA, CB, IE;  // pF, mA
  };
  // Margins of about 4 and 2.5, and 0.6.
  const Row kRows[] = {{"vhf-lumped", 0, 10, 22, 0.1125},
                       {"ism-433", 1, 3.3, 6.8, 0.15},
                       {"vhf-lumped", 2, 10, 22, 0.0127}};
  for (const Row& row : kRows) {
    SCOPED_TRACE(std::string(row.example) + " " + std::to_string(row.IE));
    const ResonatorParams p = findExampleResonator(row.example)->params;
    const DeviceRequest d{
        .CA = row.CA, .CB = row.CB, .IE = row.IE, .beta = 100, .Cc = {}, .tempC = 25};
    const OscillatorResult r = computeOscillator(p, losses, {d, {}});
    const OscillatorSetting& s = r.settings[row.setting];
    ASSERT_TRUE(s.margin);
    const TankElements e = tankElements(p, r.tank.losses, s.cvPF, *s.foscMHz);
    ASSERT_EQ(e.sLambda, 0);
    // A tenth of the expected |VN| (or of 0.1 V) on the node's capacitance,
    // Qop / (w Rp) with Rp = 1 / Re(1 / Znode).
    const std::complex<double> Znode = tankNodeImpedance(p, r.tank.losses, s.cvPF, *s.foscMHz);
    const double w = 2 * std::acos(-1.0) * *s.foscMHz * 1e6;
    const double node = *s.qop * (1.0 / Znode).real() / w;
    const double expected = s.steady ? s.steady->vnode : 0.1;
    const std::string data = (dir / "v.txt").string();
    {
      std::ofstream cir(dir / "osc.cir");
      cir << transientDeck(e, d, expected / 10 * node, 5000, data);
    }
    const std::string command =
        "ngspice -b " + (dir / "osc.cir").string() + " >" + (dir / "log.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << test::readFile(dir / "log.txt");
    std::vector<double> t, v;
    {
      std::ifstream in(data);
      double ti = 0, vi = 0;
      while (in >> ti >> vi) t.push_back(ti), v.push_back(vi);
    }
    ASSERT_GT(t.size(), 1000u) << test::readFile(dir / "log.txt");
    const double stop = 5000 / (*s.foscMHz * 1e6);
    const Fundamental fourth = fundamental(t, v, 0.6 * stop, 0.8 * stop);
    const Fundamental fifth = fundamental(t, v, 0.8 * stop, stop);
    if (*s.margin < 0.7) {
      EXPECT_FALSE(s.starts);
      // The kick dies away.
      EXPECT_LT(fifth.swing, expected / 100);
      continue;
    }
    ASSERT_GT(*s.margin, 1.5);
    ASSERT_LT(*s.margin, 10);
    ASSERT_TRUE(s.steady && s.steady->fssMHz);
    ASSERT_NEAR(*s.steady->fssMHz, *s.foscMHz, 0.005 * *s.foscMHz);
    EXPECT_NEAR(fifth.amplitude, fourth.amplitude, 0.01 * fifth.amplitude);
    EXPECT_NEAR(fifth.fHz / 1e6, *s.steady->fssMHz, 0.01 * *s.steady->fssMHz);
    EXPECT_NEAR(fifth.amplitude, s.steady->vnode, 0.25 * s.steady->vnode);
  }
}

}  // namespace
}  // namespace tunex
