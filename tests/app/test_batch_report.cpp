// The batch report: one calculation of a data file, the report on one
// stream, one-line messages on the other, and the exit status a script can
// rely on.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/batch_run.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

// The data file order: Er,h,t,w,l,fo,sLambda,Zo,C1,C2,C3,Ct,Cv1,Cv2,Cv3,Cs,L1,L2,L3,Lt,Lv,Ls.
const std::string kFirstCircuit =
    "4.5,1.6,30,1,0,144,0,50,10,10,20,1000000,30,15,8,1000,0,0,0,100,1,0\r\n";
const CalendarDate kDate{2026, 3, 7};

std::vector<std::string> reportLines(const std::string& report) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = report.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(report.substr(at, end - at));
  EXPECT_EQ(at, report.size()) << "the report does not end with CR LF";
  return lines;
}

class BatchReport : public ::testing::Test {
 protected:
  int run(const std::string& dataFileText) {
    test::writeFile(dir / "tunex1.dat", dataFileText);
    const test::BatchRun run = test::runBatchArgs({"report", (dir / "tunex1.dat").string()}, kDate);
    out << run.out;
    err << run.err;
    return run.status;
  }
  test::TempDir dir;
  std::ostringstream out, err;
};

TEST_F(BatchReport, PrintsTheResultsOfOneCalculation) {
  EXPECT_EQ(run(kFirstCircuit), 0);
  EXPECT_EQ(err.str(), "");
  const std::vector<std::string> lines = reportLines(out.str());
  ASSERT_EQ(lines.size(), 33u);
  EXPECT_NE(lines[1].find("2026-03-07 /QZ"), std::string::npos) << lines[1];
  // Settings from Cv3 down to Cv1, the band between them.
  EXPECT_NE(lines[18].find("114.08 MHz"), std::string::npos) << lines[18];
  EXPECT_NE(lines[20].find("109.60 MHz"), std::string::npos) << lines[20];
  EXPECT_NE(lines[22].find("104.32 MHz"), std::string::npos) << lines[22];
  EXPECT_NE(lines[25].find("9.76 MHz   8.9 %"), std::string::npos) << lines[25];
  EXPECT_NE(lines[27].find("109.20 MHz"), std::string::npos) << lines[27];
}

TEST_F(BatchReport, AFailedCalculationPrintsNoReportAndNamesTheSetting) {
  const std::vector<std::string> cases = {
      // fo = 0 divides the line's phase.
      "4.5,1.6,30,1,0,0,0.1,50,10,10,20,1000000,30,15,8,1000,0,0,0,100,1,0\r\n",
      // Zo = 0 makes the reflection exactly 1.
      "4.5,1.6,30,1,0,144,0,0,10,10,20,1000000,30,15,8,1000,0,0,0,100,1,0\r\n",
  };
  for (const auto& file : cases) {
    out.str("");
    err.str("");
    EXPECT_EQ(run(file), 1) << file;
    EXPECT_EQ(out.str(), "") << file;
    EXPECT_EQ(err.str(), "tunex: setting 1 (Cv1 = 30 pF): division by zero\n") << file;
  }
}

TEST_F(BatchReport, ASettingThatDoesNotConvergeIsNamedAndTheReportStillPrinted) {
  // The load defaults: every branch purely capacitive, so the first setting
  // climbs without settling.
  EXPECT_EQ(run("4.5,1.6,30,1,0,144,.25,100,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"), 1);
  EXPECT_EQ(err.str(), "tunex: setting 1 (Cv1) did not converge\n");
  EXPECT_EQ(reportLines(out.str()).size(), 33u);
}

TEST_F(BatchReport, ANamedDataFileThatCannotBeReadIsRefusedWithItsReason) {
  test::writeFile(dir / "short.dat", "4.5,1.6,30\r\n");
  test::writeFile(dir / "huge.dat", "1e39,1.6,30\r\n");
  std::filesystem::create_directory(dir / "folder.dat");
  const struct {
    std::string file;
    const char* reason;
  } cases[] = {
      {(dir / "missing.dat").string(), "no such file"},
      {(dir / "short.dat").string(), "it holds 3 of the 22 numbers"},
      {(dir / "huge.dat").string(), "number 1 (Er) is beyond the range of a single"},
      {(dir / "folder.dat").string(), "it is a folder, not a file"},
  };
  for (const auto& c : cases) {
    const test::BatchRun run = test::runBatchArgs({"report", c.file});
    EXPECT_EQ(run.status, 2) << c.file;
    EXPECT_EQ(run.out, "") << c.file;
    EXPECT_EQ(run.err, "tunex: cannot read the data file " + c.file + ": " + c.reason + "\n");
  }
}

TEST_F(BatchReport, WithoutANamedFileAMissingTunex1DatGivesTheLoadDefaultsAndSaysSo) {
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  const test::BatchRun run = test::runBatchArgs({"report"}, kDate);
  std::filesystem::current_path(before);
  EXPECT_EQ(run.status, 1);
  const std::vector<std::string> lines = reportLines(run.out);
  ASSERT_EQ(lines.size(), 33u);
  EXPECT_NE(lines[7].find("Zo = 100.0 ohm"), std::string::npos) << lines[7];
  EXPECT_NE(lines[9].find("fo = 144.0 MHz"), std::string::npos) << lines[9];
  // The defaults have no inductance, so the calculation cannot settle.
  EXPECT_EQ(run.err,
            "tunex: cannot read the 22 numbers of tunex1.dat (no such file); using the load "
            "defaults, a circuit of zeros (tunex examples lists working circuits to start from)\n"
            "tunex: setting 1 (Cv1) did not converge\n");
}

}  // namespace
}  // namespace tunex
