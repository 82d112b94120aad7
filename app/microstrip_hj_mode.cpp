// tunex microstrip --model hj: the line as it is built, at fo as a table or
// one JSON object, or over frequency as CSV or a JSON points array; and the
// substrate presets, which need no data file.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/batch_json.h"
#include "app/batch_modes.h"
#include "app/figure_painter.h"
#include "app/result_schema.h"
#include "core/hj_line_run.h"
#include "core/substrate_presets.h"
#include "plot/line_plot.h"

namespace tunex {

namespace {

// The longest label, "eeff static", and a blank.
constexpr std::size_t kLabelWidth = 12;

using Line = HjMicrostripResult;

Cell single(float v) { return Cell::single(v); }
Cell real(double v) { return Cell::real(v); }

// The classic table's rows, with Zo and eeff (and what follows from them)
// at fo.
const Column<Line> kClassicRows[] = {
    {{"Er", "", {}, false}, [](const Line& o) { return single(o.Er); }},
    {{"h", "mm", {}, false}, [](const Line& o) { return single(o.h); }},
    {{"t", "um", {}, false}, [](const Line& o) { return single(o.t); }},
    {{"w", "mm", {}, false}, [](const Line& o) { return Cell::single(o.w, o.wDecimals); }},
    {{"l", "mm", {}, false}, [](const Line& o) { return Cell::single(o.l, o.lDecimals); }},
    {{"fo", "MHz", {}, false}, [](const Line& o) { return single(o.fo); }},
    {{"Zo", "ohm", {}, false}, [](const Line& o) { return real(o.Zo); }},
    {{"eeff", "", {}, false}, [](const Line& o) { return real(o.eeff); }},
    {{"vf", "", {}, false}, [](const Line& o) { return real(o.vf); }},
    {{"wh", "", "w/h", false}, [](const Line& o) { return real(o.wh); }},
    {{"sLambda", "", {}, false}, [](const Line& o) { return real(o.sLambda); }},
    {{"degrees", "", {}, false}, [](const Line& o) { return real(o.degrees); }},
};

// The model's own rows: what the line loses, and the options it was
// computed with.
const Column<Line> kModelRows[] = {
    {{"Zo_static", "ohm", "Zo static", false}, [](const Line& o) { return real(o.ZoStatic); }},
    {{"eeff_static", "", "eeff static", false}, [](const Line& o) { return real(o.eeffStatic); }},
    {{"alpha_c", "dB/m"}, [](const Line& o) { return real(o.alphaCdBPerM); }},
    {{"alpha_d", "dB/m"}, [](const Line& o) { return real(o.alphaDdBPerM); }},
    {{"alpha", "dB/m"}, [](const Line& o) { return real(o.alphadBPerM); }},
    {{"loss", "dB"}, [](const Line& o) { return real(o.lossDb); }},
    {{"q_line", "", "Q"}, [](const Line& o) { return real(o.qLine); }},
    {{"skin_depth", "um", "skin depth"}, [](const Line& o) { return real(o.skinDepthUm); }},
    {{"tand", "", "tan delta"}, [](const Line& o) { return real(o.options.tanDelta); }},
    {{"rho", "ohm m"}, [](const Line& o) { return real(o.options.rho); }},
    {{"rough", "um", "roughness"}, [](const Line& o) { return real(o.options.roughness); }},
};

const Column<Line> kModelNames[] = {
    {{"model", "", {}, false}, [](const Line& o) { return Cell::word(o.model); }},
    {{"dispersion", "", {}, false},
     [](const Line& o) { return Cell::word(dispersionName(o.options.dispersion)); }},
};

// The line over frequency: the CSV's columns and the keys of the JSON's
// points.
const Column<HjLinePoint> kPointColumns[] = {
    {{"freq", "MHz"},
     [](const HjLinePoint& p) { return Cell::single(static_cast<float>(p.fMHz)); }},
    {{"Zo", "ohm"}, [](const HjLinePoint& p) { return real(p.Zo); }},
    {{"eeff", ""}, [](const HjLinePoint& p) { return real(p.eeff); }},
    {{"alpha_c", "dB/m"}, [](const HjLinePoint& p) { return real(decibels(p.alphaC)); }},
    {{"alpha_d", "dB/m"}, [](const HjLinePoint& p) { return real(decibels(p.alphaD)); }},
    {{"q_line", ""}, [](const HjLinePoint& p) { return real(p.q); }},
};

template <class Row>
void addColumns(nlohmann::ordered_json& j, std::span<const Column<Row>> columns, const Row& row) {
  for (const Column<Row>& c : columns) j[c.field.key()] = cellJson(c.cell(row));
}

nlohmann::ordered_json lineJson(const ResonatorParams& params, const LineRequest& request,
                                const HjLineRun& run, const std::vector<std::string>& warnings) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  if (run.computed) {
    addColumns<Line>(j, kClassicRows, run.line);
    j["valid"] = run.valid;
    addColumns<Line>(j, kModelNames, run.line);
    addColumns<Line>(j, kModelRows, run.line);
  }
  const LineTargets& targets = request.targets;
  if (targets.zo) j["targetZo"] = jsonSingle(*targets.zo);
  if (targets.degrees) j["targetDegrees"] = jsonSingle(*targets.degrees);
  if (targets.sLambda) j["targetSLambda"] = jsonSingle(*targets.sLambda);
  if (run.sweep) {
    nlohmann::ordered_json& points = j["points"] = nlohmann::ordered_json::array();
    for (const HjLinePoint& p : run.sweep->rows)
      points.push_back(jsonObject<HjLinePoint>(kPointColumns, p));
  }
  j["params"] = paramsJson(params);
  addNotes(j, warnings, run.notes);
  if (run.notes.failure && run.sweep) j["failure"]["point"] = run.sweep->rows.size() + 1;
  return j;
}

void writeTable(std::ostream& out, const Line& line) {
  writeTextRows<Line>(out, kClassicRows, line, kLabelWidth);
  writeTextRows<Line>(out, kModelRows, line, kLabelWidth);
  writeTextRows<Line>(out, kModelNames, line, kLabelWidth);
}

void writeSweepCsv(std::ostream& out, const HjLineSweep& sweep) {
  writeCsvHeader<HjLinePoint>(out, kPointColumns);
  writeCsvRows<HjLinePoint>(out, kPointColumns, sweep.rows);
}

// Draws the sweep; false (with one line) when it cannot be written.
bool writePlot(BatchContext& context, const HjLineRun& run, const std::string& file) {
  LinePlot plot;
  plot.line = {run.line.Er, run.line.h, run.line.t, run.line.w, run.line.options};
  for (const HjLinePoint& p : run.sweep->rows) plot.points.push_back(lineAt(p));
  plot.caption = lineCaption(plot.line, plot.model, plot.points);
  try {
    writeLinePlot(plot, file, figurePainter());
    return true;
  } catch (const std::runtime_error& e) {
    context.message(e.what());
    return false;
  }
}

// --- The substrate presets --------------------------------------------------

const Column<SubstratePreset> kPresetColumns[] = {
    {{"name", "", {}, false}, [](const SubstratePreset& s) { return Cell::word(s.name); }},
    {{"Er", "", {}, false}, [](const SubstratePreset& s) { return Cell::single(s.Er); }},
    {{"tand", "", "tan delta", false},
     [](const SubstratePreset& s) { return Cell::real(s.tanDelta); }},
    {{"stated_at", "", "stated at", false},
     [](const SubstratePreset& s) { return Cell::word(s.statedAt); }},
};

// One line a preset, its values in columns under a heading.
std::string presetTable() {
  std::vector<std::vector<std::string>> rows(1);
  for (const Column<SubstratePreset>& c : kPresetColumns) rows[0].emplace_back(c.field.textLabel());
  for (const SubstratePreset& s : substratePresets()) {
    rows.emplace_back();
    for (const Column<SubstratePreset>& c : kPresetColumns)
      rows.back().push_back(tableText(c.cell(s)));
  }
  std::vector<std::size_t> widths(std::size(kPresetColumns), 0);
  for (const auto& row : rows)
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
  std::string text;
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
      line += row[i];
      if (i + 1 < row.size()) line.append(widths[i] + 2 - row[i].size(), ' ');
    }
    text += line + '\n';
  }
  return text;
}

}  // namespace

