#include "app/varactor_source.h"

#include <cstdlib>

#include "app/command_line.h"
#include "core/decimal_text.h"
#include "core/varactor_tables.h"
#include "system/key_file.h"

namespace tunex {

namespace {

std::string ruleText(const TableProblem& p) {
  const std::string& v = p.value;
  switch (p.rule) {
    case TableRule::NoHeader: return "no header line of column names (V,C_pF,...)";
    case TableRule::UnknownColumn:
      return "unknown column " + v + " (V, C_pF, Q with f_MHz, Rs_ohm, tc_ppm_per_C)";
    case TableRule::RepeatedColumn: return "column " + v + " is named twice";
    case TableRule::MissingColumn: return "the header has no column " + v;
    case TableRule::QWithoutFrequency: return "Q needs f_MHz, the frequency it was measured at";
    case TableRule::QAndRs: return "give Q (with f_MHz) or Rs_ohm, not both";
    case TableRule::TooManyFields: return "more fields than the header names";
    case TableRule::MissingValue: return "no value of " + v;
    case TableRule::NotANumber: return "\"" + v + "\" is not a number";
    case TableRule::NegativeVoltage: return "V is below 0: " + v;
    case TableRule::VoltageNotIncreasing: return "V does not rise from the row before: " + v;
    case TableRule::CapacitanceNotPositive: return "C_pF is not above 0: " + v;
    case TableRule::CapacitanceNotDecreasing: return "C_pF does not fall from the row before: " + v;
    case TableRule::NotPositive: return v + " is not above 0";
    case TableRule::TcOutOfRange:
      return "tc_ppm_per_C beyond +-" + shortestText(kMaxTcPpm) + ": " + v;
    case TableRule::PartlyGiven:
      return "an optional column is given on some rows only (give it on every row, or on the "
             "first alone)";
    case TableRule::TooFewRows:
      return "the table has " + v + " rows, at least " + std::to_string(kMinTableRows) +
             " are needed";
  }
  return "a bad table";
}

}  // namespace

std::string tableProblemText(const std::string& file, const TableProblem& problem) {
  // A table of comments alone has no line to name.
  if (problem.rule == TableRule::NoHeader) return file + ": " + ruleText(problem);
  return file + ":" + std::to_string(problem.line) + ": " + ruleText(problem);
}

LoadedVaractor loadVaractor(const std::string& file, const std::array<float, 3>& tuning) {
  TableParse parsed;
  if (file.starts_with(kBuiltInPrefix)) {
    const std::string name = file.substr(kBuiltInPrefix.size());
    const BuiltInTable* builtIn = findBuiltInVaractorTable(name);
    if (!builtIn) {
      std::string names;
      for (const BuiltInTable& t : builtInVaractorTables())
        names += (names.empty() ? "" : ", ") + std::string(t.name);
      throw UsageError("no built-in varactor table is named \"" + name + "\" (there are " + names +
                       ")");
    }
    parsed = parseVaractorTable(builtIn->text);
  } else {
    const KeyFileText read = readKeyFile(file);
    if (read.problem != KeyFileProblem::None)
      throw UsageError("cannot read the varactor's table " + file + ": " + read.reason());
    parsed = parseVaractorTable(read.text);
  }
  if (const auto* problem = std::get_if<TableProblem>(&parsed))
    throw UsageError(tableProblemText(file, *problem));
  LoadedVaractor v;
  v.file = file;
  v.fit = fitJunction(std::get<VaractorTable>(parsed));
  v.curve = std::make_shared<const VaractorCurve>(std::move(std::get<VaractorTable>(parsed)));
  for (int i = 0; i < 3; ++i) {
    // The voltage as typed, not its nearest single: 0.7 V is 0.7 V.
    v.volts[i] = std::strtod(shortestText(tuning[i]).c_str(), nullptr);
    if (const auto outside = v.curve->voltageProblem(v.volts[i]))
      throw UsageError("--tuning: V" + std::to_string(i + 1) + " " + shortestText(tuning[i]) +
                       " V is outside the table " + file + " (" + shortestText(outside->lowest) +
                       " to " + shortestText(outside->highest) + " V)");
  }
  return v;
}

void applyVaractor(const LoadedVaractor& varactor, ResonatorParams& p) {
  float ResonatorParams::*const cv[] = {&ResonatorParams::Cv1, &ResonatorParams::Cv2,
                                        &ResonatorParams::Cv3};
  for (int i = 0; i < 3; ++i)
    p.*cv[i] = static_cast<float>(varactor.curve->capacitance(varactor.volts[i]));
}

std::string varactorNote(const LoadedVaractor& varactor, const ResonatorParams& p) {
  std::string note = "Cv1, Cv2, Cv3 are the varactor's table " + varactor.file + " at";
  const float cv[] = {p.Cv1, p.Cv2, p.Cv3};
  for (int i = 0; i < 3; ++i)
    note += std::string(i ? "," : "") + " " + shortestText(static_cast<float>(varactor.volts[i])) +
            " V: " + shortestText(cv[i]) + " pF";
  return note;
}

nlohmann::ordered_json varactorJson(const LoadedVaractor& varactor) {
  nlohmann::ordered_json doc;
  doc["file"] = varactor.file;
  doc["points"] = varactor.curve->table().points.size();
  doc["tuning_V"] = varactor.volts;
  // The varactor's own series resistance at the three settings, which the
  // lossy tank takes instead of one --rs.
  if (varactor.curve->table().hasRs) {
    nlohmann::ordered_json rs = nlohmann::ordered_json::array();
    for (const double v : varactor.volts) rs.push_back(*varactor.curve->seriesResistance(v));
    doc["rs_ohm"] = rs;
  }
  const auto& fit = varactor.fit;
  doc["cj0_pF"] = fit ? nlohmann::ordered_json(fit->junction.cj0) : nullptr;
  doc["vj_V"] = fit ? nlohmann::ordered_json(fit->junction.vj) : nullptr;
  doc["m"] = fit ? nlohmann::ordered_json(fit->junction.m) : nullptr;
  doc["cp_pF"] = fit ? nlohmann::ordered_json(fit->cp) : nullptr;
  doc["fit_max_error"] = fit ? nlohmann::ordered_json(fit->worstError) : nullptr;
  return doc;
}

}  // namespace tunex
