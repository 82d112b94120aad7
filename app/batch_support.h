#pragma once
// What the batch modes share: loading the record as start-up does with the
// --set values applied, and writing singles as text and as JSON numbers.
// Nothing here writes the data file.

#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "core/resonator_params.h"
#include "core/tuning_solver.h"

namespace tunex {

// Reads the data file (an unreadable one: one line on err and the load
// defaults), then applies the --set values.
ResonatorParams loadBatchRecord(const std::filesystem::path& dataFile,
                                const std::vector<ParamSetting>& sets, std::ostream& err);

// The shortest text that reads back to the same single, "." as the point
// whatever the locale.
std::string singleText(float value);

// A single as a JSON number that prints as singleText does.
nlohmann::ordered_json jsonSingle(float value);

// Remembers what each setting of an Enter run came to: whether the run got
// to it, and its resonance when it converged (steps at the limit when not).
class EnterRunRecorder final : public TuningObserver {
 public:
  struct Setting {
    bool reached = false, converged = false;
    Resonance resonance;
  };
  std::array<Setting, 3> settings;

  void settingStarted(int setting, float) override { settings[setting].reached = true; }
  void step(float, float) override {}
  void settingConverged(int setting, const Resonance& r) override {
    settings[setting].converged = true;
    settings[setting].resonance = r;
  }
  void settingNotConverged(int setting) override {
    settings[setting].resonance.steps = TuningSolver::kStepLimit;
  }
  void bandComputed(const BandResult&) override {}
};

// The 22 values by their data-file names, in file order.
nlohmann::ordered_json paramsJson(const ResonatorParams& p);

}  // namespace tunex