ExitStatus runMicrostripHj(BatchContext& context) {
  const MicrostripCommand& cl = context.request<MicrostripCommand>();
  const HjLineRun run = computeHjLine(context.params(), cl.line);
  if (run.notes.refused()) return context.refuse(run.notes);
  context.present(
      run.notes,
      [&](const std::vector<std::string>& w) {
        return lineJson(context.params(), cl.line, run, w);
      },
      [&](std::ostream& out) {
        if (run.sweep)
          writeSweepCsv(out, *run.sweep);
        else
          writeTable(out, run.line);
      },
      run.sweep || run.computed);
  ExitStatus status = run.notes.status();
  if (cl.plot && run.sweep && !writePlot(context, run, *cl.plot))
    status = worse(status, ExitStatus::Failed);
  return context.finish(status);
}

ExitStatus runSubstrates(BatchOutput& output) {
  if (output.json()) {
    nlohmann::ordered_json doc;
    doc["substrates"] = nlohmann::ordered_json::array();
    for (const SubstratePreset& s : substratePresets())
      doc["substrates"].push_back(jsonObject<SubstratePreset>(kPresetColumns, s));
    addNotes(doc, {}, {});
    output.out() << doc.dump(2) << '\n';
  } else {
    output.out() << presetTable();
  }
  return output.finish(ExitStatus::Done);
}

}  // namespace tunex
