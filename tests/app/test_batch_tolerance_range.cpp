// The tolerance spread over temperature and on the varactor's table: the
// yield over a range is the rows' coverage at both ends, recomputed here
// from their four end columns; a circuit of lumped parts that all move by
// one coefficient resonates 1 / (1 + tc (T - 25)) times lower, as
// f = 1 / (2 pi sqrt(L C)) says; with every coefficient zero the rows and
// the yield are those without a range; --tol Cv on a table is one factor
// on the curve, the samples of its C(Vi) typed; a table's one tc moves the
// settings as --tc Cv does; and the design writes the curve's Cv1..Cv3.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/param_file.h"
#include "system/data_file.h"
#include "tests/app/batch_run.h"
#include "tests/support/reference_circuit.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

using nlohmann::json;

const std::string kTable = (test::sourceDir() / "data/examples/abrupt-junction.csv").string();
// The table's own points at 1, 4 and 10 V.
const std::vector<std::string> kTabled = {"--varactor", kTable, "--tuning", "1,4,10"};
const std::vector<std::string> kTyped = {"--set",   "Cv1=13.7", "--set",
                                         "Cv2=8.7", "--set",    "Cv3=6.02"};
const std::vector<std::string> kEndColumns = {"fres1_MHz_tmin", "fres3_MHz_tmin", "fres1_MHz_tmax",
                                              "fres3_MHz_tmax"};

struct Csv {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;

  std::size_t column(const std::string& name) const {
    const auto at = std::find(header.begin(), header.end(), name);
    EXPECT_NE(at, header.end()) << name;
    return static_cast<std::size_t>(at - header.begin());
  }
};

Csv readCsv(const std::string& text) {
  Csv csv;
  std::vector<std::string> lines = test::lines(text);
  csv.header = test::split(lines.front(), ',');
  for (std::size_t i = 1; i < lines.size(); ++i) csv.rows.push_back(test::split(lines[i], ','));
  return csv;
}

// A printed double read back; NaN for an empty field.
double doubleOf(const std::string& text) {
  if (text.empty()) return NAN;
  double value = NAN;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
  return value;
}

// A row's fres, a single; NaN for an empty field.
double fresOf(const std::string& text) { return text.empty() ? NAN : double{test::singleOf(text)}; }

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class ToleranceRange : public ::testing::Test {
 protected:
  std::string csvFile() const { return (dir / "rows.csv").string(); }
  // The run with its rows into rows.csv and its JSON read.
  json spread(const std::vector<std::string>& args) {
    const test::BatchRun run = test::runBatchArgs(
        joined(joined({"tolerance"}, args), {"--samples-csv", csvFile(), "--json"}));
    EXPECT_EQ(run.status, 0) << test::shown(args) << run.err;
    return json::parse(run.out);
  }

  test::TempDir dir;
};

// The channel as the command reads it, a single each.
struct Channel {
  double low, high;
};

bool coversAt(const Channel& c, double f1, double f3) {
  return !std::isnan(f1) && !std::isnan(f3) && std::min(f1, f3) <= c.low &&
         std::max(f1, f3) >= c.high;
}

