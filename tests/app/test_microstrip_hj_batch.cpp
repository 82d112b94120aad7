// The line as it is built on the command line (tunex microstrip --model
// hj): its options as one table of good and bad lines, each option reaching
// the model in its unit (against the independent transcription of the
// papers), the JSON's keys and the table's rows, the frequency rows equal to
// single-frequency runs, a preset against typed values in either order, the
// width and length read back, failures with what and where, the ranges'
// warnings and the preset list without a data file.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "core/substrate_presets.h"
#include "tests/app/batch_run.h"
#include "tests/core/microstrip_hj_reference.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

using test::lines;

struct LineRun {
  int status = -1;
  std::string out, err;
  nlohmann::ordered_json json() const { return nlohmann::ordered_json::parse(out); }
};

// A 1.6 mm FR-4 board with a 50-ohm track 40 mm long, at 1 GHz.
ResonatorParams boardRecord() {
  ResonatorParams p;
  p.Zo = 50, p.sLambda = 0.25f;
  p.Er = 4.5f, p.h = 1.6f, p.t = 35, p.w = 2.9701f, p.l = 40, p.fo = 1000;
  return p;
}

// The command line as the program runs it, the record as its data file
// (last on the line): a bad command line is status 2 with its one line.
LineRun run(std::vector<std::string> args, const ResonatorParams& p = boardRecord()) {
  test::TempDir dir;
  args.push_back(test::recordFile(dir.path(), p));
  try {
    const test::BatchRun batch = test::runBatchArgs(args);
    return {batch.status, batch.out, batch.err};
  } catch (const UsageError& e) {
    return {2, "", std::string("tunex: ") + e.what() + "\n"};
  }
}

std::string shown(const std::vector<std::string>& args) {
  std::string text;
  for (const auto& a : args) text += a + " ";
  return text;
}

std::vector<std::string> fields(const std::string& csvLine) {
  std::vector<std::string> result;
  std::istringstream in(csvLine);
  for (std::string field; std::getline(in, field, ',');) result.push_back(field);
  return result;
}

double number(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
  return value;
}

std::vector<std::string> keys(const nlohmann::ordered_json& object) {
  std::vector<std::string> result;
  for (const auto& [key, value] : object.items()) result.push_back(key);
  return result;
}

