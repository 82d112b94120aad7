// The sweep and the JSON report on the command line: CSV and JSON read back
// with a parser, the exit status of each outcome, and the record that --set
// changes without touching the data file.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "core/param_file.h"
#include "core/tuning_solver.h"
#include "core/tuning_sweep.h"
#include "system/data_file.h"
#include "tests/app/batch_run.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

using test::singleOf;
using test::split;

// Er,h,t,w,l,fo,sLambda,Zo,C1,C2,C3,Ct,Cv1,Cv2,Cv3,Cs,L1,L2,L3,Lt,Lv,Ls; Cv2 midway.
const std::string kCircuit =
    "4.5,1.6,30,1,0,144,0.1,50,10,10,20,1000000,30,19,8,1000,0,0,0,100,1,0\r\n";
// Branch 2 series-resonant, no inductor on the line side: some varactor
// values do not settle.
const std::string kPartlyUnsettled =
    "4.5,1.6,30,1,0,144,0,50,10,10,1000000,10,30,19,8,1000,10,100,10,0,10,0\r\n";

class BatchSweep : public ::testing::Test {
 protected:
  int sweep(const std::string& dataFileText, std::vector<std::string> options) {
    test::writeFile(dir / "tunex1.dat", dataFileText);
    options.insert(options.begin(), {"--sweep", (dir / "tunex1.dat").string()});
    const test::BatchRun run = test::runBatchArgs(options);
    out << run.out;
    err << run.err;
    return run.status;
  }
  // The CSV's rows after its header, each split at the commas.
  std::vector<std::vector<std::string>> rows(const std::string& header) {
    std::vector<std::string> lines = split(out.str(), '\n');
    EXPECT_EQ(lines.back(), "") << "the last row is not ended";
    lines.pop_back();
    EXPECT_EQ(lines.front(), header);
    std::vector<std::vector<std::string>> cells;
    for (std::size_t i = 1; i < lines.size(); ++i) cells.push_back(split(lines[i], ','));
    return cells;
  }
  ResonatorParams record(const std::string& text) {
    test::writeFile(dir / "record.dat", text);
    ResonatorParams p;
    loadDataFile(p, dir / "record.dat");
    return p;
  }
  test::TempDir dir;
  std::ostringstream out, err;
};

TEST_F(BatchSweep, CsvRowsReadBackToTheSweepsSingles) {
  ASSERT_EQ(sweep(kCircuit, {"--points", "7"}), 0) << err.str();
  const auto cells = rows("cv_pF,fres_MHz,cp_pF,xp_ohm,dfdcv_MHz_per_pF,steps");
  std::vector<SweepPoint> points;
  SweepRange range;
  range.points = 7, range.cvFrom = 30, range.cvTo = 8;
  sweepTuning(record(kCircuit), range, points);
  ASSERT_EQ(cells.size(), 7u);
  for (std::size_t k = 0; k < cells.size(); ++k) {
    ASSERT_EQ(cells[k].size(), 6u);
    EXPECT_EQ(singleOf(cells[k][0]), points[k].Cv);
    EXPECT_EQ(singleOf(cells[k][1]), points[k].resonance.f);
    EXPECT_EQ(singleOf(cells[k][2]), points[k].resonance.Cp);
    EXPECT_EQ(singleOf(cells[k][3]), points[k].resonance.Xp);
    EXPECT_EQ(singleOf(cells[k][4]), static_cast<float>(*points[k].slope));
    EXPECT_EQ(cells[k][5], std::to_string(points[k].resonance.steps));
  }
  // The summary goes to stderr for the designer.
  EXPECT_NE(err.str().find("range: "), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("linearity: "), std::string::npos) << err.str();
}

TEST_F(BatchSweep, ThreePointsGiveTheEnterRunsResults) {
  ASSERT_EQ(sweep(kCircuit, {"--points", "3"}), 0);
  const auto cells = rows("cv_pF,fres_MHz,cp_pF,xp_ohm,dfdcv_MHz_per_pF,steps");
  BandResult band;
  TuningSolver::run(record(kCircuit), band);
  ASSERT_EQ(cells.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(singleOf(cells[i][1]), band.fres[i]);
    EXPECT_EQ(singleOf(cells[i][2]), band.Cp[i]);
    EXPECT_EQ(singleOf(cells[i][3]), band.Xp[i]);
  }
}

