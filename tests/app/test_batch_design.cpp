// The design on the command line: the record --write leaves meets the
// targets on the Enter run, the printed --set arguments give the printed
// band through tunex report, a target out of reach is status 1 with the
// nearest band on standard error; and the bad input of the design and the
// tolerance spread, refused with one line and nothing written.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/enter_run.h"
#include "core/param_fields.h"
#include "core/param_file.h"
#include "core/standard_series.h"
#include "system/data_file.h"
#include "tests/app/batch_run.h"
#include "tests/support/reference_circuit.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

using test::lines;

using nlohmann::json;

constexpr double kTargetTolerance = 1e-4;  // 0.01 %

// The words after "set: " in the text output: of its first such line (the
// found values) or its second (the standard ones).
std::vector<std::string> setWords(const std::string& text, std::size_t which) {
  std::vector<std::string> words;
  std::size_t seen = 0;
  for (const std::string& line : lines(text)) {
    if (!line.starts_with("set: ") || seen++ != which) continue;
    std::size_t at = 5;
    while (at < line.size()) {
      const std::size_t end = std::min(line.find(' ', at), line.size());
      words.push_back(line.substr(at, end - at));
      at = end + 1;
    }
  }
  return words;
}

ResonatorParams loaded(const std::filesystem::path& file) {
  ResonatorParams p;
  EXPECT_TRUE(loadDataFile(p, file)) << file;
  return p;
}

ResonatorParams recordOf(const json& params) {
  ResonatorParams p;
  for (const NamedField& f : kParamFields) p.*f.field = params.at(std::string(f.name)).get<float>();
  return p;
}

struct DesignCase {
  const char* name;
  std::vector<std::string> args;  // after "design DATAFILE"
  bool fromExample = false;       // --example in args: no data file
  bool writeOverInput = false;    // --write names the data file read
};

// For each design: the record --write leaves, loaded as a start-up loads
// it, meets the targets on the Enter run within 0.01 %; it is exactly
// what F7 saves of the JSON's params; and `tunex report` with the printed
// --set arguments gives the settings and the band printed.
TEST(BatchDesign, TheWrittenRecordMeetsTheTargetsOnTheEnterRun) {
  const DesignCase cases[] = {
      {"two values for a band", {"--band", "300:320", "--vary", "Lt,Cs"}},
      {"a narrower band from the other pair", {"--band", "106:113", "--vary", "C3,Lt"}},
      {"one value for a centre", {"--center", "110", "--vary", "Lt"}},
      {"the 2.4 GHz example: its line and Cs",
       {"--example", "wlan-2g4", "--band", "2380:2520", "--vary", "sLambda,Cs"},
       true},
      {"the 2.4 GHz example: its line's impedance and Cs",
       {"--example", "wlan-2g4", "--band", "2380:2520", "--vary", "Zo,Cs"},
       true},
      {"the 2.4 GHz example: its board's height and Cs",
       {"--example", "wlan-2g4", "--band", "2380:2520", "--vary", "h,Cs"},
       true},
      {"the data file itself rewritten", {"--band", "300:320", "--vary", "Lt,Cs"}, false, true},
      {"with standard values", {"--band", "300:320", "--vary", "Lt,Cs", "--snap", "E24"}},
  };
  for (const DesignCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const std::string data = test::recordFile(dir.path(), test::referenceCircuit());
    const std::string written = c.writeOverInput ? data : (dir / "found.dat").string();
    std::vector<std::string> args = {"design"};
    if (!c.fromExample) args.push_back(data);
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::vector<std::string> jsonArgs = args;
    jsonArgs.insert(jsonArgs.end(), {"--json", "--write", written});

    const test::BatchRun run = test::runBatchArgs(jsonArgs);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const json doc = json::parse(run.out);
    EXPECT_EQ(doc.at("warnings"), json::array());
    EXPECT_EQ(doc.at("line"), c.fromExample ? "board" : "electrical");

    // The file on the Enter run.
    const ResonatorParams saved = loaded(written);
    const EnterRun enter = runEnter(saved);
    ASSERT_TRUE(enter.bandComputed);
    const json& target = doc.at("target");
    if (target.contains("center_MHz")) {
      EXPECT_NEAR(enter.band.center / target.at("center_MHz").get<double>(), 1, kTargetTolerance);
    } else {
      EXPECT_NEAR(enter.band.fres[0] / target.at("fres1_MHz").get<double>(), 1, kTargetTolerance);
      EXPECT_NEAR(enter.band.fres[2] / target.at("fres3_MHz").get<double>(), 1, kTargetTolerance);
    }
    // Exactly F7's bytes of the found singles.
    const ResonatorParams found = recordOf(doc.at("params"));
    EXPECT_EQ(test::readFile(written), ParamFile::formatLine(found));

    // The varied values start where the data file has them.
    const ResonatorParams start =
        c.fromExample
            ? recordOf(
                  json::parse(test::runBatchArgs({"report", "--example", "wlan-2g4", "--json"}).out)
                      .at("params"))
            : test::referenceCircuit();
    for (const auto& [name, change] : doc.at("varied").items()) {
      EXPECT_EQ(change.at("from").get<float>(), start.**paramFieldNamed(name)) << name;
      EXPECT_EQ(change.at("to").get<float>(), found.**paramFieldNamed(name)) << name;
    }

    // The text's --set arguments reproduce the JSON's settings and band.
    std::vector<std::string> textArgs = args;
    if (c.writeOverInput) textArgs[1] = test::recordFile(dir.path(), test::referenceCircuit());
    const test::BatchRun text = test::runBatchArgs(textArgs);
    ASSERT_EQ(text.status, 0) << text.err;
    auto reportWith = [&](const std::vector<std::string>& sets) {
      std::vector<std::string> report = {"report", "--json"};
      if (c.fromExample)
        report.insert(report.end(), {"--example", "wlan-2g4"});
      else
        report.push_back(textArgs[1]);
      report.insert(report.end(), sets.begin(), sets.end());
      return json::parse(test::runBatchArgs(report).out);
    };
    const json reproduced = reportWith(setWords(text.out, 0));
    EXPECT_EQ(reproduced.at("settings"), doc.at("settings"));
    EXPECT_EQ(reproduced.at("band"), doc.at("band"));

    if (!doc.contains("snapped")) continue;
    // The standard values: each a mantissa of the series, and their band
    // that of their Enter run.
    const json& snapped = doc.at("snapped");
    EXPECT_EQ(snapped.at("series"), "E24");
    for (const auto& [name, change] : snapped.at("varied").items()) {
      const float value = change.at("to").get<float>();
      const StandardNeighbours n = standardNeighbours(value, StandardSeries::E24);
      EXPECT_TRUE(n.below == value && n.above == value) << name << " " << value;
    }
    const json snappedReport = reportWith(setWords(text.out, 1));
    EXPECT_EQ(snappedReport.at("settings"), snapped.at("settings"));
    EXPECT_EQ(snappedReport.at("band"), snapped.at("band"));
  }
}

