// The lossy tank on the command line: the loss options read in double, the
// bad values refused with one line, the JSON's keys and numbers as the
// calculation gives them, the status of each outcome, the microstrip
// model's line losses with their warning, and the sweep's lossy columns.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "core/example_resonators.h"
#include "core/lossy_tank.h"
#include "core/microstrip_hj_run.h"
#include "core/param_file.h"
#include "core/tuning_sweep.h"
#include "system/data_file.h"
#include "tests/app/batch_run.h"
#include "tests/support/reference_circuit.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

// A command line through the program's first step as main takes it: a
// UsageError is status 2 with its line.
test::BatchRun run(const std::vector<std::string>& args) {
  try {
    return test::runBatchArgs(args);
  } catch (const UsageError& e) {
    return {2, "", e.what()};
  }
}

std::string shown(const std::vector<std::string>& args) {
  std::string text;
  for (const auto& a : args) text += a + " ";
  return text;
}

std::set<std::string> keysOf(const nlohmann::json& object) {
  std::set<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.insert(key);
  return keys;
}

// The reference circuit with a tenth of a wavelength of line.
ResonatorParams lineCircuit() {
  ResonatorParams p = test::referenceCircuit();
  p.sLambda = 0.1f;
  return p;
}

TEST(TankOptions, ReadEachValueInDoublePrecisionIntoItsRequest) {
  const std::vector<std::pair<std::vector<std::string>, Request>> cases = {
      {{"tank", "--rs", "0", "--line-loss", "0.1"},
       test::requestWith<TankCommand>([](auto& c) { c.losses.Rs = 0, c.losses.line.Lc = 0.1; })},
      {{"tank", "--ql", "80", "--volts", "2,13.5,25"}, test::requestWith<TankCommand>([](auto& c) {
         c.losses.QL = 80;
         c.tank.volts = std::array<float, 3>{2, 13.5, 25};
       })},
      {{"spice", "--setting", "3"},
       test::requestWith<SpiceCommand>([](auto& c) { c.spice.varactor.setting = 3; })},
      {{"touchstone", "--cv", "12.5"},
       test::requestWith<TouchstoneCommand>([](auto& c) { c.touchstone.varactor.cv = 12.5f; })},
  };
  for (const auto& [args, expected] : cases)
    EXPECT_TRUE(parseCommandLine(args) == expected) << shown(args);
}

