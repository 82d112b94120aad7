#include "app/enter_run_schema.h"

namespace tunex {

namespace {

const Column<SettingRow> kSettingColumns[] = {
    {{"cv", "pF"}, [](const SettingRow& r) { return Cell::single(r.s.Cv); }},
    {{"cp", "pF"},
     [](const SettingRow& r) { return r.s.converged ? Cell::single(r.Cp) : Cell::null(); }},
    {{"xp", "ohm"},
     [](const SettingRow& r) { return r.s.converged ? Cell::single(r.Xp) : Cell::null(); }},
    {{"fres", "MHz"},
     [](const SettingRow& r) {
       return r.s.converged ? Cell::single(r.s.resonance.f) : Cell::null();
     }},
    {{"steps", ""},
     [](const SettingRow& r) {
       return r.s.reached ? Cell::integer(r.s.resonance.steps) : Cell::null();
     }},
};

const Column<BandRow> kBandColumns[] = {
    {{"center", "MHz"}, [](const BandRow& b) { return b.of(b.run.band.center); }},
    {{"total", "MHz"}, [](const BandRow& b) { return b.of(b.run.band.total); }},
    {{"total", "%"}, [](const BandRow& b) { return b.of(b.run.band.totalPct); }},
    {{"upper", "MHz"}, [](const BandRow& b) { return b.of(b.run.band.upper); }},
    {{"upper", "%"}, [](const BandRow& b) { return b.of(b.run.band.upperPct); }},
    {{"lower", "MHz"}, [](const BandRow& b) { return b.of(b.run.band.lower); }},
    {{"lower", "%"}, [](const BandRow& b) { return b.of(b.run.band.lowerPct); }},
};

}  // namespace

std::span<const Column<SettingRow>> settingColumns() { return kSettingColumns; }
std::span<const Column<BandRow>> bandColumns() { return kBandColumns; }

SettingRow settingRow(const EnterRun& run, int i) {
  return {run.settings[i], run.band.Cp[i], run.band.Xp[i]};
}

nlohmann::ordered_json settingsJson(const EnterRun& run) {
  nlohmann::ordered_json settings = nlohmann::ordered_json::array();
  for (int i = 0; i < 3; ++i)
    settings.push_back(jsonObject<SettingRow>(kSettingColumns, settingRow(run, i)));
  return settings;
}

nlohmann::ordered_json bandJson(const EnterRun& run) {
  return jsonObject<BandRow>(kBandColumns, {run});
}

}  // namespace tunex