TEST_F(ToleranceRange, TheYieldOverTheRangeIsTheRowsCoverageAtBothEnds) {
  struct Case {
    std::vector<std::string> args;
    Channel channel;
  };
  const Channel twoMetre = {141, double{149.8f}};
  const std::vector<Case> cases = {
      {{"--example", "2m-band", "--tol", "C=2,L=2,Cv=3", "--tc", "C=30,L=50,Cv=400", "--require",
        "141:149.8"},
       twoMetre},
      // The varactor's settings by the table's own tc at 1, 4 and 10 V.
      {joined({"--example", "2m-band", "--tol", "C=2,Cv=3", "--range", "-20:70", "--require",
               "141.5:145.3"},
              kTabled),
       {double{141.5f}, double{145.3f}}},
      // The board's Er moves the line as the panel's model has it.
      {{"--example", "wlan-2g4", "--tol", "board=1,C=2", "--tc", "Er=300,C=-100", "--require",
        "2370:2515"},
       {2370, 2515}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(test::shown(c.args));
    const json doc = spread(joined(c.args, {"--samples", "400"}));
    const Csv csv = readCsv(test::readFile(csvFile()));
    ASSERT_EQ(csv.rows.size(), 400U);
    EXPECT_EQ(std::vector<std::string>(csv.header.end() - 5, csv.header.end()),
              joined({"covered"}, kEndColumns));
    long long overRange = 0, atReference = 0;
    for (const std::vector<std::string>& row : csv.rows) {
      double ends[4];
      for (std::size_t i = 0; i < 4; ++i) ends[i] = doubleOf(row[csv.column(kEndColumns[i])]);
      const bool covered =
          coversAt(c.channel, ends[0], ends[1]) && coversAt(c.channel, ends[2], ends[3]);
      EXPECT_EQ(row[csv.column("covered")], covered ? "1" : "0") << row[0];
      overRange += covered ? 1 : 0;
      atReference += coversAt(c.channel, fresOf(row[csv.column("fres1_MHz")]),
                              fresOf(row[csv.column("fres3_MHz")]))
                         ? 1
                         : 0;
    }
    EXPECT_EQ(doc["yield"]["covered"], overRange);
    EXPECT_LT(overRange, atReference) << "the range takes boards out";
    EXPECT_GT(overRange, 0);
    const bool defaultRange = c.args[4] != "--range";
    EXPECT_EQ(doc["yield"]["over_range_C"],
              defaultRange ? json::parse("[-40, 85]") : json::parse("[-20, 70]"));
  }
}

// Every L and C of a lumped tank times k = 1 + tc (T - 25) puts its
// resonance at f / k; the scaled parts are singles, which moves it by less
// than 1e-7.
TEST_F(ToleranceRange, ALumpedTankWhosePartsAllMoveAlikeResonatesOneOverKLower) {
  const std::string data = test::recordFile(dir.path(), test::referenceCircuit());
  const double tc = 1000e-6;
  const double k[] = {1 + tc * (-40 - 25), 1 + tc * (85 - 25)};
  spread({data, "--tol", "C=5,L=5,Cv=5", "--tc", "C=1000,L=1000,Cv=1000", "--require", "105:113",
          "--samples", "50"});
  const Csv csv = readCsv(test::readFile(csvFile()));
  ASSERT_EQ(csv.rows.size(), 50U);
  for (const std::vector<std::string>& row : csv.rows) {
    const double fres[] = {fresOf(row[csv.column("fres1_MHz")]),
                           fresOf(row[csv.column("fres3_MHz")])};
    for (std::size_t end = 0; end < 2; ++end)
      for (std::size_t s = 0; s < 2; ++s) {
        const double expected = fres[s] / k[end];
        EXPECT_NEAR(doubleOf(row[csv.column(kEndColumns[2 * end + s])]), expected, 2e-7 * expected)
            << "sample " << row[0] << ", " << kEndColumns[2 * end + s];
      }
  }
}

// Nothing moves: the ends are the Enter run's own roots, and the rows and
// the yield are those of the run without a range.
TEST_F(ToleranceRange, WithEveryCoefficientZeroTheRowsAndTheYieldAreUnchanged) {
  const std::vector<std::string> base = {"--example", "2m-band",   "--tol",     "C=2,L=2,Cv=3",
                                         "--require", "141:149.8", "--samples", "3000"};
  json without = spread(base);
  const Csv plain = readCsv(test::readFile(csvFile()));
  json over = spread(joined(base, {"--range", "-60:200", "--tc", "C=0,L=0,Cv=0"}));
  const Csv ranged = readCsv(test::readFile(csvFile()));
  EXPECT_EQ(over["yield"]["over_range_C"], json::parse("[-60, 200]"));
  over["yield"].erase("over_range_C");
  EXPECT_EQ(over["yield"], without["yield"]);
  EXPECT_EQ(over["stats"], without["stats"]);
  ASSERT_EQ(ranged.rows.size(), plain.rows.size());
  EXPECT_EQ(ranged.header, joined(plain.header, kEndColumns));
  for (std::size_t k = 0; k < ranged.rows.size(); ++k) {
    const std::vector<std::string>& row = ranged.rows[k];
    EXPECT_EQ(std::vector<std::string>(row.begin(), row.end() - 4), plain.rows[k]);
    for (std::size_t end = 0; end < 2; ++end) {
      EXPECT_EQ(doubleOf(row[ranged.column(kEndColumns[2 * end])]),
                fresOf(row[ranged.column("fres1_MHz")]));
      EXPECT_EQ(doubleOf(row[ranged.column(kEndColumns[2 * end + 1])]),
                fresOf(row[ranged.column("fres3_MHz")]));
    }
  }
}

// --tol Cv on the table is one factor on its whole curve: the samples of
// the table's C(Vi) typed as the record's, byte for byte, each setting
// drawn C(Vi) (1 + d) with one d.
TEST_F(ToleranceRange, CvOnTheTableIsOneFactorOnTheCurve) {
  const std::vector<std::string> base = {"--example", "2m-band", "--tol",     "Cv=10,C=2",
                                         "--samples", "300",     "--require", "144.2:147.8"};
  const json tabled = spread(joined(base, kTabled));
  const std::string tabledRows = test::readFile(csvFile());
  const json typed = spread(joined(base, kTyped));
  EXPECT_EQ(tabledRows, test::readFile(csvFile()));
  EXPECT_EQ(tabled["yield"], typed["yield"]);
  EXPECT_EQ(tabled["varactor"]["file"], kTable);
  EXPECT_FALSE(typed.contains("varactor"));

  const Csv csv = readCsv(tabledRows);
  const double atTable[] = {13.7, 8.7, 6.02};
  for (const std::vector<std::string>& row : csv.rows) {
    const double d = doubleOf(row[csv.column("Cv1")]) / atTable[0] - 1;
    for (int i = 1; i < 3; ++i)
      EXPECT_NEAR(doubleOf(row[csv.column("Cv" + std::to_string(i + 1))]) / atTable[i] - 1, d, 2e-7)
          << "sample " << row[0];
  }
}

// A table whose tc is one value at every voltage moves the varactor as
// --tc Cv of that value moves the same settings typed: the same rows.
TEST_F(ToleranceRange, ATablesCoefficientMovesEachSettingAsTheVaractorsTcWould) {
  const auto table = dir / "flat-tc.csv";
  test::writeFile(table, "V,C_pF,tc_ppm_per_C\n0,20.3,400\n1,13.7,\n4,8.70,\n10,6.02,\n30,3.79,\n");
  const std::vector<std::string> base = {"--example", "2m-band", "--tol",     "C=2,Cv=3",
                                         "--samples", "200",     "--require", "141.5:145.3",
                                         "--range",   "-40:85"};
  const json byTable =
      spread(joined(base, {"--varactor", table.string(), "--tuning", "1,4,10", "--tc", "C=20"}));
  const std::string tableRows = test::readFile(csvFile());
  const json typed = spread(joined(joined(base, kTyped), {"--tc", "C=20,Cv=400"}));
  EXPECT_EQ(tableRows, test::readFile(csvFile()));
  EXPECT_EQ(byTable["yield"], typed["yield"]);
  EXPECT_GT(byTable["yield"]["covered"].get<int>(), 0);
}

// The found record holds the curve's Cv1..Cv3, as the file written and read
// back shows, and the JSON names the table.
TEST_F(ToleranceRange, TheDesignOnTheTableWritesTheCurvesSettings) {
  const std::string found = (dir / "found.dat").string();
  const test::BatchRun run =
      test::runBatchArgs(joined({"design", "--example", "2m-band", "--band", "144:148", "--vary",
                                 "C1,Cs", "--write", found, "--json"},
                                kTabled));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("Cv1, Cv2, Cv3 are the varactor's table"), std::string::npos) << run.err;
  const json doc = json::parse(run.out);
  EXPECT_EQ(doc["varactor"]["tuning_V"], json::parse("[1, 4, 10]"));
  ResonatorParams written{};
  ASSERT_EQ(readDataFile(written, found).problem, LoadProblem::None);
  EXPECT_EQ(written.Cv1, 13.7f);
  EXPECT_EQ(written.Cv2, 8.7f);
  EXPECT_EQ(written.Cv3, 6.02f);
  EXPECT_NEAR(doc["settings"][0]["fres_MHz"].get<double>(), 144, 144 * 1e-4);
  EXPECT_EQ(doc["settings"][2]["cv_pF"].get<float>(), 6.02f);
}

