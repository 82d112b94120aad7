// The tolerance spread on the command line: every sample row is what
// `tunex report --set` gives for its values, bit for bit; the JSON's
// statistics and yield are those of the rows, computed here; one thread
// and many write the same bytes; and the statuses of a nominal circuit
// that does not converge and of a file that cannot be written.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/band_result.h"
#include "core/example_resonators.h"
#include "core/param_fields.h"
#include "tests/app/batch_run.h"
#include "tests/support/reference_circuit.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

using test::singleOf;
using test::split;

using nlohmann::json;

struct Csv {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
};

Csv readCsv(const std::string& text) {
  Csv csv;
  std::vector<std::string> lines = split(text, '\n');
  EXPECT_EQ(lines.back(), "") << "the last row is not ended";
  lines.pop_back();
  csv.header = split(lines.front(), ',');
  for (std::size_t i = 1; i < lines.size(); ++i) csv.rows.push_back(split(lines[i], ','));
  return csv;
}

// The reference circuit with a line: typical tolerances keep every sample
// converging.
ResonatorParams typicalCircuit() {
  ResonatorParams p = test::referenceCircuit();
  p.sLambda = 0.1f;
  return p;
}
const std::vector<std::string> kTypical = {"--tol", "L=5,C=2", "--tol", "Cv=10", "--tol", "Zo=1"};

// A line a whole wavelength long and wide tolerances: some samples'
// iterations do not settle.
ResonatorParams partlyUnsettledCircuit() {
  ResonatorParams p = test::referenceCircuit();
  p.sLambda = 1;
  return p;
}
const std::vector<std::string> kWide = {"--tol", "L=50,C=50,Zo=50"};

struct Spread {
  ResonatorParams circuit;
  std::vector<std::string> tolerances;
  const char* name;
};
// The 2.4 GHz example's board, its sizes and its permittivity spread: the
// rows hold the panel's Zo and sLambda of each drawn board, which --set
// gives the report as they are.
const std::vector<std::string> kBoard = {"--tol", "Er=2,h=3,w=5,l=1", "--tol", "C=2"};
const Spread kSpreads[] = {
    {typicalCircuit(), kTypical, "typical tolerances"},
    {partlyUnsettledCircuit(), kWide, "samples that do not settle"},
    {findExampleResonator("wlan-2g4")->params, kBoard, "the board"},
};

class BatchTolerance : public ::testing::Test {
 protected:
  // tunex tolerance on the circuit's data file with the options given.
  test::BatchRun tolerance(const ResonatorParams& circuit, std::vector<std::string> options) {
    data = test::recordFile(dir.path(), circuit);
    options.insert(options.begin(), {"tolerance", data});
    return test::runBatchArgs(options);
  }
  std::string csvFile() const { return (dir / "rows.csv").string(); }

  test::TempDir dir;
  std::string data;
};

// Each row's values through `tunex report --set NAME=VALUE ...`: the same
// fres at the three settings, bit for bit, and no fres where the report
// has a setting that did not converge.
TEST_F(BatchTolerance, EachSampleRowIsTheReportOfItsValuesBitForBit) {
  for (const Spread& spread : kSpreads) {
    int unsettled = 0;
    for (const char* dist : {"uniform", "normal"}) {
      SCOPED_TRACE(std::string(spread.name) + ", " + dist);
      std::vector<std::string> options = spread.tolerances;
      options.insert(options.end(),
                     {"--samples", "150", "--dist", dist, "--samples-csv", csvFile()});
      const test::BatchRun run = tolerance(spread.circuit, options);
      ASSERT_EQ(run.status, 0) << run.err;
      const Csv csv = readCsv(test::readFile(csvFile()));
      ASSERT_EQ(csv.rows.size(), 150u);
      const std::size_t values = csv.header.size() - 5;
      EXPECT_EQ(csv.header[0], "sample");
      EXPECT_EQ(std::vector<std::string>(csv.header.end() - 4, csv.header.end()),
                (std::vector<std::string>{"fres1_MHz", "fres2_MHz", "fres3_MHz", "covered"}));
      for (std::size_t k = 0; k < csv.rows.size(); ++k) {
        const std::vector<std::string>& row = csv.rows[k];
        ASSERT_EQ(row.size(), csv.header.size());
        EXPECT_EQ(row[0], std::to_string(k + 1));
        std::vector<std::string> report = {"report", data, "--json"};
        for (std::size_t c = 1; c <= values; ++c)
          report.insert(report.end(), {"--set", csv.header[c] + "=" + row[c]});
        const json settings = json::parse(test::runBatchArgs(report).out).at("settings");
        bool converged = true;
        for (const json& s : settings) converged = converged && !s.at("fres_MHz").is_null();
        for (int i = 0; i < 3; ++i) {
          const std::string& cell = row[values + 1 + static_cast<std::size_t>(i)];
          if (!converged) {
            EXPECT_EQ(cell, "") << "row " << k + 1;
            continue;
          }
          EXPECT_EQ(std::bit_cast<std::uint32_t>(singleOf(cell)),
                    std::bit_cast<std::uint32_t>(settings[i].at("fres_MHz").get<float>()))
              << "row " << k + 1 << " setting " << i + 1;
        }
        unsettled += converged ? 0 : 1;
        EXPECT_EQ(row.back(), "0");  // nothing required, nothing covered
      }
    }
    if (spread.tolerances == kWide) {
      EXPECT_GT(unsettled, 0);
    }
  }
}