TEST(TankOptions, BadValuesAreStatusTwoWithOneLineNamingWhatIsWrong) {
  test::TempDir dir;
  const std::string record = test::recordFile(dir.path(), lineCircuit());
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      // A Q of 0 or below, a negative resistance or loss, numbers that are none.
      {{"tank", "--ql", "0"}, "--ql needs a positive number"},
      {{"tank", "--qc", "-50"}, "--qc needs a positive number"},
      {{"tank", "--ql", "1e400"}, "1e400 is out of range"},
      {{"tank", "--ql", "eighty"}, "\"eighty\""},
      {{"tank", "--rs", "-0.1"}, "--rs needs a number of 0 or more"},
      {{"tank", "--line-loss", "-0.1"}, "--line-loss needs LC_DB[,LD_DB]"},
      {{"tank", "--line-loss", "0.1,-0.01"}, "\"0.1,-0.01\""},
      {{"tank", "--line-loss", "0.1,0.2,0.3"}, "\"0.1,0.2,0.3\""},
      {{"tank", "--line-loss", "stripline"}, "or microstrip"},
      {{"tank", "--line-loss", "0.1,"}, "\"0.1,\""},
      // Leeson's inputs: three or four numbers, each as the estimate takes it.
      {{"tank", "--ql", "80", "--leeson", "6,0"}, "NF_DB,P_DBM,FC_HZ[,RATIO]"},
      {{"tank", "--ql", "80", "--leeson", "6,0,1e4,0.5,1"}, "\"6,0,1e4,0.5,1\""},
      {{"tank", "--ql", "80", "--leeson", "-1,0,1e4"}, "noise figure"},
      {{"tank", "--ql", "80", "--leeson", "6,0,-1"}, "flicker corner"},
      {{"tank", "--ql", "80", "--leeson", "6,0,1e4,0"}, "loaded Q ratio"},
      {{"tank", "--ql", "80", "--leeson", "6,0,1e4,1.5"}, "loaded Q ratio"},
      {{"sweep", "--leeson", "6,0,1e4"}, "--leeson needs the tank's losses"},
      // No loss; the microstrip model's options without it; a line of no length.
      {{"tank"}, "tunex tank needs at least one loss"},
      {{"tank", "--leeson", "6,0,1e4"}, "needs at least one loss"},
      {{"tank", "--ql", "80", "--tand", "0.02"}, "--tand is the microstrip model's"},
      {{"tank", "--ql", "80", "--line-loss", "0.1", "--rough", "1"}, "--rough"},
      {{"tank", record, "--line-loss", "microstrip", "--set", "l=0"}, "length l, which is 0 mm"},
      {{"tank", "--line-loss", "microstrip", "--rho", "0"}, "--rho needs a positive number"},
      {{"tank", "--line-loss", "microstrip", "--tand", "-0.01"}, "--tand needs a number of 0"},
      // The setting of an export, and the options that pick it.
      {{"spice", "--setting", "0"}, "--setting needs a whole number from 1 to 3"},
      {{"touchstone", "--setting", "4"}, "--setting needs a whole number from 1 to 3"},
      {{"spice", "--setting", "2.0"}, "\"2.0\""},
      {{"spice", "--setting", "2", "--cv", "10"}, "cannot be combined"},
      {{"spice", "--cv", "10", "--volts", "1,2,3"}, "cannot be combined"},
      {{"spice", "--setting", "1", "--volts", "1,2,3"}, "cannot be combined"},
      {{"spice", "--cv", "0"}, "--cv needs a positive number"},
      {{"touchstone", "--freqs", "0:10"}, "0 < FROM < TO"},
      {{"touchstone", "--freqs", "80:70"}, "0 < FROM < TO"},
      {{"touchstone", "--points", "1"}, "--points needs a whole number from 2 to 100000"},
      {{"touchstone", "--ref", "0"}, "--ref needs a positive number"},
      // Options of other commands.
      {{"spice", "--leeson", "6,0,1e4"}, "not an option of tunex spice"},
      {{"touchstone", "--json"}, "not an option of tunex touchstone"},
      {{"report", "--ql", "80"}, "not an option of tunex report"},
      {{"touchstone", "--volts", "1,2,3"}, "not an option of tunex touchstone"},
  };
  for (const auto& [args, named] : cases) {
    const test::BatchRun r = run(args);
    EXPECT_EQ(r.status, 2) << shown(args);
    EXPECT_EQ(r.out, "") << shown(args);
    EXPECT_NE(r.err.find(named), std::string::npos) << shown(args) << ": " << r.err;
    EXPECT_LE(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

class TankBatch : public ::testing::Test {
 protected:
  test::BatchRun tank(const ResonatorParams& p, std::vector<std::string> options) {
    options.insert(options.begin(), {"tank", test::recordFile(dir.path(), p)});
    return run(options);
  }
  test::TempDir dir;
};

// Leeson's estimate beyond a small-signal device is given with a warning;
// one that is no finite number is printed as none, status 1, naming where.
TEST_F(TankBatch, AnEstimateBeyondWhatItModelsIsSaidAndNoNumberIsNoneWithStatusOne) {
  const std::string record = test::recordFile(dir.path(), lineCircuit());
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* says;  // on standard error; "" for nothing
  };
  const Case cases[] = {
      {{"tank", record, "--ql", "80", "--leeson", "6,0,1e4"}, 0, ""},
      {{"tank", record, "--ql", "80", "--leeson", "6,30,1e4"}, 0, ""},
      {{"tank", record, "--ql", "80", "--leeson", "6,-30,1e4"}, 0, ""},
      {{"tank", record, "--ql", "80", "--leeson", "6,40,1e4"}, 0, "assumes a small-signal device"},
      {{"tank", record, "--ql", "80", "--leeson", "6,-45,1e4"}, 0, "-45 dBm lies outside"},
      // Inputs beyond the bounds the option states, whose estimate would be
      // no number, are refused before anything is computed.
      {{"tank", record, "--ql", "80", "--leeson", "1e308,1e308,1e308"},
       2,
       "option --leeson: the noise figure NF_DB needs 0 to 30, not 1e+308"},
      {{"tank", record, "--ql", "80", "--leeson", "6,1e308,1e4", "--json"},
       2,
       "the signal power P_DBM needs -50 to 40"},
      {{"sweep", record, "--points", "3", "--ql", "80", "--leeson", "6,0,1e308"},
       2,
       "the flicker corner FC_HZ needs 0 to 1e+09"},
  };
  for (const Case& c : cases) {
    const test::BatchRun r = run(c.args);
    EXPECT_EQ(r.status, c.status) << shown(c.args) << r.err;
    if (*c.says)
      EXPECT_NE(r.err.find(c.says), std::string::npos) << shown(c.args) << ": " << r.err;
    else
      EXPECT_EQ(r.err, "") << shown(c.args);
    for (const char* none : {"nan", "inf"})
      EXPECT_EQ(r.out.find(none), std::string::npos) << shown(c.args) << ": " << r.out;
  }
}

TEST_F(TankBatch, JsonHoldsTheIssuesKeysWithTheCalculationsNumbers) {
  const ResonatorParams p = lineCircuit();
  const test::BatchRun r = tank(p, {"--json", "--ql", "80", "--qc", "400", "--rs", "0.5",
                                    "--line-loss", "0.1,0.02", "--leeson", "6,0,10000,0.6"});
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::json doc = nlohmann::json::parse(r.out);
  EXPECT_EQ(keysOf(doc),
            (std::set<std::string>{"params", "losses", "settings", "leeson", "warnings"}));
  EXPECT_EQ(doc["params"].size(), 22u);
  EXPECT_EQ(doc["losses"], nlohmann::json::parse(R"({"ql": 80, "qc": 400, "rs_ohm": 0.5,
                               "line_loss_c_dB": 0.1, "line_loss_d_dB": 0.02})"));
  EXPECT_EQ(doc["leeson"],
            nlohmann::json::parse(R"({"nf_dB": 6, "p_dBm": 0, "fc_Hz": 10000, "ratio": 0.6})"));
  EXPECT_EQ(doc["warnings"], nlohmann::json::array());

  const LeesonInputs leeson{.NFdB = 6, .PdBm = 0, .fcHz = 1e4, .ratio = 0.6};
  const TankRunResult expected = computeTank(
      p, test::lossRequest({.QL = 80, .QC = 400, .Rs = 0.5, .Lc = 0.1, .Ld = 0.02}, leeson));
  ASSERT_EQ(doc["settings"].size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const nlohmann::json& s = doc["settings"][i];
    const TankSetting& e = expected.settings[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(keysOf(s),
              (std::set<std::string>{"cv_pF", "fres_MHz", "f0_MHz", "flossless_MHz", "pull_kHz",
                                     "qu", "r_ohm", "znode_ohm", "phase_noise_dBc_per_Hz"}));
    EXPECT_EQ(s["cv_pF"].get<float>(), e.cvPF);
    EXPECT_EQ(s["fres_MHz"].get<float>(), *e.fresMHz);
    // Doubles travel with every digit.
    EXPECT_EQ(s["f0_MHz"].get<double>(), *e.f0MHz);
    EXPECT_EQ(s["flossless_MHz"].get<double>(), *e.flosslessMHz);
    EXPECT_EQ(s["pull_kHz"].get<double>(), (*e.f0MHz - *e.flosslessMHz) * 1e3);
    EXPECT_EQ(s["qu"].get<double>(), *e.qu);
    EXPECT_EQ(s["r_ohm"].get<double>(), *e.R);
    EXPECT_EQ(s["znode_ohm"].get<double>(), *e.znode);
    const nlohmann::json& noise = s["phase_noise_dBc_per_Hz"];
    EXPECT_EQ(keysOf(noise), (std::set<std::string>{"1000", "10000", "100000", "1000000"}));
    EXPECT_EQ(noise["1000"].get<double>(), (*e.phaseNoise)[0]);
    EXPECT_EQ(noise["1000000"].get<double>(), (*e.phaseNoise)[3]);
  }
}

TEST_F(TankBatch, TheTextTableHasAColumnASettingAndCallsTheNoiseAnEstimate) {
  const test::BatchRun plain = tank(lineCircuit(), {"--ql", "80"});
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_TRUE(plain.out.starts_with("losses: QL 80\n")) << plain.out;
  EXPECT_NE(plain.out.find("Cv1"), std::string::npos);
  // The Enter run's fres named as such, the roots with and without the
  // losses and their difference right after it, the values in one column.
  std::vector<std::string> labels;
  std::set<std::size_t> valueColumns;
  for (std::size_t at = plain.out.find('\n') + 1; at < plain.out.size();) {
    const std::size_t end = plain.out.find('\n', at);
    const std::string line = plain.out.substr(at, end - at);
    at = end + 1;
    const std::size_t gap = line.find("  ");
    labels.push_back(line.substr(0, gap));
    valueColumns.insert(line.find_first_not_of(' ', gap));
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"", "cv", "fres (Enter)", "f0", "flossless", "pull",
                                              "Qu", "R", "|Znode|"}))
      << plain.out;
  EXPECT_EQ(valueColumns.size(), 1u) << plain.out;
  EXPECT_EQ(plain.out.find("L(1 kHz)"), std::string::npos) << "no phase noise without --leeson";

  const test::BatchRun noise = tank(lineCircuit(), {"--ql", "80", "--leeson", "6,0,1e4"});
  ASSERT_EQ(noise.status, 0) << noise.err;
  EXPECT_NE(noise.out.find("L(100 kHz)"), std::string::npos) << noise.out;
  EXPECT_NE(noise.out.find("Leeson's estimate"), std::string::npos) << noise.out;
}

