// The command line: every option with its value, the subcommands and their
// older flag forms in every order, key files, the options a command does not
// take, and the arguments that are refused with one line.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/help_text.h"
#include "app/option_table.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

struct ArgsCase {
  std::vector<std::string> args;
  std::function<void(CommandLine&)> expect;  // turns the defaults into the expected result
};

bool same(const CommandLine& a, const CommandLine& b) {
  return a.command == b.command && a.help == b.help && a.version == b.version &&
         a.interactive == b.interactive && a.sets == b.sets && a.input == b.input &&
         a.sweep == b.sweep && a.microstrip == b.microstrip && a.design == b.design &&
         a.tolerance == b.tolerance;
}

std::string shown(const std::vector<std::string>& args) {
  std::string text;
  for (const auto& a : args) text += a + " ";
  return text;
}

TEST(CommandLine, ReadsEveryOptionAndItsValue) {
  const std::vector<ArgsCase> cases = {
      {{}, [](CommandLine&) {}},
      {{"--headless", "--keys", "{F7}"},
       [](CommandLine& c) {
         c.interactive.headless = true;
         c.interactive.keys = "{F7}";
       }},
      {{"--keys", "c1", "--keys=0{Enter}"},
       [](CommandLine& c) { c.interactive.keys = "c10{Enter}"; }},
      {{"--screenshot", "end.png", "--font", "f.psf", "--printer", "|lpr"},
       [](CommandLine& c) {
         c.interactive.screenshot = "end.png";
         c.interactive.font = "f.psf";
         c.interactive.printer = "|lpr";
       }},
      {{"--printer=-", "--scale=3", "--fullscreen"},
       [](CommandLine& c) {
         c.interactive.printer = "-";
         c.interactive.scale = 3;
         c.interactive.fullscreen = true;
       }},
      {{"--scale", "1"}, [](CommandLine& c) { c.interactive.scale = 1; }},
      {{"--scale", "8"}, [](CommandLine& c) { c.interactive.scale = 8; }},
      {{"--help"}, [](CommandLine& c) { c.help = true; }},
      {{"-h"}, [](CommandLine& c) { c.help = true; }},
      {{"--version"}, [](CommandLine& c) { c.version = true; }},
      // A subcommand's data file is its one operand; none: tunex1.dat.
      {{"report"}, [](CommandLine& c) { c.command = Command::Report; }},
      {{"report", "design.dat"},
       [](CommandLine& c) {
         c.command = Command::Report;
         c.input.dataFile = "design.dat";
       }},
      {{"report", "-h"},
       [](CommandLine& c) {
         c.command = Command::Report;
         c.help = true;
       }},
      {{"sweep", "--help"},
       [](CommandLine& c) {
         c.command = Command::Sweep;
         c.help = true;
       }},
      // The older flag forms: the next word is the data file unless it is an option.
      {{"--report"}, [](CommandLine& c) { c.command = Command::Report; }},
      {{"--report", "-h"},
       [](CommandLine& c) {
         c.command = Command::Report;
         c.help = true;
       }},
      {{"--report=design.dat"},
       [](CommandLine& c) {
         c.command = Command::Report;
         c.input.dataFile = "design.dat";
       }},
      {{"--json", "--set", "Zo=75", "--report", "design.dat"},
       [](CommandLine& c) {
         c.command = Command::Report;
         c.input.dataFile = "design.dat";
         c.input.json = true;
         c.sets = {{&ResonatorParams::Zo, 75}};
       }},
      // The sweep and its options; numbers in the typed-number syntax.
      {{"--sweep"}, [](CommandLine& c) { c.command = Command::Sweep; }},
      {{"--sweep", "design.dat", "--points", "11", "--cv", "1:2.5", "--json", "-o", "c.csv"},
       [](CommandLine& c) {
         c.command = Command::Sweep;
         c.input.dataFile = "design.dat";
         c.sweep.points = 11;
         c.sweep.cv = {1.0f, 2.5f};
         c.input.json = true;
         c.input.output = "c.csv";
       }},
      {{"sweep", "--volts", "0.5, 4,1D1", "--plot", "curve.SVG", "--points=100000", "design.dat"},
       [](CommandLine& c) {
         c.command = Command::Sweep;
         c.input.dataFile = "design.dat";
         c.sweep.volts = std::array<float, 3>{0.5f, 4.0f, 10.0f};
         c.input.plot = "curve.SVG";
         c.sweep.points = 100000;
       }},
      {{"--set", "C1=47", "--set=Lv=&H10", "--set", "sLambda=-0"},
       [](CommandLine& c) {
         c.sets = {{&ResonatorParams::C1, 47},
                   {&ResonatorParams::Lv, 16},
                   {&ResonatorParams::sLambda, 0}};
       }},
      // A value may itself look like an option.
      {{"--keys", "--"}, [](CommandLine& c) { c.interactive.keys = "--"; }},
      {{"sweep", "--cv", "-5:10"},
       [](CommandLine& c) {
         c.command = Command::Sweep;
         c.sweep.cv = {-5.0f, 10.0f};
       }},
      // The line as it is built: its quantities in double precision.
      {{"microstrip", "--model", "hj", "--substrate", "fr4", "--tand", "1e-3", "--rho", "2.44e-8",
        "--rough=0.4", "--dispersion", "none", "--freqs", "1:2e3", "--points", "11"},
       [](CommandLine& c) {
         c.command = Command::Microstrip;
         c.microstrip.model = LineModel::HammerstadJensen;
         c.microstrip.substrate = substrateNamed("fr4");
         c.microstrip.tanDelta = 1e-3;
         c.microstrip.rho = 2.44e-8;
         c.microstrip.roughness = 0.4;
         c.microstrip.dispersion = Dispersion::None;
         c.microstrip.freqs = {1.0f, 2000.0f};
         c.microstrip.points = 11;
       }},
      {{"microstrip", "--substrates", "--model=classic"},
       [](CommandLine& c) {
         c.command = Command::Microstrip;
         c.microstrip.listSubstrates = true;
       }},
      // The design: a target, the values to vary, the series and the file.
      {{"design", "d.dat", "--band", "2400:2.5D3", "--vary", "Lt,Cs", "--snap", "E96", "--write",
        "d.dat"},
       [](CommandLine& c) {
         c.command = Command::Design;
         c.input.dataFile = "d.dat";
         c.design.request.f1 = 2400, c.design.request.f3 = 2500;
         c.design.request.vary = {"Lt", "Cs"};
         c.design.request.snap = StandardSeries::E96;
         c.design.targetGiven = true;
         c.design.write = "d.dat";
       }},
      {{"design", "--center=76.5", "--vary=sLambda"},
       [](CommandLine& c) {
         c.command = Command::Design;
         c.design.request.goal = DesignGoal::Center;
         c.design.request.center = 76.5;
         c.design.request.vary = {"sLambda"};
         c.design.targetGiven = true;
       }},
      // The tolerance spread: every --tol in the order given; the seed's
      // whole 64 bits.
      {{"tolerance", "--tol", "L=5,Cv=1D1", "--tol=Zo=0.5", "--dist", "normal", "--samples",
        "10000000", "--seed", "18446744073709551615", "--threads", "512", "--require",
        "2400:2483.5", "--samples-csv", "rows.csv"},
       [](CommandLine& c) {
         c.command = Command::Tolerance;
         ToleranceRequest& r = c.tolerance.request;
         r.tolerances = {{"L", 5}, {"Cv", 10}, {"Zo", 0.5}};
         r.dist = SpreadDistribution::Normal;
         r.samples = 10'000'000;
         r.seed = 18446744073709551615u;
         r.threads = 512;
         r.require = BandRequirement{2400, 2483.5};
         c.tolerance.samplesCsv = "rows.csv";
       }},
      {{"tolerance", "--tol", "Lt=5", "--seed", "0", "--samples", "1", "--threads", "1"},
       [](CommandLine& c) {
         c.command = Command::Tolerance;
         c.tolerance.request.tolerances = {{"Lt", 5}};
         c.tolerance.request.seed = 0;
         c.tolerance.request.samples = 1;
         c.tolerance.request.threads = 1;
       }},
  };
  for (const auto& c : cases) {
    CommandLine expected;
    c.expect(expected);
    EXPECT_TRUE(same(parseCommandLine(c.args), expected)) << shown(c.args);
  }
}

