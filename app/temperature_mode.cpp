// tunex temperature: the tuning band at TMIN, 25 degC and TMAX as a text
// table, a row a temperature, then each setting's drift and, with a
// channel, whether the band covers it at each temperature; or one JSON
// object.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/batch_json.h"
#include "app/batch_modes.h"
#include "app/problem_text.h"
#include "app/result_schema.h"
#include "app/temperature_source.h"
#include "core/decimal_text.h"
#include "core/temperature.h"

namespace tunex {

namespace {

using Point = TemperaturePoint;

// Setting counts from 0 while the labels count from 1: fresAt<0> fills fres1. A setting that was
// not found is an empty optional.
template <int Setting>
Cell fresAt(const Point& p) {
  return Cell::real(p.fres[Setting]);
}

const Column<Point> kPointColumns[] = {
    {{"temp", "degC", "T"}, [](const Point& p) { return Cell::real(p.tempC); }},
    {{"fres1", "MHz"}, fresAt<0>},
    {{"fres2", "MHz"}, fresAt<1>},
    {{"fres3", "MHz"}, fresAt<2>},
    {{"center", "MHz"}, [](const Point& p) { return Cell::real(p.center); }},
    {{"total", "MHz"}, [](const Point& p) { return Cell::real(p.total); }},
};

// Edge 0 is the spare below FLO and edge 1 the spare above FHI. The optional holds the pair, so
// both cells are null together.
template <int Edge>
Cell marginAt(const Point& p) {
  return p.marginMHz ? Cell::real((*p.marginMHz)[Edge]) : Cell::null();
}

// The channel's rows: the spare at each edge, and with a table the
// voltages that reach the edges and the table's volts left beyond them.
const Column<Point> kChannelColumns[] = {
    {{"temp", "degC", "T"}, [](const Point& p) { return Cell::real(p.tempC); }},
    {{"below FLO", "MHz"}, marginAt<0>},
    {{"above FHI", "MHz"}, marginAt<1>},
    {{"covers", ""}, [](const Point& p) { return Cell::boolean(p.covers); }},
};
// These rely on the varactor's table and are appended to the channel's columns only when the
// request has one.
const Column<Point> kTuningColumns[] = {
    {{"V(FLO)", "V"}, [](const Point& p) { return Cell::real(p.voltsFlo); }},
    {{"V(FHI)", "V"}, [](const Point& p) { return Cell::real(p.voltsFhi); }},
    {{"left below", "V"}, [](const Point& p) { return Cell::real(p.headroomBelow); }},
    {{"left above", "V"}, [](const Point& p) { return Cell::real(p.headroomAbove); }},
};

std::string degrees(double tempC) { return shortestText(tempC) + " degC"; }

// The two cases for a channel's edge read r.require without a test, so a warning of those kinds
// may only come with a request that has a channel.
std::string warningText(const TemperatureWarning& w, const TemperatureRequest& r) {
  switch (w.kind) {
    case TemperatureWarningKind::TableTcOverridesCv:
      return "the varactor's table gives its tc at each voltage (tc_ppm_per_C), which is used "
             "instead of --tc Cv=" +
             shortestText(r.tc.Cv);
    case TemperatureWarningKind::FloOutsideTable:
      return "at " + degrees(w.tempC) + " no voltage of the varactor's table puts fres1 on FLO " +
             shortestText(r.require->flo) + " MHz; covered_at leaves " + degrees(w.tempC) + " out";
    case TemperatureWarningKind::FhiOutsideTable:
      return "at " + degrees(w.tempC) + " no voltage of the varactor's table puts fres3 on FHI " +
             shortestText(r.require->fhi) + " MHz; covered_at leaves " + degrees(w.tempC) + " out";
  }
  // Reached only by a value outside the three kinds above; it gives an empty text.
  return {};
}

// The warnings, and a setting missing at some temperature as the run's
// failure: status 1, with the rows that were found kept.
BatchNotes temperatureNotes(const TemperatureRun& run, const TemperatureRequest& r) {
  // Starts from the run's own warnings and failure; the code below only adds words where the run
  // gave none.
  BatchNotes notes;
  for (const TemperatureWarning& w : run.warnings) notes.warnings.push_back(warningText(w, r));
  notes.failure = run.failure;
  notes.incomplete = run.incomplete;
  // A failure that the run reported itself is kept. Otherwise the missing settings are listed by
  // temperature and then by number: with fres1 missing at -40 and fres3 at 85, the text is "fres1
  // at -40 degC, fres3 at 85 degC".
  if (run.incomplete && !notes.failure) {
    std::string missing;
    for (const Point& p : run.points)
      for (int i = 0; i < 3; ++i)
        if (!p.fres[i])
          missing += (missing.empty() ? "" : ", ") + ("fres" + std::to_string(i + 1)) + " at " +
                     degrees(p.tempC);
    notes.failure = FailureReport{missing, "the setting did not converge"};
  }
  return notes;
}

// Goes through a Cell so that a missing value and a number are written by the same rule as the
// cells of the other results.
nlohmann::ordered_json optionalJson(const std::optional<double>& v) {
  return cellJson(Cell::real(v));
}

// The list has three entries whatever was found, with a missing one in its place, so that a reader
// can take the position as the setting's number.
nlohmann::ordered_json settingsJson(const std::array<std::optional<double>, 3>& values) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const std::optional<double>& v : values) list.push_back(optionalJson(v));
  return list;
}