// With the tuning voltages each setting has the Kvco that the sweep over
// them has at that voltage (three points, the middle voltage midway), in a
// row after the pull; voltages that no model fits are status 2 as for the
// sweep.
TEST_F(TankBatch, WithTheTuningVoltagesEachSettingHasTheSweepsKvco) {
  const ResonatorParams p = findExampleResonator("2m-band")->params;
  const std::string record = test::recordFile(dir.path(), p);
  const test::BatchRun tankJson =
      run({"tank", record, "--ql", "80", "--volts", "2,13.5,25", "--json"});
  ASSERT_EQ(tankJson.status, 0) << tankJson.err;
  const test::BatchRun sweepJson =
      run({"sweep", record, "--volts", "2,13.5,25", "--points", "3", "--json"});
  ASSERT_EQ(sweepJson.status, 0) << sweepJson.err;
  const nlohmann::json tank = nlohmann::json::parse(tankJson.out);
  const nlohmann::json sweep = nlohmann::json::parse(sweepJson.out);
  EXPECT_EQ(tank["model"], sweep["model"]);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(tank["settings"][i]["kvco_MHz_per_V"].is_number());
    // The sweep's column holds the slope as a single, the tank's every digit.
    EXPECT_EQ(static_cast<float>(tank["settings"][i]["kvco_MHz_per_V"].get<double>()),
              sweep["points"][i]["kvco_MHz_per_V"].get<float>());
  }
  const test::BatchRun text = run({"tank", record, "--ql", "80", "--volts", "2,13.5,25"});
  ASSERT_EQ(text.status, 0) << text.err;
  const std::size_t pull = text.out.find("\npull "), kvco = text.out.find("\nKvco "),
                    qu = text.out.find("\nQu ");
  EXPECT_TRUE(pull < kvco && kvco < qu) << text.out;
  EXPECT_NE(text.out.find("MHz/V\n", kvco), std::string::npos) << text.out;
  const test::BatchRun without = run({"tank", record, "--ql", "80", "--json"});
  EXPECT_FALSE(nlohmann::json::parse(without.out)["settings"][0].contains("kvco_MHz_per_V"));

  const test::BatchRun rising = run({"tank", record, "--ql", "80", "--volts", "25,13.5,2"});
  EXPECT_EQ(rising.status, 2);
  EXPECT_EQ(rising.out, "");
  EXPECT_NE(rising.err.find("no junction model"), std::string::npos) << rising.err;
}

