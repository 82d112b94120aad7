// tunex tank: the three settings of the lossy tank as a text table, a
// column a setting, or one JSON object.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/batch_json.h"
#include "app/batch_modes.h"
#include "app/result_schema.h"
#include "app/temperature_source.h"
#include "core/tank_run.h"
#include "core/tank_text.h"

namespace tunex {

namespace {

// Room for the longest label, "fres (Enter)", and a space.
constexpr std::size_t kLabelWidth = 14;

template <std::size_t Offset>
Cell noiseAt(const TankSetting& s) {
  return s.phaseNoise ? Cell::real((*s.phaseNoise)[Offset]) : Cell::null();
}

// The Enter run's single-precision fres, good to about 1e-5, beside the
// double roots with and without the losses, whose difference is the
// losses' own pull.
const Column<TankSetting> kFrequencyColumns[] = {
    {{"cv", "pF"}, [](const TankSetting& s) { return Cell::single(static_cast<float>(s.cvPF)); }},
    {{"fres", "MHz", "fres (Enter)"},
     [](const TankSetting& s) {
       return s.fresMHz ? Cell::single(static_cast<float>(*s.fresMHz)) : Cell::null();
     }},
    {{"f0", "MHz"}, [](const TankSetting& s) { return Cell::real(s.f0MHz); }},
    {{"flossless", "MHz"}, [](const TankSetting& s) { return Cell::real(s.flosslessMHz); }},
    {{"pull", "kHz"}, [](const TankSetting& s) { return Cell::real(s.pullKHz()); }},
};
// With the tuning voltages.
const Column<TankSetting> kKvcoColumn = {{"kvco", "MHz/V", "Kvco"},
                                         [](const TankSetting& s) { return Cell::real(s.kvco); }};
const Column<TankSetting> kLossColumns[] = {
    {{"qu", "", "Qu"}, [](const TankSetting& s) { return Cell::real(s.qu); }},
    {{"r", "ohm", "R"}, [](const TankSetting& s) { return Cell::real(s.R); }},
    {{"znode", "ohm", "|Znode|"}, [](const TankSetting& s) { return Cell::real(s.znode); }},
};

std::vector<Column<TankSetting>> settingColumns(const TankRunResult& r) {
  std::vector<Column<TankSetting>> columns(std::begin(kFrequencyColumns),
                                           std::end(kFrequencyColumns));
  if (r.model) columns.push_back(kKvcoColumn);
  columns.insert(columns.end(), std::begin(kLossColumns), std::end(kLossColumns));
  return columns;
}

// The estimate's rows of the text table, one an offset of
// tank::kLeesonOffsetsHz.
const Column<TankSetting> kNoiseColumns[] = {
    {{"L(1 kHz)", "dBc/Hz"}, noiseAt<0>},
    {{"L(10 kHz)", "dBc/Hz"}, noiseAt<1>},
    {{"L(100 kHz)", "dBc/Hz"}, noiseAt<2>},
    {{"L(1 MHz)", "dBc/Hz"}, noiseAt<3>},
};
static_assert(std::size(kNoiseColumns) == tank::kLeesonOffsetsHz.size());

// "1000", "10000", ...: the offsets in Hz as whole numbers.
std::string offsetKey(double hz) { return std::to_string(static_cast<long long>(hz)); }

nlohmann::ordered_json tankJson(const TankRunResult& r, const std::vector<std::string>& warnings) {
  nlohmann::ordered_json doc;
  doc["params"] = paramsJson(r.params);
  doc["losses"] = lossesJson(r.losses);
  doc["settings"] = nlohmann::ordered_json::array();
  const std::vector<Column<TankSetting>> columns = settingColumns(r);
  for (const TankSetting& s : r.settings) {
    nlohmann::ordered_json j = jsonObject<TankSetting>(columns, s);
    nlohmann::ordered_json& noise = j["phase_noise_dBc_per_Hz"];
    if (s.phaseNoise)
      for (std::size_t i = 0; i < tank::kLeesonOffsetsHz.size(); ++i)
        noise[offsetKey(tank::kLeesonOffsetsHz[i])] = cellJson(Cell::real((*s.phaseNoise)[i]));
    doc["settings"].push_back(j);
  }
  doc["leeson"] = leesonJson(r.leeson);
  if (r.model) doc["model"] = {{"cj0_pF", r.model->cj0}, {"vj_V", r.model->vj}, {"m", r.model->m}};
  addNotes(doc, warnings, r.notes);
  return doc;
}

void writeTankText(std::ostream& out, const TankRunResult& r) {
  out << "losses: " << lossesText(r.losses, r.lineFromMicrostrip, r.RsOfSetting) << '\n';
  std::vector<Column<TankSetting>> columns = settingColumns(r);
  if (r.leeson) columns.insert(columns.end(), std::begin(kNoiseColumns), std::end(kNoiseColumns));
  const std::vector<std::string> headings = {"Cv1", "Cv2", "Cv3"};
  writeTextColumns<TankSetting>(out, columns, r.settings, headings, kLabelWidth);
  if (r.leeson)
    out << "L(fm): Leeson's estimate of the phase noise, " << leesonText(*r.leeson) << '\n';
}

}  // namespace

ExitStatus runTank(BatchContext& context) {
  const TankCommand& command = context.request<TankCommand>();
  const LossRequest losses = context.losses(command.losses);
  if (!losses.anyLoss())
    return context.refuse(
        "tunex tank needs at least one loss: --ql, --qc, --rs, --line-loss or "
        "a varactor's table with Q or Rs_ohm");
  const CircuitAtTemperatureOrProblem circuit =
      circuitOfCommand(context, command.tc, command.tempC);
  if (circuit.problem) return context.refuse(*circuit.problem);
  TankRunResult r = computeTank(circuit.params, losses, command.tank.volts);
  r.params = context.params();  // the record as given; "temperature" says how its parts moved
  if (r.notes.refused()) return context.refuse(r.notes);
  context.present(
      r.notes,
      [&](const std::vector<std::string>& w) {
        return withTemperature(context.withVaractor(tankJson(r, w)), command.tc, command.tempC);
      },
      [&](std::ostream& out) {
        writeTemperatureLine(out, command.tc, command.tempC, tableGivesTc(context.varactor()));
        writeTankText(out, r);
      });
  return context.finish(r.notes.status());
}

}  // namespace tunex