TEST(MicrostripHjCommandLine, TakesItsOptionsAndRefusesBadOnesWithOneLineNamingThem) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string said;  // in the one line of a refusal
  };
  const std::vector<Case> cases = {
      {{"microstrip", "--model", "hj"}, 0, ""},
      {{"microstrip", "--model", "classic"}, 0, ""},
      {{"microstrip", "--model=hj", "--tand=0", "--rho", "1.72e-8", "--rough", "0.5"}, 0, ""},
      {{"microstrip", "--model", "hj", "--dispersion", "hj"}, 0, ""},
      {{"microstrip", "--model", "hj", "--dispersion", "none"}, 0, ""},
      {{"microstrip", "--substrate", "rt5880"}, 0, ""},
      {{"microstrip", "--model", "hj", "--substrate", "alumina96"}, 0, ""},
      {{"microstrip", "--model", "hj", "--freqs", "100:6000"}, 0, ""},
      {{"microstrip", "--model", "hj", "--freqs", "1D2:2.5e3", "--points", "2"}, 0, ""},
      {{"microstrip", "--model", "hj", "--freqs", "10:20", "--points", "100000"}, 0, ""},
      {{"microstrip", "--model", "hj", "--zo", "50", "--freqs", "10:20", "--degrees", "90"}, 0, ""},
      {{"microstrip", "--substrates"}, 0, ""},
      // What only the line as it is built takes.
      {{"microstrip", "--tand", "0.01"}, 2, "--tand needs --model hj"},
      {{"microstrip", "--model", "classic", "--rho", "2e-8"}, 2, "--rho needs --model hj"},
      {{"microstrip", "--rough", "1"}, 2, "--rough needs --model hj"},
      {{"microstrip", "--dispersion", "kj"}, 2, "--dispersion needs --model hj"},
      {{"microstrip", "--freqs", "1:2"}, 2, "--freqs needs --model hj"},
      {{"microstrip", "--model", "hj", "--points", "11"}, 2, "--points needs --freqs"},
      {{"microstrip", "--model", "hj", "--plot", "line.png"}, 2, "--plot needs --freqs"},
      {{"microstrip", "--model", "hj", "--freqs", "1:2", "--plot", "line.pdf"}, 2, "line.pdf"},
      {{"report", "--tand", "0.01"}, 2, "tunex microstrip"},
      // Values the options do not take.
      {{"microstrip", "--model", "hammerstad"}, 2, "--model"},
      {{"microstrip", "--model", "HJ"}, 2, "--model"},
      {{"microstrip", "--model", "hj", "--tand", "-0.01"}, 2, "--tand"},
      {{"microstrip", "--model", "hj", "--tand", "lossy"}, 2, "--tand"},
      {{"microstrip", "--model", "hj", "--rho", "0"}, 2, "--rho"},
      {{"microstrip", "--model", "hj", "--rho", "-1.7e-8"}, 2, "--rho"},
      {{"microstrip", "--model", "hj", "--rough", "-1"}, 2, "--rough"},
      {{"microstrip", "--model", "hj", "--dispersion", "kirschning"}, 2, "--dispersion"},
      {{"microstrip", "--substrate", "fr5"}, 2, "--substrate"},
      {{"microstrip", "--model", "hj", "--freqs", "200:100"}, 2, "--freqs"},
      {{"microstrip", "--model", "hj", "--freqs", "0:100"}, 2, "--freqs"},
      {{"microstrip", "--model", "hj", "--freqs", "-10:100"}, 2, "--freqs"},
      {{"microstrip", "--model", "hj", "--freqs", "100"}, 2, "--freqs"},
      {{"microstrip", "--model", "hj", "--freqs", "1:2", "--points", "1"}, 2, "--points"},
      {{"microstrip", "--model", "hj", "--freqs", "1:2", "--points", "100001"}, 2, "--points"},
      {{"microstrip", "--model", "hj", "--tand", "0.1", "--tand", "0.2"}, 2, "twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.args));
    const LineRun r = run(c.args);
    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.status == 0) {
      EXPECT_FALSE(r.out.empty());
    } else {
      EXPECT_TRUE(r.out.empty()) << r.out;
      EXPECT_EQ(lines(r.err).size(), 1u) << r.err;
      EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    }
  }
}

TEST(MicrostripHjCommandLine, EachOptionReachesTheModelInItsUnit) {
  struct Case {
    std::vector<std::string> options;
    double tand, rho, roughUm;
    reference::Dispersion dispersion;
  };
  const std::vector<Case> cases = {
      {{}, 0, 1.72e-8, 0, reference::Dispersion::Kj},
      // The default resistivity typed out is the default, digit for digit.
      {{"--rho", "1.72e-8"}, 0, 1.72e-8, 0, reference::Dispersion::Kj},
      {{"--tand", "0.02", "--rho", "2.44e-8", "--rough", "1.5"},
       0.02,
       2.44e-8,
       1.5,
       reference::Dispersion::Kj},
      {{"--dispersion", "hj", "--tand", "0.0037"}, 0.0037, 1.72e-8, 0, reference::Dispersion::Hj},
      {{"--dispersion", "none", "--rough", "3"}, 0, 1.72e-8, 3, reference::Dispersion::None},
  };
  const ResonatorParams p = [] {
    ResonatorParams q = boardRecord();
    q.fo = 5800;
    return q;
  }();
  for (const Case& c : cases) {
    std::vector<std::string> args = {"microstrip", "--model", "hj", "--json"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    SCOPED_TRACE(shown(args));
    const LineRun r = run(args, p);
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::ordered_json j = r.json();
    const reference::Line ref =
        reference::line(p.Er, p.h, p.t, p.w, 5800e6, c.dispersion, c.tand, c.rho, c.roughUm);
    const double dB = 20 / std::log(10.0);
    const auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-11 * std::fabs(b); };
    EXPECT_TRUE(near(j["Zo"], ref.Zof)) << j["Zo"] << " " << ref.Zof;
    EXPECT_TRUE(near(j["eeff"], ref.eefff)) << j["eeff"] << " " << ref.eefff;
    EXPECT_TRUE(near(j["Zo_static"], ref.Zo0));
    EXPECT_TRUE(near(j["eeff_static"], ref.eeff0));
    EXPECT_TRUE(near(j["alpha_c_dB_per_m"], ref.alphaC * dB));
    EXPECT_TRUE(c.tand == 0 ? j["alpha_d_dB_per_m"] == 0.0
                            : near(j["alpha_d_dB_per_m"], ref.alphaD * dB));
    EXPECT_TRUE(near(j["alpha_dB_per_m"], (ref.alphaC + ref.alphaD) * dB));
    EXPECT_TRUE(near(j["loss_dB"], (ref.alphaC + ref.alphaD) * dB * 0.04));
    EXPECT_TRUE(near(j["skin_depth_um"], ref.delta * 1e6));
    EXPECT_TRUE(near(j["q_line"], ref.Q)) << j["q_line"] << " " << ref.Q;
    EXPECT_EQ(j["tand"], c.tand);
    EXPECT_EQ(j["rho_ohm_m"], c.rho);
    EXPECT_EQ(j["rough_um"], c.roughUm);
  }
}

