// tunex oscillator: the Colpitts transistor round the tank at the three
// settings, as a text table with a column a setting, or one JSON object.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/batch_json.h"
#include "app/batch_modes.h"
#include "app/problem_text.h"
#include "app/result_schema.h"
#include "app/temperature_source.h"
#include "core/decimal_text.h"
#include "core/enter_run.h"
#include "core/oscillator.h"
#include "core/tank_text.h"

namespace tunex {

namespace {

constexpr std::size_t kLabelWidth = 12;
// The margin in a warning: three digits, "1.37".
constexpr int kMarginDigits = 3;

using Setting = OscillatorSetting;

// The member is a template argument, so each instantiation is a plain function that can stand in
// the column table beside the lambdas. A setting without a steady state gives a null cell; testing
// s.steady first is what keeps an empty one from being dereferenced.
template <auto Member>
Cell steadyCell(const Setting& s) {
  return s.steady ? Cell::real((*s.steady).*Member) : Cell::null();
}

// Offset is a position in tank::kLeesonOffsetsHz as well as in phaseNoise: noiseAt<2> is the row
// labelled 100 kHz, so the two arrays have to keep one order.
template <std::size_t Offset>
Cell noiseAt(const Setting& s) {
  return s.phaseNoise ? Cell::real((*s.phaseNoise)[Offset]) : Cell::null();
}

// Both outputs read this array: oscillatorJson for each setting's object and writeOscillatorText
// for the table. A row added, renamed or removed here therefore changes the JSON as well as the
// text.
const Column<Setting> kSettingColumns[] = {
    {{"cv", "pF"}, [](const Setting& s) { return Cell::single(static_cast<float>(s.cvPF)); }},
    {{"f0", "MHz"}, [](const Setting& s) { return Cell::real(s.f0MHz); }},
    {{"fosc", "MHz"}, [](const Setting& s) { return Cell::real(s.foscMHz); }},
    {{"fss", "MHz"},
     [](const Setting& s) { return s.steady ? Cell::real(s.steady->fssMHz) : Cell::null(); }},
    {{"pull", "kHz"}, [](const Setting& s) { return Cell::real(s.pullKHz); }},
    {{"margin", ""}, [](const Setting& s) { return Cell::real(s.margin); }},
    {{"ie_min", "mA", "IE,min"}, [](const Setting& s) { return Cell::real(s.ieMinMA); }},
    {{"v1", "V", "V1"}, steadyCell<&SteadyState::v1>},
    {{"vnode", "V", "|VN|"}, steadyCell<&SteadyState::vnode>},
    {{"p", "dBm", "P"}, steadyCell<&SteadyState::pDBm>},
    {{"ps", "dBm", "Ps"}, steadyCell<&SteadyState::psDBm>},
    {{"qop", "", "Qop"}, [](const Setting& s) { return Cell::real(s.qop); }},
    {{"starts", ""}, [](const Setting& s) { return Cell::boolean(s.starts); }},
};

// The estimate's rows of the text table, one an offset of
// tank::kLeesonOffsetsHz.
const Column<Setting> kNoiseColumns[] = {
    {{"L(1 kHz)", "dBc/Hz"}, noiseAt<0>},
    {{"L(10 kHz)", "dBc/Hz"}, noiseAt<1>},
    {{"L(100 kHz)", "dBc/Hz"}, noiseAt<2>},
    {{"L(1 MHz)", "dBc/Hz"}, noiseAt<3>},
};
// A changed number of offsets stops the build instead of leaving a row out. Only the count is
// compared, so the labels above have to be kept in step with the frequencies by hand.
static_assert(std::size(kNoiseColumns) == tank::kLeesonOffsetsHz.size());

// "Cv1", "Cv1 and Cv3", "Cv1, Cv2 and Cv3".
std::string settingList(const std::vector<int>& settings) {
  std::string text;
  for (std::size_t i = 0; i < settings.size(); ++i) {
    // The separator goes in front of a name and depends on whether that name is the last. With
    // three settings, i = 1 gives ", " and i = 2 gives " and "; with two, i = 1 already gives "
    // and ". An empty list gives empty text.
    if (i) text += i + 1 == settings.size() ? " and " : ", ";
    text += settingName(settings[i]);
  }
  return text;
}

std::string warningText(const OscillatorWarning& w) {
  switch (w.kind) {
    case OscillatorWarningKind::LowMargin:
      return settingList(w.settings) + ": start-up margin " +
             significantText(w.margin, kMarginDigits) + " is below " +
             shortestText(oscillator::kWarningMargin);
    case OscillatorWarningKind::MarginUnbounded:
      return settingList(w.settings) +
             ": the start-up margin is unbounded without losses (give --ql, --qc, --rs or "
             "--line-loss)";
    case OscillatorWarningKind::DoesNotStart:
      return "the oscillator does not start at " + settingList(w.settings);
  }
  // Reached only by a kind without a case above, which would then be listed as an empty warning. A
  // new OscillatorWarningKind needs its sentence in the switch.
  return {};
}

// The tank's notes, then the oscillator's warnings; settings with a tank
// but no oscillation near it are the run's failure.
BatchNotes oscillatorNotes(const OscillatorResult& r) {
  BatchNotes notes = r.tank.notes;
  std::vector<int> silent;
  for (int i = 0; i < 3; ++i)
    if (r.settings[i].failure == SettingFailure::NoOscillation) silent.push_back(i);
  for (const OscillatorWarning& w : r.warnings) notes.warnings.push_back(warningText(w));
  // A failure the tank has already reported is kept, as the report holds one. The settings without
  // oscillation share a single report, their names joined by settingList.
  if (!silent.empty() && !notes.failure)
    notes.failure = FailureReport{settingList(silent),
                                  "no oscillation within half of f0 below the tank's resonance"};
  // The same r.status() becomes the exit status in runOscillator, so the notes and the status
  // agree on whether the run failed.
  if (r.status() == ExitStatus::Failed) notes.incomplete = true;
  return notes;
}

// "1000", "10000", ...: the offsets in Hz as whole numbers.
std::string offsetKey(double hz) { return std::to_string(static_cast<long long>(hz)); }

nlohmann::ordered_json deviceJson(const OscillatorResult& r) {
  const DeviceRequest& d = r.request.device;
  nlohmann::ordered_json j;
  j["ca_pF"] = d.CA;
  j["cb_pF"] = d.CB;
  j["ie_mA"] = d.IE;
  j["beta"] = d.beta;
  // Cc may be absent, so it goes through a Cell while the other values are assigned as plain
  // numbers. The text output leaves the item out in that case.
  j["cc_pF"] = cellJson(Cell::real(d.Cc));
  j["temp_C"] = d.tempC;
  j["gm_S"] = r.bias.gm;
  j["rpi_ohm"] = r.bias.rpi;
  return j;
}

nlohmann::ordered_json oscillatorJson(const OscillatorResult& r, const BatchNotes& notes,
                                      const std::vector<std::string>& warnings) {
  // An ordered_json keeps its keys in the order they are added, so the order of these statements
  // is the order in the document.
  nlohmann::ordered_json doc;
  doc["params"] = paramsJson(r.tank.params);
  doc["device"] = deviceJson(r);
  doc["losses"] = lossesJson(r.tank.losses);
  doc["settings"] = nlohmann::ordered_json::array();
  for (const Setting& s : r.settings) {
    nlohmann::ordered_json j = jsonObject<Setting>(kSettingColumns, s);
    // Without a noise request the key is absent. With one, each setting has the object with all
    // its offsets, and null stands at each where that setting has no estimate.
    if (r.request.noise) {
      // The reference points into j, whose members lie in a vector. Adding another key to j while
      // it is in use could leave it dangling.
      nlohmann::ordered_json& noise = j["phase_noise_dBc_per_Hz"];
      noise = nlohmann::ordered_json::object();
      for (std::size_t i = 0; i < tank::kLeesonOffsetsHz.size(); ++i)
        noise[offsetKey(tank::kLeesonOffsetsHz[i])] =
            s.phaseNoise ? cellJson(Cell::real((*s.phaseNoise)[i])) : nullptr;
    }
    doc["settings"].push_back(j);
  }
  addNotes(doc, warnings, notes);
  return doc;
}

void writeOscillatorText(std::ostream& out, const OscillatorResult& r) {
  const DeviceRequest& d = r.request.device;
  out << "losses: " << lossesText(r.tank.losses, r.tank.lineFromMicrostrip, r.tank.RsOfSetting)
      << '\n';
  out << "device: CA " << shortestText(d.CA) << " pF, CB " << shortestText(d.CB) << " pF";
  if (d.Cc) out << ", Cc " << shortestText(*d.Cc) << " pF";
  out << ", IE " << shortestText(d.IE) << " mA, beta " << shortestText(d.beta) << ", "
      << shortestText(d.tempC) << " degC: gm " << significantText(r.bias.gm, kMessageDigits)
      << " S, rpi " << significantText(r.bias.rpi, kMessageDigits) << " ohm\n";
  // Copied into a vector because the noise rows are appended only on request. Each Column becomes
  // a row of the table, and the settings run across it.
  std::vector<Column<Setting>> columns(std::begin(kSettingColumns), std::end(kSettingColumns));
  if (r.request.noise)
    columns.insert(columns.end(), std::begin(kNoiseColumns), std::end(kNoiseColumns));
  // Headings are matched to r.settings by position, so they need the same order and number.
  const std::vector<std::string> headings = {"Cv1", "Cv2", "Cv3"};
  writeTextColumns<Setting>(out, columns, r.settings, headings, kLabelWidth);
  out << "fss, V1, |VN|, P, Ps: the steady state's estimate from the junction's describing "
         "function\n";
  if (r.request.noise)
    out << "L(fm): Leeson's estimate with QL = Qop and Ps, NF "
        << shortestText(r.request.noise->NFdB) << " dB, flicker corner "
        << shortestText(r.request.noise->fcHz) << " Hz\n";
}

}  // namespace

ExitStatus runOscillator(BatchContext& context) {
  const OscillatorCommand& cl = context.request<OscillatorCommand>();
  // With --tc the transistor's temperature is the tank's too.
  const CircuitAtTemperatureOrProblem circuit = circuitOfCommand(context, cl.tc, cl.tempC);
  if (circuit.problem) return context.refuse(*circuit.problem);
  // With the varactor's table, each setting's tank has the table's Rs there.
  OscillatorResult r =
      computeOscillator(circuit.params, context.losses(cl.losses), cl.oscillator());
  r.tank.params = context.params();  // the record as given; "temperature" says how it moved
  if (r.problem) return context.refuse(oscillatorProblemText(*r.problem));
  if (r.tank.notes.refused()) return context.refuse(r.tank.notes);
  const BatchNotes notes = oscillatorNotes(r);
  // Both callbacks hold r, notes, cl and context by reference, so they can be used only while this
  // function runs. The refusals above come first, which keeps a refused request from printing a
  // partial result.
  context.present(
      notes,
      [&](const std::vector<std::string>& w) {
        return withTemperature(context.withVaractor(oscillatorJson(r, notes, w)), cl.tc, cl.tempC);
      },
      [&](std::ostream& out) {
        writeTemperatureLine(out, cl.tc, cl.tempC, tableGivesTc(context.varactor()));
        writeOscillatorText(out, r);
      });
  // A failed result has been presented by now, so its output and its failure status go together.
  return context.finish(r.status());
}

}  // namespace tunex
