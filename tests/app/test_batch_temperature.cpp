// The band over temperature on the command line: --tc read as NAME=PPM
// pairs, each bad option refused with one line, every coefficient 0 giving
// the tank's flossless to the bit, the tank at 25 degC unchanged by --tc and
// at another temperature on the band's roots, and the JSON's keys. The
// numbers themselves are checked against the circuit solved independently in
// tests/python/test_temperature.py and tests/core/test_temperature.cpp.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/option_table.h"
#include "app/option_values.h"
#include "app/problem_text.h"
#include "core/decimal_text.h"
#include "tests/app/batch_run.h"
#include "tests/support/reference_circuit.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

using test::runCommandArgs;
using test::shown;

const OptionRow& tcRow() {
  for (const OptionRow* row : optionsOf(Command::Temperature))
    if (row->name == "--tc") return *row;
  throw std::logic_error("no --tc row");
}

TEST(TemperatureOptions, TcReadsEachNameOnceWithItsPpm) {
  const std::vector<std::pair<std::string, TemperatureCoefficients>> good = {
      {"C=30", {.C = 30}},
      {"Cv=400,L=-50", {.L = -50, .Cv = 400}},
      {"Er=1e2,C=0.5,L=5000,Cv=-5000", {.C = 0.5, .L = 5000, .Cv = -5000, .Er = 100}},
  };
  for (const auto& [text, tc] : good) EXPECT_EQ(readTemperatureCoefficients(tcRow(), text), tc);
  const std::vector<std::pair<std::string, std::string>> bad = {
      {"", "--tc needs NAME=PPM"},
      {"C", "--tc needs NAME=PPM"},
      {"=30", "--tc needs NAME=PPM"},
      {"C=", "--tc needs NAME=PPM"},
      {"C=abc", "--tc needs NAME=PPM"},
      {"C=30,", "--tc needs NAME=PPM"},
      {"c=30", "no coefficient is named \"c\" (the names: C L Cv Er)"},
      {"Lv=30", "no coefficient is named \"Lv\""},
      {"C=30,C=40", "--tc: C is named twice"},
      {"Cv=5000.5", "--tc: Cv=5000.5: a temperature coefficient is from -5000 to 5000 ppm/degC"},
      {"Er=-6000", "Er=-6000: a temperature coefficient"},
  };
  for (const auto& [text, says] : bad) {
    SCOPED_TRACE(text);
    try {
      readTemperatureCoefficients(tcRow(), text);
      ADD_FAILURE() << "accepted";
    } catch (const UsageError& e) {
      EXPECT_NE(std::string(e.what()).find(says), std::string::npos) << e.what();
    }
  }
}