TEST_F(TankBatch, EachOutcomeHasItsStatusAndItsNulls) {
  // Branch 2 series-resonant, no inductor on the line side: Cv1 = 10.9 pF
  // does not settle.
  test::writeFile(dir / "unsettled.dat",
                  "4.5,1.6,30,1,0,144,0,50,10,10,1000000,10,10.9,19,8,1000,10,100,10,0,10,0\r\n");
  ResonatorParams unsettled;
  loadDataFile(unsettled, dir / "unsettled.dat");
  {
    const test::BatchRun r = tank(unsettled, {"--json", "--ql", "80"});
    EXPECT_EQ(r.status, 1) << r.err;
    const nlohmann::json doc = nlohmann::json::parse(r.out);
    EXPECT_TRUE(doc["settings"][0]["fres_MHz"].is_null());
    EXPECT_TRUE(doc["settings"][0]["f0_MHz"].is_null());
    EXPECT_TRUE(doc["settings"][0]["qu"].is_null());
    EXPECT_EQ(doc["settings"][0]["cv_pF"], 10.9);
    EXPECT_TRUE(doc["settings"][2]["f0_MHz"].is_null()) << "the Enter run ends there";
    EXPECT_NE(r.err.find("setting 1 (Cv1) did not converge"), std::string::npos) << r.err;
  }
  {
    // No inductor anywhere, the line giving the inductance: QL reaches no
    // part, so the loop has no loss, no Qu: a warning, status 0.
    ResonatorParams p = lineCircuit();
    p.Lt = 0, p.Lv = 0;
    const test::BatchRun r = tank(p, {"--json", "--ql", "80"});
    EXPECT_EQ(r.status, 0) << r.err;
    const nlohmann::json doc = nlohmann::json::parse(r.out);
    for (const auto& s : doc["settings"]) {
      EXPECT_FALSE(s["f0_MHz"].is_null());
      EXPECT_TRUE(s["qu"].is_null());
      EXPECT_TRUE(s["znode_ohm"].is_null());
    }
    EXPECT_EQ(doc["warnings"].size(), 3u);
    EXPECT_NE(r.err.find("no loss reaches the loop"), std::string::npos) << r.err;
  }
  {
    // The Enter run fails: the failure with its setting, status 1.
    ResonatorParams p = lineCircuit();
    p.sLambda = 0;
    p.Cv1 = -25;  // the varactor and the s branch cancel on the way
    const test::BatchRun r = tank(p, {"--json", "--ql", "80"});
    EXPECT_EQ(r.status, 1) << r.err;
    const nlohmann::json doc = nlohmann::json::parse(r.out);
    ASSERT_TRUE(doc.contains("failure")) << r.out;
    EXPECT_NE(doc["failure"]["context"].get<std::string>().find("setting 1"), std::string::npos);
  }
}

