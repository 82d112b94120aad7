#include "core/tuning_solver.h"

#include <cmath>

#include "core/checked_math.h"
#include "core/circuit_constants.h"
#include "core/reactance.h"
#include "core/resonator_topology.h"

namespace tunex {

using namespace circuit;

namespace {

constexpr float kPercent = 100;

// The Enter run's arithmetic: single-precision reactances from the
// reactance formulas, every division checked, Xa and Xp rounded to singles
// as they are stored, and the line carried through the reflection
// coefficient with its own factor of 4 pi. f is the run's own: a zero is
// replaced there by the first branch and stays replaced.
class SingleReactances {
 public:
  SingleReactances(const ResonatorParams& p, float& f) : p_(p), f_(f) {}

  // Each call takes copies of C and L, so a zero capacitance is replaced for
  // the calculation only. A branch reactance of exactly 0 in branch 1, 2, s
  // or v is replaced as well; branch 3 is not tested, and branch t's zero is
  // the line's to replace.
  float branch(Branch b, float C, float L) {
    float X = branchReactance(f_, C, L);
    if (X == 0 && b != Branch::Three && b != Branch::T) X = kBranchGuard;
    return X;
  }
  static double series(double a, double b) { return a + b; }
  // 1 / (1/a + 1/b), every division checked.
  static double parallel(double a, double b) {
    return checkedDivide(1, checkedDivide(1, a) + checkedDivide(1, b));
  }
  static float store(double x) { return toSingle(x); }

  // The load of reactance Xt and resistance 0 turned into its reflection
  // coefficient, rotated along the line and back, and turned into the
  // reactance at the input end.
  float line(float Xt) const {
    float R = 0;
    const Reflection load = impedanceToReflection(p_.Zo, R, Xt);
    const float phi =
        toSingle(load.phi - checkedDivide(double{kLinePhaseFactor} * f_ * p_.sLambda, p_.fo));
    return reflectionToImpedance(p_.Zo, load.rho, phi).X;
  }

 private:
  const ResonatorParams& p_;
  float& f_;
};

}  // namespace

Resonance findResonance(const ResonatorParams& p, float Cv, float startFrequency,
                        ResonanceObserver* observer) {
  Resonance r;
  float f = startFrequency;
  for (int step = 1; step <= TuningSolver::kStepLimit; ++step) {
    SingleReactances k(p, f);
    const float Xp = capacitiveSide(k, p, Cv);
    float XpCopy = Xp;
    const float Cp = -capacitanceFromReactance(f, XpCopy);
    if (observer) observer->step(Cp, Xp);
    const float Xin = inductiveSide(k, p);
    const float mismatch =
        toSingle(checkedDivide(-loopImpedance(k, Xin, Xp), double{std::fabs(Xin)} + std::fabs(Xp)));
    r.Cp = Cp;
    r.Xp = Xp;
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
