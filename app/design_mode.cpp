// tunex design: the values that give a target band, as text or one JSON
// object, and the record with them as a data file.
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/batch_json.h"
#include "app/batch_modes.h"
#include "app/enter_run_schema.h"
#include "app/result_schema.h"
#include "core/decimal_text.h"
#include "core/design_run.h"
#include "core/param_file.h"
#include "system/data_file.h"
#include "system/file_failure.h"

namespace tunex {

namespace {

constexpr double kPercent = 100;
constexpr int kErrorDigits = 3;
constexpr std::size_t kNameWidth = 9;   // the varied values' names
constexpr std::size_t kCellWidth = 12;  // the settings table's columns
constexpr std::size_t kBandLabelWidth = 9;

// The unit a varied value is given in: the screen's pF, nH and ohm; the
// line's length is in wavelengths, a pure number, and the board's sizes in
// mm, as the microstrip panel has them.
std::string_view unitOf(std::string_view name) {
  if (name == "Zo") return "ohm";
  if (name == "sLambda" || name == "Er") return "";
  if (name == "l" || name == "w" || name == "h") return "mm";
  return name.front() == 'L' ? "nH" : "pF";
}

// The target as the JSON gives it.
struct TargetRow {
  const DesignRequest& request;
};
const Column<TargetRow> kBandTarget[] = {
    {{"fres1", "MHz"},
     [](const TargetRow& t) { return Cell::single(static_cast<float>(t.request.f1)); }},
    {{"fres3", "MHz"},
     [](const TargetRow& t) { return Cell::single(static_cast<float>(t.request.f3)); }},
};
const Column<TargetRow> kCenterTarget[] = {
    {{"center", "MHz"},
     [](const TargetRow& t) { return Cell::single(static_cast<float>(t.request.center)); }},
};

nlohmann::ordered_json targetJson(const DesignRequest& request) {
  if (request.goal == DesignGoal::Center) return jsonObject<TargetRow>(kCenterTarget, {request});
  return jsonObject<TargetRow>(kBandTarget, {request});
}

nlohmann::ordered_json variedJson(const std::vector<VariedValue>& varied) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const VariedValue& v : varied)
    out[std::string(v.name)] = {{"from", jsonSingle(v.from)}, {"to", jsonSingle(v.to)}};
  return out;
}

nlohmann::ordered_json designJson(const DesignRun& run, const std::vector<std::string>& warnings) {
  const DesignResult& r = run.result;
  nlohmann::ordered_json doc;
  doc["params"] = paramsJson(r.params);
  doc["line"] = lineJson(r.params);
  doc["varied"] = variedJson(r.varied);
  doc["target"] = targetJson(run.request);
  doc["settings"] = settingsJson(r.check.run);
  doc["band"] = bandJson(r.check.run);
  if (r.snapped) {
    const SnappedDesign& s = *r.snapped;
    nlohmann::ordered_json& snapped = doc["snapped"];
    snapped["series"] = standardSeriesName(s.series);
    snapped["varied"] = variedJson(s.varied);
    snapped["settings"] = settingsJson(s.check.run);
    snapped["band"] = bandJson(s.check.run);
    snapped["error_pct"] = cellJson(
        s.check.run.bandComputed ? Cell::real(s.check.worstError * kPercent) : Cell::null());
  }
  addNotes(doc, warnings, run.notes);
  return doc;
}

// A relative error in per cent, to three significant digits.
std::string errorFigure(double pct) { return significantText(pct, kErrorDigits); }

std::string padded(std::string text, std::size_t width) {
  text.resize(std::max(width, text.size() + 1), ' ');
  return text;
}

std::string rightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? " " + text : std::string(width - text.size(), ' ') + text;
}

std::string targetLine(const DesignRequest& request) {
  if (request.goal == DesignGoal::Center)
    return "target: the centre (fres1 + fres3) / 2 = " +
           shortestText(static_cast<float>(request.center)) + " MHz";
  return "target: fres1 = " + shortestText(static_cast<float>(request.f1)) +
         " MHz at Cv1, fres3 = " + shortestText(static_cast<float>(request.f3)) + " MHz at Cv3";
}

void writeVaried(std::ostream& out, const std::vector<VariedValue>& varied) {
  for (const VariedValue& v : varied) {
    const std::string_view unit = unitOf(v.name);
    out << "  " << padded(std::string(v.name), kNameWidth) << shortestText(v.from) << " -> "
        << shortestText(v.to) << (unit.empty() ? "" : " ") << unit << '\n';
  }
}

