// tunex tolerance: the spread of the band under the parts' tolerances as a
// table or one JSON object, every sample as a CSV row, and the figure.
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/batch_json.h"
#include "app/batch_modes.h"
#include "app/figure_painter.h"
#include "app/problem_text.h"
#include "app/result_schema.h"
#include "app/temperature_source.h"
#include "app/yield_text.h"
#include "core/decimal_text.h"
#include "core/tolerance_run.h"
#include "plot/spread_plot.h"
#include "system/file_failure.h"
#include "system/replacing_file_stream.h"

namespace tunex {

namespace {

constexpr int kFigureDigits = 6;
constexpr std::size_t kLabelWidth = 11;
constexpr std::size_t kCellWidth = 11;

// --- The statistics -----------------------------------------------------------

struct StatsRow {
  const SpreadStats& s;
};

// The extremes are samples' singles and print as such; the mean, the
// deviation and the interpolated percentiles are doubles.
const Column<StatsRow> kStatsColumns[] = {
    {{"mean", ""}, [](const StatsRow& r) { return Cell::real(r.s.mean); }},
    {{"std", ""}, [](const StatsRow& r) { return Cell::real(r.s.std); }},
    {{"min", ""}, [](const StatsRow& r) { return Cell::single(static_cast<float>(r.s.min)); }},
    {{"p1", ""}, [](const StatsRow& r) { return Cell::real(r.s.p1); }},
    {{"p50", ""}, [](const StatsRow& r) { return Cell::real(r.s.p50); }},
    {{"p99", ""}, [](const StatsRow& r) { return Cell::real(r.s.p99); }},
    {{"max", ""}, [](const StatsRow& r) { return Cell::single(static_cast<float>(r.s.max)); }},
};

struct Quantity {
  Field field;
  SpreadStats BandSpread::*stats;
  SpreadPart BandSpreadParts::*part;  // as a share of a run keeps it
};
const Quantity kQuantities[] = {
    {{"fres1", "MHz"}, &BandSpread::fres1, &BandSpreadParts::fres1},
    {{"fres2", "MHz"}, &BandSpread::fres2, &BandSpreadParts::fres2},
    {{"fres3", "MHz"}, &BandSpread::fres3, &BandSpreadParts::fres3},
    {{"center", "MHz"}, &BandSpread::center, &BandSpreadParts::center},
    {{"total", "MHz"}, &BandSpread::totalMHz, &BandSpreadParts::totalMHz},
    {{"total", "%"}, &BandSpread::totalPct, &BandSpreadParts::totalPct},
};

// A figure of the table: six significant digits, "." as the point.
std::string figure(double value, int digits = kFigureDigits) {
  return significantText(value, digits);
}

std::string pctText(double pct) { return shortestText(static_cast<float>(pct)); }

// --- The JSON ---------------------------------------------------------------

nlohmann::ordered_json tcJson(const TemperatureCoefficients& tc) {
  return {{"C", tc.C}, {"L", tc.L}, {"Cv", tc.Cv}, {"Er", tc.Er}};
}

// A share of a longer run, as a script merges it with the others: where it
// starts and, per quantity, what the merge needs (core/spread_part.h).
nlohmann::ordered_json partialJson(const ToleranceRequest& q, const ToleranceResult& r) {
  nlohmann::ordered_json stats = nullptr;
  if (r.parts) {
    stats = nlohmann::ordered_json::object();
    for (const Quantity& quantity : kQuantities) {
      const SpreadPart& p = *r.parts.*quantity.part;
      stats[quantity.field.key()] = {{"count", p.count},         {"mean", p.mean},
                                     {"squares", p.squares},     {"min", jsonSingle(p.min)},
                                     {"max", jsonSingle(p.max)}, {"bin_exponent", p.binExponent},
                                     {"first_bin", p.firstBin},  {"counts", p.counts}};
    }
  }
  return {{"first_sample", q.firstSample.value_or(0)}, {"samples", r.samples}, {"stats", stats}};
}

nlohmann::ordered_json toleranceJson(const ToleranceRun& run,
                                     const std::vector<std::string>& warnings) {
  const ToleranceRequest& q = run.request;
  const ToleranceResult& r = run.result;
  nlohmann::ordered_json doc;
  doc["params"] = paramsJson(q.nominal);
  doc["line"] = lineJson(q.nominal);
  if (q.range) doc["tc"] = tcJson(q.range->tc);
  doc["tolerances"] = nlohmann::ordered_json::array();
  for (const ToleranceEntry& t : q.tolerances)
    doc["tolerances"].push_back({{"name", t.name}, {"pct", jsonSingle(static_cast<float>(t.pct))}});
  doc["dist"] = spreadDistributionName(q.dist);
  doc["seed"] = q.seed;
  doc["samples"] = r.samples;
  doc["failed"] = r.failed;
  nlohmann::ordered_json stats = nullptr;
  if (r.spread) {
    stats = nlohmann::ordered_json::object();
    for (const Quantity& quantity : kQuantities)
      stats[quantity.field.key()] =
          jsonObject<StatsRow>(kStatsColumns, {*r.spread.*quantity.stats});
  }
  doc["stats"] = stats;
  if (q.require && r.yield) {
    doc["require"] = {{"low_MHz", jsonSingle(static_cast<float>(q.require->low))},
                      {"high_MHz", jsonSingle(static_cast<float>(q.require->high))}};
    doc["yield"] = {{"covered", r.yield->covered},
                    {"value", r.yield->value},
                    {"lo95", r.yield->lo95},
                    {"hi95", r.yield->hi95}};
    // Covered at both ends of the range, not at 25 degC.
    if (q.range) doc["yield"]["over_range_C"] = {q.range->tmin, q.range->tmax};
  }
  if (q.firstSample) doc["partial"] = partialJson(q, r);
  addNotes(doc, warnings, run.notes);
  return doc;
}

// --- The text ---------------------------------------------------------------

std::string padded(std::string text, std::size_t width) {
  text.resize(std::max(width, text.size() + 1), ' ');
  return text;
}

std::string rightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? " " + text : std::string(width - text.size(), ' ') + text;
}

std::string cellFigure(const Cell& cell) {
  return cell.kind == Cell::Kind::Null ? "-" : figure(cell.value);
}

// Where the yield was taken: at both ends of the range.
std::string rangeText(const ToleranceRequest& q) {
  if (!q.range) return "";
  return " at both " + shortestText(q.range->tmin) + " and " + shortestText(q.range->tmax) +
         " degC";
}

// The coefficients that moved the parts to the range's ends.
void writeCoefficients(std::ostream& out, const ToleranceRange& range) {
  out << "temperature coefficients: "
      << coefficientsText(range.tc, range.curve && range.curve->table().hasTc) << '\n';
}

void writeToleranceText(std::ostream& out, const ToleranceRun& run) {
  const ToleranceRequest& q = run.request;
  const ToleranceResult& r = run.result;
  out << "tolerances:";
  for (std::size_t i = 0; i < q.tolerances.size(); ++i)
    out << (i ? ", " : " ") << q.tolerances[i].name << " +-" << pctText(q.tolerances[i].pct)
        << " %";
  out << " (" << spreadDistributionName(q.dist) << "); " << r.samples << " samples, seed " << q.seed
      << '\n';
  out << "nominal:";
  if (r.nominal.bandComputed) {
    const BandResult& b = r.nominal.band;
    out << " fres1 " << shortestText(b.fres[0]) << ", fres2 " << shortestText(b.fres[1])
        << ", fres3 " << shortestText(b.fres[2]) << " MHz; centre " << shortestText(b.center)
        << " MHz, total " << shortestText(b.total) << " MHz (" << shortestText(b.totalPct)
        << " %)\n";
  } else {
    out << " does not converge\n";
  }
  out << '\n';
  if (r.spread) {
    out << padded("", kLabelWidth);
    for (const Column<StatsRow>& c : kStatsColumns)
      out << rightAligned(std::string(c.field.name), kCellWidth);
    out << '\n';
    for (const Quantity& quantity : kQuantities) {
      out << padded(std::string(quantity.field.name) + " " + std::string(quantity.field.unit),
                    kLabelWidth);
      const StatsRow row{*r.spread.*quantity.stats};
      for (const Column<StatsRow>& c : kStatsColumns)
        out << rightAligned(cellFigure(c.cell(row)), kCellWidth);
      out << '\n';
    }
  } else {
    out << "no sample converged\n";
  }
  out << "not converged: " << r.failed << " of " << r.samples << " samples\n";
  if (q.require && r.yield) {
    if (q.range) writeCoefficients(out, *q.range);
    const YieldText y = yieldText(*r.yield);
    out << "yield: " << y.value << " % (" << r.yield->covered << " of " << r.samples
        << " samples cover " << pctText(q.require->low) << " to " << pctText(q.require->high)
        << " MHz" << rangeText(q) << "), 95 % interval " << y.lo95 << " % to " << y.hi95 << " %\n";
  }
}

// --- The sample rows ----------------------------------------------------------

const Field kSampleField = {"sample", ""};
const Field kFresFields[] = {{"fres1", "MHz"}, {"fres2", "MHz"}, {"fres3", "MHz"}};
const Field kCoveredField = {"covered", ""};
// With a range: fres1 and fres3 at its two ends.
constexpr std::string_view kEndColumns[] = {"fres1_MHz_tmin", "fres3_MHz_tmin", "fres1_MHz_tmax",
                                            "fres3_MHz_tmax"};
static_assert(std::size(kEndColumns) == std::tuple_size_v<RangeEnds>);

// Each row is one write of a text put together once, so that ten million
// rows stream at the pace of the samples.
class SampleCsv {
 public:
  SampleCsv(std::ostream& out, const std::vector<std::string_view>& columns, bool ends)
      : out_(out), ends_(ends) {
    line_ = kSampleField.key();
    for (const std::string_view c : columns) line_ += "," + std::string(c);
    for (const Field& f : kFresFields) line_ += "," + f.key();
    line_ += "," + kCoveredField.key();
    if (ends_)
      for (const std::string_view c : kEndColumns) line_ += "," + std::string(c);
    line_ += "\n";
    out_ << line_;
  }