TEST(MicrostripHjOutput, TheJsonHasTheClassicKeysThenTheModelsOwn) {
  const LineRun line = run({"microstrip", "--model", "hj", "--json"});
  ASSERT_EQ(line.status, 0) << line.err;
  const std::vector<std::string> classic = {"Er",   "h",  "t",  "w",       "l",       "fo",   "Zo",
                                            "eeff", "vf", "wh", "sLambda", "degrees", "valid"};
  const std::vector<std::string> model = {"model",
                                          "dispersion",
                                          "Zo_static",
                                          "eeff_static",
                                          "alpha_c_dB_per_m",
                                          "alpha_d_dB_per_m",
                                          "alpha_dB_per_m",
                                          "loss_dB",
                                          "q_line",
                                          "skin_depth_um",
                                          "tand",
                                          "rho_ohm_m",
                                          "rough_um"};
  std::vector<std::string> expected = classic;
  expected.insert(expected.end(), model.begin(), model.end());
  expected.insert(expected.end(), {"params", "warnings"});
  const nlohmann::ordered_json j = line.json();
  EXPECT_EQ(keys(j), expected);
  EXPECT_EQ(j["model"], "hj");
  EXPECT_EQ(j["dispersion"], "kj");
  EXPECT_EQ(j["valid"], true);

  // Targets are named as for the classic line; a sweep adds its points.
  const LineRun swept = run({"microstrip", "--model", "hj", "--zo", "50", "--degrees", "90",
                             "--freqs", "500:1500", "--points", "3", "--json"});
  ASSERT_EQ(swept.status, 0) << swept.err;
  const nlohmann::ordered_json s = swept.json();
  std::vector<std::string> withTargets = classic;
  withTargets.insert(withTargets.end(), model.begin(), model.end());
  withTargets.insert(withTargets.end(),
                     {"targetZo", "targetDegrees", "points", "params", "warnings"});
  EXPECT_EQ(keys(s), withTargets);
  ASSERT_EQ(s["points"].size(), 3u);
  EXPECT_EQ(keys(s["points"][0]),
            (std::vector<std::string>{"freq_MHz", "Zo_ohm", "eeff", "alpha_c_dB_per_m",
                                      "alpha_d_dB_per_m", "q_line"}));
}

