// The command line: every row of the option table alone, the options
// together with their values, the subcommands and their older flag forms in
// every order, key files, the options a command does not take, and the
// arguments that are refused with one line.

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/help_text.h"
#include "app/option_table.h"
#include "tests/app/batch_run.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

using test::requestWith;
using test::shown;

// The words of a command line with the option of `row` alone.
std::vector<std::string> aloneOn(Command c, const OptionRow& row, const std::string& value) {
  std::vector<std::string> args;
  if (!commandRow(c).name.empty()) args.emplace_back(commandRow(c).name);
  args.emplace_back(row.name);
  if (!value.empty() || row.kind == ValueKind::KeyScript) args.push_back(value);
  return args;
}

// Every row, given alone to each command that takes it with the value it
// carries, changes the member of the default request it is bound to and
// nothing else; a flag row too, and -h and --version make the help of the
// command and the version.
TEST(CommandLine, EachRowAloneChangesItsMemberOfTheRequestAndNothingElse) {
  test::TempDir dir;
  for (const CommandRow& command : commandRows()) {
    for (const OptionRow* row : optionsOf(command.command)) {
      std::string value(row->sample);
      if (row->kind == ValueKind::KeyFile) {  // the sample is the file's text
        const auto file = dir / "script.keys";
        test::writeFile(file, value);
        value = file.string();
      }
      const std::vector<std::string> args = aloneOn(command.command, *row, value);
      SCOPED_TRACE(shown(args));
      const bool flag = row->kind == ValueKind::Flag || row->kind == ValueKind::Help ||
                        row->kind == ValueKind::Version;
      EXPECT_EQ(flag, row->sample.empty()) << "a row with a value carries a sample";
      const Request read = readCommandLine(args);
      EXPECT_TRUE(row->bind.onlyMemberDiffers(defaultRequest(command.command), read));
    }
  }
}

