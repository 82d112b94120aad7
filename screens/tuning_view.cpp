#include "screens/tuning_view.h"

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "display/format_using.h"
#include "display/screen.h"

namespace tunex {

namespace {

// Where the results appear on the main screen. The three fields of column
// i (0, 1, 2) end in text column 57 + 9 i, under that setting's Cv value.
constexpr int kTextColor = 7;
constexpr int kColumnPitch = 9;
constexpr int kCpRow = 24, kCpFirstColumn = 52;
constexpr int kXpRow = 25, kXpFirstColumn = 49;
constexpr int kFresRow = 27, kFresFirstColumn = 49;
constexpr const char* kCpTemplate = "####.#";
constexpr const char* kXpTemplate = "#######.#";
constexpr const char* kFresTemplate = "######.##";
// Nine characters, so that it fills the fres field exactly.
constexpr const char* kNoConvergenceText = " no conv.";

constexpr int kBandColumn = 50;
constexpr int kBandTitleRow = 3, kCenterRow = 5, kTotalRow = 7, kUpperRow = 9, kLowerRow = 10;
constexpr const char* kBandTitle = "Tuning Band:";
constexpr const char* kCenterTemplate = "Center:######.## MHz";
constexpr const char* kTotalTemplate = "Total: ######.## MHz ###.# %";
constexpr const char* kUpperTemplate = "Upper: ######.## MHz ###.# %";
constexpr const char* kLowerTemplate = "Lower: ######.## MHz ###.# %";

void show(Screen& screen, int row, int column, const char* tmpl,
          std::initializer_list<float> values) {
  screen.locate(row, column);
  screen.printUsing(tmpl, values);
  screen.endLine();
}

void showText(Screen& screen, int row, int column, const char* text) {
  screen.locate(row, column);
  screen.printText(text);
  screen.endLine();
}

// A result field of the setting that is running. It is written again only
// when its text changes, and its text is formatted again only when the value
// changes: most steps show the same digits in the same place, and the run
// stays quick.
class ResultField {
 public:
  ResultField(int row, int column, const char* tmpl) : row_(row), column_(column), tmpl_(tmpl) {}
  void show(Screen& screen, float value) {
    if (written_ && std::bit_cast<std::uint32_t>(value) == std::bit_cast<std::uint32_t>(value_))
      return;
    value_ = value;
    std::string text = formatUsing(tmpl_, {value});
    if (written_ && text == text_) return;
    // As printUsing writes it: character by character from the cursor.
    screen.locate(row_, column_);
    for (const char ch : text) screen.writeChar(static_cast<std::uint8_t>(ch));
    screen.endLine();
    text_ = std::move(text);
    written_ = true;
  }

 private:
  int row_, column_;
  const char* tmpl_;
  float value_ = 0;
  std::string text_;
  bool written_ = false;
};

// The three fields of the setting that is running.
struct SettingFields {
  explicit SettingFields(int i)
      : cp(kCpRow, kCpFirstColumn + kColumnPitch * i, kCpTemplate),
        xp(kXpRow, kXpFirstColumn + kColumnPitch * i, kXpTemplate),
        fres(kFresRow, kFresFirstColumn + kColumnPitch * i, kFresTemplate) {}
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
    showText(screen_, kFresRow, kFresFirstColumn + kColumnPitch * setting, kNoConvergenceText);
  }
  void bandComputed(const BandResult& band) override {
    showText(screen_, kBandTitleRow, kBandColumn, kBandTitle);
    show(screen_, kCenterRow, kBandColumn, kCenterTemplate, {band.center});
    show(screen_, kTotalRow, kBandColumn, kTotalTemplate, {band.total, band.totalPct});
    show(screen_, kUpperRow, kBandColumn, kUpperTemplate, {band.upper, band.upperPct});
    show(screen_, kLowerRow, kBandColumn, kLowerTemplate, {band.lower, band.lowerPct});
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
  screen.setTextColor(kTextColor);
  ResultsView view(screen);
  const TuningSolver::Outcome result = TuningSolver::run(p, band, &view);
  if (outcome) *outcome = result;
  return NextStep::Poll;
}

}  // namespace tunex
