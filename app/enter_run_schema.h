#pragma once
// The Enter run's three settings and its band as the batch modes write
// them: the fields of `tunex report --json`, which other modes repeat for
// the circuits they find.

#include <nlohmann/json.hpp>
#include <span>

#include "app/result_schema.h"
#include "core/enter_run.h"

namespace tunex {

// One setting with the Cp and Xp the band keeps for it.
struct SettingRow {
  const SettingOutcome& s;
  float Cp, Xp;
};
std::span<const Column<SettingRow>> settingColumns();
SettingRow settingRow(const EnterRun& run, int i);

// The band's fields are null unless all three settings converged.
struct BandRow {
  const EnterRun& run;
  Cell of(float value) const { return run.bandComputed ? Cell::single(value) : Cell::null(); }
};
std::span<const Column<BandRow>> bandColumns();

// [setting 1, 2, 3], each {cv_pF, cp_pF, xp_ohm, fres_MHz, steps}.
nlohmann::ordered_json settingsJson(const EnterRun& run);
// {center_MHz, total_MHz, total_pct, upper_MHz, upper_pct, lower_MHz, lower_pct}.
nlohmann::ordered_json bandJson(const EnterRun& run);

}  // namespace tunex