TEST(CommandLine, PlaysKeyFilesAndKeysInTheOrderGiven) {
  test::TempDir dir;
  test::writeFile(dir / "setup.keys", "c1\r\n10{Enter}\r\n");
  const CommandLine cl = parseCommandLine(
      {"--keys", "m", "--keys-file", (dir / "setup.keys").string(), "--keys", "{F7}"});
  EXPECT_EQ(cl.interactive.keys, "mc1\r\n10{Enter}\r\n{F7}");
}

TEST(CommandLine, RefusesBadArgumentsWithOneLineNamingThem) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--bogus"}, "--bogus"},
      {{"-x"}, "-x"},
      {{"design.dat"}, "design.dat"},
      {{"report", "a.dat", "b.dat"}, "b.dat"},
      {{"--keys"}, "--keys"},
      {{"--headless", "--screenshot"}, "--screenshot"},
      {{"--font", ""}, "--font"},
      {{"--printer="}, "--printer"},
      {{"--scale", "0"}, "--scale"},
      {{"--scale", "9"}, "--scale"},
      {{"--scale", "2x"}, "--scale"},
      {{"--scale", ""}, "--scale"},
      {{"--scale", "3", "--scale", "4"}, "twice"},
      {{"--headless=yes"}, "--headless"},
      {{"report", "--json=1"}, "--json"},
      {{"--report="}, "--report"},
      {{"--keys-file", "/nonexistent/setup.keys"}, "/nonexistent/setup.keys"},
      {{"--sweep", "--points", "1"}, "--points"},
      {{"--sweep", "--points", "100001"}, "--points"},
      {{"--sweep", "--points", "ten"}, "ten"},
      {{"--sweep", "--points", "1e3"}, "1e3"},
      {{"--sweep", "--points", "11.0"}, "11.0"},
      {{"--points", "5"}, "tunex sweep"},
      {{"--cv", "1:2"}, "tunex sweep"},
      {{"--plot", "c.png"}, "tunex sweep"},
      {{"report", "--headless"}, "the interactive start"},
      {{"--json"}, "tunex report"},
      {{"--sweep", "--cv", "1"}, "--cv"},
      {{"--sweep", "--cv", "1:x"}, "1:x"},
      {{"--sweep", "--cv", "1:2:3"}, "1:2:3"},
      {{"--sweep", "--cv", "1:1e39"}, "1e39 is out of range"},
      {{"--sweep", "--volts", "1,2"}, "--volts"},
      {{"--sweep", "--volts", "1,,3"}, "1,,3"},
      {{"--sweep", "--cv", "1:2", "--volts", "1,2,3"}, "--volts"},
      {{"--sweep", "--plot", "curve.pdf"}, "curve.pdf"},
      {{"--sweep", "--plot", "curve"}, "curve"},
      {{"--set", "C9=1"}, "C9"},
      {{"--set", "c1=1"}, "c1"},
      {{"--set", "C1"}, "C1"},
      {{"--set", "C1=abc"}, "\"abc\""},
      {{"--set", "C1="}, "C1"},
      {{"--set", "C1=1e39"}, "1e39 is out of range"},
      {{"--report", "--sweep"}, "--sweep"},
      // A line break in a value stays out of the one-line message.
      {{"--set", "C\n1=4"}, "\"C\\n1\""},
      {{"--sweep="}, "--sweep"},
  };
  for (const auto& [args, named] : cases) {
    try {
      parseCommandLine(args);
      ADD_FAILURE() << "accepted: " << shown(args);
    } catch (const UsageError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(named), std::string::npos) << shown(args) << ": " << what;
      EXPECT_EQ(what.find('\n'), std::string::npos) << what;
    }
  }
}