TEST(CommandLine, ReadsTheOptionsTogetherWithTheirValues) {
  const std::vector<std::pair<std::vector<std::string>, Request>> cases = {
      {{}, InteractiveRequest{}},
      {{"--keys", "c1", "--keys=0{Enter}", "--headless"},
       requestWith<InteractiveRequest>([](auto& c) {
         c.keys = "c10{Enter}";
         c.headless = true;
       })},
      {{"--printer=-", "--scale=1", "--fullscreen", "--set", "C1=47", "--set=Lv=&H10", "--set",
        "sLambda=-0"},
       requestWith<InteractiveRequest>([](auto& c) {
         c.printer = "-";
         c.scale = 1;
         c.fullscreen = true;
         c.sets = {{&ResonatorParams::C1, 47},
                   {&ResonatorParams::Lv, 16},
                   {&ResonatorParams::sLambda, 0}};
       })},
      {{"--scale", "8"}, requestWith<InteractiveRequest>([](auto& c) { c.scale = 8; })},
      {{"-h"}, HelpRequest{}},
      {{"--version"}, VersionRequest{}},
      // A value may itself look like an option.
      {{"--keys", "--"}, requestWith<InteractiveRequest>([](auto& c) { c.keys = "--"; })},
      // A subcommand's data file is its one operand; none: tunex1.dat.
      {{"report"}, ReportCommand{}},
      {{"report", "design.dat"},
       requestWith<ReportCommand>([](auto& c) { c.dataFile = "design.dat"; })},
      {{"report", "-h"}, HelpRequest{Command::Report}},
      {{"sweep", "--points", "5", "--help"}, HelpRequest{Command::Sweep}},
      // The older flag forms: the next word is the data file unless it is an option.
      {{"--report"}, ReportCommand{}},
      {{"--report", "-h"}, HelpRequest{Command::Report}},
      {{"--report=design.dat"},
       requestWith<ReportCommand>([](auto& c) { c.dataFile = "design.dat"; })},
      {{"--json", "--set", "Zo=75", "--report", "design.dat", "--headless"},
       requestWith<ReportCommand>([](auto& c) {
         c.dataFile = "design.dat";
         c.json = true;
         c.sets = {{&ResonatorParams::Zo, 75}};
       })},
      // The sweep and its options; numbers in the typed-number syntax.
      {{"--sweep", "design.dat", "--points", "11", "--cv", "1:2.5", "--json", "-o", "c.csv"},
       requestWith<SweepCommand>([](auto& c) {
         c.dataFile = "design.dat";
         c.sweep.points = 11;
         c.sweep.cv = {1.0f, 2.5f};
         c.json = true;
         c.output = "c.csv";
       })},
      {{"sweep", "--volts", "0.5, 4,1D1", "--plot", "curve.SVG", "--points=100000", "design.dat"},
       requestWith<SweepCommand>([](auto& c) {
         c.dataFile = "design.dat";
         c.sweep.volts = std::array<float, 3>{0.5f, 4.0f, 10.0f};
         c.plot = "curve.SVG";
         c.sweep.points = 100000;
       })},
      // The line as it is built: its quantities in double precision.
      {{"microstrip", "--model", "hj", "--substrate", "fr4", "--tand", "1e-3", "--rho", "2.44e-8",
        "--rough=0.4", "--dispersion", "none", "--freqs", "1:2e3", "--points", "11"},
       requestWith<MicrostripCommand>([](auto& c) {
         c.line.model = LineModel::HammerstadJensen;
         c.line.substrate = substrateNamed("fr4");
         c.line.tanDelta = 1e-3;
         c.line.rho = 2.44e-8;
         c.line.roughness = 0.4;
         c.line.dispersion = Dispersion::None;
         c.line.freqs = {1.0f, 2000.0f};
         c.line.points = 11;
       })},
      {{"microstrip", "--substrates", "--model=classic"},
       requestWith<MicrostripCommand>([](auto& c) { c.line.listSubstrates = true; })},
      // The design: a target, the values to vary, the series and the file.
      {{"design", "d.dat", "--band", "2400:2.5D3", "--vary", "Lt,Cs", "--snap", "E96", "--write",
        "d.dat"},
       requestWith<DesignCommand>([](auto& c) {
         c.dataFile = "d.dat";
         c.band = std::pair{2400.0f, 2500.0f};
         c.vary = {"Lt", "Cs"};
         c.snap = StandardSeries::E96;
         c.write = "d.dat";
       })},
      // The tolerance spread: every --tol in the order given, each
      // percentage in double precision; the seed's whole 64 bits.
      {{"tolerance", "--tol", "L=5,Cv=1D1", "--tol=Zo=0.5", "--tol", "Lt=49.999999", "--dist",
        "normal", "--samples", "10000000", "--seed", "18446744073709551615", "--threads", "512",
        "--require", "2400:2483.5", "--samples-csv", "rows.csv"},
       requestWith<ToleranceCommand>([](auto& c) {
         ToleranceRequest& r = c.request;
         r.tolerances = {{"L", 5}, {"Cv", 10}, {"Zo", 0.5}, {"Lt", 49.999999}};
         r.dist = SpreadDistribution::Normal;
         r.samples = 10'000'000;
         r.seed = 18446744073709551615u;
         r.threads = 512;
         r.require = BandRequirement{2400, 2483.5};
         c.samplesCsv = "rows.csv";
       })},
      // The tank's losses in double precision: 0.3 as a double, not a single.
      {{"tank", "--ql", "80", "--qc", "4E2", "--rs", "0.3", "--line-loss", "0.25, 1D-2"},
       requestWith<TankCommand>([](auto& c) {
         c.losses.QL = 80, c.losses.QC = 400, c.losses.Rs = 0.3;
         c.losses.line.Lc = 0.25, c.losses.line.Ld = 0.01;
       })},
      {{"sweep", "--line-loss", "microstrip", "--tand", "0.02", "--rho", "2.4e-8", "--rough", "0.5",
        "--ql", "50", "--leeson", "4.5,10,0,0.7"},
       requestWith<SweepCommand>([](auto& c) {
         c.losses.line.microstrip = true;
         c.losses.line.tanDelta = 0.02, c.losses.line.rho = 2.4e-8, c.losses.line.roughness = 0.5;
         c.losses.QL = 50;
         c.losses.leeson = LeesonInputs{.NFdB = 4.5, .PdBm = 10, .fcHz = 0, .ratio = 0.7};
       })},
      {{"tank", "--ql", "50", "--leeson", "6,-3,1e4"}, requestWith<TankCommand>([](auto& c) {
         c.losses.QL = 50;
         c.losses.leeson = LeesonInputs{.NFdB = 6, .PdBm = -3, .fcHz = 1e4, .ratio = 0.5};
       })},
      {{"spice", "--cv", "12.5", "-o", "t.cir"}, requestWith<SpiceCommand>([](auto& c) {
         c.spice.varactor.cv = 12.5f;
         c.output = "t.cir";
       })},
      {{"spice", "--volts", "1,4,8"}, requestWith<SpiceCommand>([](auto& c) {
         c.spice.volts = std::array<float, 3>{1, 4, 8};
       })},
      {{"touchstone", "--freqs", "70.1:80", "--points", "11", "--ref", "75", "--setting", "1"},
       requestWith<TouchstoneCommand>([](auto& c) {
         c.touchstone.freqs = std::pair{70.1, 80.0};
         c.touchstone.points = 11, c.touchstone.ref = 75;
         c.touchstone.varactor.setting = 1;
       })},
      {{"examples", "wlan-2g4", "--force", "-o", "w.dat", "--json"},
       requestWith<ExamplesCommand>([](auto& c) {
         c.name = "wlan-2g4";
         c.force = true;
         c.output = "w.dat";
         c.json = true;
       })},
  };
  for (const auto& [args, expected] : cases)
    EXPECT_TRUE(parseCommandLine(args) == expected) << shown(args);
}