// The order statistic at position p (n - 1), interpolated (Hyndman and
// Fan's seventh definition).
double percentile(const std::vector<double>& sorted, double p) {
  const double at = p * static_cast<double>(sorted.size() - 1);
  const auto low = static_cast<std::size_t>(std::floor(at));
  const std::size_t high = std::min(low + 1, sorted.size() - 1);
  return sorted[low] + (at - static_cast<double>(low)) * (sorted[high] - sorted[low]);
}

void expectStatsOf(const json& stats, std::vector<double> values) {
  double sum = 0;
  for (const double v : values) sum += v;
  const double mean = sum / static_cast<double>(values.size());
  double squares = 0;
  for (const double v : values) squares += (v - mean) * (v - mean);
  const double deviation = std::sqrt(squares / static_cast<double>(values.size() - 1));
  std::sort(values.begin(), values.end());
  const double relative = 1e-12;
  EXPECT_NEAR(stats.at("mean").get<double>(), mean, relative * std::fabs(mean));
  EXPECT_NEAR(stats.at("std").get<double>(), deviation, 1e-9 * deviation);
  EXPECT_EQ(stats.at("min").get<float>(), static_cast<float>(values.front()));
  EXPECT_EQ(stats.at("max").get<float>(), static_cast<float>(values.back()));
  for (const auto& [key, p] : {std::pair{"p1", 0.01}, {"p50", 0.5}, {"p99", 0.99}}) {
    const double expected = percentile(values, p);
    EXPECT_NEAR(stats.at(key).get<double>(), expected, relative * std::fabs(expected)) << key;
  }
}

// Wilson's score interval at 95 %, from its formula.
std::pair<double, double> wilson(double covered, double n) {
  const double z = 1.959963984540054;  // the 97.5 % point of the normal distribution
  const double p = covered / n, z2 = z * z;
  const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
  const double half = z / (1 + z2 / n) * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
  return {centre - half, centre + half};
}

TEST_F(BatchTolerance, TheJsonStatisticsAndYieldAreThoseOfTheRows) {
  for (const Spread& spread : kSpreads) {
    SCOPED_TRACE(spread.name);
    // The inner three fifths of the nominal band: some samples cover it.
    const json nominal = json::parse(
        test::runBatchArgs({"report", test::recordFile(dir.path(), spread.circuit), "--json"}).out);
    const double f1 = nominal.at("settings")[0].at("fres_MHz").get<double>();
    const double f3 = nominal.at("settings")[2].at("fres_MHz").get<double>();
    const double low = std::min(f1, f3), high = std::max(f1, f3);
    const float need = static_cast<float>(low + (high - low) / 5);
    const float reach = static_cast<float>(high - (high - low) / 5);
    const std::string require = std::to_string(need) + ":" + std::to_string(reach);
    std::vector<std::string> options = spread.tolerances;
    options.insert(options.end(), {"--samples", "3000", "--seed", "18446744073709551615",
                                   "--require", require, "--samples-csv", csvFile(), "--json"});
    const test::BatchRun run = tolerance(spread.circuit, options);
    ASSERT_EQ(run.status, 0) << run.err;
    const json doc = json::parse(run.out);
    const Csv csv = readCsv(test::readFile(csvFile()));
    const std::size_t fresAt = csv.header.size() - 4;

    std::vector<double> fres[3], center, total, pct;
    std::int64_t covered = 0, failed = 0;
    const json& band = doc.at("require");
    const float needRead = band.at("low_MHz").get<float>();
    const float reachRead = band.at("high_MHz").get<float>();
    for (const std::vector<std::string>& row : csv.rows) {
      if (row[fresAt].empty()) {
        ++failed;
        EXPECT_EQ(row.back(), "0");
        continue;
      }
      BandResult b;
      for (int i = 0; i < 3; ++i) b.fres[i] = singleOf(row[fresAt + static_cast<std::size_t>(i)]);
      const bool covers =
          std::min(b.fres[0], b.fres[2]) <= needRead && std::max(b.fres[0], b.fres[2]) >= reachRead;
      EXPECT_EQ(row.back(), covers ? "1" : "0");
      covered += covers ? 1 : 0;
      computeBand(b);
      for (int i = 0; i < 3; ++i) fres[i].push_back(b.fres[i]);
      center.push_back(b.center), total.push_back(b.total), pct.push_back(b.totalPct);
    }
    EXPECT_EQ(doc.at("samples"), 3000);
    EXPECT_EQ(doc.at("seed").get<std::uint64_t>(), 18446744073709551615u);
    EXPECT_EQ(doc.at("failed"), failed);
    if (spread.tolerances == kWide) {
      EXPECT_GT(failed, 0);
    }
    const json& stats = doc.at("stats");
    expectStatsOf(stats.at("fres1_MHz"), fres[0]);
    expectStatsOf(stats.at("fres2_MHz"), fres[1]);
    expectStatsOf(stats.at("fres3_MHz"), fres[2]);
    expectStatsOf(stats.at("center_MHz"), center);
    expectStatsOf(stats.at("total_MHz"), total);
    expectStatsOf(stats.at("total_pct"), pct);

    const json& yield = doc.at("yield");
    EXPECT_EQ(yield.at("covered"), covered);
    EXPECT_GT(covered, 0);
    EXPECT_DOUBLE_EQ(yield.at("value").get<double>(), static_cast<double>(covered) / 3000);
    const auto [lo, hi] = wilson(static_cast<double>(covered), 3000);
    EXPECT_NEAR(yield.at("lo95").get<double>(), lo, 1e-12);
    EXPECT_NEAR(yield.at("hi95").get<double>(), hi, 1e-12);
  }
}

