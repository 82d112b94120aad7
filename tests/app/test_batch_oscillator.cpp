// The oscillator on the command line: the device's options read into the
// request, bad values refused with one line, the JSON's keys and numbers as
// the model gives them, the warnings worded from its data, and the status of
// each outcome.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "core/example_resonators.h"
#include "core/oscillator.h"
#include "core/sweep_run.h"
#include "tests/app/batch_run.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

// Base command line of the 2m-band example with its losses. The tests that compare with the model
// repeat the 80 and the 0.6 by hand in a LossRequest, and the margins quoted in the warning cases
// rest on them too, so all of these change together.
const std::vector<std::string> kTwoMetre = {"oscillator", "--example", "2m-band", "--ql",
                                            "80",         "--rs",      "0.6"};

// Appends to a copy, so the shared base stays as it is from one test to the next.
std::vector<std::string> twoMetre(std::vector<std::string> more) {
  std::vector<std::string> args = kTwoMetre;
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// A set makes the comparison whole but free of order: a key missing from the object fails the
// test, and so does a key added to it.
std::set<std::string> keysOf(const nlohmann::json& object) {
  std::set<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.insert(key);
  return keys;
}

// Each expected request starts from its command's defaults and changes just the fields the
// arguments name, so the comparison also fails when an option disturbs a field it should leave
// alone.
TEST(OscillatorOptions, ReadEachValueIntoItsRequest) {
  const std::vector<std::pair<std::vector<std::string>, Request>> cases = {
      {{"oscillator", "--colpitts", "10,22", "--bias", "2", "--beta", "50", "--coupling", "4.7",
        "--temp", "-40", "--noise", "6,1e4"},
       test::requestWith<OscillatorCommand>([](auto& c) {
         c.colpitts = std::pair{10.0, 22.0};
         c.bias = 2, c.beta = 50, c.coupling = 4.7, c.tempC = -40;
         c.noise = DeviceNoise{6, 1e4};
       })},
      {{"sweep", "--colpitts", "0.001,1e6", "--bias", "1000"},
       test::requestWith<SweepCommand>([](auto& c) {
         // The sweep takes the same device options. The values sit on the bounds: 0.001 and 1e6 pF
         // are the two ends that the refusals below quote, and 1000 passes here where 1001 is
         // refused, so the bounds themselves are allowed.
         c.colpitts = std::pair{0.001, 1e6};
         c.bias = 1000;
       })},
  };
  for (const auto& [args, expected] : cases)
    EXPECT_TRUE(parseCommandLine(args) == expected) << test::shown(args);
  // The first case again, one step further: oscillator() gathers the separate options into the
  // request the model takes. The order of the --colpitts pair matters, as its first value becomes
  // CA and its second CB.
  const auto c = std::get<OscillatorCommand>(parseCommandLine(std::get<0>(cases[0])));
  EXPECT_EQ(c.oscillator(),
            (OscillatorRequest{{.CA = 10, .CB = 22, .IE = 2, .beta = 50, .Cc = 4.7, .tempC = -40},
                               DeviceNoise{6, 1e4}}));
}

// The expected text is a part of the line, so a case pins the value or the bound it is about and
// leaves the rest of the wording free.
TEST(OscillatorOptions, BadValuesAreStatusTwoWithOneLineNamingWhatIsWrong) {
  // A complete and valid device, so that in the cases built by with() the added option is the one
  // thing that can be refused.
  const std::vector<std::string> device = {"--colpitts", "10,22", "--bias", "2"};
  const auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> args = {"oscillator"};
    args.insert(args.end(), device.begin(), device.end());
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      // The device's values within their bounds.
      {{"oscillator", "--colpitts", "10", "--bias", "2"}, "--colpitts needs CA_PF,CB_PF"},
      {{"oscillator", "--colpitts", "10,22,33", "--bias", "2"}, "\"10,22,33\""},
      {{"oscillator", "--colpitts", "0,22", "--bias", "2"}, "CA_PF needs 0.001 to 1e+06, not 0"},
      {{"oscillator", "--colpitts", "10,2e6", "--bias", "2"}, "CB_PF needs 0.001 to 1e+06"},
      {{"oscillator", "--colpitts", "10,22", "--bias", "0.0001"}, "emitter current IE_MA"},
      {{"oscillator", "--colpitts", "10,22", "--bias", "1001"}, "not 1001"},
      {{"oscillator", "--colpitts", "10,22", "--bias", "two"}, "\"two\""},
      {with({"--beta", "0.5"}), "the current gain B needs 1 to 10000"},
      {with({"--beta", "2e4"}), "not 20000"},
      {with({"--coupling", "0"}), "the coupling capacitance CC_PF"},
      {with({"--temp", "-56"}), "the temperature DEG_C needs -55 to 150"},
      {with({"--temp", "151"}), "not 151"},
      {with({"--noise", "6"}), "--noise needs NF_DB,FC_HZ"},
      {with({"--noise", "6,1e4,0.5"}), "\"6,1e4,0.5\""},
      {with({"--noise", "-1,1e4"}), "the noise figure"},
      {with({"--noise", "6,-1"}), "the flicker corner"},
      // The device needed whole; options of other commands.
      {{"oscillator", "--bias", "2"}, "needs --colpitts CA_PF,CB_PF"},
      {{"oscillator", "--colpitts", "10,22"}, "needs --bias IE_MA"},
      {{"sweep", "--beta", "50"}, "needs --colpitts"},
      {{"spice", "--colpitts", "10,22"}, "needs --bias IE_MA"},
      {{"spice", "--colpitts", "10,22", "--bias", "2", "--volts", "1,4,8"}, "not --volts"},
      {with({"--leeson", "6,0,1e4"}), "not an option of tunex oscillator"},
      {{"tank", "--ql", "80", "--colpitts", "10,22"}, "not an option of tunex tank"},
  };
  for (const auto& [args, named] : cases) {
    const test::BatchRun r = test::runCommandArgs(args);
    EXPECT_EQ(r.status, 2) << test::shown(args);
    EXPECT_EQ(r.out, "") << test::shown(args);
    EXPECT_NE(r.err.find(named), std::string::npos) << test::shown(args) << ": " << r.err;
    // Counts line ends, not lines, so the message has to be a single line and has to be ended.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

// The JSON carries the model's numbers as it computed them, under the keys
// scripts read, with the phase noise only where --noise asks for it.
TEST(OscillatorBatch, TheJsonHoldsTheModelsNumbersUnderItsKeys) {
  // Neither --beta nor --temp is given here, so the numbers also depend on the command's defaults
  // agreeing with those of the model's own request below.
  const test::BatchRun r = test::runCommandArgs(twoMetre(
      {"--colpitts", "10,22", "--bias", "2", "--coupling", "47", "--noise", "6,1e4", "--json"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const nlohmann::json doc = nlohmann::json::parse(r.out);
  EXPECT_EQ(keysOf(doc),
            (std::set<std::string>{"params", "device", "losses", "settings", "warnings"}));
  LossRequest losses;
  losses.QL = 80, losses.Rs = 0.6;
  const OscillatorRequest request{{.CA = 10, .CB = 22, .IE = 2, .Cc = 47}, DeviceNoise{6, 1e4}};
  // The same calculation without the command line. The comparisons that follow are exact, so the
  // JSON has to carry enough digits for each number to read back as the very value the model
  // computed.
  const OscillatorResult model =
      computeOscillator(findExampleResonator("2m-band")->params, losses, request);
  const nlohmann::json& device = doc["device"];
  EXPECT_EQ(keysOf(device), (std::set<std::string>{"ca_pF", "cb_pF", "ie_mA", "beta", "cc_pF",
                                                   "temp_C", "gm_S", "rpi_ohm"}));
  EXPECT_EQ(device["cc_pF"], 47.0);
  EXPECT_EQ(device["temp_C"], 25.0);
  EXPECT_EQ(device["gm_S"], model.bias.gm);
  EXPECT_EQ(device["rpi_ohm"], model.bias.rpi);
  ASSERT_EQ(doc["settings"].size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const nlohmann::json& s = doc["settings"][i];
    const OscillatorSetting& m = model.settings[i];
    // These values are optional and are dereferenced below; the assertion stops the test here when
    // one of them is absent.
    ASSERT_TRUE(m.steady && m.phaseNoise && m.steady->fssMHz);
    EXPECT_EQ(keysOf(s),
              (std::set<std::string>{"cv_pF", "f0_MHz", "fosc_MHz", "fss_MHz", "pull_kHz", "margin",
                                     "ie_min_mA", "v1_V", "vnode_V", "p_dBm", "ps_dBm", "qop",
                                     "starts", "phase_noise_dBc_per_Hz"}));
    EXPECT_EQ(s["f0_MHz"], *m.f0MHz);
    EXPECT_EQ(s["fosc_MHz"], *m.foscMHz);
    EXPECT_EQ(s["fss_MHz"], *m.steady->fssMHz);
    EXPECT_EQ(s["pull_kHz"], *m.pullKHz);
    EXPECT_EQ(s["margin"], *m.margin);
    EXPECT_EQ(s["ie_min_mA"], *m.ieMinMA);
    EXPECT_EQ(s["v1_V"], m.steady->v1);
    EXPECT_EQ(s["vnode_V"], m.steady->vnode);
    EXPECT_EQ(s["p_dBm"], m.steady->pDBm);
    EXPECT_EQ(s["ps_dBm"], m.steady->psDBm);
    EXPECT_EQ(s["qop"], *m.qop);
    EXPECT_EQ(s["starts"], true);
    // The keys are the offsets written as text, and the model holds its values in rising order of
    // offset: index 2 is the third of 1000, 10000, 100000 and 1000000.
    EXPECT_EQ(s["phase_noise_dBc_per_Hz"]["100000"], (*m.phaseNoise)[2]);
    EXPECT_EQ(keysOf(s["phase_noise_dBc_per_Hz"]),
              (std::set<std::string>{"1000", "10000", "100000", "1000000"}));
  }
  // Two ways of saying that something was not asked for: without --noise the phase noise key is
  // left out altogether, while without --coupling cc_pF stays in the object as null.
  const nlohmann::json plain = nlohmann::json::parse(
      test::runCommandArgs(twoMetre({"--colpitts", "10,22", "--bias", "2", "--json"})).out);
  EXPECT_FALSE(plain["settings"][0].contains("phase_noise_dBc_per_Hz"));
  EXPECT_TRUE(plain["device"]["cc_pF"].is_null());
}

// What the designer is warned of, worded from the model's data, and the
// status: a start that is not safe or not there is a warning, no
// oscillation near the tank's resonance a failure.
TEST(OscillatorBatch, WarningsNameTheSettingsAndTheStatusFollowsTheOutcome) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::vector<std::string> lines;  // standard error, whole
  };
  // A margin below 2 is warned of, and one below 1 is also no start. The margin follows the bias:
  // going from 0.06 to 0.045 mA scales it by 0.75, so 1.27, 1.41 and 1.44 become 0.953, 1.06 and
  // 1.08, and only Cv1 falls below 1. In the case with a beta of 2, beta CA / CB is 2 x 10 / 22 =
  // 0.91.
  const std::vector<Case> cases = {
      {twoMetre({"--colpitts", "10,22", "--bias", "2"}), 0, {}},
      {twoMetre({"--colpitts", "10,22", "--bias", "0.06"}),
       0,
       {"tunex: Cv1: start-up margin 1.27 is below 2",
        "tunex: Cv2: start-up margin 1.41 is below 2",
        "tunex: Cv3: start-up margin 1.44 is below 2"}},
      {twoMetre({"--colpitts", "10,22", "--bias", "0.045"}),
       0,
       {"tunex: Cv1: start-up margin 0.953 is below 2",
        "tunex: Cv2: start-up margin 1.06 is below 2",
        "tunex: Cv3: start-up margin 1.08 is below 2",
        "tunex: the oscillator does not start at Cv1"}},
      // Without losses the margin has no bound; beta CA / CB below 1 never starts.
      {{"oscillator", "--example", "2m-band", "--colpitts", "10,22", "--bias", "2"},
       0,
       {"tunex: Cv1, Cv2 and Cv3: the start-up margin is unbounded without losses (give --ql, "
        "--qc, --rs or --line-loss)"}},
      {{"oscillator", "--example", "2m-band", "--colpitts", "10,22", "--bias", "2", "--beta", "2"},
       0,
       {"tunex: Cv1, Cv2 and Cv3: the start-up margin is unbounded without losses (give --ql, "
        "--qc, --rs or --line-loss)",
        "tunex: the oscillator does not start at Cv1, Cv2 and Cv3"}},
      // Feedback of 0.001 pF leaves Im Zdev far beyond any Im Znode near f0.
      {twoMetre({"--colpitts", "0.001,0.001", "--bias", "1"}),
       1,
       {"tunex: Cv1, Cv2 and Cv3: no oscillation within half of f0 below the tank's resonance"}},
  };
  for (const Case& c : cases) {
    const test::BatchRun r = test::runCommandArgs(c.args);
    EXPECT_EQ(r.status, c.status) << test::shown(c.args);
    std::string expected;
    for (const std::string& line : c.lines) expected += line + "\n";
    // Standard error is compared whole, so an unexpected extra warning fails the case, and an
    // empty list demands that nothing was written there.
    EXPECT_EQ(r.err, expected) << test::shown(c.args);
    // The results are printed whatever the status, for the case that ends with status 1 as well.
    EXPECT_NE(r.out.find("starts"), std::string::npos);
  }
}

// The sweep's oscillator columns follow the existing ones, carry the
// model's fosc and margin at each point, and one line names the stretch of
// the band where it does not start.
TEST(OscillatorBatch, TheSweepAddsFoscAndTheMarginAndNamesWhereItDoesNotStart) {
  // This is the bias at which, in the warnings above, Cv1 does not start and Cv2 and Cv3 do, so
  // the sweep has points of both kinds and the stretch ends inside the band.
  const std::vector<std::string> args = {"sweep", "--example", "2m-band",  "--ql", "80",
                                         "--rs",  "0.6",       "--points", "6",    "--colpitts",
                                         "10,22", "--bias",    "0.045"};
  const test::BatchRun r = test::runCommandArgs(args);
  ASSERT_EQ(r.status, 0) << r.err;
  // Searched for and not compared whole, since a CSV sweep also writes its summary to standard
  // error.
  EXPECT_NE(r.err.find("tunex: the oscillator does not start from 15 to 9.896 pF\n"),
            std::string::npos)
      << r.err;
  const std::vector<std::string> lines = test::lines(r.out);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0],
            "cv_pF,fres_MHz,cp_pF,xp_ohm,dfdcv_MHz_per_pF,steps,f0_MHz,qu,fosc_MHz,margin");

  SweepRequest sweep;
  sweep.points = 6;
  LossRequest losses;
  losses.QL = 80, losses.Rs = 0.6;
  const SweepResult curve = computeSweep(findExampleResonator("2m-band")->params, sweep, losses);
  // The command line above gives no --beta and no --temp, so the 100 and the 25 written here have
  // to stay equal to the command's defaults.
  const OscillatorSweep osc =
      oscillatorSweep(curve, {.CA = 10, .CB = 22, .IE = 0.045, .beta = 100, .Cc = {}, .tempC = 25});
  // An exact comparison of singles: the stretch ends on the value the line on standard error
  // shows, 9.896, and not on a longer number that merely prints that way.
  ASSERT_EQ(osc.notStarting, (std::vector<AxisStretch>{{15, 9.896f}}));
  for (std::size_t i = 0; i < 6; ++i) {
    const std::string& line = lines[i + 1];
    // The two new columns are the last, so they are found from the right: first the comma before
    // the margin, then the one before fosc. The second search uses the result of the first, so
    // their order in this declaration matters.
    const auto margin = line.rfind(','), fosc = line.rfind(',', margin - 1);
    EXPECT_EQ(std::stod(line.substr(fosc + 1, margin - fosc - 1)), *osc.points[i].foscMHz);
    EXPECT_EQ(std::stod(line.substr(margin + 1)), *osc.points[i].margin);
  }
  // Without the device the columns are as they were.
  const test::BatchRun plain = test::runCommandArgs(
      {"sweep", "--example", "2m-band", "--ql", "80", "--rs", "0.6", "--points", "6"});
  // The header without a device is the one above less its last two names, so a script that reads
  // the columns by position works with both.
  EXPECT_EQ(test::lines(plain.out)[0],
            "cv_pF,fres_MHz,cp_pF,xp_ohm,dfdcv_MHz_per_pF,steps,f0_MHz,qu");
}

}  // namespace
}  // namespace tunex
