#include "core/enter_run.h"

#include "core/failure.h"

namespace tunex {
namespace {

class SettingRecorder final : public TuningObserver {
 public:
  explicit SettingRecorder(EnterRun& run) : run_(run) {}
  void settingStarted(int setting, float) override { run_.reached[setting] = true; }
  void step(float, float) override {}
  void settingConverged(int setting, const Resonance& r) override { run_.settings[setting] = r; }
  void settingNotConverged(int setting) override {
    run_.settings[setting].steps = TuningSolver::kStepLimit;
  }
  void bandComputed(const BandResult&) override {}

 private:
  EnterRun& run_;
};

}  // namespace

EnterRun runEnter(const ResonatorParams& p) {
  EnterRun run;
  SettingRecorder recorder(run);
  try {
    run.unconvergedSetting = TuningSolver::run(p, run.band, &recorder).unconvergedSetting;
    run.converged = run.unconvergedSetting == 0;
  } catch (const Failure& failure) {
    run.failure = failure.operation();
  }
  return run;
}

}  // namespace tunex
