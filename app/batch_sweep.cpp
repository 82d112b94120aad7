#include "app/batch_sweep.h"

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/batch_support.h"
#include "core/decimal_text.h"
#include "core/failure.h"
#include "core/tuning_solver.h"
#include "core/tuning_sweep.h"
#include "plot/tuning_caption.h"
#include "plot/tuning_plot.h"

namespace tunex {

namespace {

constexpr int kSweepDone = 0, kSweepIncomplete = 1, kSweepUsage = 2;
constexpr int kSummaryDigits = 6;
constexpr double kPercent = 100;

struct Columns {
  bool byVolts;
  const char* slopeName() const { return byVolts ? "kvco_MHz_per_V" : "dfdcv_MHz_per_pF"; }
  const char* slopeUnit() const { return byVolts ? "MHz/V" : "MHz/pF"; }
  const char* xUnit() const { return byVolts ? "V" : "pF"; }
};

// A summary figure: six significant digits, "." as the point in any locale.
std::string figure(double value) { return significantText(value, kSummaryDigits); }

std::string optionalSingle(bool present, float value) {
  return present ? singleText(value) : std::string();
}

void writeCsvHeader(std::ostream& out, const Columns& c) {
  if (c.byVolts) out << "volts,";
  out << "cv_pF,fres_MHz,cp_pF,xp_ohm," << c.slopeName() << ",steps\n";
}

void writeCsvRow(std::ostream& out, const Columns& c, const SweepPoint& pt) {
  const Resonance& r = pt.resonance;
  if (c.byVolts) out << singleText(static_cast<float>(pt.volts)) << ',';
  out << singleText(pt.Cv) << ',' << optionalSingle(r.converged, r.f) << ','
      << optionalSingle(r.converged, r.Cp) << ',' << optionalSingle(r.converged, r.Xp) << ','
      << optionalSingle(pt.slope.has_value(), static_cast<float>(pt.slope.value_or(0))) << ','
      << r.steps << '\n';
}

nlohmann::ordered_json pointJson(const Columns& c, const SweepPoint& pt) {
  const Resonance& r = pt.resonance;
  auto when = [](bool present, float value) {
    return present ? jsonSingle(value) : nlohmann::ordered_json(nullptr);
  };
  nlohmann::ordered_json j;
  if (c.byVolts) j["volts"] = jsonSingle(static_cast<float>(pt.volts));
  j["cv_pF"] = jsonSingle(pt.Cv);
  j["fres_MHz"] = when(r.converged, r.f);
  j["cp_pF"] = when(r.converged, r.Cp);
  j["xp_ohm"] = when(r.converged, r.Xp);
  j[c.slopeName()] = when(pt.slope.has_value(), static_cast<float>(pt.slope.value_or(0)));
  j["steps"] = r.steps;
  return j;
}

nlohmann::ordered_json summaryJson(const Columns& c, const SweepSummary& s) {
  auto value = [](const std::optional<double>& v) {
    return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(nullptr);
  };
  const std::string slope = c.byVolts ? "kvco" : "dfdcv";
  const std::string unit = c.byVolts ? "_MHz_per_V" : "_MHz_per_pF";
  nlohmann::ordered_json j;
  j["converged"] = s.converged;
  j["not_converged"] = s.notConverged;
  j["f_min_MHz"] = value(s.fMin);
  j["f_max_MHz"] = value(s.fMax);
  j["range_MHz"] = value(s.rangeMHz);
  j[slope + "_first" + unit] = value(s.slopeFirst);
  j[slope + "_last" + unit] = value(s.slopeLast);
  j[slope + "_max_min_ratio"] = value(s.slopeRatio);
  j["linearity_MHz"] = value(s.linearityMHz);
  j["linearity_pct"] = value(s.linearityPct);
  return j;
}

// The summary as a few lines for the designer.
void writeSummary(std::ostream& err, const Columns& c, const std::vector<SweepPoint>& points,
                  const SweepSummary& s) {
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
      for (std::size_t i = 0; i < points.size(); ++i) {
        const SweepPoint& pt = points[first ? i : points.size() - 1 - i];
        if (pt.slope) return figure(c.byVolts ? pt.volts : pt.Cv);
      }
      return std::string("?");
    };
    err << (c.byVolts ? "kvco: " : "slope: ") << figure(*s.slopeFirst) << ' ' << c.slopeUnit()
        << " at " << at(true) << ' ' << c.xUnit() << ", " << figure(*s.slopeLast) << ' '
        << c.slopeUnit() << " at " << at(false) << ' ' << c.xUnit();
    if (s.slopeRatio) err << ", max/min " << figure(*s.slopeRatio);
    err << '\n';
  }
  if (s.linearityMHz) {
    err << "linearity: " << figure(*s.linearityMHz)
        << " MHz largest deviation from the least-squares line";
    if (s.linearityPct) err << " (" << figure(*s.linearityPct) << " % of the range)";
    err << '\n';
  }
}