// Each command's help lists exactly the options the table gives it, and the
// manual page has a paragraph for each of them under that command.
TEST(CommandLine, HelpAndManualPageListTheTablesOptionsOfEachCommand) {
  const std::string manual = manualPage("@OPTIONS@\n@SUBCOMMANDS@\n", "1");
  for (const CommandRow& command : commandRows()) {
    SCOPED_TRACE(command.name);
    const std::string help = helpText(command.command);
    std::string section = manual;
    if (!command.name.empty()) {
      const auto at = manual.find(".SS \"tunex " + std::string(command.name));
      ASSERT_NE(at, std::string::npos);
      section = manual.substr(at, manual.find(".SS", at + 1) - at);
    } else {
      section = manual.substr(0, manual.find(".SS"));
    }
    for (const OptionRow& option : optionRows()) {
      // A name may have a row per command that takes it, with its own value.
      bool takes = false;
      for (const OptionRow& row : optionRows())
        takes = takes || (row.name == option.name && row.commands.has(command.command));
      const std::string name(option.name);
      EXPECT_EQ(help.find("  " + name) != std::string::npos ||
                    help.find(", " + name) != std::string::npos,
                takes)
          << name;
      std::string escaped;
      for (char c : name) escaped += c == '-' ? "\\-" : std::string(1, c);
      // An option's paragraph starts with its name in bold after .TP (its
      // short name first where it has one).
      const bool described = section.find(".TP\n\\fB" + escaped + "\\fR") != std::string::npos ||
                             section.find("\\fR, \\fB" + escaped + "\\fR") != std::string::npos;
      EXPECT_EQ(described, takes) << name;
    }
  }
}

}  // namespace
}  // namespace tunex