TEST_F(BatchSweep, PointsThatDoNotSettleHaveEmptyFieldsAndStatusOne) {
  EXPECT_EQ(sweep(kPartlyUnsettled, {"--points", "11", "--cv", "1:100"}), 1);
  const auto cells = rows("cv_pF,fres_MHz,cp_pF,xp_ohm,dfdcv_MHz_per_pF,steps");
  ASSERT_EQ(cells.size(), 11u);
  int unsettled = 0;
  for (const auto& row : cells) {
    if (!row[1].empty()) continue;
    ++unsettled;
    EXPECT_EQ(row[2] + row[3] + row[4], "");
    EXPECT_EQ(row[5], "10000");
  }
  EXPECT_GT(unsettled, 0);
  EXPECT_NE(err.str().find(std::to_string(unsettled) + " of 11 points did not converge"),
            std::string::npos)
      << err.str();
}

TEST_F(BatchSweep, AFailureWritesTheRowsBeforeItAndNamesThePoint) {
  // With C3 = -25 pF the capacitive side divides by zero at Cv = 17.5 pF
  // on the way (a sweep's Cv itself is above 0 pF).
  EXPECT_EQ(
      sweep(kCircuit, {"--points", "21", "--cv", "5:55", "--set", "sLambda=0", "--set", "C3=-25"}),
      1);
  EXPECT_EQ(rows("cv_pF,fres_MHz,cp_pF,xp_ohm,dfdcv_MHz_per_pF,steps").size(), 5u);
  EXPECT_NE(err.str().find("tunex: sweep point 6 of 21 (Cv 17.5 pF): division by zero"),
            std::string::npos)
      << err.str();
}

// ngspice's capacitance of a .model line's diode reverse-biased at `volts`,
// in pF; none where ngspice is not installed.
std::optional<double> ngspiceCapacitance(const std::string& modelLine, double volts,
                                         const test::TempDir& dir) {
  if (std::system("command -v ngspice >/dev/null 2>&1") != 0) return std::nullopt;
  test::writeFile(dir / "diode.cir",
                  "the diode's capacitance\nVB b 0 DC " + std::to_string(volts) +
                      "\nLB b k 1e6\nDV 0 k VARACTOR\n" + modelLine +
                      "\nVAC a 0 DC 0 AC 1\nCB a k 1\n.control\nset numdgt=12\n"
                      "ac lin 1 1e6 1e6\nlet c = imag(-i(vac)) / (2 * pi * 1e6)\nprint c\n"
                      "quit\n.endc\n.end\n");
  const std::string command = "cd " + dir.path().string() + " && ngspice -b diode.cir >log 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << test::readFile(dir / "log");
  double c = 0;
  for (const std::string& line : split(test::readFile(dir / "log"), '\n'))
    if (std::sscanf(line.c_str(), "c = %lf", &c) == 1) return c * 1e12;
  ADD_FAILURE() << test::readFile(dir / "log");
  return std::nullopt;
}