// Five blocks of samples and more: the JSON, the table and the rows are
// the same bytes on one thread, on three and on every processor.
TEST_F(BatchTolerance, OneThreadAndManyWriteTheSameBytes) {
  for (const Spread& spread : {kSpreads[1], kSpreads[2]})
    for (const bool asJson : {true, false}) {
      SCOPED_TRACE(std::string(spread.name) + (asJson ? ", json" : ", text"));
      std::vector<std::string> outs, csvs;
      for (const std::vector<std::string>& threads :
           {std::vector<std::string>{"--threads", "1"}, {"--threads", "3"}, {}}) {
        std::vector<std::string> options = spread.tolerances;
        options.insert(options.end(), {"--samples", "5000", "--dist", "normal", "--require",
                                       "105:112", "--samples-csv", csvFile()});
        options.insert(options.end(), threads.begin(), threads.end());
        if (asJson) options.push_back("--json");
        const test::BatchRun run = tolerance(spread.circuit, options);
        ASSERT_EQ(run.status, 0) << run.err;
        outs.push_back(run.out);
        csvs.push_back(test::readFile(csvFile()));
      }
      EXPECT_EQ(outs[1], outs[0]);
      EXPECT_EQ(outs[2], outs[0]);
      EXPECT_EQ(csvs[1], csvs[0]);
      EXPECT_EQ(csvs[2], csvs[0]);
      EXPECT_EQ(std::count(csvs[0].begin(), csvs[0].end(), '\n'), 5001);
    }
}

// The nominal circuit that does not converge is status 1 with its samples
// still counted; a sample file that cannot be made is status 1 before any
// sample runs, with no main output left; a figure that cannot be written is
// status 1 after the table; a tolerance on a value of 0 keeps it 0.
TEST_F(BatchTolerance, StatusesOfTheNominalCircuitAndOfTheFiles) {
  ResonatorParams unsettled = test::referenceCircuit();
  unsettled.Lt = 0, unsettled.Ct = 10;
  {
    const test::BatchRun run =
        tolerance(unsettled, {"--tol", "C=50,Lv=50", "--samples", "300", "--json"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("the nominal circuit does not converge at Cv1"), std::string::npos)
        << run.err;
    const json doc = json::parse(run.out);
    EXPECT_EQ(doc.at("samples"), 300);
    EXPECT_GT(doc.at("failed").get<int>(), 0);
    EXPECT_EQ(doc.at("warnings").size(), 1u);
  }
  {
    const std::string missing = (dir / "missing" / "rows.csv").string();
    const test::BatchRun run =
        tolerance(typicalCircuit(),
                  {"--tol", "Lt=5", "--samples-csv", missing, "-o", (dir / "table.txt").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(missing), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "table.txt"));
  }
  {
    // The figure: written beside the table; one that cannot be written is
    // status 1 with the table still complete.
    const test::BatchRun good =
        tolerance(typicalCircuit(),
                  {"--tol", "Lt=5", "--require", "76:78", "--plot", (dir / "spread.svg").string()});
    EXPECT_EQ(good.status, 0) << good.err;
    EXPECT_NE(test::readFile(dir / "spread.svg").find("</svg>"), std::string::npos);
    const std::string missing = (dir / "missing" / "spread.png").string();
    const test::BatchRun bad =
        tolerance(typicalCircuit(), {"--tol", "Lt=5", "--require", "76:78", "--plot", missing});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find(missing), std::string::npos) << bad.err;
    EXPECT_EQ(bad.out, good.out);
  }
  {
    const test::BatchRun run = tolerance(
        typicalCircuit(), {"--tol", "L1=20,Lt=5", "--samples", "20", "--samples-csv", csvFile()});
    ASSERT_EQ(run.status, 0) << run.err;
    const Csv csv = readCsv(test::readFile(csvFile()));
    ASSERT_EQ(csv.header[1], "L1");
    for (const std::vector<std::string>& row : csv.rows) EXPECT_EQ(row[1], "0");
    EXPECT_NE(run.out.find("not converged: 0 of 20 samples"), std::string::npos) << run.out;
  }
}

}  // namespace
}  // namespace tunex
