#include "screens/tuning_view.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "display/format_using.h"
#include "display/screen.h"
#include "screens/screen_layout.h"

namespace tunex {

namespace {

using namespace layout;

// The templates of the results table and the band, and the texts around them.
constexpr const char* kCpTemplate = "####.#";
constexpr const char* kXpTemplate = "#######.#";
constexpr const char* kFresTemplate = "######.##";
// Nine characters, so that it fills the fres field exactly.
constexpr const char* kNoConvergenceText = " no conv.";

constexpr const char* kBandTitle = "Tuning Band:";
constexpr const char* kCenterTemplate = "Center:######.## MHz";
constexpr const char* kTotalTemplate = "Total: ######.## MHz ###.# %";
constexpr const char* kUpperTemplate = "Upper: ######.## MHz ###.# %";
constexpr const char* kLowerTemplate = "Lower: ######.## MHz ###.# %";

// A result field of the setting that is running. It is written again only
// when its text changes, and a value it has shown lately is not formatted
// again: most steps show the same digits in the same place, and a setting
// that runs into the step limit cycles through a few values of Cp.
class ResultField {
 public:
  ResultField(int row, int column, const char* tmpl) : row_(row), column_(column), tmpl_(tmpl) {}
  void show(Screen& screen, float value) {
    std::string text = textOf(value);
    if (written_ && text == shown_) return;
    // As printUsing writes it: character by character from the cursor.
    screen.locate(row_, column_);
    for (const char ch : text) screen.writeChar(static_cast<std::uint8_t>(ch));
    screen.endLine();
    shown_ = std::move(text);
    written_ = true;
  }

 private:
  static constexpr std::size_t kRecentValues = 4;
  struct Recent {
    float value = 0;
    std::string text;  // empty while the slot is unused
  };

  // Equal values, 0 and -0 among them, give equal texts.
  std::string textOf(float value) {
    for (const Recent& r : recent_)
      if (!r.text.empty() && r.value == value) return r.text;
    std::string text = formatUsing(tmpl_, {value});
    recent_[next_] = {value, text};
    next_ = (next_ + 1) % kRecentValues;
    return text;
  }

  int row_, column_;
  const char* tmpl_;
  std::array<Recent, kRecentValues> recent_;
  std::size_t next_ = 0;
  std::string shown_;
  bool written_ = false;
};

// The three fields of the setting that is running.
struct SettingFields {
  explicit SettingFields(int i)
      : cp(kCpRow, kCpFirstColumn + kSettingPitch * i, kCpTemplate),
        xp(kXpRow, kXpFirstColumn + kSettingPitch * i, kXpTemplate),
        fres(kFresRow, kFresFirstColumn + kSettingPitch * i, kFresTemplate) {}
  ResultField cp, xp, fres;
};

class ResultsView final : public TuningObserver {
 public:
  explicit ResultsView(Screen& screen) : screen_(screen) {}

  void settingStarted(int setting, float lastConverged) override {
    fields_.emplace(setting);
    // While the steps run, the fres field holds the last converged frequency.
    lastConverged_ = lastConverged;
  }
  void step(float Cp, float Xp) override {
    fields_->cp.show(screen_, Cp);
    fields_->xp.show(screen_, Xp);
    fields_->fres.show(screen_, lastConverged_);
  }
  void settingConverged(int, const Resonance& r) override {
    fields_->cp.show(screen_, r.Cp);
    fields_->xp.show(screen_, r.Xp);
    fields_->fres.show(screen_, r.f);
  }
  void settingNotConverged(int setting) override {
    screen_.printAt(kFresRow, kFresFirstColumn + kSettingPitch * setting, kNoConvergenceText);
  }
  void bandComputed(const BandResult& band) override {
    screen_.printAt(kBandTitleRow, kBandColumn, kBandTitle);
    screen_.printUsingAt(kBandCenterRow, kBandColumn, kCenterTemplate, {band.center});
    screen_.printUsingAt(kBandTotalRow, kBandColumn, kTotalTemplate, {band.total, band.totalPct});
    screen_.printUsingAt(kBandUpperRow, kBandColumn, kUpperTemplate, {band.upper, band.upperPct});
    screen_.printUsingAt(kBandLowerRow, kBandColumn, kLowerTemplate, {band.lower, band.lowerPct});
  }

 private:
  Screen& screen_;
  float lastConverged_ = 0;
  std::optional<SettingFields> fields_;
};

}  // namespace

NextStep TuningView::run(const ResonatorParams& p, BandResult& band, Screen& screen,
                         TuningSolver::Outcome* outcome) {
  if (outcome) *outcome = {};
  screen.setTextColor(layout::kTextColor);
  ResultsView view(screen);
  const TuningSolver::Outcome result = TuningSolver::run(p, band, &view);
  if (outcome) *outcome = result;
  return NextStep::Poll;
}

}  // namespace tunex