  void write(const SampleRow& row) {
    line_ = std::to_string(row.sample);
    for (const float v : row.values) {
      line_ += ',';
      appendShortest(line_, v);
    }
    for (const float f : row.fres) {
      line_ += ',';
      if (row.converged) appendShortest(line_, f);
    }
    line_ += row.covered ? ",1" : ",0";
    if (ends_)
      for (const double f : row.ends) {
        line_ += ',';
        if (!std::isnan(f)) appendShortest(line_, f);
      }
    line_ += '\n';
    out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
  }

 private:
  std::ostream& out_;
  const bool ends_;
  std::string line_;
};

// The range of --range (or the default one of --tc), with the varactor's
// table where Cv1..Cv3 come from it.
ToleranceRange rangeOf(const ToleranceCommand& command, const BatchContext& context) {
  ToleranceRange range;
  if (command.range) {
    range.tmin = command.range->first;
    range.tmax = command.range->second;
  }
  range.tc = command.tc.value_or(TemperatureCoefficients{});
  if (const auto& varactor = context.varactor()) {
    range.curve = varactor->curve;
    range.volts = varactor->volts;
  }
  return range;
}

}  // namespace

ExitStatus runTolerance(BatchContext& context) {
  const ToleranceCommand& command = context.request<ToleranceCommand>();
  ToleranceRequest request = command.request;
  request.nominal = context.params();
  if (command.plot) request.edgeBins = kSpreadPlotBins;
  std::vector<std::string> rangeWarnings;
  if (command.range || command.tc) {
    const bool tableTc = tableGivesTc(context.varactor());
    if (!command.tc && !tableTc)
      return context.refuse(
          "--range needs --tc NAME=PPM[,...], the coefficients of C, L, Cv and Er that move the "
          "parts from 25 degC");
    request.range = rangeOf(command, context);
    if (const auto problem = temperatureProblem(rangeRequest(request)))
      return context.refuse(temperatureProblemText(*problem));
    if (tableTc && request.range->tc.Cv != 0)
      rangeWarnings.push_back("the varactor's table " + context.varactor()->file +
                              " gives its tc at each voltage, which --tc Cv=" +
                              shortestText(request.range->tc.Cv) + " does not replace");
  }
  const TolerancePlan plan = planTolerance(request);
  if (plan.problem) return context.refuse(problemText(*plan.problem));

  // The rows are written as the samples run; the file appears only once
  // they are all in it.
  std::optional<ReplacingFileStream> csvFile;
  std::optional<SampleCsv> csv;
  SampleSink sink;
  if (command.samplesCsv) {
    try {
      csvFile.emplace(*command.samplesCsv, ExistingFile::ReplaceOrWriteInto);
    } catch (const FileFailure& e) {
      context.message(e.what());
      return context.finish(ExitStatus::Failed);
    }
    csv.emplace(*csvFile, plan.columns, request.range.has_value());
    sink = [&csv](const SampleRow& row) { csv->write(row); };
  }

  ToleranceRun run = computeTolerance(context.params(), request, sink);
  if (run.notes.refused()) return context.refuse(run.notes);
  run.notes.warnings.insert(run.notes.warnings.begin(), rangeWarnings.begin(), rangeWarnings.end());
  context.present(
      run.notes,
      [&](const std::vector<std::string>& w) {
        return context.withVaractor(toleranceJson(run, w));
      },
      [&](std::ostream& out) { writeToleranceText(out, run); });

  ExitStatus status = run.notes.status();
  if (csvFile) {
    try {
      csvFile->commit();
    } catch (const FileFailure& e) {
      context.message(e.what());
      status = worse(status, ExitStatus::Failed);
    }
  }
  if (command.plot) {
    try {
      writeSpreadPlot(run.request, run.result, *command.plot, figurePainter());
    } catch (const std::runtime_error& e) {
      context.message(e.what());
      status = worse(status, ExitStatus::Failed);
    }
  }
  return context.finish(status);
}

}  // namespace tunex