TEST(MicrostripHjOutput, TheTableHasTheClassicRowsThenTheModelsOwnInOneColumn) {
  const LineRun r = run({"microstrip", "--model", "hj", "--tand", "0.02"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> labels = {
      "Er",      "h",         "t",     "w",         "l",       "fo",         "Zo",
      "eeff",    "vf",        "w/h",   "sLambda",   "degrees", "Zo static",  "eeff static",
      "alpha_c", "alpha_d",   "alpha", "loss",      "Q",       "skin depth", "tan delta",
      "rho",     "roughness", "model", "dispersion"};
  const std::vector<std::string> rows = lines(r.out);
  ASSERT_EQ(rows.size(), labels.size()) << r.out;
  const nlohmann::ordered_json j =
      run({"microstrip", "--model", "hj", "--tand", "0.02", "--json"}).json();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i]);
    EXPECT_EQ(rows[i].substr(0, labels[i].size() + 1), labels[i] + " ");
    ASSERT_GT(rows[i].size(), 12u);
    EXPECT_EQ(rows[i][11], ' ');  // every value starts in one column
    EXPECT_NE(rows[i][12], ' ');
  }
  // The table gives the JSON's doubles to eight significant digits.
  auto eight = [](const nlohmann::ordered_json& v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.8g", v.get<double>());
    return std::string(text);
  };
  EXPECT_EQ(rows[6], "Zo          " + eight(j["Zo"]) + " ohm");
  EXPECT_EQ(rows[16], "alpha       " + eight(j["alpha_dB_per_m"]) + " dB/m");
  EXPECT_EQ(rows[18], "Q           " + eight(j["q_line"]));
  EXPECT_EQ(rows[24], "dispersion  kj");
}

TEST(MicrostripHjSweep, EachFrequencyRowIsTheRunAtThatFrequency) {
  const std::vector<std::string> options = {"--model", "hj", "--tand", "0.004", "--rough", "0.5"};
  std::vector<std::string> sweepArgs = {"microstrip", "--freqs", "100:9000", "--points", "7"};
  sweepArgs.insert(sweepArgs.end(), options.begin(), options.end());
  const LineRun csv = run(sweepArgs);
  ASSERT_EQ(csv.status, 0) << csv.err;
  const std::vector<std::string> rows = lines(csv.out);
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[0], "freq_MHz,Zo_ohm,eeff,alpha_c_dB_per_m,alpha_d_dB_per_m,q_line");

  sweepArgs.push_back("--json");
  const nlohmann::ordered_json points = run(sweepArgs).json()["points"];
  ASSERT_EQ(points.size(), 7u);
  const char* keysInOrder[] = {"freq_MHz",         "Zo_ohm",           "eeff",
                               "alpha_c_dB_per_m", "alpha_d_dB_per_m", "q_line"};
  const char* singleKeys[] = {"fo", "Zo", "eeff", "alpha_c_dB_per_m", "alpha_d_dB_per_m", "q_line"};
  for (std::size_t i = 1; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i]);
    const std::vector<std::string> row = fields(rows[i]);
    ASSERT_EQ(row.size(), 6u);
    std::vector<std::string> single = {"microstrip", "--set", "fo=" + row[0], "--json"};
    single.insert(single.end(), options.begin(), options.end());
    const nlohmann::ordered_json at = run(single).json();
    for (std::size_t k = 0; k < row.size(); ++k) {
      EXPECT_EQ(number(row[k]), at[singleKeys[k]].get<double>()) << singleKeys[k];
      EXPECT_EQ(number(row[k]), points[i - 1][keysInOrder[k]].get<double>()) << keysInOrder[k];
    }
  }
  EXPECT_EQ(fields(rows[1])[0], "100");
  EXPECT_EQ(fields(rows[7])[0], "9000");
}

TEST(MicrostripHjSweep, RunsOverTheWidthFoundForTheTargetAtFo) {
  const nlohmann::ordered_json j = run({"microstrip", "--model", "hj", "--set", "fo=2400", "--zo",
                                        "50", "--freqs", "1200:2400", "--points", "2", "--json"})
                                       .json();
  EXPECT_NEAR(j["points"][1]["Zo_ohm"].get<double>(), 50, 0.01);
  EXPECT_EQ(j["points"][1]["Zo_ohm"], j["Zo"]);
  EXPECT_NE(j["w"], 2.9701);
}

