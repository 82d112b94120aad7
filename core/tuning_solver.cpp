#include "core/tuning_solver.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/checked_math.h"
#include "core/circuit_constants.h"
#include "core/reactance.h"
#include "display/format_using.h"
#include "display/screen.h"

namespace tunex {

using namespace circuit;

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
constexpr float kPercent = 100;

void show(Screen& screen, int row, int column, const char* tmpl,
          std::initializer_list<float> values) {
  screen.locate(row, column);
  screen.printUsing(tmpl, values);
  screen.endLine();
}

// A result field of the setting that is running. Its text is written again
// only when it changes: a step that would show the same digits in the same
// place leaves the screen as it is, and the run stays quick.
class ResultField {
 public:
  ResultField(int row, int column, const char* tmpl) : row_(row), column_(column), tmpl_(tmpl) {}
  void show(Screen& screen, float value) {
    std::string text = formatUsing(tmpl_, {value});
    if (written_ && text == text_) return;
    tunex::show(screen, row_, column_, tmpl_, {value});
    text_ = std::move(text);
    written_ = true;
  }

 private:
  int row_, column_;
  const char* tmpl_;
  std::string text_;
  bool written_ = false;
};

void showText(Screen& screen, int row, int column, const char* text) {
  screen.locate(row, column);
  screen.printText(text);
  screen.endLine();
}

void guardBranch(float& X) {
  if (X == 0) X = kBranchGuard;
}

// 1 / (1/a + 1/b): two reactances in parallel, every division checked.
double parallel(double a, double b) {
  return checkedDivide(1, checkedDivide(1, a) + checkedDivide(1, b));
}

struct CapacitiveSide {
  float Xp = 0, Cp = 0;
};

// Branch 1 from the node to ground, in parallel with branch 3 leading to the
// inner node where branch 2 and the varactor with the s branch meet ground.
CapacitiveSide capacitiveSide(const ResonatorParams& p, float Cv, float& f) {
  auto branch = [&f](float C, float L) { return branchReactance(f, C, L); };
  float X1 = branch(p.C1, p.L1);
  float X2 = branch(p.C2, p.L2);
  const float X3 = branch(p.C3, p.L3);
  float Xs = branch(p.Cs, p.Ls);
  float Xv = branch(Cv, p.Lv);
  guardBranch(X1);
  guardBranch(X2);
  guardBranch(Xv);
  guardBranch(Xs);
  const float Xa = toSingle(parallel(X2, double{Xv} + Xs) + X3);
  CapacitiveSide side;
  side.Xp = toSingle(parallel(X1, Xa));
  float XpCopy = side.Xp;
  side.Cp = -capacitanceFromReactance(f, XpCopy);
  return side;
}

// The line of Zo, sLambda wavelengths long at fo, closed by the t branch:
// its reactance at the input end.
float inductiveSide(const ResonatorParams& p, float& f) {
  float Ct = p.Ct;
  float Xt = branchReactance(f, Ct, p.Lt);
  float R = 0;
  const Reflection load = impedanceToReflection(p.Zo, R, Xt);
  const float phi =
      toSingle(load.phi - checkedDivide(double{kLinePhaseFactor} * f * p.sLambda, p.fo));
  return reflectionToImpedance(p.Zo, load.rho, phi).X;
}

void showBand(Screen& screen, const BandResult& band) {
  showText(screen, kBandTitleRow, kBandColumn, kBandTitle);
  show(screen, kCenterRow, kBandColumn, kCenterTemplate, {band.center});
  show(screen, kTotalRow, kBandColumn, kTotalTemplate, {band.total, band.totalPct});
  show(screen, kUpperRow, kBandColumn, kUpperTemplate, {band.upper, band.upperPct});
  show(screen, kLowerRow, kBandColumn, kLowerTemplate, {band.lower, band.lowerPct});
}

void computeBand(BandResult& band) {
  const double f1 = band.fres[0], f2 = band.fres[1], f3 = band.fres[2];
  band.center = toSingle((f3 + f1) / 2);
  band.total = toSingle(f3 - f1);
  band.upper = toSingle(f3 - f2);
  band.lower = toSingle(f2 - f1);
  band.totalPct = toSingle(checkedDivide(band.total, band.center) * kPercent);
  band.upperPct = toSingle(checkedDivide(band.upper, band.center) * kPercent);
  band.lowerPct = toSingle(checkedDivide(band.lower, band.center) * kPercent);
}

}  // namespace

NextStep TuningSolver::run(const ResonatorParams& p, BandResult& band, Screen& screen,
                           Outcome* outcome) {
  if (outcome) *outcome = {};
  screen.setTextColor(kTextColor);
  const float varactor[3] = {p.Cv1, p.Cv2, p.Cv3};
  float f = kStartFrequency;
  for (int i = 0; i < 3; ++i) {
    const int fresColumn = kFresFirstColumn + kColumnPitch * i;
    ResultField cpField(kCpRow, kCpFirstColumn + kColumnPitch * i, kCpTemplate);
    ResultField xpField(kXpRow, kXpFirstColumn + kColumnPitch * i, kXpTemplate);
    ResultField fresField(kFresRow, fresColumn, kFresTemplate);
    // While setting i runs, its fres field holds the last converged
    // frequency: the setting before, or for the first setting the last one
    // of the previous run.
    const float lastConverged = band.fres[(i + 2) % 3];
    bool converged = false;
    for (int step = 0; step < kStepLimit && !converged; ++step) {
      const CapacitiveSide side = capacitiveSide(p, varactor[i], f);
      cpField.show(screen, side.Cp);
      xpField.show(screen, side.Xp);
      fresField.show(screen, lastConverged);
      const float Xin = inductiveSide(p, f);
      const float mismatch = toSingle(
          checkedDivide(-(double{Xin} + side.Xp), double{std::fabs(Xin)} + std::fabs(side.Xp)));
      if (std::fabs(mismatch) >= kTolerance) {
        f = toSingle(double{f} * mismatch * kStepGain + f);
        continue;
      }
      converged = true;
      band.fres[i] = f;
      band.Cp[i] = side.Cp;
      band.Xp[i] = side.Xp;
      cpField.show(screen, side.Cp);
      xpField.show(screen, side.Xp);
      fresField.show(screen, f);
    }
    if (!converged) {
      showText(screen, kFresRow, fresColumn, kNoConvergenceText);
      if (outcome) outcome->unconvergedSetting = i + 1;
      return NextStep::Poll;
    }
  }
  computeBand(band);
  showBand(screen, band);
  return NextStep::Poll;
}

}  // namespace tunex