// A band wider than the varactor's capacitance ratio allows: status 1, one
// line on standard error with the nearest band and its values, the JSON
// with the same line, and no data file written.
TEST(BatchDesign, AnUnreachableBandIsStatusOneWithTheNearestBandOnStandardError) {
  test::TempDir dir;
  const std::string data = test::recordFile(dir.path(), test::referenceCircuit());
  const std::string written = (dir / "found.dat").string();
  const test::BatchRun run = test::runBatchArgs(
      {"design", data, "--band", "100:200", "--vary", "Lt,Cs", "--json", "--write", written});
  EXPECT_EQ(run.status, 1);
  const std::vector<std::string> errLines = lines(run.err);
  ASSERT_EQ(errLines.size(), 1u) << run.err;
  const std::string& line = errLines[0];
  EXPECT_NE(line.find("no positive values of Lt and Cs"), std::string::npos) << line;
  EXPECT_NE(line.find("the nearest it reached is fres1 = "), std::string::npos) << line;
  EXPECT_NE(line.find("Lt="), std::string::npos) << line;
  EXPECT_FALSE(std::filesystem::exists(written));

  const json doc = json::parse(run.out);
  EXPECT_EQ(doc.at("warnings"), json::array({line.substr(std::string("tunex: ").size())}));
  // The nearest band is the Enter run of the nearest values given.
  const EnterRun nearest = runEnter(recordOf(doc.at("params")));
  ASSERT_TRUE(nearest.bandComputed);
  EXPECT_EQ(doc.at("settings")[0].at("fres_MHz").get<float>(), nearest.band.fres[0]);
  EXPECT_EQ(doc.at("settings")[2].at("fres_MHz").get<float>(), nearest.band.fres[2]);
  EXPECT_NE(line.find(std::to_string(static_cast<int>(nearest.band.fres[0]))), std::string::npos);
}

