// The microstrip line on the command line: the analysis agrees with what
// the panel leaves in the record, the printed width and length read back to
// the values shown, the step at w/h = 1, unreachable targets, the range
// warning, calculation failures, and the refused options.

#include <gtest/gtest.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "core/decimal_text.h"
#include "core/microstrip_line.h"
#include "display/key_event.h"
#include "display/screen.h"
#include "screens/microstrip_panel.h"
#include "tests/app/batch_run.h"
#include "tests/support/scripted_keys.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

using test::lines;
using test::singleOf;

struct LineRun {
  int status = -1;
  std::string out, err;
  nlohmann::json json() const { return nlohmann::json::parse(out); }
};

// The record through `tunex microstrip` from a data file that holds it.
LineRun runLine(const ResonatorParams& p, LineTargets targets = {}, bool json = false) {
  test::TempDir dir;
  std::vector<std::string> args = {"microstrip", test::recordFile(dir.path(), p)};
  if (targets.zo) args.insert(args.end(), {"--zo", shortestText(*targets.zo)});
  if (targets.degrees) args.insert(args.end(), {"--degrees", shortestText(*targets.degrees)});
  if (targets.sLambda) args.insert(args.end(), {"--slambda", shortestText(*targets.sLambda)});
  if (json) args.push_back("--json");
  const test::BatchRun batch = test::runBatchArgs(args);
  return {batch.status, batch.out, batch.err};
}

float single(const nlohmann::json& value) { return value.get<float>(); }

// The value column of a table row with this label.
std::string valueOf(const std::string& table, const std::string& label) {
  for (const std::string& line : lines(table))
    if (line.substr(0, label.size() + 1) == label + " ") {
      const std::string rest = line.substr(9);
      return rest.substr(0, rest.find(' '));
    }
  ADD_FAILURE() << "no row " << label << " in\n" << table;
  return {};
}

ResonatorParams lineRecord(float Er, float h, float t, float w, float l = 10, float fo = 144) {
  ResonatorParams p;
  p.Zo = 50, p.sLambda = 0.25f;
  p.Er = Er, p.h = h, p.t = t, p.w = w, p.l = l, p.fo = fo;
  return p;
}

// What the record holds after the panel was opened and closed with Esc (a
// second key acknowledges the w/h warning when it comes).
ResonatorParams afterThePanel(ResonatorParams p) {
  Screen screen(test::consoleFont());
  screen.open();
  screen.setTextRegion(1, 28);
  test::ScriptedKeys keys({KeyEvent::character(27), KeyEvent::character('x')});
  MicrostripPanel::open(p, screen, keys);
  return p;
}

