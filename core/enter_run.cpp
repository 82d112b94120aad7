#include "core/enter_run.h"

#include <string>

#include "core/decimal_text.h"
#include "core/failure.h"

namespace tunex {

namespace {

// Remembers what each setting of an Enter run came to.
class Recorder final : public TuningObserver {
 public:
  explicit Recorder(EnterRun& run) : run_(run) {}
  void settingStarted(int setting, float) override { run_.settings[setting].reached = true; }
  void step(float, float) override {}
  void settingConverged(int setting, const Resonance& r) override {
    run_.settings[setting].converged = true;
    run_.settings[setting].resonance = r;
  }
  void settingNotConverged(int setting) override {
    run_.settings[setting].resonance.steps = TuningSolver::kStepLimit;
  }
  void bandComputed(const BandResult&) override { run_.bandComputed = true; }

 private:
  EnterRun& run_;
};

}  // namespace

const char* settingName(int i) {
  static constexpr const char* kNames[3] = {"Cv1", "Cv2", "Cv3"};
  return kNames[i];
}

int EnterRun::unconvergedSetting() const {
  for (int i = 0; i < 3; ++i)
    if (settings[i].reached && !settings[i].converged && !failure) return i + 1;
  return 0;
}

EnterRun runEnter(const ResonatorParams& p) {
  EnterRun run;
  const float cv[3] = {p.Cv1, p.Cv2, p.Cv3};
  for (int i = 0; i < 3; ++i) run.settings[i].Cv = cv[i];
  Recorder recorder(run);
  try {
    TuningSolver::run(p, run.band, &recorder);
  } catch (const Failure& f) {
    int at = 0;
    for (int i = 0; i < 3; ++i)
      if (run.settings[i].reached) at = i;
    run.failure = reportFailure("setting " + std::to_string(at + 1) + " (" + settingName(at) +
                                    " = " + shortestText(cv[at]) + " pF)",
                                f);
  }
  return run;
}

}  // namespace tunex
