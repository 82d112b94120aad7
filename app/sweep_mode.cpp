// tunex sweep: the tuning curve as CSV (the summary on standard error) or
// one JSON object, and the plot.
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/batch_json.h"
#include "app/batch_modes.h"
#include "app/figure_painter.h"
#include "app/result_schema.h"
#include "core/decimal_text.h"
#include "core/oscillator.h"
#include "core/spice_deck.h"
#include "core/spice_run.h"
#include "core/sweep_run.h"
#include "core/tank_text.h"
#include "plot/tuning_caption.h"
#include "plot/tuning_plot.h"

namespace tunex {

namespace {

constexpr int kSummaryDigits = 6;
constexpr double kPercent = 100;

// A summary figure: six significant digits, "." as the point in any locale.
std::string figure(double value) { return significantText(value, kSummaryDigits); }

// A point of the curve, with the lossy tank at it (an empty LossyPoint
// without losses) and the oscillator on it (an empty point without the
// device).
struct SweepRow {
  const SweepPoint& point;
  const LossyPoint& lossy;
  const OscillatorPoint& oscillator;
};

Cell slopeCell(const SweepRow& r) {
  return r.point.slope ? Cell::single(static_cast<float>(*r.point.slope)) : Cell::null();
}
Cell whenConverged(const SweepRow& r, float value) {
  return r.point.resonance.converged ? Cell::single(value) : Cell::null();
}

const Column<SweepRow> kVoltsColumn = {{"volts", "V", {}, false}, [](const SweepRow& r) {
                                         return Cell::single(static_cast<float>(r.point.volts));
                                       }};
const Column<SweepRow> kPointColumns[] = {
    {{"cv", "pF"}, [](const SweepRow& r) { return Cell::single(r.point.Cv); }},
    {{"fres", "MHz"}, [](const SweepRow& r) { return whenConverged(r, r.point.resonance.f); }},
    {{"cp", "pF"}, [](const SweepRow& r) { return whenConverged(r, r.point.resonance.Cp); }},
    {{"xp", "ohm"}, [](const SweepRow& r) { return whenConverged(r, r.point.resonance.Xp); }},
};
const Column<SweepRow> kSlopeColumn = {{"dfdcv", "MHz/pF"}, slopeCell};
const Column<SweepRow> kKvcoColumn = {{"kvco", "MHz/V"}, slopeCell};
const Column<SweepRow> kStepsColumn = {
    {"steps", ""}, [](const SweepRow& r) { return Cell::integer(r.point.resonance.steps); }};
// With losses: the lossy tank's resonance and unloaded Q, and with
// Leeson's inputs the estimate at tank::kSweepOffsetHz.
const Column<SweepRow> kLossyColumns[] = {
    {{"f0", "MHz"}, [](const SweepRow& r) { return Cell::real(r.lossy.f0MHz); }},
    {{"qu", ""}, [](const SweepRow& r) { return Cell::real(r.lossy.qu); }},
};
const Column<SweepRow> kNoiseColumn = {{"phase_noise_100k", "dBc/Hz"}, [](const SweepRow& r) {
                                         return Cell::real(r.lossy.phaseNoise100k);
                                       }};

// With the Colpitts device: where it oscillates and its start-up margin.
const Column<SweepRow> kOscillatorColumns[] = {
    {{"fosc", "MHz"}, [](const SweepRow& r) { return Cell::real(r.oscillator.foscMHz); }},
    {{"margin", ""}, [](const SweepRow& r) { return Cell::real(r.oscillator.margin); }},
};

std::vector<Column<SweepRow>> pointColumns(const SweepResult& r, bool withOscillator) {
  std::vector<Column<SweepRow>> columns;
  if (r.byVolts) columns.push_back(kVoltsColumn);
  columns.insert(columns.end(), std::begin(kPointColumns), std::end(kPointColumns));
  columns.push_back(r.byVolts ? kKvcoColumn : kSlopeColumn);
  columns.push_back(kStepsColumn);
  if (r.withLosses) {
    columns.insert(columns.end(), std::begin(kLossyColumns), std::end(kLossyColumns));
    if (r.leeson) columns.push_back(kNoiseColumn);
  }
  if (withOscillator)
    columns.insert(columns.end(), std::begin(kOscillatorColumns), std::end(kOscillatorColumns));
  return columns;
}

// The rows of the result: each point with its lossy tank and oscillator.
std::vector<SweepRow> sweepRows(const SweepResult& r, const std::optional<OscillatorSweep>& osc) {
  static const LossyPoint kLossless;
  static const OscillatorPoint kNoDevice;
  std::vector<SweepRow> rows;
  rows.reserve(r.points.size());
  for (std::size_t i = 0; i < r.points.size(); ++i)
    rows.push_back({r.points[i], i < r.lossy.size() ? r.lossy[i] : kLossless,
                    osc && i < osc->points.size() ? osc->points[i] : kNoDevice});
  return rows;
}

// "the oscillator does not start from 40 to 22.5 pF": one line for the
// stretches of the axis where it does not.
std::optional<std::string> notStartingText(const SweepResult& r, const OscillatorSweep& osc) {
  if (osc.notStarting.empty()) return std::nullopt;
  const char* unit = r.byVolts ? " V" : " pF";
  std::string text = "the oscillator does not start";
  for (std::size_t i = 0; i < osc.notStarting.size(); ++i) {
    const AxisStretch& a = osc.notStarting[i];
    text += i ? (i + 1 == osc.notStarting.size() ? " and" : ",") : "";
    text += a.from == a.to ? " at " + figure(a.from) + unit
                           : " from " + figure(a.from) + " to " + figure(a.to) + unit;
  }
  return text;
}

struct SummaryRow {
  const SweepSummary& s;
  const QuSummary& qu;
};

std::vector<Column<SummaryRow>> summaryColumns(bool byVolts, bool withLosses) {
  std::vector<Column<SummaryRow>> c = {
      {{"converged", ""}, [](const SummaryRow& r) { return Cell::integer(r.s.converged); }},
      {{"not_converged", ""}, [](const SummaryRow& r) { return Cell::integer(r.s.notConverged); }},
      {{"f_min", "MHz"}, [](const SummaryRow& r) { return Cell::real(r.s.fMin); }},
      {{"f_max", "MHz"}, [](const SummaryRow& r) { return Cell::real(r.s.fMax); }},
      {{"range", "MHz"}, [](const SummaryRow& r) { return Cell::real(r.s.rangeMHz); }},
  };
  if (byVolts) {
    c.push_back(
        {{"kvco_first", "MHz/V"}, [](const SummaryRow& r) { return Cell::real(r.s.slopeFirst); }});
    c.push_back(
        {{"kvco_last", "MHz/V"}, [](const SummaryRow& r) { return Cell::real(r.s.slopeLast); }});
    c.push_back({{"kvco_max_min_ratio", ""},
                 [](const SummaryRow& r) { return Cell::real(r.s.slopeRatio); }});
  } else {
    c.push_back({{"dfdcv_first", "MHz/pF"},
                 [](const SummaryRow& r) { return Cell::real(r.s.slopeFirst); }});
    c.push_back(
        {{"dfdcv_last", "MHz/pF"}, [](const SummaryRow& r) { return Cell::real(r.s.slopeLast); }});
    c.push_back({{"dfdcv_max_min_ratio", ""},
                 [](const SummaryRow& r) { return Cell::real(r.s.slopeRatio); }});
  }
  c.push_back(
      {{"linearity", "MHz"}, [](const SummaryRow& r) { return Cell::real(r.s.linearityMHz); }});
  c.push_back(
      {{"linearity", "%"}, [](const SummaryRow& r) { return Cell::real(r.s.linearityPct); }});
  if (withLosses) {
    c.push_back({{"qu_min", ""}, [](const SummaryRow& r) { return Cell::real(r.qu.min); }});
    c.push_back({{"qu_max", ""}, [](const SummaryRow& r) { return Cell::real(r.qu.max); }});
  }
  return c;
}

// The summary as a few lines for the designer.
void writeSummary(std::ostream& err, const SweepResult& r) {
  const SweepSummary& s = r.summary;
  const bool byVolts = r.byVolts;
  const char* slopeUnit = byVolts ? "MHz/V" : "MHz/pF";
  const char* xUnit = byVolts ? "V" : "pF";
  if (!s.fMin) {
    err << "range: no point converged\n";
    return;
  }
  const double center = (*s.fMax + *s.fMin) / 2;
  err << "range: " << figure(*s.fMin) << " to " << figure(*s.fMax) << " MHz, "
      << figure(*s.rangeMHz) << " MHz wide";
  if (center != 0) err << " (" << figure(*s.rangeMHz / center * kPercent) << " % of the centre)";
  err << '\n';
  if (s.slopeFirst) {
    auto at = [&](bool first) {
      for (std::size_t i = 0; i < r.points.size(); ++i) {
        const SweepPoint& pt = r.points[first ? i : r.points.size() - 1 - i];
        if (pt.slope) return figure(byVolts ? pt.volts : pt.Cv);
      }
      return std::string("?");
    };
    err << (byVolts ? "kvco: " : "slope: ") << figure(*s.slopeFirst) << ' ' << slopeUnit << " at "
        << at(true) << ' ' << xUnit << ", " << figure(*s.slopeLast) << ' ' << slopeUnit << " at "
        << at(false) << ' ' << xUnit;
    if (s.slopeRatio) err << ", max/min " << figure(*s.slopeRatio);
    err << '\n';
  }
  if (s.linearityMHz) {
    err << "linearity: " << figure(*s.linearityMHz)
        << " MHz largest deviation from the least-squares line";
    if (s.linearityPct) err << " (" << figure(*s.linearityPct) << " % of the range)";
    err << '\n';
  }
  if (r.qu.min)
    err << "qu: " << figure(*r.qu.min) << " at " << figure(r.qu.minAt) << ' ' << xUnit << " to "
        << figure(*r.qu.max) << " at " << figure(r.qu.maxAt) << ' ' << xUnit << '\n';
}

// The model as a line a circuit simulator reads and, where ngspice's diode
// would clamp it, a comment line beside it that names both limits, what the
// clamped diode is at the first voltage, and the export that keeps C(V).
// ngspice adjusts the clamped junction for temperature in its own way,
// which moves its capacitance in the fifth digit.
constexpr int kClampedDigits = 4;

void writeModel(std::ostream& err, const SweepRange& range) {
  const JunctionModel& m = *range.model;
  err << varactorModelLine(m) << '\n';
  const DiodeLimits limits = ngspiceDiodeLimits(m);
  if (!limits.exceeded()) return;
  std::string above;
  if (limits.grading) above = "M = " + figure(m.m);
  if (limits.potential) above += (above.empty() ? "" : " and ") + ("VJ = " + figure(m.vj) + " V");
  const double v = range.voltsFrom;
  err << "* ngspice's diode clamps M to " << shortestText(spice::kMostGrading) << " and VJ to "
      << shortestText(1 / spice::kDepletionFactor) << " V (1/FC): here " << above << ", "
      << significantText(ngspiceClamped(m).capacitance(v), kClampedDigits) << " pF at " << figure(v)
      << " V in place of " << figure(m.capacitance(v))
      << " pF; tunex spice --volts writes a capacitance of this C(V)\n";
}

nlohmann::ordered_json sweepJson(const SweepResult& r, const std::optional<OscillatorSweep>& osc,
                                 const BatchNotes& notes,
                                 const std::vector<std::string>& warnings) {
  const std::vector<Column<SweepRow>> columns = pointColumns(r, osc.has_value());
  nlohmann::ordered_json doc;
  doc["params"] = paramsJson(r.params);
  doc["points"] = nlohmann::ordered_json::array();
  for (const SweepRow& row : sweepRows(r, osc))
    doc["points"].push_back(jsonObject<SweepRow>(columns, row));
  if (r.range.model)
    doc["model"] = {
        {"cj0_pF", r.range.model->cj0}, {"vj_V", r.range.model->vj}, {"m", r.range.model->m}};
  if (r.withLosses) {
    doc["losses"] = lossesJson(r.losses);
    doc["leeson"] = leesonJson(r.leeson);
  }
  doc["summary"] =
      jsonObject<SummaryRow>(summaryColumns(r.byVolts, r.withLosses), {r.summary, r.qu});
  addNotes(doc, warnings, notes);
  if (notes.failure) doc["failure"]["point"] = r.points.size() + 1;
  return doc;
}

// Draws the curve; false (with one line) when it cannot be written.
bool writePlot(BatchContext& context, const SweepResult& r,
               const std::optional<OscillatorSweep>& osc, const std::string& file) {
  TuningPlot plot;
  plot.points = r.points;
  plot.byVolts = r.byVolts;
  for (int i = 0; i < 3; ++i) {
    PlotMarker& marker = plot.settings[i];
    marker.x = r.settingX[i];
    marker.converged = r.enter.settings[i].converged;
    marker.fres = r.enter.settings[i].resonance.f;
  }
  plot.caption = tuningCaption(r.params, plot);
  if (r.withLosses) {
    for (const LossyPoint& lp : r.lossy) {
      plot.f0.push_back(lp.f0MHz);
      plot.qu.push_back(lp.qu);
    }
    plot.caption.push_back("Losses: " + lossesText(r.losses, r.lineFromMicrostrip));
    // The margin's panel, where the oscillator stops: a lossless tank's
    // margin has no bound and no panel.
    if (osc)
      for (const OscillatorPoint& p : osc->points) plot.margin.push_back(p.margin);
  }
  try {
    writeTuningPlot(plot, file, figurePainter());
    return true;
  } catch (const std::runtime_error& e) {
    context.message(e.what());
    return false;
  }
}

}  // namespace

ExitStatus runSweep(BatchContext& context) {
  const SweepCommand& cl = context.request<SweepCommand>();
  const std::optional<LoadedVaractor>& table = context.varactor();
  const SweepResult r =
      table ? computeSweep(context.params(), cl.sweep, cl.losses, table->curve, table->volts)
            : computeSweep(context.params(), cl.sweep, cl.losses);
  if (r.notes.refused()) return context.refuse(r.notes);
  if (r.range.model) writeModel(context.err(), r.range);
  std::optional<OscillatorSweep> osc;
  BatchNotes notes = r.notes;
  if (const std::optional<DeviceRequest> device = cl.device()) {
    osc = oscillatorSweep(r, *device);
    if (auto text = notStartingText(r, *osc)) notes.warnings.push_back(std::move(*text));
  }

  std::ostream& out = context.out();
  if (cl.json) {
    out << context.withVaractor(sweepJson(r, osc, notes, context.warningsWith(notes))).dump(2)
        << '\n';
  } else {
    const std::vector<Column<SweepRow>> columns = pointColumns(r, osc.has_value());
    writeCsvHeader<SweepRow>(out, columns);
    writeCsvRows<SweepRow>(out, columns, sweepRows(r, osc));
    writeSummary(context.err(), r);
  }
  context.tell(notes);
  ExitStatus status = notes.status();
  if (cl.plot && !writePlot(context, r, osc, *cl.plot)) status = worse(status, ExitStatus::Failed);
  return context.finish(status);
}

}  // namespace tunex