TEST_F(TankBatch, TheMicrostripLineLossIsTheModelsOfTheRecordsLineWithAWarningOnItsZo) {
  // 1 mm of strip on 1.6 mm FR-4, 114 mm long: the model's Zo is about 86
  // ohm, the record's 50.
  ResonatorParams p = lineCircuit();
  p.Er = 4.39f, p.h = 1.6f, p.t = 35, p.w = 1, p.l = 114.2f;
  HjLineOptions options;
  options.tanDelta = 0.02, options.roughness = 0.4;
  const LineLossDb loss = recordLineLoss(p, options);
  const double modelZo = runHjMicrostrip(hjRequestFor(p, options)).Zo;

  const test::BatchRun r =
      tank(p, {"--json", "--line-loss", "microstrip", "--tand", "0.02", "--rough", "0.4"});
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::json doc = nlohmann::json::parse(r.out);
  EXPECT_EQ(doc["losses"]["line_loss_c_dB"].get<double>(), loss.conductor);
  EXPECT_EQ(doc["losses"]["line_loss_d_dB"].get<double>(), loss.dielectric);
  EXPECT_GT(loss.dielectric, 0);
  ASSERT_EQ(doc["warnings"].size(), 1u) << r.err;
  EXPECT_NE(doc["warnings"][0].get<std::string>().find("differs by"), std::string::npos);

  // Within 1 % of the model's Zo: no warning.
  p.Zo = static_cast<float>(modelZo * 1.009);
  const test::BatchRun near = tank(p, {"--json", "--line-loss", "microstrip"});
  ASSERT_EQ(near.status, 0) << near.err;
  EXPECT_EQ(nlohmann::json::parse(near.out)["warnings"], nlohmann::json::array()) << near.err;
}