TEST(MicrostripBatch, AnalysisGivesWhatThePanelLeavesInTheRecord) {
  const struct {
    const char* name;
    ResonatorParams p;
    double Zo, tolerance;  // the published value
  } cases[] = {
      {"narrow strip", lineRecord(4.5f, 1.6f, 30, 1), 84.761, 5e-4},
      {"wide strip", lineRecord(4.5f, 1.6f, 30, 3), 49.778, 5e-4},
      {"4 pi w/t correction", lineRecord(4.5f, 1.6f, 30, 0.2f), 136.14, 5e-3},
      {"w/h = 1", lineRecord(4.5f, 1.6f, 30, 1.6f), 69.269, 5e-4},
      {"air, zero thickness", lineRecord(1, 1, 0, 1), 126.61, 5e-3},
      {"threshold ratio, 1 GHz", lineRecord(4.5f, 1, 30, 0.16f, 25, 1000), 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ResonatorParams panel = afterThePanel(c.p);
    const LineRun run = runLine(c.p, {}, true);
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json j = run.json();
    EXPECT_EQ(single(j["Zo"]), panel.Zo);
    EXPECT_EQ(single(j["sLambda"]), panel.sLambda);
    EXPECT_EQ(single(j["h"]), panel.h);
    EXPECT_EQ(single(j["t"]), panel.t) << "the replaced zero, as the panel keeps it";
    EXPECT_EQ(single(j["w"]), panel.w);
    EXPECT_EQ(single(j["l"]), c.p.l);
    EXPECT_EQ(single(j["fo"]), c.p.fo);
    EXPECT_NEAR(single(j["degrees"]), 360 * panel.sLambda, 1e-4);
    EXPECT_FLOAT_EQ(single(j["wh"]), c.p.w / c.p.h);
    EXPECT_NEAR(single(j["vf"]) * single(j["vf"]) * single(j["eeff"]), 1, 1e-6);
    EXPECT_EQ(j["valid"], true);
    if (c.Zo != 0) {
      EXPECT_NEAR(single(j["Zo"]), c.Zo, c.tolerance);
    }
  }
}

TEST(MicrostripBatch, JsonHasTheDocumentedKeysInOrder) {
  const LineRun run = runLine(lineRecord(4.5f, 1.6f, 30, 1), {}, true);
  std::vector<std::string> keys;
  const nlohmann::ordered_json j = nlohmann::ordered_json::parse(run.out);
  for (const auto& item : j.items()) keys.push_back(item.key());
  const std::vector<std::string> expected = {"Er",      "h",       "t",     "w",      "l",
                                             "fo",      "Zo",      "eeff",  "vf",     "wh",
                                             "sLambda", "degrees", "valid", "params", "warnings"};
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(run.err, "");
}

TEST(MicrostripBatch, FiftyOhmAndAQuarterWaveOnFr4ReadBackFromThePrintedTable) {
  // The help's example: 1.6 mm FR-4, Er 4.5, 35 um copper, at 1 GHz.
  const LineRun run = runLine(lineRecord(4.5f, 1.6f, 35, 1, 10, 1000), {50, 90, {}});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> rows = lines(run.out);
  const std::vector<std::string> labels = {"Er", "h",    "t",  "w",   "l",       "fo",
                                           "Zo", "eeff", "vf", "w/h", "sLambda", "degrees"};
  ASSERT_EQ(rows.size(), labels.size()) << run.out;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].substr(0, labels[i].size()), labels[i]);
    EXPECT_EQ(rows[i].find_first_not_of(' ', labels[i].size()), 9u)
        << "values in column 10: " << rows[i];
  }
  EXPECT_EQ(rows[3].substr(rows[3].size() - 3), " mm");

  const std::string wText = valueOf(run.out, "w");
  ASSERT_NE(wText.find('.'), std::string::npos);
  EXPECT_GE(wText.size() - wText.find('.') - 1, 4u) << "at least 4 decimals of a mm";
  const MicrostripLine line = analyzeMicrostrip({4.5f, 1.6f, 35, singleOf(wText)});
  EXPECT_EQ(singleOf(valueOf(run.out, "Zo")), line.Zo) << "the printed width's impedance";
  EXPECT_NEAR(line.Zo, 50, 0.01);
  EXPECT_NEAR(singleOf(wText), 2.97, 0.01);

  // A quarter wave is a quarter of 300 mm times the velocity factor.
  const float l = singleOf(valueOf(run.out, "l"));
  EXPECT_NEAR(l, 75 * line.velocityFactor, 1e-4);
  EXPECT_EQ(singleOf(valueOf(run.out, "sLambda")), electricalLength(l, 1000, line.velocityFactor));
  EXPECT_NEAR(singleOf(valueOf(run.out, "degrees")), 90, 1e-4);
}

TEST(MicrostripBatch, TheLengthTakesTheVelocityFactorOfTheGivenWidth) {
  const LineRun run = runLine(lineRecord(4.5f, 1.6f, 30, 1, 10, 144), {{}, {}, 0.5f}, true);
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json j = run.json();
  EXPECT_EQ(single(j["w"]), 1);
  EXPECT_NEAR(single(j["l"]), 0.5 * 0.562777 * 300000 / 144, 1e-3);
  EXPECT_NEAR(single(j["sLambda"]), 0.5, 1e-7);
  EXPECT_EQ(single(j["targetSLambda"]), 0.5f);
}

TEST(MicrostripBatch, ATargetInTheStepAtWidthEqualHeightGetsTheNearestWidthAndALine) {
  const LineRun run = runLine(lineRecord(4.5f, 1.6f, 30, 1), {69.2f, {}, {}}, true);
  EXPECT_EQ(run.status, 0);
  const nlohmann::json j = run.json();
  EXPECT_EQ(single(j["w"]), 1.6f);
  EXPECT_NEAR(single(j["Zo"]), 69.269, 1e-3) << "the achieved impedance, not the target";
  EXPECT_EQ(single(j["targetZo"]), 69.2f);
  EXPECT_EQ(lines(run.err).size(), 1u) << run.err;
  EXPECT_NE(run.err.find("w/h = 1"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("69.05286"), std::string::npos) << run.err;
}

TEST(MicrostripBatch, AnUnreachableTargetNamesTheRangeAndPrintsNothing) {
  const struct {
    ResonatorParams p;
    float target;
    const char* named;
  } cases[] = {
      {lineRecord(4.5f, 1.6f, 35, 1), 500, "w/h = 0.001"},
      {lineRecord(4.5f, 1.6f, 35, 1), 0.1f, "w/h = 1000"},
      {lineRecord(2.2f, 0.254f, 35, 1), 5000, "narrowest strip"},
  };
  for (const auto& c : cases) {
    const LineRun run = runLine(c.p, {c.target, 90, {}});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(lines(run.err).size(), 1u) << run.err;
    EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(" ohm at "), std::string::npos) << run.err;
  }
}