TEST(TemperatureOptions, BadCommandLinesAreStatusTwoWithOneLineSayingWhy) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"temperature", "--example", "2m-band"}, "tunex temperature needs --tc NAME=PPM"},
      {{"temperature", "--example", "2m-band", "--tc", "C=6000"},
       "a temperature coefficient is from -5000 to 5000"},
      {{"temperature", "--example", "2m-band", "--tc", "L=1,L=2"}, "L is named twice"},
      {{"temperature", "--example", "2m-band", "--tc", "C=1", "--range", "-70:85"},
       "--range: -70 degC is outside the temperatures a run takes, -60 to 200 degC"},
      {{"temperature", "--example", "2m-band", "--tc", "C=1", "--range", "-40:201"},
       "--range: 201 degC is outside"},
      {{"temperature", "--example", "2m-band", "--tc", "C=1", "--range", "85:-40"},
       "--range needs TMIN below TMAX, not 85:-40"},
      {{"temperature", "--example", "2m-band", "--tc", "C=1", "--range", "-40"},
       "--range needs TMIN:TMAX in degC"},
      {{"temperature", "--example", "2m-band", "--tc", "C=1", "--require", "148:144"},
       "--require needs FLO:FHI in MHz"},
      // A line typed as Zo and sLambda has no board whose Er could move.
      {{"temperature", "--example", "line-76", "--set", "Zo=60", "--tc", "Er=50"},
       "--tc Er=50: the record's Zo and sLambda are not what the microstrip panel computes"},
      {{"tank", "--example", "line-76", "--set", "Zo=60", "--ql", "80", "--tc", "Er=50", "--temp",
        "85"},
       "--tc Er=50: the record's Zo and sLambda"},
      {{"temperature", "--example", "2m-band", "--tc", "C=1", "--tuning", "1,8,30"},
       "--tuning needs --varactor"},
      {{"temperature", "--example", "2m-band", "--tc", "C=1", "--varactor",
        "example:abrupt-junction"},
       "--varactor needs --tuning"},
      {{"tank", "--example", "2m-band", "--ql", "80", "--temp", "85"}, "--temp needs --tc"},
      {{"tank", "--example", "2m-band", "--ql", "80", "--tc", "C=1", "--temp", "201"},
       "--temp: the temperature DEG_C needs -60 to 200, not 201"},
      {{"oscillator", "--example", "2m-band", "--colpitts", "10,22", "--bias", "2", "--tc", "C=1",
        "--temp", "151"},
       "--temp: the temperature DEG_C needs -55 to 150"},
  };
  for (const auto& [args, says] : cases) {
    SCOPED_TRACE(shown(args));
    const test::BatchRun run = runCommandArgs(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(says), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
}

// The rules the option readers already keep from core (a coefficient's
// bound, a factor that reaches 0, a voltage beyond the table) still have
// their words, naming what was given.
TEST(TemperatureOptions, CoresOtherProblemsAreWordedNamingWhatWasGiven) {
  using In = TemperatureInput;
  using Rule = TemperatureRule;
  const std::vector<std::pair<TemperatureProblem, std::string>> cases = {
      {{In::TcL, Rule::TcOutOfRange, 6000, 0},
       "--tc L=6000: a temperature coefficient is from -5000 to 5000 ppm/degC"},
      {{In::TableTc, Rule::TcOutOfRange, -7000, 0}, "the varactor's tc_ppm_per_C -7000: a"},
      {{In::TcCv, Rule::FactorNotPositive, -8000, 150},
       "--tc Cv=-8000 takes its parts to 0 times their value at 150 degC; a part's value must "
       "stay above 0"},
      {{In::TuningVolts, Rule::VoltageOutsideTable, 40, 3},
       "--tuning: V3 = 40 V is outside the varactor's table"},
      {{In::Channel, Rule::ChannelNotIncreasing, 148, 144}, "--require needs FLO:FHI"},
  };
  for (const auto& [problem, says] : cases)
    EXPECT_EQ(temperatureProblemText(problem).substr(0, says.size()), says);
}

nlohmann::ordered_json jsonOf(std::vector<std::string> args, int status = 0) {
  if (std::find(args.begin(), args.end(), "--json") == args.end()) args.emplace_back("--json");
  const test::BatchRun run = runCommandArgs(args);
  EXPECT_EQ(run.status, status) << shown(args) << run.err;
  return nlohmann::ordered_json::parse(run.out);
}

// Every coefficient 0: the circuit is the record's at every temperature, and
// each frequency the tank's flossless to the bit.
TEST(TemperatureCommand, EveryTcZeroGivesTheTanksFlosslessToTheBit) {
  for (const char* example : {"2m-band", "line-76", "wlan-2g4", "ism-915"}) {
    SCOPED_TRACE(example);
    const nlohmann::ordered_json tank = jsonOf({"tank", "--example", example, "--ql", "80"});
    const nlohmann::ordered_json band = jsonOf(
        {"temperature", "--example", example, "--tc", "C=0,L=0,Cv=0,Er=0", "--range", "-60:200"});
    ASSERT_EQ(band["temperatures"].size(), 3u);
    for (const nlohmann::ordered_json& t : band["temperatures"])
      for (int i = 0; i < 3; ++i)
        EXPECT_EQ(t["fres_MHz"][i].get<double>(),
                  tank["settings"][i]["flossless_MHz"].get<double>())
            << t["temp_C"] << " " << i;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(band["drift_ppm_per_C"][i].get<double>(), 0);
  }
}

TEST(TemperatureCommand, TheTankAt25DegCIsTodaysAndElsewhereOnTheBandsRoots) {
  const std::vector<std::string> tank = {"tank", "--example", "2m-band", "--ql",
                                         "80",   "--rs",      "0.6"};
  const std::string tc = "C=30,L=50,Cv=400,Er=-60";
  std::vector<std::string> at25 = tank;
  at25.insert(at25.end(), {"--tc", tc});
  const test::BatchRun plain = runCommandArgs(tank), moved = runCommandArgs(at25);
  EXPECT_EQ(moved.status, 0);
  // The text gains its temperature line and is otherwise the same bytes.
  EXPECT_EQ(moved.out,
            "temperature: 25 degC, tc C 30, L 50, Cv 400, Er -60 ppm/degC from 25 "
            "degC\n" +
                plain.out);

  const nlohmann::ordered_json band =
      jsonOf({"temperature", "--example", "2m-band", "--tc", tc, "--range", "-40:125"});
  for (const nlohmann::ordered_json& t : band["temperatures"]) {
    const double T = t["temp_C"];
    std::vector<std::string> args = tank;
    args.insert(args.end(), {"--tc", tc, "--temp", shortestText(T), "--json"});
    const nlohmann::ordered_json hot = jsonOf(args);
    SCOPED_TRACE(T);
    EXPECT_EQ(hot["temperature"]["temp_C"], T);
    EXPECT_EQ(hot["temperature"]["tc"]["Er"], -60);
    // The record's values as given; the parts moved only in the calculation.
    EXPECT_EQ(hot["params"], band["params"]);
    // The tank keeps its varactor as the record does, a single, where the
    // band takes it in double: within 1e-7 of each other.
    for (int i = 0; i < 3; ++i) {
      const double f = t["fres_MHz"][i].get<double>();
      EXPECT_NEAR(hot["settings"][i]["flossless_MHz"].get<double>(), f, 1e-7 * f);
    }
  }
}

TEST(TemperatureCommand, TheOscillatorsTempMovesItsTankOnlyWithTc) {
  const std::vector<std::string> osc = {"oscillator", "--example",  "2m-band", "--ql",
                                        "80",         "--colpitts", "10,22",   "--bias",
                                        "2",          "--temp",     "85",      "--json"};
  const nlohmann::ordered_json device = jsonOf(osc);
  std::vector<std::string> withTc = osc;
  withTc.insert(withTc.end(), {"--tc", "C=30,L=50,Cv=400"});
  const nlohmann::ordered_json both = jsonOf(withTc);
  EXPECT_FALSE(device.contains("temperature"));
  EXPECT_EQ(both["temperature"]["temp_C"], 85);
  const nlohmann::ordered_json band =
      jsonOf({"temperature", "--example", "2m-band", "--tc", "C=30,L=50,Cv=400"});
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(both["settings"][i]["f0_MHz"],
              jsonOf({"tank", "--example", "2m-band", "--ql", "80", "--tc", "C=30,L=50,Cv=400",
                      "--temp", "85", "--json"})["settings"][i]["f0_MHz"]);
    // The tank at 85 degC is lower than at 25 degC, where the oscillator
    // without --tc has it.
    EXPECT_LT(both["settings"][i]["f0_MHz"].get<double>(),
              device["settings"][i]["f0_MHz"].get<double>());
    EXPECT_NEAR(both["settings"][i]["f0_MHz"].get<double>(),
                band["temperatures"][2]["fres_MHz"][i].get<double>(), 1e-2);
  }
}

