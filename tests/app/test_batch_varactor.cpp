// The varactor from its datasheet's table on the command line: a bad table
// refused with one line naming the file, the line and the reason; Cv1, Cv2,
// Cv3 taken from the table at the --tuning voltages, so that the run is the
// one of those values typed; the fitted junction in the JSON.

#include <gtest/gtest.h>

#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/example_resonators.h"
#include "tests/app/batch_run.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

// A double as text that reads back as the same double.
std::string allDigits(double x) {
  std::ostringstream text;
  text << std::setprecision(17) << x;
  return text.str();
}

const std::string kExampleTable =
    (test::sourceDir() / "data/examples/abrupt-junction.csv").string();

TEST(VaractorTable, ABadTableIsRefusedWithOneLineNamingFileLineAndReason) {
  test::TempDir dir;
  struct Case {
    std::string text;
    std::string named;  // after "FILE:"
  };
  const std::vector<Case> cases = {
      {"# only a comment\n", " no header"},
      {"V,C_pF\n0,10\n1,8\n", "3: the table has 2 rows"},
      {"V\n0\n1\n2\n", "1: the header has no column C_pF"},
      {"V,C_pF,Q\n0,10,50\n1,8,\n2,6,\n", "1: Q needs f_MHz"},
      {"V,C_pF,Cj\n0,10,1\n1,8,1\n2,6,1\n", "1: unknown column Cj"},
      {"V,C_pF\r\n0,10\r\n# a note\r\n\r\n1,8\r\n2,8.5\r\n", "6: C_pF does not fall"},
      {"V,C_pF\n-1,10\n1,8\n2,6\n", "2: V is below 0: -1"},
      {"V,C_pF\n0,10\n1,eight\n2,6\n", "3: \"eight\" is not a number"},
  };
  for (const Case& c : cases) {
    const auto file = dir / "diode.csv";
    test::writeFile(file, c.text);
    const test::BatchRun run = test::runCommandArgs(
        {"report", "--example", "2m-band", "--varactor", file.string(), "--tuning", "0,1,2"});
    SCOPED_TRACE(c.text);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(file.string() + ":" + c.named), std::string::npos) << run.err;
    EXPECT_EQ(test::lines(run.err).size(), 1U) << run.err;
  }
  const test::BatchRun missing = test::runCommandArgs(
      {"report", "--varactor", (dir / "none.csv").string(), "--tuning", "0,1,2"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("none.csv"), std::string::npos) << missing.err;
}