TEST(MicrostripBatch, ARatioOutsideTheStatedRangeIsGivenWithAWarning) {
  for (float w : {0.07f, 40.0f}) {
    const LineRun run = runLine(lineRecord(4.5f, 1.6f, 30, w), {}, true);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.json()["valid"], false);
    EXPECT_EQ(lines(run.err).size(), 1u) << run.err;
    EXPECT_NE(run.err.find("0.05 < w/h < 20"), std::string::npos) << run.err;
  }
}

TEST(MicrostripBatch, ACalculationFailureIsOneLineNamingTheOperationAndTheInput) {
  const struct {
    ResonatorParams p;
    LineTargets targets;
    const char* text;
  } cases[] = {
      {lineRecord(4.5f, -1.6f, 30, 1), {}, "square root of a negative number (h = -1.6 mm)"},
      {lineRecord(4.5f, 1.6f, -30, 1), {}, "(t = -30 um)"},
      {lineRecord(4.5f, -1.6f, 30, 1), {50, {}, {}}, "(h = -1.6 mm)"},
      {lineRecord(4.5f, 1.6f, 30, 1, 10, 0), {{}, 90, {}}, "division by zero (fo = 0 MHz)"},
  };
  for (const auto& c : cases) {
    const LineRun text = runLine(c.p, c.targets);
    EXPECT_EQ(text.status, 1);
    EXPECT_EQ(text.out, "");
    EXPECT_TRUE(text.err.starts_with("tunex: microstrip: ")) << text.err;
    EXPECT_NE(text.err.find(c.text), std::string::npos) << text.err;
    EXPECT_EQ(lines(text.err).size(), 1u) << text.err;
    const LineRun json = runLine(c.p, c.targets, true);
    EXPECT_EQ(json.status, 1);
    EXPECT_NE(json.json()["failure"]["message"].get<std::string>().find(c.text), std::string::npos);
  }
}

TEST(MicrostripCommandLine, ReadsTheModeItsDataFileAndTargets) {
  EXPECT_TRUE(parseCommandLine({"--microstrip"}) == Request(MicrostripCommand{}));
  const Request expected = test::requestWith<MicrostripCommand>([](auto& c) {
    c.dataFile = "board.dat";
    c.line.targets = LineTargets{50, 90, {}};
    c.json = true;
    c.sets = {{&ResonatorParams::h, 0.8f}};
  });
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"--microstrip", "board.dat", "--zo", "50", "--degrees=90", "--json", "--set", "h=0.8"},
           {"microstrip", "board.dat", "--zo", "50", "--degrees=90", "--json", "--set", "h=0.8"},
           {"--zo", "50", "--json", "--microstrip", "board.dat", "--set", "h=0.8", "--degrees=90"},
       })
    EXPECT_TRUE(parseCommandLine(args) == expected) << test::shown(args);
  EXPECT_TRUE(parseCommandLine({"--microstrip=board.dat", "--slambda", ".25"}) ==
              test::requestWith<MicrostripCommand>([](auto& c) {
                c.dataFile = "board.dat";
                c.line.targets = LineTargets{{}, {}, 0.25f};
              }));
}

TEST(MicrostripCommandLine, RefusesBadTargetsWithOneLineNamingThem) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--microstrip", "--zo", "fifty"}, "fifty"},
      {{"--microstrip", "--zo", "-50"}, "-50"},
      {{"--microstrip", "--zo", "0"}, "--zo"},
      {{"--microstrip", "--zo", ""}, "--zo"},
      {{"--microstrip", "--zo"}, "--zo"},
      {{"--microstrip", "--degrees", "0"}, "--degrees"},
      {{"--microstrip", "--slambda", "-0.25"}, "--slambda"},
      {{"--microstrip", "--degrees", "90", "--slambda", "0.25"}, "--slambda"},
      {{"--zo", "50"}, "tunex microstrip"},
      {{"--degrees", "90"}, "tunex microstrip"},
      {{"--report", "--slambda", "1"}, "tunex microstrip"},
      {{"--microstrip", "--report"}, "--report"},
      {{"--sweep", "--microstrip"}, "--sweep"},
      {{"--microstrip", "--cv", "1:5"}, "tunex sweep"},
      {{"--microstrip="}, "--microstrip"},
  };
  for (const auto& [args, named] : cases) {
    std::string shown;
    for (const auto& a : args) shown += a + " ";
    try {
      parseCommandLine(args);
      ADD_FAILURE() << "accepted: " << shown;
    } catch (const std::invalid_argument& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(named), std::string::npos) << shown << ": " << what;
      EXPECT_EQ(what.find('\n'), std::string::npos) << what;
    }
  }
}

}  // namespace
}  // namespace tunex
