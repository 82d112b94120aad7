#pragma once
// The oscillator's device port as ngspice sees it: a deck that drives N with
// VAC (AC 1) and writes f, Re and Im of i(vac), checked point by point
// against the model's Zdev.

#include <gtest/gtest.h>

#include <complex>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/oscillator.h"
#include "tests/support/test_support.h"

namespace tunex::test {

// Runs `deck` in ngspice and compares Z = -1 / i(vac) at each written point
// with Zdev of `device` within 1e-4 relative; the points read (0 when
// ngspice failed, which is reported with its log).
inline int expectDevicePortIsZdev(const std::filesystem::path& deck,
                                  const std::filesystem::path& data, const DeviceRequest& device) {
  const std::filesystem::path log = deck.parent_path() / "log.txt";
  const std::string command = "ngspice -b " + deck.string() + " >" + log.string() + " 2>&1";
  if (std::system(command.c_str()) != 0) {
    ADD_FAILURE() << readFile(log);
    return 0;
  }
  const DeviceBias bias = deviceBias(device);
  std::ifstream in(data);
  double f = 0, re = 0, im = 0;
  int points = 0;
  while (in >> f >> re >> im) {
    SCOPED_TRACE(f);
    const std::complex<double> Z = -1.0 / std::complex<double>(re, im);
    const std::complex<double> expected = deviceImpedance(device, bias.gm, bias.rpi, f / 1e6);
    EXPECT_LT(std::abs(Z - expected), 1e-4 * std::abs(expected));
    ++points;
  }
  return points;
}

}  // namespace tunex::test