TEST_F(TankBatch, TheSweepWithLossesAddsTheLossyTanksColumnsAtEachPoint) {
  const ResonatorParams p = lineCircuit();
  const test::BatchRun r = run({"sweep", test::recordFile(dir.path(), p), "--points", "5", "--ql",
                                "80", "--rs", "0.5", "--leeson", "6,0,1e4"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(
      r.out.starts_with("cv_pF,fres_MHz,cp_pF,xp_ohm,dfdcv_MHz_per_pF,steps,f0_MHz,qu,"
                        "phase_noise_100k_dBc_per_Hz\n"))
      << r.out;
  EXPECT_NE(r.err.find("qu: "), std::string::npos) << r.err;

  const TankLosses losses{.QL = 80, .QC = {}, .Rs = 0.5, .Lc = {}, .Ld = {}};
  const LeesonInputs leeson{.NFdB = 6, .PdBm = 0, .fcHz = 1e4};
  SweepRange range;
  range.points = 5, range.cvFrom = p.Cv1, range.cvTo = p.Cv3;
  std::vector<SweepPoint> points;
  sweepTuning(p, range, points);
  const test::BatchRun json = run({"sweep", test::recordFile(dir.path(), p), "--points", "5",
                                   "--ql", "80", "--rs", "0.5", "--leeson", "6,0,1e4", "--json"});
  const nlohmann::json doc = nlohmann::json::parse(json.out);
  ASSERT_EQ(doc["points"].size(), 5u);
  for (std::size_t k = 0; k < points.size(); ++k) {
    const LossyPoint e = lossyPoint(p, losses, leeson, points[k].Cv, points[k].resonance.f);
    const nlohmann::json& pt = doc["points"][k];
    EXPECT_EQ(pt["f0_MHz"].get<double>(), *e.f0MHz);
    EXPECT_EQ(pt["qu"].get<double>(), *e.qu);
    EXPECT_EQ(pt["phase_noise_100k_dBc_per_Hz"].get<double>(), *e.phaseNoise100k);
  }
  EXPECT_EQ(doc["losses"]["ql"], 80);
  EXPECT_TRUE(doc["summary"]["qu_min"].get<double>() <= doc["summary"]["qu_max"].get<double>());

  // The picture of it, with Qu on its second axis.
  const std::string plot = (dir / "qu.svg").string();
  const test::BatchRun drawn = run(
      {"sweep", test::recordFile(dir.path(), p), "--points", "5", "--ql", "80", "--plot", plot});
  ASSERT_EQ(drawn.status, 0) << drawn.err;
  const std::string svg = test::readFile(plot);
  EXPECT_NE(svg.find("<svg"), std::string::npos);
}

}  // namespace
}  // namespace tunex