// A data file that cannot be written: status 1 and one line naming it, the
// output complete, and no folder made for it.
TEST(BatchDesign, AWriteThatFailsIsStatusOneWithTheOutputComplete) {
  test::TempDir dir;
  const std::string data = test::recordFile(dir.path(), test::referenceCircuit());
  const std::string missing = (dir / "missing" / "found.dat").string();
  const std::vector<std::string> args = {"design", data, "--band", "300:320", "--vary", "Lt,Cs"};
  std::vector<std::string> failing = args;
  failing.insert(failing.end(), {"--write", missing});
  const test::BatchRun run = test::runBatchArgs(failing);
  EXPECT_EQ(run.status, 1);
  ASSERT_EQ(lines(run.err).size(), 1u) << run.err;
  EXPECT_NE(run.err.find(missing), std::string::npos) << run.err;
  EXPECT_EQ(run.out, test::runBatchArgs(args).out);
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

struct Refusal {
  std::vector<std::string> args;  // after the command and its data file
  std::string says;               // what the one line names
};

// Every bad input of both commands: status 2, one line that names the
// option or the value, nothing on standard output, and no file written or
// changed, the data file and the -o, --write and --samples-csv files
// included.
TEST(BatchDesignAndTolerance, BadInputIsRefusedWithOneLineNamingItAndNothingWritten) {
  const std::string design = "design", tolerance = "tolerance";
  const std::map<std::string, std::vector<Refusal>> cases = {
      {design,
       {
           {{}, "--band F1:F3"},
           {{"--vary", "Lt,Cs"}, "--band F1:F3"},
           {{"--band", "300", "--vary", "Lt,Cs"}, "--band"},
           {{"--band", "300:x", "--vary", "Lt,Cs"}, "--band"},
           {{"--band", "0:320", "--vary", "Lt,Cs"}, "--band"},
           {{"--band", "-300:320", "--vary", "Lt,Cs"}, "--band"},
           {{"--band", "300:1e39", "--vary", "Lt,Cs"}, "1e39 is out of range"},
           {{"--band", "300:320", "--center", "310", "--vary", "Lt"}, "--center"},
           {{"--center", "0", "--vary", "Lt"}, "--center"},
           {{"--center", "abc", "--vary", "Lt"}, "--center"},
           {{"--band", "300:320"}, "--vary"},
           {{"--band", "300:320", "--vary", "Lt"}, "--vary A,B"},
           {{"--band", "300:320", "--vary", "Lt,"}, "--vary"},
           {{"--band", "300:320", "--vary", "Lt,Cs,C1"}, "--vary A,B"},
           {{"--center", "110", "--vary", "Lt,Cs"}, "--vary A"},
           {{"--band", "300:320", "--vary", "Lt,Lt"}, "Lt is named twice"},
           {{"--band", "300:320", "--vary", "Lt,Cv1"}, "Cv1 cannot be varied"},
           {{"--band", "300:320", "--vary", "Lt,fo"}, "fo cannot be varied"},
           // The reference circuit's line is typed as Zo and sLambda.
           {{"--band", "300:320", "--vary", "Lt,w"}, "w is the board's"},
           {{"--band", "300:320", "--vary", "Zo,w"}, "Zo and w are one quantity"},
           {{"--example", "wlan-2g4", "--band", "2380:2520", "--vary", "sLambda,l"},
            "sLambda and l are one quantity"},
           {{"--band", "300:320", "--vary", "Lt,Qx"}, "\"Qx\""},
           {{"--band", "300:320", "--vary", "Lt,cs"}, "\"cs\""},
           // The zero start value: no scale for the search.
           {{"--band", "300:320", "--vary", "Lt,Cs", "--set", "Cs=0"}, "--set Cs=VALUE"},
           {{"--band", "300:320", "--vary", "Lt,L1"}, "L1 is 0"},
           // A line of no length: Zo moves nothing.
           {{"--band", "300:320", "--vary", "Lt,Zo"}, "Zo cannot set the band"},
           {{"--band", "300:320", "--vary", "Lv,Ls", "--set", "Ls=2"}, "Lv and Ls"},
           // The record's Cv1 is the larger: fres1 is the lower edge.
           {{"--band", "320:300", "--vary", "Lt,Cs"}, "the larger Cv gives the lower frequency"},
           {{"--band", "300:320", "--vary", "Lt,Cs", "--snap", "E6"}, "--snap"},
           {{"--band", "300:320", "--vary", "Lt,Cs", "--snap", "e24"}, "--snap"},
           {{"--band", "300:320", "--vary", "Lt,Cs", "--write", ""}, "--write"},
           {{"--band", "300:320", "--vary", "Lt,Cs", "--write", "out.txt"}, "--write"},
           {{"--band", "300:320", "--vary", "Lt,Cs", "--tol", "L=5"}, "tunex tolerance"},
           {{"--band", "300:320", "--vary", "Lt,Cs", "--example", "nosuch"}, "nosuch"},
       }},
      {tolerance,
       {
           {{}, "--tol"},
           {{"--tol", "Lt"}, "--tol"},
           {{"--tol", "=5"}, "--tol"},
           {{"--tol", "Lt=5,"}, "--tol"},
           {{"--tol", "Lt=five"}, "--tol"},
           {{"--tol", "Lt=0"}, "Lt=0"},
           {{"--tol", "Lt=-5"}, "Lt=-5"},
           {{"--tol", "Lt=50.5"}, "at most 50 %"},
           {{"--tol", "Qx=5"}, "\"Qx\""},
           {{"--tol", "Er=5"}, "Er is the board's"},
           {{"--tol", "t=5"}, "t is the board's"},
           {{"--tol", "L=5", "--tol", "Lt=2"}, "the group L names it"},
           {{"--tol", "Cv=5,Cv2=1"}, "Cv2 is named twice"},
           {{"--tol", "Lt=5,Lt=5"}, "Lt is named twice"},
           {{"--tol", "Lt=5", "--samples", "0"}, "--samples"},
           {{"--tol", "Lt=5", "--samples", "10000001"}, "--samples"},
           {{"--tol", "Lt=5", "--samples", "1e3"}, "--samples"},
           {{"--tol", "Lt=5", "--seed", "-1"}, "--seed"},
           {{"--tol", "Lt=5", "--seed", "18446744073709551616"}, "--seed"},
           {{"--tol", "Lt=5", "--seed", "1.5"}, "--seed"},
           {{"--tol", "Lt=5", "--seed", ""}, "--seed"},
           {{"--tol", "Lt=5", "--threads", "0"}, "--threads"},
           {{"--tol", "Lt=5", "--threads", "513"}, "--threads"},
           {{"--tol", "Lt=5", "--dist", "gauss"}, "--dist"},
           {{"--tol", "Lt=5", "--require", "112:106"}, "--require"},
           {{"--tol", "Lt=5", "--require", "106:106"}, "--require"},
           {{"--tol", "Lt=5", "--require", "0:106"}, "--require"},
           {{"--tol", "Lt=5", "--require", "106"}, "--require"},
           {{"--tol", "Lt=5", "--samples-csv", "out.txt"}, "--samples-csv"},
           {{"--tol", "Lt=5", "--vary", "Lt"}, "tunex design"},
       }},
  };
  for (const auto& [command, refusals] : cases) {
    for (const Refusal& r : refusals) {
      std::string shown = command;
      for (const std::string& a : r.args) shown += " " + a;
      SCOPED_TRACE(shown);
      test::TempDir dir;
      const std::string data = test::recordFile(dir.path(), test::referenceCircuit());
      const std::string before = test::readFile(data);
      std::vector<std::string> args = {command};
      if (std::find(r.args.begin(), r.args.end(), "--example") == r.args.end())
        args.push_back(data);
      for (const std::string& a : r.args)
        args.push_back(a == "out.txt" ? (dir / "out.txt").string() : a);
      args.insert(args.end(), {"-o", (dir / "out.txt").string()});
      if (command == design && std::find(r.args.begin(), r.args.end(), "--write") == r.args.end())
        args.insert(args.end(), {"--write", (dir / "found.dat").string()});
      if (command == tolerance &&
          std::find(r.args.begin(), r.args.end(), "--samples-csv") == r.args.end())
        args.insert(args.end(), {"--samples-csv", (dir / "rows.csv").string()});

      const test::BatchRun run = test::runCommandArgs(args);
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.out, "");
      const std::vector<std::string> errLines = lines(run.err);
      ASSERT_EQ(errLines.size(), 1u) << run.err;
      EXPECT_NE(errLines[0].find(r.says), std::string::npos) << errLines[0];
      std::vector<std::string> files;
      for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        files.push_back(entry.path().filename().string());
      EXPECT_EQ(files, std::vector<std::string>{"record.dat"});
      EXPECT_EQ(test::readFile(data), before);
    }
  }
}

}  // namespace
}  // namespace tunex