// Draws the curve into FILE; false (with one line on err) when it cannot.
bool writePlot(const CommandLine& cl, const ResonatorParams& params,
               const std::vector<SweepPoint>& points, std::ostream& err) {
  TuningPlot plot;
  plot.points = points;
  plot.byVolts = cl.volts.has_value();
  // The Enter run's settings, marked at Cv_i or at the voltage V_i at which
  // Cv_i was measured; those it did not get to stay unmarked.
  EnterRunRecorder enter;
  BandResult band;
  try {
    TuningSolver::run(params, band, &enter);
  } catch (const Failure&) {
  }
  const std::array<float, 3> cv = {params.Cv1, params.Cv2, params.Cv3};
  for (int i = 0; i < 3; ++i) {
    PlotMarker& marker = plot.settings[i];
    marker.x = cl.volts ? (*cl.volts)[i] : cv[i];
    marker.converged = enter.settings[i].converged;
    marker.fres = enter.settings[i].resonance.f;
  }
  plot.caption = tuningCaption(params, plot);
  try {
    writeTuningPlot(plot, *cl.plot);
    return true;
  } catch (const std::runtime_error& e) {
    err << "tunex: " << e.what() << '\n';
    return false;
  }
}

// The model as a line a circuit simulator reads.
std::string spiceLine(const JunctionModel& m) {
  return ".model VARACTOR D(CJO=" + figure(m.cj0) + "p VJ=" + figure(m.vj) + " M=" + figure(m.m) +
         ")";
}

}  // namespace

int runBatchSweep(const CommandLine& cl, std::ostream& out, std::ostream& err) {
  const ResonatorParams params = loadBatchRecord(*cl.sweep, cl.sets, err);
  const Columns columns{cl.volts.has_value()};

  SweepRange range;
  range.points = cl.points;
  range.cvFrom = cl.cv ? cl.cv->first : params.Cv1;
  range.cvTo = cl.cv ? cl.cv->second : params.Cv3;
  if (cl.volts) {
    const std::array<float, 3>& v = *cl.volts;
    range.model = fitJunctionModel({v[0], v[1], v[2]}, {params.Cv1, params.Cv2, params.Cv3});
    if (!range.model) {
      err << "tunex: no junction model C(V) = CJ0/(1+V/VJ)^M with CJ0, VJ, M > 0 passes through"
          << " (V, Cv) = (" << singleText(v[0]) << ", " << singleText(params.Cv1) << "), ("
          << singleText(v[1]) << ", " << singleText(params.Cv2) << "), (" << singleText(v[2])
          << ", " << singleText(params.Cv3) << ")\n";
      return kSweepUsage;
    }
    range.voltsFrom = v[0];
    range.voltsTo = v[2];
    err << spiceLine(*range.model) << '\n';
  }

  std::vector<SweepPoint> points;
  std::optional<std::string> failure;
  try {
    sweepTuning(params, range, points);
  } catch (const Failure& f) {
    failure = f.what();
  }
  const SweepSummary summary = summarizeSweep(points, columns.byVolts);

  if (cl.json) {
    nlohmann::ordered_json doc;
    doc["params"] = paramsJson(params);
    doc["points"] = nlohmann::ordered_json::array();
    for (const SweepPoint& pt : points) doc["points"].push_back(pointJson(columns, pt));
    if (range.model)
      doc["model"] = {
          {"cj0_pF", range.model->cj0}, {"vj_V", range.model->vj}, {"m", range.model->m}};
    doc["summary"] = summaryJson(columns, summary);
    if (failure) doc["failure"] = {{"point", points.size() + 1}, {"message", *failure}};
    out << doc.dump(2) << '\n';
  } else {
    writeCsvHeader(out, columns);
    for (const SweepPoint& pt : points) writeCsvRow(out, columns, pt);
    writeSummary(err, columns, points, summary);
  }
  out.flush();

  int status = kSweepDone;
  if (failure) {
    err << "tunex: calculation failed at point " << points.size() + 1 << " of " << range.points
        << ": " << *failure << '\n';
    status = kSweepIncomplete;
  } else if (summary.notConverged > 0) {
    err << "tunex: " << summary.notConverged << " of " << range.points
        << " points did not converge\n";
    status = kSweepIncomplete;
  }
  if (!out) {
    err << "tunex: cannot write the sweep to standard output\n";
    status = kSweepIncomplete;
  }
  if (cl.plot && !writePlot(cl, params, points, err)) status = kSweepIncomplete;
  return status;
}

}  // namespace tunex