TEST(MicrostripHjSubstrate, ATypedErOrTandWinsOverThePresetInEitherOrder) {
  struct Case {
    std::vector<std::string> options;
    double Er, tand;
  };
  const double presetEr = 3.66, presetTand = 0.0037;  // ro4350b
  const std::vector<Case> cases = {
      {{"--substrate", "ro4350b"}, presetEr, presetTand},
      {{"--substrate", "ro4350b", "--set", "Er=3.48"}, 3.48, presetTand},
      {{"--set", "Er=3.48", "--substrate", "ro4350b"}, 3.48, presetTand},
      {{"--substrate", "ro4350b", "--tand", "0.0031"}, presetEr, 0.0031},
      {{"--tand", "0.0031", "--substrate", "ro4350b"}, presetEr, 0.0031},
      {{"--tand", "0", "--set", "Er=4", "--substrate", "ro4350b"}, 4, 0},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"microstrip", "--model", "hj", "--json"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    SCOPED_TRACE(shown(args));
    const nlohmann::ordered_json j = run(args).json();
    EXPECT_EQ(j["Er"], c.Er);
    EXPECT_EQ(j["params"]["Er"], c.Er);  // the record as computed
    EXPECT_EQ(j["tand"], c.tand);
    EXPECT_EQ(j["alpha_d_dB_per_m"] == 0.0, c.tand == 0);
  }
  // The classic line takes the preset's Er, and a typed one as well.
  const nlohmann::ordered_json preset =
      run({"microstrip", "--substrate", "rt5880", "--json"}).json();
  const nlohmann::ordered_json typed = run({"microstrip", "--set", "Er=2.2", "--json"}).json();
  EXPECT_EQ(preset["Zo"], typed["Zo"]);
  EXPECT_EQ(preset["Er"], 2.2);
  EXPECT_EQ(run({"microstrip", "--set", "Er=9", "--substrate", "rt5880", "--json"}).json()["Er"],
            9.0);
}

TEST(MicrostripHjSynthesis, ThePrintedWidthAndLengthReadBackToTheirTargets) {
  for (const char* fo : {"144", "2400", "10000"}) {
    SCOPED_TRACE(fo);
    const std::vector<std::string> on = {
        "microstrip", "--model", "hj",    "--substrate",           "ro4003c",
        "--set",      "h=0.508", "--set", std::string("fo=") + fo, "--json"};
    std::vector<std::string> found = on;
    found.insert(found.end(), {"--zo", "50", "--degrees", "90"});
    const LineRun r = run(found);
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::ordered_json j = r.json();
    std::vector<std::string> again = on;
    again.insert(again.end(), {"--set", "w=" + j["w"].dump(), "--set", "l=" + j["l"].dump()});
    const nlohmann::ordered_json back = run(again).json();
    EXPECT_NEAR(back["Zo"].get<double>(), 50, 0.01);
    EXPECT_EQ(back["Zo"], j["Zo"]);
    EXPECT_EQ(back["degrees"], j["degrees"]);
    EXPECT_NEAR(back["degrees"].get<double>(), 90, 1e-4);
  }
}

TEST(MicrostripHjFailure, SaysWhatFailedAndWhichInputAndWritesNoLine) {
  struct Case {
    std::vector<std::string> options;
    std::string line;  // on standard error
  };
  const std::vector<Case> cases = {
      {{"--set", "h=-1"}, "tunex: microstrip: a substrate of negative height (h = -1 mm)"},
      {{"--set", "w=0"}, "tunex: microstrip: division by zero (w = 0 mm)"},
      {{"--set", "t=-35"}, "tunex: microstrip: a strip of negative thickness (t = -35 um)"},
      {{"--set", "Er=0.5"}, "tunex: microstrip: a relative permittivity below 1 (Er = 0.5)"},
      {{"--set", "fo=0", "--freqs", "1:2"}, "tunex: microstrip: division by zero (fo = 0 MHz)"},
      {{"--zo", "5000"},
       "tunex: microstrip: no width gives 5000 ohm on this substrate at 1000 MHz"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"microstrip", "--model", "hj"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    SCOPED_TRACE(shown(args));
    const LineRun r = run(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.empty()) << r.out;
    ASSERT_EQ(lines(r.err).size(), 1u) << r.err;
    EXPECT_EQ(r.err.substr(0, c.line.size()), c.line);

    args.push_back("--json");
    const LineRun json = run(args);
    EXPECT_EQ(json.status, 1);
    const nlohmann::ordered_json j = json.json();
    EXPECT_EQ(j["failure"]["context"], "microstrip");
    EXPECT_FALSE(j.contains("Zo"));
  }
}

TEST(MicrostripHjRanges, OutsideThePapersRangesTheLineIsGivenWithAWarningEach) {
  // w/h 0.003: outside every width range of the quasi-static line and of
  // the Kirschning-Jansen dispersion, which the dispersion none does not use.
  const LineRun kj = run({"microstrip", "--model", "hj", "--set", "w=0.005", "--json"});
  EXPECT_EQ(kj.status, 0);
  EXPECT_EQ(kj.json()["valid"], false);
  EXPECT_EQ(kj.json()["warnings"].size(), 3u) << kj.err;
  EXPECT_EQ(lines(kj.err).size(), 3u);
  EXPECT_NE(kj.err.find("0.01 <= w/h <= 100"), std::string::npos);
  const LineRun none =
      run({"microstrip", "--model", "hj", "--dispersion", "none", "--set", "w=0.005", "--json"});
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.json()["warnings"].size(), 1u) << none.err;

  // A sweep warns once for the frequencies where it leaves a range: h /
  // lambda0 above 0.1 from about 18.7 GHz on a 1.6 mm board.
  const LineRun sweep =
      run({"microstrip", "--model", "hj", "--freqs", "1000:30000", "--points", "30", "--json"});
  EXPECT_EQ(sweep.status, 0);
  EXPECT_EQ(sweep.json()["valid"], false);
  EXPECT_NE(sweep.err.find("(at 19000 to 30000 MHz)"), std::string::npos) << sweep.err;
  const LineRun inside =
      run({"microstrip", "--model", "hj", "--freqs", "1000:10000", "--points", "10", "--json"});
  EXPECT_EQ(inside.json()["valid"], true);
  EXPECT_TRUE(inside.err.empty()) << inside.err;
}

