// The command line: every option with its value, the data file word of
// --report, key files, and the arguments that are refused with one line.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

struct ArgsCase {
  std::vector<std::string> args;
  std::function<void(CommandLine&)> expect;  // turns the defaults into the expected result
};

bool same(const CommandLine& a, const CommandLine& b) {
  return a.headless == b.headless && a.help == b.help && a.version == b.version &&
         a.keys == b.keys && a.screenshot == b.screenshot && a.font == b.font &&
         a.printer == b.printer && a.report == b.report && a.scale == b.scale &&
         a.fullscreen == b.fullscreen && a.sweep == b.sweep && a.sets == b.sets &&
         a.json == b.json && a.points == b.points && a.cv == b.cv && a.volts == b.volts &&
         a.plot == b.plot && a.microstrip == b.microstrip && a.lineTargets == b.lineTargets;
}

TEST(CommandLine, ReadsEveryOptionAndItsValue) {
  const std::vector<ArgsCase> cases = {
      {{}, [](CommandLine&) {}},
      {{"--headless", "--keys", "{F7}"},
       [](CommandLine& c) {
         c.headless = true;
         c.keys = "{F7}";
       }},
      {{"--keys", "c1", "--keys=0{Enter}"}, [](CommandLine& c) { c.keys = "c10{Enter}"; }},
      {{"--screenshot", "end.png", "--font", "f.psf", "--printer", "|lpr"},
       [](CommandLine& c) {
         c.screenshot = "end.png";
         c.font = "f.psf";
         c.printer = "|lpr";
       }},
      {{"--printer=-", "--scale=3", "--fullscreen"},
       [](CommandLine& c) {
         c.printer = "-";
         c.scale = 3;
         c.fullscreen = true;
       }},
      {{"--scale", "1"}, [](CommandLine& c) { c.scale = 1; }},
      {{"--scale", "8"}, [](CommandLine& c) { c.scale = 8; }},
      {{"--help"}, [](CommandLine& c) { c.help = true; }},
      {{"-h"}, [](CommandLine& c) { c.help = true; }},
      {{"--version"}, [](CommandLine& c) { c.version = true; }},
      // --report takes the next word as its data file unless it is an option.
      {{"--report"}, [](CommandLine& c) { c.report = "tunex1.dat"; }},
      {{"--report", "design.dat"}, [](CommandLine& c) { c.report = "design.dat"; }},
      {{"--report=design.dat"}, [](CommandLine& c) { c.report = "design.dat"; }},
      {{"--report", "--font", "f.psf"},
       [](CommandLine& c) {
         c.report = "tunex1.dat";
         c.font = "f.psf";
       }},
      // The sweep and its options; numbers in the typed-number syntax.
      {{"--sweep"}, [](CommandLine& c) { c.sweep = "tunex1.dat"; }},
      {{"--sweep", "design.dat", "--points", "11", "--cv", "1:2.5", "--json"},
       [](CommandLine& c) {
         c.sweep = "design.dat";
         c.points = 11;
         c.cv = {1.0f, 2.5f};
         c.json = true;
       }},
      {{"--sweep=design.dat", "--volts", "0.5, 4,1D1", "--plot", "curve.SVG", "--points=100000"},
       [](CommandLine& c) {
         c.sweep = "design.dat";
         c.volts = {0.5f, 4.0f, 10.0f};
         c.plot = "curve.SVG";
         c.points = 100000;
       }},
      {{"--set", "C1=47", "--set=Lv=&H10", "--set", "sLambda=-0"},
       [](CommandLine& c) {
         c.sets = {{&ResonatorParams::C1, 47},
                   {&ResonatorParams::Lv, 16},
                   {&ResonatorParams::sLambda, 0}};
       }},
      {{"--report", "--json", "--set", "Zo=75"},
       [](CommandLine& c) {
         c.report = "tunex1.dat";
         c.json = true;
         c.sets = {{&ResonatorParams::Zo, 75}};
       }},
      // A value may itself look like an option.
      {{"--keys", "--"}, [](CommandLine& c) { c.keys = "--"; }},
  };
  for (const auto& c : cases) {
    CommandLine expected;
    c.expect(expected);
    std::string shown;
    for (const auto& a : c.args) shown += a + " ";
    EXPECT_TRUE(same(parseCommandLine(c.args), expected)) << shown;
  }
}

TEST(CommandLine, PlaysKeyFilesAndKeysInTheOrderGiven) {
  test::TempDir dir;
  test::writeFile(dir / "setup.keys", "c1\r\n10{Enter}\r\n");
  const CommandLine cl = parseCommandLine(
      {"--keys", "m", "--keys-file", (dir / "setup.keys").string(), "--keys", "{F7}"});
  EXPECT_EQ(cl.keys, "mc1\r\n10{Enter}\r\n{F7}");
}

TEST(CommandLine, RefusesBadArgumentsWithOneLineNamingThem) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--bogus"}, "--bogus"},
      {{"-x"}, "-x"},
      {{"design.dat"}, "design.dat"},
      {{"--keys"}, "--keys"},
      {{"--headless", "--screenshot"}, "--screenshot"},
      {{"--font", ""}, "--font"},
      {{"--printer="}, "--printer"},
      {{"--scale", "0"}, "--scale"},
      {{"--scale", "9"}, "--scale"},
      {{"--scale", "2x"}, "--scale"},
      {{"--scale", ""}, "--scale"},
      {{"--headless=yes"}, "--headless"},
      {{"--report="}, "--report"},
      {{"--keys-file", "/nonexistent/setup.keys"}, "/nonexistent/setup.keys"},
      {{"--sweep", "--points", "1"}, "--points"},
      {{"--sweep", "--points", "100001"}, "--points"},
      {{"--sweep", "--points", "ten"}, "ten"},
      {{"--points", "5"}, "--sweep"},
      {{"--cv", "1:2"}, "--sweep"},
      {{"--plot", "c.png"}, "--sweep"},
      {{"--sweep", "--cv", "1"}, "--cv"},
      {{"--sweep", "--cv", "1:x"}, "1:x"},
      {{"--sweep", "--cv", "1:2:3"}, "1:2:3"},
      {{"--sweep", "--volts", "1,2"}, "--volts"},
      {{"--sweep", "--volts", "1,,3"}, "1,,3"},
      {{"--sweep", "--cv", "1:2", "--volts", "1,2,3"}, "--volts"},
      {{"--sweep", "--plot", "curve.pdf"}, "curve.pdf"},
      {{"--sweep", "--plot", "curve"}, "curve"},
      {{"--set", "C9=1"}, "C9"},
      {{"--set", "c1=1"}, "c1"},
      {{"--set", "C1"}, "C1"},
      {{"--set", "C1=abc"}, "abc"},
      {{"--set", "C1="}, "C1"},
      {{"--set", "C1=1e39"}, "1e39"},
      {{"--json"}, "--json"},
      {{"--report", "--sweep"}, "--sweep"},
      {{"--sweep="}, "--sweep"},
  };
  for (const auto& [args, named] : cases) {
    try {
      parseCommandLine(args);
      ADD_FAILURE() << "accepted: " << args[0];
    } catch (const std::invalid_argument& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(named), std::string::npos) << what;
      EXPECT_EQ(what.find('\n'), std::string::npos) << what;
    }
  }
}

}  // namespace
}  // namespace tunex