// A tolerance list: names as written (the spread judges them) and typed
// percentages, every --tol after the ones before; a malformed list is
// refused whole.
TEST(CommandLine, AToleranceListReadsNamesAndTypedPercentages) {
  const Request r = readCommandLine({"tolerance", "--tol", "Lt=5", "--tol", "C=2.5,Cv=1E1, L = 5"});
  EXPECT_EQ(std::get<ToleranceCommand>(r).request.tolerances,
            (std::vector<ToleranceEntry>{{"Lt", 5}, {"C", 2.5}, {"Cv", 10}, {" L ", 5}}));
  for (const char* text :
       {"", "Lt", "Lt=", "=5", "Lt=abc", "Lt=5,", ",Lt=5", "Lt=5,,C=2", "Lt=5;C=2", "Lt=5\nC=2"}) {
    SCOPED_TRACE(text);
    try {
      readCommandLine({"tolerance", "--tol", text});
      ADD_FAILURE() << "accepted";
    } catch (const UsageError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("--tol needs NAME=PCT"), std::string::npos) << what;
      EXPECT_EQ(what.find('\n'), std::string::npos) << what;
    }
  }
}

TEST(CommandLine, PlaysKeyFilesAndKeysInTheOrderGiven) {
  test::TempDir dir;
  test::writeFile(dir / "setup.keys", "c1\r\n10{Enter}\r\n");
  const Request r = parseCommandLine(
      {"--keys", "m", "--keys-file", (dir / "setup.keys").string(), "--keys", "{F7}"});
  EXPECT_EQ(std::get<InteractiveRequest>(r).keys, "mc1\r\n10{Enter}\r\n{F7}");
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
      // A varactor is above 0 pF in every command, as spice and touchstone take it.
      {{"sweep", "--cv", "-1:5"}, "--cv needs FROM:TO with each above 0 pF"},
      {{"sweep", "--cv", "5:0"}, "\"5:0\""},
      {{"sweep", "--cv", "1e-45:5"}, "above 0 pF"},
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
      {{"--set", "C2=1e39(\n"}, "\"1e39(\\n\" is out of range"},
      {{"--report", "--sweep"}, "--sweep"},
      // A line break in a value stays out of the one-line message.
      {{"--set", "C\n1=4"}, "\"C\\n1\""},
      {{"--sweep="}, "--sweep"},
      // A positive amount is a normal number: a subnormal one is no Q.
      {{"tank", "--qc", "1e-320"}, "--qc needs a positive number"},
      {{"touchstone", "--ref", "4e-324"}, "--ref needs a positive number"},
      {{"microstrip", "--zo", "1e-40"}, "--zo needs a positive number"},
      // One band kind for the line's sweep and the Touchstone file.
      {{"touchstone", "--freqs", "1:1e308"}, "--freqs: 1e308 is out of range"},
      {{"microstrip", "--model", "hj", "--freqs", "1:1e308"}, "--freqs: 1e308 is out of range"},
      // A tolerance's percentage read whole.
      {{"tolerance", "--tol", "L=50.000001"}, "L=50.000001: a tolerance is more than 0 and"},
      {{"tolerance", "--tol", "L=0"}, "at most 50 %"},
      {{"tolerance", "--tol", "L=5,=3"}, "NAME=PCT"},
      {{"tolerance", "--tol", "L=5%"}, "\"L=5%\""},
      // Leeson's inputs within the range in which the estimate is one.
      {{"tank", "--ql", "80", "--leeson", "31,0,1e4"}, "the noise figure NF_DB needs 0 to 30"},
      {{"tank", "--ql", "80", "--leeson", "6,41,1e4"}, "P_DBM needs -50 to 40, not 41"},
      {{"tank", "--ql", "80", "--leeson", "6,-51,1e4"}, "P_DBM"},
      {{"sweep", "--ql", "80", "--leeson", "6,0,1.1e9"}, "FC_HZ needs 0 to 1e+09"},
      {{"tank", "--ql", "80", "--leeson", "1e308,1e308,1e308"}, "NF_DB"},
      {{"tank", "--ql", "80", "--leeson", "400,0,0"}, "NF_DB"},
      {{"tank", "--ql", "80", "--leeson", "6,0,0,1.5"}, "RATIO needs above 0 to 1"},
      {{"tank", "--ql", "80", "--leeson", "6,0,0,0"}, "RATIO"},
      // The varactor's table gives Cv1..Cv3 at its voltages, and nothing else does.
      {{"report", "--varactor", "d.csv"}, "--tuning"},
      {{"report", "--tuning", "1,4,8"}, "--varactor"},
      {{"report", "--tuning", "1,4"}, "--tuning"},
      {{"sweep", "--vsweep", "0:10"}, "--varactor"},
      {{"sweep", "--varactor", "d.csv", "--tuning", "1,4,8", "--volts", "1,4,8"}, "--tuning"},
      {{"spice", "--varactor", "d.csv", "--tuning", "1,4,8", "--volts", "1,4,8"}, "--tuning"},
      {{"tank", "--ql", "80", "--varactor", "d.csv", "--tuning", "1,4,8", "--volts", "1,4,8"},
       "--tuning"},
      {{"tank", "--rs", "1", "--varactor", "d.csv", "--tuning", "1,4,8", "--set", "Cv3=5"},
       "--set Cv3"},
      {{"design", "--center", "76", "--vary", "Lt", "--varactor", "d.csv"}, "--tuning"},
      {{"tolerance", "--tol", "C=5", "--varactor", "d.csv", "--tuning", "1,4,8", "--set", "Cv1=5"},
       "--set Cv1"},
      // One diode's curve spreads as one.
      {{"tolerance", "--tol", "C=5,Cv2=3", "--varactor", "d.csv", "--tuning", "1,4,8"},
       "--tol Cv2 and --varactor"},
      // The yield over temperature: the channel it judges, and coefficients
      // read whole.
      {{"tolerance", "--tol", "C=5", "--range", "-40:85", "--tc", "C=30"}, "needs --require"},
      {{"tolerance", "--tol", "C=5", "--tc", "C=30"}, "--tc needs --require"},
      {{"tolerance", "--tc", "C=5001"}, "from -5000 to 5000 ppm/degC"},
      {{"tolerance", "--tc", "Q=5"}, "no coefficient is named \"Q\""},
      {{"tolerance", "--tc", "C=5,C=6"}, "C is named twice"},
      {{"tolerance", "--range", "-40"}, "TMIN:TMAX"},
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

std::string paragraphsFile() {
  std::ifstream in(test::sourceDir() / "data/manual/paragraphs.txt");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each command's help lists exactly the options the table gives it, each on
// one line, within 45 lines and 79 columns; the manual page has a paragraph
// for each of them under that command.
TEST(CommandLine, HelpAndManualPageListTheTablesOptionsOfEachCommand) {
  const std::string paragraphs = paragraphsFile();
  ASSERT_FALSE(paragraphs.empty());
  EXPECT_EQ(missingParagraphs(paragraphs), std::vector<std::string>{});
  const std::string manual = manualPage("@OPTIONS@\n@SUBCOMMANDS@\n", paragraphs, "1");
  for (const CommandRow& command : commandRows()) {
    SCOPED_TRACE(command.name);
    const std::string help = helpText(command.command);
    const std::vector<std::string> lines = test::lines(help);
    if (!command.name.empty()) {
      EXPECT_LT(lines.size(), 45u) << help;
    }
    for (const std::string& line : lines) EXPECT_LE(line.size(), 79u) << line;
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
      std::size_t listed = 0;
      for (const std::string& line : lines)
        listed += line.starts_with("  " + name + " ") || line.starts_with("  " + name + "  ") ||
                  line.find(", " + name + " ") != std::string::npos;
      EXPECT_EQ(listed, takes ? 1u : 0u) << name;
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

// The README's synopsis: a form for every command, naming every option the
// table gives it (the record's and the losses' through their abbreviations).
TEST(CommandLine, TheReadmesSynopsisNamesEveryCommandWithItsOptions) {
  const std::string readme = test::readFile(test::sourceDir() / "README.md");
  const auto start = readme.find("### Command line\n\n");
  ASSERT_NE(start, std::string::npos);
  const std::string block = readme.substr(start, readme.find("\n\nThe first form", start) - start);
  // Each form with the lines that go on from it, and the abbreviations.
  std::map<std::string, std::string> forms;
  std::string current;
  for (const std::string& line : test::lines(block)) {
    if (line.starts_with("    tunex ")) {
      const std::string word = line.substr(10, line.find(' ', 10) - 10);
      current = word.starts_with("-") || word.starts_with("[") ? "" : word;
    } else if (line.starts_with("    RECORD:")) {
      current = "RECORD";
    } else if (line.starts_with("    LOSSES:")) {
      current = "LOSSES";
    } else if (line.starts_with("    DEVICE:")) {
      current = "DEVICE";
    } else if (!line.starts_with("     ")) {
      continue;
    }
    forms[current] += line + " ";
  }
  for (const CommandRow& command : commandRows()) {
    SCOPED_TRACE(command.name);
    ASSERT_TRUE(forms.contains(std::string(command.name)));
    std::string form = forms[std::string(command.name)];
    for (const char* part : {"RECORD", "LOSSES", "DEVICE"})
      if (form.find(part) != std::string::npos) form += forms[part];
    for (const OptionRow* row : optionsOf(command.command)) {
      if (row->kind == ValueKind::Help) continue;  // tunex SUBCOMMAND --help
      const std::string name(row->shortName.empty() ? row->name : row->shortName);
      bool named = false;  // as a whole word: --samples is not --samples-csv
      for (auto at = form.find(name); at != std::string::npos && !named;
           at = form.find(name, at + 1)) {
        const char next = form[at + name.size()];
        named = !std::isalnum(static_cast<unsigned char>(next)) && next != '-';
      }
      EXPECT_TRUE(named) << name;
    }
  }
  EXPECT_NE(block.find("SUBCOMMAND --help"), std::string::npos);
}

}  // namespace
}  // namespace tunex