// The three settings as a small table, the band below it.
void writeEnterRun(std::ostream& out, const EnterRun& run) {
  out << "  " << padded("", kNameWidth - 2);
  for (const Column<SettingRow>& c : settingColumns()) {
    std::string head(c.field.textLabel());
    if (!c.field.unit.empty()) head += " " + std::string(c.field.unit);
    out << rightAligned(head, kCellWidth);
  }
  out << '\n';
  for (int i = 0; i < 3; ++i) {
    out << "  " << padded(settingName(i), kNameWidth - 2);
    for (const Column<SettingRow>& c : settingColumns()) {
      const std::string cell = cellText(c.cell(settingRow(run, i)));
      out << rightAligned(cell.empty() ? "-" : cell, kCellWidth);
    }
    out << '\n';
  }
  if (!run.bandComputed) {
    out << "  band: none, the Enter run does not converge\n";
    return;
  }
  out << "  band:\n";
  for (const Column<BandRow>& c : bandColumns()) {
    out << "    " << padded(std::string(c.field.textLabel()), kBandLabelWidth)
        << cellText(c.cell({run})) << ' ' << c.field.unit << '\n';
  }
}

std::string setArguments(const std::vector<VariedValue>& varied) {
  std::string text;
  for (const VariedValue& v : varied)
    text += (text.empty() ? "" : " ") + std::string("--set ") + std::string(v.name) + "=" +
            shortestText(v.to);
  return text;
}

// The found values' --set arguments, with the panel's Zo and sLambda of a
// board that was varied.
std::string setText(const std::vector<std::string>& arguments) {
  std::string text;
  for (const std::string& a : arguments) text += (text.empty() ? "--set " : " --set ") + a;
  return text;
}

// The found record's --set arguments with the standard values in place of
// the found parts: the line and the board stay as found.
std::vector<std::string> snappedArguments(const DesignResult& r) {
  std::vector<std::string> arguments = r.setArguments;
  for (std::string& a : arguments) {
    const std::string_view name = std::string_view(a).substr(0, a.find('='));
    for (const VariedValue& v : r.snapped->varied)
      if (v.name == name) a = std::string(name) + "=" + shortestText(v.to);
  }
  return arguments;
}

void writeDesignText(std::ostream& out, const DesignRun& run) {
  const DesignResult& r = run.result;
  out << targetLine(run.request) << '\n';
  switch (r.outcome) {
    case DesignOutcome::Found: out << "found:\n"; break;
    case DesignOutcome::StartFails: out << "the start values, not searched:\n"; break;
    default: out << "the nearest reached, not the target:\n"; break;
  }
  writeVaried(out, r.varied);
  writeEnterRun(out, r.check.run);
  out << "set: " << (r.setArguments.empty() ? setArguments(r.varied) : setText(r.setArguments))
      << '\n';
  if (!r.snapped) return;
  const SnappedDesign& s = *r.snapped;
  const std::string series(standardSeriesName(s.series));
  out << '\n' << series << " values";
  if (s.check.run.bandComputed)
    out << " (largest error " << errorFigure(s.check.worstError * kPercent) << " %)";
  out << ":\n";
  writeVaried(out, s.varied);
  writeEnterRun(out, s.check.run);
  out << "set: " << setText(snappedArguments(r)) << '\n';
}

}  // namespace

ExitStatus runDesign(BatchContext& context) {
  const DesignCommand& command = context.request<DesignCommand>();

  const DesignRun run = computeDesign(context.params(), command.search());
  if (run.notes.refused()) return context.refuse(run.notes);
  context.present(
      run.notes,
      [&](const std::vector<std::string>& w) { return context.withVaractor(designJson(run, w)); },
      [&](std::ostream& out) { writeDesignText(out, run); });

  ExitStatus status = run.notes.status();
  // Only an answer is written as a data file: the file may be the one the
  // design started from.
  if (command.write && run.result.outcome == DesignOutcome::Found) {
    try {
      saveDataFile(run.result.params, *command.write, ExistingFile::ReplaceOrWriteInto);
    } catch (const FileFailure& e) {
      context.message(e.what());
      status = worse(status, ExitStatus::Failed);
    }
  }
  return context.finish(status);
}

}  // namespace tunex