TEST_F(BatchSweep, OverVoltsTheModelIsASpiceLineAndKvcoAColumn) {
  // Cv1..Cv3 of a junction at 1, 4, 8 V: an abrupt one that ngspice's diode
  // takes, and a hyperabrupt one whose M and VJ it clamps.
  const struct {
    JunctionModel diode;
    bool clamped;
  } cases[] = {{{40, 0.7, 0.5}, false}, {{25, 3.34, 1.12}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.diode.m);
    const JunctionModel& diode = c.diode;
    out.str(""), err.str("");
    ASSERT_EQ(sweep(kCircuit, {"--volts", "1,4,8", "--points", "15", "--set",
                               "Cv1=" + std::to_string(diode.capacitance(1)), "--set",
                               "Cv2=" + std::to_string(diode.capacitance(4)), "--set",
                               "Cv3=" + std::to_string(diode.capacitance(8))}),
              0)
        << err.str();
    const auto cells = rows("volts,cv_pF,fres_MHz,cp_pF,xp_ohm,kvco_MHz_per_V,steps");
    ASSERT_EQ(cells.size(), 15u);
    EXPECT_EQ(singleOf(cells.front()[0]), 1.0f);
    EXPECT_EQ(singleOf(cells.back()[0]), 8.0f);
    EXPECT_NEAR(singleOf(cells.back()[1]), diode.capacitance(8), 1e-4);
    for (const auto& row : cells) EXPECT_GT(singleOf(row[5]), 0) << row[0];
    // The model's values, read back from the line a simulator would read.
    const std::vector<std::string> lines = split(err.str(), '\n');
    const std::string& spice = lines.front();
    ASSERT_TRUE(spice.starts_with(".model VARACTOR D(CJO=")) << spice;
    double cjo = 0, vj = 0, m = 0;
    ASSERT_EQ(std::sscanf(spice.c_str(), ".model VARACTOR D(CJO=%lfp VJ=%lf M=%lf", &cjo, &vj, &m),
              3)
        << spice;
    EXPECT_NEAR(cjo, diode.cj0, 1e-3 * diode.cj0);
    EXPECT_NEAR(vj, diode.vj, 1e-3 * diode.vj);
    EXPECT_NEAR(m, diode.m, 1e-3 * diode.m);
    EXPECT_NE(err.str().find("kvco: "), std::string::npos) << err.str();
    // Beside a line that ngspice clamps: both limits, the clamped diode's
    // capacitance at the first voltage as ngspice has it, and the export
    // that keeps the model.
    ASSERT_EQ(lines[1].starts_with("* ngspice's diode clamps M to 0.9 and VJ to 2 V"), c.clamped)
        << lines[1];
    if (!c.clamped) continue;
    EXPECT_NE(lines[1].find("here M = 1.12 and VJ = 3.34 V"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("tunex spice --volts"), std::string::npos) << lines[1];
    double printed = 0;
    const std::size_t at = lines[1].find("V, ");
    ASSERT_EQ(std::sscanf(lines[1].c_str() + at, "V, %lf pF at 1 V in place of", &printed), 1)
        << lines[1];
    if (const std::optional<double> ngspice = ngspiceCapacitance(spice, 1, dir)) {
      EXPECT_NEAR(printed, *ngspice, 1e-3 * *ngspice);
    }
  }
}

TEST_F(BatchSweep, VoltagesThatNoModelFitsAreRefusedWithNothingWritten) {
  // Cv rises with the voltage.
  EXPECT_EQ(sweep(kCircuit, {"--volts", "8,4,1"}), 2);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find("no junction model"), std::string::npos) << err.str();
  EXPECT_EQ(split(err.str(), '\n').size(), 2u) << err.str();
}

TEST_F(BatchSweep, JsonHoldsParamsPointsAndSummaryWithNullForWhatIsMissing) {
  EXPECT_EQ(sweep(kPartlyUnsettled, {"--json", "--points", "11", "--cv", "1:100"}), 1);
  const nlohmann::json doc = nlohmann::json::parse(out.str());
  EXPECT_EQ(doc["params"].size(), 22u);
  EXPECT_EQ(doc["params"]["Lt"], 0);
  EXPECT_EQ(doc["params"]["C3"], 1e6);
  ASSERT_EQ(doc["points"].size(), 11u);
  int unsettled = 0;
  for (const auto& pt : doc["points"]) {
    for (const char* key : {"cv_pF", "fres_MHz", "cp_pF", "xp_ohm", "dfdcv_MHz_per_pF", "steps"})
      EXPECT_TRUE(pt.contains(key)) << key;
    if (!pt["fres_MHz"].is_null()) continue;
    ++unsettled;
    EXPECT_TRUE(pt["dfdcv_MHz_per_pF"].is_null());
    EXPECT_EQ(pt["steps"], 10000);
  }
  EXPECT_EQ(doc["summary"]["not_converged"], unsettled);
  EXPECT_EQ(doc["summary"]["converged"], 11 - unsettled);
  EXPECT_FALSE(doc.contains("model"));
  EXPECT_EQ(err.str().find("range: "), std::string::npos) << "the summary is in the JSON";
}

TEST_F(BatchSweep, JsonOverVoltsHoldsTheModel) {
  ASSERT_EQ(sweep(kCircuit, {"--json", "--volts", "1,4,8", "--set", "Cv1=25.67", "--set",
                             "Cv2=15.44", "--set", "Cv3=11.34"}),
            0);
  const nlohmann::json doc = nlohmann::json::parse(out.str());
  EXPECT_NEAR(doc["model"]["cj0_pF"].get<double>(), 40, 0.5);
  EXPECT_NEAR(doc["model"]["vj_V"].get<double>(), 0.7, 0.05);
  EXPECT_NEAR(doc["model"]["m"].get<double>(), 0.5, 0.01);
  EXPECT_EQ(doc["points"].size(), 101u);
  EXPECT_TRUE(doc["points"][0].contains("kvco_MHz_per_V"));
  EXPECT_EQ(doc["points"][0]["volts"], 1);
  EXPECT_GT(doc["summary"]["kvco_max_min_ratio"].get<double>(), 1);
}