TEST(TemperatureCommand, TheJsonHasTheKeysScriptsReadAndAFailureOnStatusOne) {
  const nlohmann::ordered_json doc =
      jsonOf({"temperature", "--example", "2m-band", "--varactor", "example:abrupt-junction",
              "--tuning", "1,8,30", "--tc", "C=30,L=50", "--require", "144:148"});
  std::vector<std::string> keys;
  for (const auto& [key, value] : doc.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"params", "tc", "temperatures", "drift_ppm_per_C",
                                            "drift_kHz_per_C", "require", "tuning_V", "warnings",
                                            "varactor"}));
  ASSERT_EQ(doc["tuning_V"].size(), 3u);
  // At 85 degC the table's 30 V does not reach 148 MHz: no voltage, a
  // warning, and 85 degC not among the covered temperatures.
  EXPECT_TRUE(doc["tuning_V"][2]["fhi_V"].is_null());
  EXPECT_TRUE(doc["tuning_V"][2]["headroom_V"][1].is_null());
  EXPECT_EQ(doc["require"]["covered_at"], nlohmann::ordered_json::parse("[-40.0, 25.0]"));
  for (int t = 0; t < 2; ++t) {
    const nlohmann::ordered_json& v = doc["tuning_V"][t];
    EXPECT_EQ(v["headroom_V"][0].get<double>(), v["flo_V"].get<double>() - 0);
    EXPECT_NEAR(v["headroom_V"][1].get<double>(), 30 - v["fhi_V"].get<double>(), 1e-12);
  }
  EXPECT_NE(doc["warnings"].dump().find("at 85 degC no voltage of the varactor's table puts "
                                        "fres3 on FHI 148 MHz"),
            std::string::npos);

  test::TempDir dir;
  const std::string zeros = test::recordFile(dir.path(), ResonatorParams{});
  const nlohmann::ordered_json failed = jsonOf({"temperature", zeros, "--tc", "C=1"}, 1);
  EXPECT_TRUE(failed["temperatures"][0]["fres_MHz"][0].is_null());
  EXPECT_TRUE(failed.contains("failure"));
}

// The coefficients' line says where the varactor's comes from: the table's
// column wins over --tc Cv, and the line must not claim a Cv that was unused.
TEST(TemperatureCommand, TheCoefficientsLineNamesTheTablesTcWhereItWins) {
  const std::string tabled =
      test::runBatchArgs({"temperature", "--example", "70cm-band", "--tc", "C=30,Cv=100"}).out;
  EXPECT_EQ(tabled.rfind("tc: C 30, L 0, Cv the table's, Er 0 ppm/degC", 0), 0u) << tabled;
  const std::string typed =
      test::runBatchArgs({"temperature", "--example", "2m-band", "--tc", "C=30,Cv=100"}).out;
  EXPECT_EQ(typed.rfind("tc: C 30, L 0, Cv 100, Er 0 ppm/degC", 0), 0u) << typed;
}

}  // namespace
}  // namespace tunex