TEST(VaractorTable, AVoltageOutsideTheTableIsRefusedNamingTheTablesRange) {
  const test::BatchRun run = test::runCommandArgs(
      {"report", "--example", "2m-band", "--varactor", kExampleTable, "--tuning", "1,4,31"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("V3 31 V is outside"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("0 to 30 V"), std::string::npos) << run.err;
}

// At the table's own voltages the curve gives the table's values, so the
// report is the one of those values typed with --set, byte for byte, and
// its note says where they came from.
TEST(VaractorTable, CvOfTheTableAtTheTuningVoltagesIsTheTypedRun) {
  const std::vector<std::string> tabled = {"report",      "--example", "2m-band", "--varactor",
                                           kExampleTable, "--tuning",  "1,4,10"};
  const test::BatchRun byTable = test::runBatchArgs(tabled);
  const test::BatchRun typed =
      test::runBatchArgs({"report", "--example", "2m-band", "--set", "Cv1=13.7", "--set",
                          "Cv2=8.70", "--set", "Cv3=6.02"});
  EXPECT_EQ(byTable.status, typed.status);
  EXPECT_EQ(byTable.out, typed.out);
  EXPECT_NE(byTable.err.find("at 1 V: 13.7 pF, 4 V: 8.7 pF, 10 V: 6.02 pF"), std::string::npos)
      << byTable.err;

  // The same table as it comes with the program.
  std::vector<std::string> builtIn = tabled;
  builtIn[4] = "example:abrupt-junction";
  EXPECT_EQ(test::runBatchArgs(builtIn).out, typed.out);
  const test::BatchRun unknown =
      test::runCommandArgs({"report", "--varactor", "example:none", "--tuning", "1,4,10"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("abrupt-junction, hyperabrupt-junction"), std::string::npos)
      << unknown.err;

  std::vector<std::string> json = tabled;
  json.push_back("--json");
  const auto doc = nlohmann::json::parse(test::runBatchArgs(json).out);
  EXPECT_FLOAT_EQ(doc["params"]["Cv1"].get<float>(), 13.7f);
  const auto& v = doc["varactor"];
  EXPECT_EQ(v["file"], kExampleTable);
  EXPECT_EQ(v["points"], 13);
  // The table's comment gives the junction its values stand for, rounded
  // as a datasheet rounds them: the fit finds it back within a few per cent.
  EXPECT_NEAR(v["cj0_pF"].get<double>(), 20, 1);
  EXPECT_NEAR(v["vj_V"].get<double>(), 0.75, 0.1);
  EXPECT_NEAR(v["m"].get<double>(), 0.47, 0.05);
  EXPECT_NEAR(v["cp_pF"].get<double>(), 0.3, 0.3);
  EXPECT_LT(v["fit_max_error"].get<double>(), 0.01);
}

// Between the table's points the settings fall between their neighbours'
// values, in every mode that takes the table.
TEST(VaractorTable, EveryModeOfTheVaractorTakesItsSettingsFromTheTable) {
  for (const std::vector<std::string>& mode :
       std::vector<std::vector<std::string>>{{"report"}, {"tank", "--ql", "80"}, {"sweep"}}) {
    std::vector<std::string> args = mode;
    for (const char* a : {"--example", "2m-band", "--varactor", kExampleTable.c_str(), "--tuning",
                          "0.7,5,12", "--json"})
      args.emplace_back(a);
    const test::BatchRun run = test::runBatchArgs(args);
    SCOPED_TRACE(test::shown(args));
    const auto doc = nlohmann::json::parse(run.out);
    const auto& p = doc["params"];
    EXPECT_GT(p["Cv1"].get<double>(), 13.7);
    EXPECT_LT(p["Cv1"].get<double>(), 16.0);
    EXPECT_GT(p["Cv2"].get<double>(), 7.42);
    EXPECT_LT(p["Cv2"].get<double>(), 8.70);
    EXPECT_GT(p["Cv3"].get<double>(), 5.08);
    EXPECT_LT(p["Cv3"].get<double>(), 6.02);
    EXPECT_EQ(doc["varactor"]["tuning_V"], nlohmann::json::parse("[0.7, 5, 12]"));
  }
}

// The table's Q at its test frequency is the varactor's Rs at each setting,
// Rs = 1 / (2 pi f C Q): the tank of each setting is the one of its Cv and
// that Rs typed; --rs beside such a table is refused.
TEST(VaractorTable, TheTablesQIsTheSeriesResistanceOfEachSetting) {
  const std::vector<std::string> tabled = {"tank",        "--example", "2m-band", "--varactor",
                                           kExampleTable, "--tuning",  "1,4,10",  "--json"};
  const auto byTable = nlohmann::json::parse(test::runBatchArgs(tabled).out);
  const double kQ = 400, kHz = 50e6, kTwoPi = 2 * 3.14159265358979323846;
  const double cvPF[] = {13.7, 8.70, 6.02};
  for (int i = 0; i < 3; ++i) {
    const double rs = 1 / (kTwoPi * kHz * cvPF[i] * 1e-12 * kQ);
    EXPECT_NEAR(byTable["varactor"]["rs_ohm"][i].get<double>(), rs, rs * 1e-12);
    const auto typed = nlohmann::json::parse(
        test::runBatchArgs({"tank", "--example", "2m-band", "--set", "Cv1=13.7", "--set",
                            "Cv2=8.70", "--set", "Cv3=6.02", "--rs", allDigits(rs), "--json"})
            .out);
    const double qu = typed["settings"][i]["qu"].get<double>();
    EXPECT_NEAR(byTable["settings"][i]["qu"].get<double>(), qu, qu * 1e-12) << i;
  }
  // The table's Rs is a loss: the tank's and the netlist's losses line
  // names it, not "none".
  std::vector<std::string> text = tabled;
  text.pop_back();
  for (const std::string& out : {test::runBatchArgs(text).out,
                                 test::runBatchArgs({"spice", "--example", "2m-band", "--varactor",
                                                     kExampleTable, "--tuning", "1,4,10"})
                                     .out}) {
    EXPECT_NE(out.find("losses: Rs 0.580857, "), std::string::npos) << out;
    EXPECT_EQ(out.find("losses: none"), std::string::npos) << out;
  }
  std::vector<std::string> both = tabled;
  both.insert(both.end(), {"--rs", "0.6"});
  const test::BatchRun refused = test::runCommandArgs(both);
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("--rs and the varactor's table"), std::string::npos) << refused.err;
}

// The sweep runs on the curve itself, over the table's whole range unless
// --vsweep says otherwise: at the table's voltages its Cv is the table's, and
// its resonance that of the same Cv swept as a capacitance.
TEST(VaractorTable, TheSweepRunsOnTheCurveOverTheTablesRange) {
  const std::vector<std::string> base = {"sweep",      "--example",   "2m-band",
                                         "--varactor", kExampleTable, "--tuning",
                                         "1,4,10",     "--points",    "31"};
  const test::BatchRun run = test::runBatchArgs(base);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> rows = test::lines(run.out);
  ASSERT_EQ(rows.size(), 32U);
  EXPECT_EQ(rows[0], "volts,cv_pF,fres_MHz,cp_pF,xp_ohm,kvco_MHz_per_V,steps");
  const std::vector<std::pair<int, const char*>> atTable = {
      {0, "20.3"}, {1, "13.7"}, {4, "8.7"}, {10, "6.02"}, {20, "4.5"}, {30, "3.79"}};
  for (const auto& [volts, cv] : atTable) {
    const std::vector<std::string> f = test::split(rows[1 + volts], ',');
    EXPECT_EQ(f[0], std::to_string(volts));
    EXPECT_EQ(f[1], cv);
    const test::BatchRun byCv = test::runBatchArgs(
        {"sweep", "--example", "2m-band", "--points", "2", "--cv", std::string(cv) + ":1"});
    // Each point starts from the one before, so the iteration's tolerance
    // of 1e-5 is all that may part them.
    const float fres = test::singleOf(f[2]);
    EXPECT_NEAR(test::singleOf(test::split(test::lines(byCv.out)[1], ',')[1]), fres, 1e-5 * fres)
        << cv;
    EXPECT_GT(test::singleOf(f[5]), 0) << "C falls as V rises, so f rises";
  }
  std::vector<std::string> outside = base;
  outside.insert(outside.end(), {"--vsweep", "2:31"});
  const test::BatchRun refused = test::runCommandArgs(outside);
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("31 V is outside the varactor's table (0 to 30 V)"), std::string::npos)
      << refused.err;
}

}  // namespace
}  // namespace tunex