// What only the loaded record and table can judge: a range needs
// coefficients unless the table gives the varactor's, within its bounds, and
// Er only where a board moves the line.
TEST_F(ToleranceRange, ARangeTheRecordCannotTakeIsRefusedWithOneLine) {
  const std::string electrical = test::recordFile(dir.path(), test::referenceCircuit());
  const std::vector<std::string> spreadOf = {"--tol", "C=2", "--require", "105:113"};
  struct Case {
    std::vector<std::string> args;
    std::string named;
  };
  const std::vector<Case> cases = {
      {{electrical, "--range", "-40:85"}, "--range needs --tc"},
      {{electrical, "--range", "-70:85", "--tc", "C=1"},
       "--range: -70 degC is outside the temperatures a run takes"},
      {{electrical, "--range", "85:-40", "--tc", "C=1"}, "TMIN below TMAX, not 85:-40"},
      {{electrical, "--range", "-40:201", "--tc", "C=1"}, "201 degC is outside"},
      {{electrical, "--tc", "Er=100"}, "--tc Er=100: the record's Zo and sLambda are not"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> args = joined(joined({"tolerance"}, c.args), spreadOf);
    const test::BatchRun run = test::runCommandArgs(args);
    SCOPED_TRACE(test::shown(args));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
    EXPECT_EQ(test::lines(run.err).size(), 1U) << run.err;
  }
  // The table's column is the varactor's coefficient, and wins over --tc Cv
  // with a warning.
  const test::BatchRun byTable = test::runBatchArgs(
      joined({"tolerance", "--example", "2m-band", "--tol", "C=2", "--require", "144.2:147.8",
              "--samples", "20", "--range", "-40:85", "--tc", "Cv=100"},
             kTabled));
  EXPECT_EQ(byTable.status, 0) << byTable.err;
  EXPECT_NE(byTable.err.find("gives its tc at each voltage, which --tc Cv=100 does not replace"),
            std::string::npos)
      << byTable.err;
}

}  // namespace
}  // namespace tunex
