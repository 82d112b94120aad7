#include "core/tuning_solver.h"

#include <cmath>

#include "core/checked_math.h"
#include "core/circuit_constants.h"
#include "core/reactance.h"

namespace tunex {

using namespace circuit;

namespace {

constexpr float kPercent = 100;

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
// f is the run's own: a zero is replaced there and stays replaced.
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

}  // namespace

Resonance findResonance(const ResonatorParams& p, float Cv, float startFrequency,
                        ResonanceObserver* observer) {
  Resonance r;
  float f = startFrequency;
  for (int step = 1; step <= TuningSolver::kStepLimit; ++step) {
    const CapacitiveSide side = capacitiveSide(p, Cv, f);
    if (observer) observer->step(side.Cp, side.Xp);
    const float Xin = inductiveSide(p, f);
    const float mismatch = toSingle(
        checkedDivide(-(double{Xin} + side.Xp), double{std::fabs(Xin)} + std::fabs(side.Xp)));
    r.Cp = side.Cp;
    r.Xp = side.Xp;
    r.steps = step;
    if (std::fabs(mismatch) < kTolerance) {
      r.converged = true;
      r.f = f;
      return r;
    }
    f = toSingle(double{f} * mismatch * kStepGain + f);
  }
  r.f = f;
  return r;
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

TuningSolver::Outcome TuningSolver::run(const ResonatorParams& p, BandResult& band,
                                        TuningObserver* observer) {
  const float varactor[3] = {p.Cv1, p.Cv2, p.Cv3};
  float f = kStartFrequency;
  for (int i = 0; i < 3; ++i) {
    if (observer) observer->settingStarted(i, band.fres[(i + 2) % 3]);
    const Resonance r = findResonance(p, varactor[i], f, observer);
    if (!r.converged) {
      if (observer) observer->settingNotConverged(i);
      return {i + 1};
    }
    f = r.f;
    band.fres[i] = r.f;
    band.Cp[i] = r.Cp;
    band.Xp[i] = r.Xp;
    if (observer) observer->settingConverged(i, r);
  }
  computeBand(band);
  if (observer) observer->bandComputed(band);
  return {};
}

}  // namespace tunex
