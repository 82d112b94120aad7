// The oscillator's device against a circuit simulator: the transistor as an
// ngspice bipolar model with nothing but its junctions (the hybrid-pi at
// its operating point), CA, CB, the bias current and the coupling capacitor,
// driven at N by an AC source in an analysis of the port alone. Its
// impedance must be Zdev within 1e-4; ngspice's own Boltzmann constant
// leaves about 3e-7. Skipped where ngspice is not installed.

#include <gtest/gtest.h>

#include <complex>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/oscillator.h"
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
    const std::string command =
        "ngspice -b " + (dir / "port.cir").string() + " >" + (dir / "log.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << test::readFile(dir / "log.txt");
    const DeviceBias bias = deviceBias(d);
    std::ifstream in(data);
    double f = 0, re = 0, im = 0;
    int points = 0;
    while (in >> f >> re >> im) {
      SCOPED_TRACE(f);
      const std::complex<double> Z = -1.0 / std::complex<double>(re, im);
      const std::complex<double> expected = deviceImpedance(d, bias.gm, bias.rpi, f / 1e6);
      EXPECT_LT(std::abs(Z - expected), 1e-4 * std::abs(expected));
      ++points;
    }
    EXPECT_EQ(points, 11) << test::readFile(dir / "log.txt");
  }
}

}  // namespace
}  // namespace tunex