TEST_F(BatchSweep, SetChangesTheRecordButNeverTheDataFile) {
  EXPECT_EQ(sweep(kCircuit, {"--points", "2", "--set", "Lt=50", "--set", "Lt=&H32"}), 0);
  EXPECT_EQ(test::readFile(dir / "tunex1.dat"), kCircuit);
  const auto cells = rows("cv_pF,fres_MHz,cp_pF,xp_ohm,dfdcv_MHz_per_pF,steps");
  ResonatorParams p = record(kCircuit);
  p.Lt = 50;
  EXPECT_EQ(singleOf(cells[0][1]), findResonance(p, 30, 100).f);
}

class ReportJson : public BatchSweep {
 protected:
  int report(const std::string& dataFileText, std::vector<std::string> sets = {}) {
    test::writeFile(dir / "tunex1.dat", dataFileText);
    std::vector<std::string> args = {"report", (dir / "tunex1.dat").string(), "--json"};
    for (const std::string& s : sets) args.insert(args.end(), {"--set", s});
    const test::BatchRun run = test::runBatchArgs(args);
    out << run.out;
    err << run.err;
    return run.status;
  }
};

TEST_F(ReportJson, HoldsTheSettingsAndTheBandOfTheEnterRun) {
  ASSERT_EQ(report(kCircuit), 0);
  const auto doc = nlohmann::ordered_json::parse(out.str());
  BandResult band;
  TuningSolver::run(record(kCircuit), band);
  ASSERT_EQ(doc["settings"].size(), 3u);
  const float cv[3] = {30, 19, 8};
  for (int i = 0; i < 3; ++i) {
    const auto& s = doc["settings"][i];
    EXPECT_EQ(s["cv_pF"].get<float>(), cv[i]);
    EXPECT_EQ(s["fres_MHz"].get<float>(), band.fres[i]);
    EXPECT_EQ(s["cp_pF"].get<float>(), band.Cp[i]);
    EXPECT_EQ(s["xp_ohm"].get<float>(), band.Xp[i]);
    EXPECT_GT(s["steps"].get<int>(), 0);
  }
  EXPECT_EQ(doc["band"]["center_MHz"].get<float>(), band.center);
  EXPECT_EQ(doc["band"]["lower_pct"].get<float>(), band.lowerPct);
  EXPECT_EQ(doc["params"]["sLambda"].get<float>(), 0.1f);
  EXPECT_EQ(doc["params"].begin().key(), "Er") << "params in the data file's order";
}

TEST_F(ReportJson, ASettingThatDoesNotSettleIsNullAndSoIsTheBand) {
  // Every branch a capacitor: the first setting runs to the step limit.
  EXPECT_EQ(report(kCircuit, {"Lv=0", "Lt=0", "Ct=10", "sLambda=0"}), 1);
  const nlohmann::json doc = nlohmann::json::parse(out.str());
  EXPECT_TRUE(doc["settings"][0]["fres_MHz"].is_null());
  EXPECT_EQ(doc["settings"][0]["steps"], 10000);
  EXPECT_TRUE(doc["settings"][1]["steps"].is_null()) << "the run ended before setting 2";
  EXPECT_TRUE(doc["band"]["center_MHz"].is_null());
  EXPECT_NE(err.str().find("setting 1 (Cv1) did not converge"), std::string::npos);
  EXPECT_EQ(doc["warnings"][0], "setting 1 (Cv1) did not converge") << "stderr's lines too";
}

TEST_F(ReportJson, AFailureIsInTheObjectWithWhatWasBeingComputed) {
  // Zo = 0 makes the reflection of the line exactly 1.
  EXPECT_EQ(report(kCircuit, {"Zo=0"}), 1);
  const nlohmann::json doc = nlohmann::json::parse(out.str());
  EXPECT_EQ(doc["failure"]["context"], "setting 1 (Cv1 = 30 pF)");
  EXPECT_EQ(doc["failure"]["message"], "division by zero");
  EXPECT_TRUE(doc["settings"][0]["fres_MHz"].is_null());
  EXPECT_EQ(err.str(), "tunex: setting 1 (Cv1 = 30 pF): division by zero\n");
}

}  // namespace
}  // namespace tunex