// "require" and "tuning_V" are present in every document and null where they do not apply, so a
// script can read them without testing for the key.
nlohmann::ordered_json temperatureJson(const TemperatureRun& run, const TemperatureRequest& r,
                                       const BatchNotes& notes,
                                       const std::vector<std::string>& warnings) {
  nlohmann::ordered_json doc;
  doc["params"] = paramsJson(r.params);
  doc["tc"] = coefficientsJson(r.tc);
  // The reference is used up by the loop that follows, before another key goes into doc. Adding a
  // key may move the members of an ordered_json and leave the reference dangling.
  nlohmann::ordered_json& temps = doc["temperatures"] = nlohmann::ordered_json::array();
  for (const Point& p : run.points)
    temps.push_back({{"temp_C", p.tempC},
                     {"fres_MHz", settingsJson(p.fres)},
                     {"center_MHz", optionalJson(p.center)},
                     {"total_MHz", optionalJson(p.total)}});
  doc["drift_ppm_per_C"] = settingsJson(run.driftPpmPerC);
  doc["drift_kHz_per_C"] = settingsJson(run.driftKHzPerC);
  doc["require"] = nullptr;
  if (r.require) {
    // One pair a temperature, in the order of "temperatures". A point without margins still adds
    // [null, null], which keeps the two lists in step.
    nlohmann::ordered_json margins = nlohmann::ordered_json::array();
    for (const Point& p : run.points)
      margins.push_back(p.marginMHz ? nlohmann::ordered_json{(*p.marginMHz)[0], (*p.marginMHz)[1]}
                                    : nlohmann::ordered_json{nullptr, nullptr});
    doc["require"] = {{"covered_at", run.coveredAt}, {"margin_MHz", margins}};
  }
  doc["tuning_V"] = nullptr;
  // Needs the channel as well as the table: the voltages listed are those that reach the channel's
  // edges.
  if (r.require && r.varactor) {
    nlohmann::ordered_json& tuning = doc["tuning_V"] = nlohmann::ordered_json::array();
    for (const Point& p : run.points)
      tuning.push_back(
          {{"flo_V", optionalJson(p.voltsFlo)},
           {"fhi_V", optionalJson(p.voltsFhi)},
           {"headroom_V", {optionalJson(p.headroomBelow), optionalJson(p.headroomAbove)}}});
  }
  addNotes(doc, warnings, notes);
  return doc;
}