namespace tunex {
namespace {

const std::vector<std::string> kAbruptExample = {"--example", "70cm-band"};
const std::vector<std::string> kAbruptTable = {"--varactor", "example:abrupt-junction", "--tuning",
                                               "1,4,15"};

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// An example on a varactor table runs on that table at its tuning voltages
// in every mode that takes a table, as if both were given: the same output
// and the same note, byte for byte.
TEST(VaractorTable, AnExampleOnATableBringsItInEveryModeThatTakesOne) {
  const std::vector<std::vector<std::string>> modes = {
      {"report"},
      {"report", "--json"},
      {"tank", "--json"},
      {"sweep", "--points", "5"},
      {"spice"},
      {"spice", "--setting", "3"},
      {"touchstone", "--points", "3"},
      {"oscillator", "--colpitts", "4.7,10", "--bias", "3", "--json"},
      {"temperature", "--tc", "C=30,L=50", "--json"},
  };
  for (const std::vector<std::string>& mode : modes) {
    SCOPED_TRACE(test::shown(mode));
    const test::BatchRun implied = test::runCommandArgs(joined(mode, kAbruptExample));
    const test::BatchRun given =
        test::runCommandArgs(joined(joined(mode, kAbruptExample), kAbruptTable));
    EXPECT_EQ(implied.status, 0) << implied.err;
    EXPECT_EQ(implied.out, given.out);
    EXPECT_EQ(implied.err, given.err);
    EXPECT_NE(implied.err.find("Cv1, Cv2, Cv3 are the varactor's table example:abrupt-junction at "
                               "1 V: 13.7 pF, 4 V: 8.7 pF, 15 V: 5.08 pF"),
              std::string::npos)
        << implied.err;
  }
}

// The oscillator's tank at each setting has the table's Rs there: each
// setting is the one of its Cv and that Rs typed. The example's table
// gives an Rs, so --rs beside it is refused, naming the example.
TEST(VaractorTable, TheOscillatorTakesEachSettingsRsFromTheTable) {
  const std::vector<std::string> device = {"oscillator", "--colpitts", "4.7,10",
                                           "--bias",     "3",          "--json"};
  const test::BatchRun tabled = test::runBatchArgs(joined(device, kAbruptExample));
  ASSERT_EQ(tabled.status, 0) << tabled.err;
  const auto byTable = nlohmann::json::parse(tabled.out);
  for (int i = 0; i < 3; ++i) {
    const double rs = byTable["varactor"]["rs_ohm"][i].get<double>();
    const auto typed = nlohmann::json::parse(
        test::runBatchArgs(
            joined(joined(device, kAbruptExample), {"--set", "Cv1=13.7", "--set", "Cv2=8.7",
                                                    "--set", "Cv3=5.08", "--rs", allDigits(rs)}))
            .out);
    for (const char* key : {"fosc_MHz", "margin", "qop"}) {
      const double expected = typed["settings"][i][key].get<double>();
      EXPECT_NEAR(byTable["settings"][i][key].get<double>(), expected, 1e-12 * expected)
          << key << " at Cv" << i + 1;
    }
  }
  const test::BatchRun refused =
      test::runCommandArgs(joined({"tank", "--rs", "0.6"}, kAbruptExample));
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("--rs and the varactor's table example:abrupt-junction of the "
                             "example 70cm-band"),
            std::string::npos)
      << refused.err;
}

// What the command line says of the varactor wins over the example's
// table: its own --tuning moves the voltages, its own --varactor replaces
// the table (and then needs its --tuning), and settings typed or voltages
// of a fitted junction leave the example its record alone.
TEST(VaractorTable, TheCommandLinesOwnVaractorOverridesTheExamples) {
  const std::string hyperabrupt =
      (test::sourceDir() / "data/examples/hyperabrupt-junction.csv").string();
  struct Case {
    std::vector<std::string> args;
    std::string file;  // the JSON's varactor file, "" for none
    float cv2;
  };
  const std::vector<Case> cases = {
      {{"report", "--tuning", "2,6,20"}, "example:abrupt-junction", 7.42f},
      {{"report", "--varactor", hyperabrupt, "--tuning", "1,6,20"}, hyperabrupt, 8.25f},
      {{"report", "--set", "Cv2=9"}, "", 9},
      {{"tank", "--rs", "0.5", "--volts", "1,4,15"}, "", 8.7f},
      {{"sweep", "--points", "3", "--volts", "1,4,15"}, "", 8.7f},
      {{"sweep", "--points", "3", "--cv", "13.7:5.08"}, "", 8.7f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(test::shown(c.args));
    const test::BatchRun run =
        test::runCommandArgs(joined(joined(c.args, kAbruptExample), {"--json"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const auto doc = nlohmann::json::parse(run.out);
    EXPECT_EQ(doc["params"]["Cv2"].get<float>(), c.cv2);
    if (c.file.empty()) {
      EXPECT_FALSE(doc.contains("varactor"));
      EXPECT_EQ(run.err.find("varactor's table"), std::string::npos) << run.err;
    } else {
      EXPECT_EQ(doc["varactor"]["file"], c.file);
    }
  }
  const test::BatchRun untuned =
      test::runCommandArgs(joined({"report", "--varactor", hyperabrupt}, kAbruptExample));
  EXPECT_EQ(untuned.status, 2);
  EXPECT_NE(untuned.err.find("--varactor needs --tuning"), std::string::npos) << untuned.err;
}

}  // namespace
}  // namespace tunex