TEST(MicrostripHjPlot, DrawsTheSweepBesideItsCsvInTheFormatOfItsName) {
  test::TempDir dir;
  const std::vector<std::string> sweep = {"microstrip", "--model",  "hj", "--freqs",
                                          "100:6000",   "--points", "50"};
  const std::string csv = run(sweep).out;
  for (const char* name : {"line.png", "line.SVG"}) {
    SCOPED_TRACE(name);
    std::vector<std::string> args = sweep;
    args.insert(args.end(), {"--plot", (dir / name).string()});
    const LineRun r = run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, csv);
    const std::string picture = test::readFile(dir / name);
    if (std::string(name).ends_with(".png")) {
      EXPECT_EQ(picture.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    } else {
      EXPECT_NE(picture.find("<svg"), std::string::npos);
      EXPECT_NE(picture.find("</svg>"), std::string::npos);
    }
  }
  // A picture that cannot be written: the CSV all the same, one line, status 1.
  std::vector<std::string> args = sweep;
  args.insert(args.end(), {"--plot", (dir / "missing" / "line.png").string()});
  const LineRun r = run(args);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, csv);
  EXPECT_EQ(lines(r.err).size(), 1u) << r.err;
  EXPECT_NE(r.err.find("missing/line.png"), std::string::npos) << r.err;
}

TEST(MicrostripHjSubstrate, TheListNeedsNoDataFile) {
  test::TempDir dir;
  const std::string missing = (dir / "missing.dat").string();
  const test::BatchRun text = test::runBatchArgs({"microstrip", missing, "--substrates"});
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_TRUE(text.err.empty()) << text.err;
  const std::vector<std::string> rows = lines(text.out);
  ASSERT_EQ(rows.size(), substratePresets().size() + 1);
  EXPECT_EQ(rows[0], "name       Er    tan delta  stated at");
  EXPECT_EQ(rows[3], "fr408hr    3.69  0.0091     1 GHz");

  const test::BatchRun json = test::runBatchArgs({"microstrip", missing, "--substrates", "--json"});
  EXPECT_EQ(json.status, 0);
  const nlohmann::ordered_json list = nlohmann::ordered_json::parse(json.out)["substrates"];
  ASSERT_EQ(list.size(), substratePresets().size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const SubstratePreset& preset = substratePresets()[i];
    EXPECT_EQ(list[i]["name"], preset.name);
    EXPECT_EQ(list[i]["Er"].get<float>(), preset.Er);
    EXPECT_EQ(list[i]["tand"], preset.tanDelta);
    EXPECT_EQ(list[i]["stated_at"], preset.statedAt);
  }
}

}  // namespace
}  // namespace tunex