// Columns as wide as their widest text, two blanks apart; the heading is
// the label and, under it, the unit.
template <class Row>
void writeRowTable(std::ostream& out, std::span<const Column<Row>> columns,
                   std::span<const Row> rows) {
  // The line of units is dropped when no column has a unit, as in the drift table; one column with
  // a unit is enough to keep it.
  const bool units = std::any_of(columns.begin(), columns.end(),
                                 [](const Column<Row>& c) { return !c.field.unit.empty(); });
  const std::size_t head = units ? 2 : 1;
  // All texts are collected before anything is written, since a width depends on the whole column.
  // The outer loop runs over the columns, so each line receives its cells from left to right; row
  // r lands at line r + head.
  std::vector<std::vector<std::string>> lines(rows.size() + head);
  for (const Column<Row>& c : columns) {
    lines[0].emplace_back(c.field.textLabel());
    if (units) lines[1].emplace_back(c.field.unit);
    for (std::size_t r = 0; r < rows.size(); ++r)
      lines[r + head].push_back(tableText(c.cell(rows[r])));
  }
  std::vector<std::size_t> widths(columns.size());
  for (const auto& line : lines)
    for (std::size_t c = 0; c < line.size(); ++c) widths[c] = std::max(widths[c], line[c].size());
  // The last cell gets no padding, but an empty one leaves the blanks of the cell before it, as
  // under "covers", which has no unit. Those are trimmed before the line goes out.
  for (const auto& line : lines) {
    std::string text;
    for (std::size_t c = 0; c < line.size(); ++c) {
      text += line[c];
      // Fills the column and adds the gap: in a column 6 wide, "85" is followed by 4 + 2 blanks.
      // The difference cannot go below zero because widths holds the maximum of these same sizes.
      if (c + 1 < line.size()) text.resize(text.size() + widths[c] - line[c].size() + 2, ' ');
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out << text << '\n';
  }
}

// Owns nothing: values points into the TemperatureRun, which has to outlive the row.
struct DriftRow {
  std::string_view label;
  const std::array<std::optional<double>, 3>* values;
};

// The units stay empty here because they differ from row to row; the row's label carries them
// instead.
const Column<DriftRow> kDriftColumns[] = {
    {{"drift", ""}, [](const DriftRow& d) { return Cell::word(d.label); }},
    {{"fres1", ""}, [](const DriftRow& d) { return Cell::real((*d.values)[0]); }},
    {{"fres2", ""}, [](const DriftRow& d) { return Cell::real((*d.values)[1]); }},
    {{"fres3", ""}, [](const DriftRow& d) { return Cell::real((*d.values)[2]); }},
};

void writeTemperatureText(std::ostream& out, const TemperatureRun& run,
                          const TemperatureRequest& r) {
  // The second argument is true when the table has its own tc, and the text then names the table
  // in place of the typed Cv.
  out << "tc: " << coefficientsText(r.tc, r.varactor && r.varactor->curve->table().hasTc)
      << " from 25 degC; "
      << (run.boardLine ? "the line is its board's (Er moves Zo and sLambda)"
                        : "the line as typed (Zo and sLambda, no board's Er to move)")
      << '\n';
  writeRowTable<Point>(out, kPointColumns, run.points);
  // Turns the two arrays of the run into rows, so that the same writer serves points and drifts.
  const DriftRow drifts[] = {{"ppm/degC", &run.driftPpmPerC}, {"kHz/degC", &run.driftKHzPerC}};
  writeRowTable<DriftRow>(out, kDriftColumns, drifts);
  // Spells out the span the drift is taken over: with tmin -40 and tmax 85 it is divided by 125
  // degC.
  out << "drift: (f(" << degrees(r.tmax) << ") - f(" << degrees(r.tmin) << ")) / "
      << shortestText(r.tmax - r.tmin) << " degC, in ppm of f(25 degC)\n";
  // What follows dereferences r.require, so this return must stay ahead of it.
  if (!r.require) return;
  out << "channel " << shortestText(r.require->flo) << " to " << shortestText(r.require->fhi)
      << " MHz: ";
  if (run.coveredAt.empty()) {
    out << "covered at no temperature\n";
  } else {
    out << "covered at ";
    for (std::size_t i = 0; i < run.coveredAt.size(); ++i)
      out << (i ? ", " : "") << shortestText(run.coveredAt[i]);
    out << " degC\n";
  }
  // A copy of the fixed columns, because the tuning columns join them only with a table. The
  // temperature is repeated as the first column so that this second table can be read by itself.
  std::vector<Column<Point>> columns(std::begin(kChannelColumns), std::end(kChannelColumns));
  if (r.varactor)
    columns.insert(columns.end(), std::begin(kTuningColumns), std::end(kTuningColumns));
  writeRowTable<Point>(out, columns, run.points);
}

}  // namespace

ExitStatus runBandOverTemperature(BatchContext& context) {
  const TemperatureCommand& command = context.request<TemperatureCommand>();
  const TemperatureRequest request =
      command.temperature(context.params(), varactorTuning(context.varactor()));
  // A request with a problem is refused here, before any point is computed and before anything is
  // presented.
  if (const auto problem = temperatureProblem(request))
    return context.refuse(temperatureProblemText(*problem));
  const TemperatureRun run = runTemperature(request);
  // The notes are made from the same request that ran, since their texts quote its coefficients
  // and channel. The JSON, the presentation and the exit status all use this one object.
  const BatchNotes notes = temperatureNotes(run, request);
  context.present(
      notes,
      [&](const std::vector<std::string>& w) {
        return context.withVaractor(temperatureJson(run, request, notes, w));
      },
      [&](std::ostream& out) { writeTemperatureText(out, run, request); });
  return context.finish(notes.status());
}

}  // namespace tunex
