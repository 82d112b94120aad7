#include "core/design_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <variant>

#include "core/board_line.h"
#include "core/checked_math.h"
#include "core/circuit_constants.h"
#include "core/decimal_text.h"
#include "core/dual.h"
#include "core/failure.h"
#include "core/microstrip.h"
#include "core/microstrip_constants.h"
#include "core/microstrip_line.h"
#include "core/param_fields.h"
#include "core/param_file.h"
#include "core/resonator_topology.h"
#include "core/rising_zero.h"

namespace tunex {

using namespace circuit;

namespace {

constexpr int kMaxVaried = 2;
using Vector = std::array<double, kMaxVaried>;
using Matrix = std::array<Vector, kMaxVaried>;  // [target][varied]

// A value whose change of 10 % either way moves no target by more than
// this share is not one the targets can be set with.
constexpr double kSensitivityChange = 0.1;
constexpr double kLeastMove = 1e-6;
// Two values whose effects on the two targets lie closer together than
// this (the sine of the angle between them) cannot be told apart.
constexpr double kLeastIndependence = 1e-6;

// The search: a step changes a logarithm by at most this (a factor e), and
// no value leaves a factor of a million around its start.
constexpr double kMaxLogStep = 1.0;
constexpr double kSearchRange = 1e6;
// A value this close to the edge of the range (in its logarithm) is there.
constexpr double kLimitSlack = 1e-9;
// Levenberg-Marquardt's damping: its start, its change after a step that
// helped and after one that did not, and the damping at which no step can
// help any more.
constexpr double kFirstDamping = 1e-3;
constexpr double kDampingDown = 0.1;
constexpr double kDampingUp = 10;
constexpr double kMostDamping = 1e12;
constexpr int kMostIterations = 200;
// Steps that together lower the sum of squares by less than this share of
// it have stopped the search.
constexpr double kLeastProgress = 1e-12;
constexpr int kStalledSteps = 8;
// The climb to the widest tuning ratio stops when its step in a logarithm
// has shrunk to this, or after so many steps: the ratio is told to four
// digits.
constexpr double kLeastClimb = 1e-3;
constexpr int kMostClimbSteps = 60;
// A climb whose steps the Enter run failed to follow this often stops.
constexpr int kMostEnterFailures = 1;
// A band this much (relative) wider than the widest ratio reached is out of
// the varied values' reach, whatever the search's nearest point.
constexpr double kRatioSlack = 1e-6;
// The double model has met a target when it is this close; the Enter run's
// own stop rule is a thousand times coarser.
constexpr double kModelTolerance = 1e-10;
// Singles tried on each side of the found value, per varied value, when its
// nearest single misses the tolerance.
constexpr int kNeighbourSingles = 4;

// A resonance is found from the Enter run's frequency, the first look this
// share of it away, the widest a hundredth: the Enter run's own stop rule
// leaves it far closer than that. The Newton steps stop a few units of
// double rounding from it.
constexpr RisingZeroSearch kResonanceSearch{1e-7, 1e-2, 1e-14, 200};
// A climb follows a resonance from its last point out to half of it on
// either side, as the lossy tank looks for its own.
constexpr RisingZeroSearch kFollowingSearch{1e-7, 0.5, 1e-14, 200};
// A sign change is a resonance when the reactance sum there is this small
// against the reactances themselves, not a pole.
constexpr double kZeroOfSum = 1e-8;
// Central differences in double in the logarithm of a varied value: small
// against the curvature of the reactances, large against the rounding of
// double.
constexpr double kDifferenceStep = 1e-6;
// The same for a value of the board: the panel's Zo and velocity factor are
// singles, so the step must be large against their rounding.
constexpr double kBoardDifferenceStep = 1e-4;

// The board's values a design may vary: they reach the circuit through the
// panel's Zo and sLambda.
constexpr std::string_view kBoardNames[] = {"Er", "h", "w", "l"};
bool isBoardName(std::string_view name) {
  return std::find(std::begin(kBoardNames), std::end(kBoardNames), name) != std::end(kBoardNames);
}
// On a board-described line the electrical value is set through the board:
// sLambda by the strip's length, Zo by its width.
struct LineQuantity {
  std::string_view electrical, board;
};
constexpr LineQuantity kLineQuantities[] = {{"sLambda", "l"}, {"Zo", "w"}};

constexpr double kPercent = 100;

// The index of a field in the data file's order.
constexpr std::size_t fieldIndex(std::string_view name) {
  for (std::size_t i = 0; i < kParamFields.size(); ++i)
    if (kParamFields[i].name == name) return i;
  return kParamFields.size();
}

// The parts and the line of the record in double precision: the varied
// values take values between singles here. The names are the record's,
// so that the resonator's wiring reads them as it reads the record.
struct Circuit {
  double C1 = 0, C2 = 0, C3 = 0, Ct = 0, Cs = 0;
  double L1 = 0, L2 = 0, L3 = 0, Lt = 0, Lv = 0, Ls = 0;
  double Zo = 0, sLambda = 0, fo = 0;
};
using CircuitField = double Circuit::*;

struct CircuitName {
  std::string_view name;
  CircuitField field;
};
constexpr CircuitName kCircuitNames[] = {
    {"C1", &Circuit::C1},           {"C2", &Circuit::C2}, {"C3", &Circuit::C3},
    {"Ct", &Circuit::Ct},           {"Cs", &Circuit::Cs}, {"L1", &Circuit::L1},
    {"L2", &Circuit::L2},           {"L3", &Circuit::L3}, {"Lt", &Circuit::Lt},
    {"Lv", &Circuit::Lv},           {"Ls", &Circuit::Ls}, {"Zo", &Circuit::Zo},
    {"sLambda", &Circuit::sLambda}, {"fo", &Circuit::fo},
};

CircuitField circuitField(std::string_view name) {
  for (const CircuitName& n : kCircuitNames)
    if (n.name == name) return n.field;
  return nullptr;
}

Circuit circuitOf(const ResonatorParams& p) {
  Circuit c;
  for (const CircuitName& n : kCircuitNames) c.*n.field = p.**paramFieldNamed(n.name);
  return c;
}

double valueOf(double x) { return x; }
double valueOf(const Dual<double>& x) { return x.value; }

// The Enter run's arithmetic in double precision, of the number type T
// (double for the reactance, Dual<double> for it with its slope by the
// frequency): its constants (the pi of the branches, the short pi of the
// half turn, 4 pi to six figures for the line) and its zero guards, so
// that it is smooth in the values and each resonance lies within the
// single run's stop rule of the single run's own.
template <typename T>
class GuardedReactances {
 public:
  GuardedReactances(const Circuit& c, T f) : c_(c), f_(f) {}

  // A zero capacitance is the open branch; a branch reactance of exactly 0
  // in branch 1, 2, s or v is replaced, as the Enter run replaces it.
  T branch(Branch b, double C, double L) const {
    if (C == 0) C = kReactanceGuard;
    const T f = valueOf(f_) == 0 ? T(kReactanceGuard) : f_;
    const double pi = kPi;
    T X = f * (pi / kInductiveScale * L * 2) - T(kCapacitiveScale) / (f * (C * pi * 2));
    if (valueOf(X) == 0 && b != Branch::Three && b != Branch::T) X = T(kBranchGuard);
    return X;
  }
  static T series(const T& a, const T& b) { return a + b; }
  static T parallel(const T& a, const T& b) { return T(1) / (T(1) / a + T(1) / b); }
  static T store(const T& x) { return x; }

  // The load of reactance Xt and the guard's resistance turned into its
  // reflection coefficient, rotated along the line and back.
  T line(T Xt) const {
    using std::atan, std::cos, std::sin, std::sqrt;
    if (valueOf(Xt) == 0) Xt = T(kReactanceGuard);
    const double Zo = c_.Zo, r = kReactanceGuard / Zo;
    const T x = Xt / Zo;
    const T d = x * x + (r * r + 2 * r + 1);
    T A = (x * x + (r * r - 1)) / d;
    const T B = 2 * x / d;
    if (valueOf(A) == 0) A = T(kReactanceGuard);
    T phi = atan(B / A);
    if (valueOf(A) < 0) phi = phi + double{kShortPi};
    const T rho = sqrt(A * A + B * B);
    phi = phi - f_ * (double{kLinePhaseFactor} * c_.sLambda / c_.fo);
    const T D = rho * rho - 2 * rho * cos(phi) + 1;
    return sin(phi) / D * Zo * rho * 2;
  }

 private:
  const Circuit& c_;
  T f_;
};

template <typename T>
T loopReactance(const Circuit& c, const T& f, double Cv) {
  GuardedReactances<T> k(c, f);
  const T Xp = capacitiveSide(k, c, Cv);
  return loopImpedance(k, inductiveSide(k, c), Xp);
}

double reactanceSum(const Circuit& c, double f, double Cv) { return loopReactance(c, f, Cv); }

ValueSlope reactanceSumWithSlope(const Circuit& c, double f, double Cv) {
  const Dual<double> sum = loopReactance(c, Dual<double>::variable(f), Cv);
  return {sum.value, sum.slope};
}

bool isResonance(const Circuit& c, double f, double Cv) {
  GuardedReactances<double> k(c, f);
  const double Xp = capacitiveSide(k, c, Cv), Xin = inductiveSide(k, c);
  return std::isfinite(Xin + Xp) &&
         std::fabs(Xin + Xp) <= kZeroOfSum * (std::fabs(Xin) + std::fabs(Xp));
}

// The model's resonance next to the Enter run's frequency: the rising zero
// of the reactance sum, checked to be one of the sum and not a pole.
std::optional<double> refineResonance(const Circuit& c, double Cv, double anchor,
                                      const RisingZeroSearch& search = kResonanceSearch) {
  const std::optional<double> root =
      risingZeroNear([&](double f) { return reactanceSum(c, f, Cv); },
                     [&](double f) { return reactanceSumWithSlope(c, f, Cv); }, anchor, search);
  if (!root || !isResonance(c, *root, Cv)) return std::nullopt;
  return root;
}

struct Varied {
  std::string_view name;
  ParamField field = nullptr;
  CircuitField value = nullptr;  // the same value in the model's record; none for the board's
  // The electrical value asked for when the board's value is varied in
  // its place (sLambda for l, Zo for w); empty otherwise.
  std::string_view asked;
  ParamField askedField = nullptr;
  bool board() const { return value == nullptr; }
};

bool variesBoard(const std::vector<Varied>& varied) {
  return std::any_of(varied.begin(), varied.end(), [](const Varied& v) { return v.board(); });
}

// The record with the line the panel computes from its board, as closing
// the panel leaves it; a board the panel fails on has no line (Zo NaN), and
// its Enter run fails.
ResonatorParams withBoardLine(ResonatorParams p) {
  try {
    recomputeLineFromBoard(p);
  } catch (const Failure&) {
    p.Zo = std::numeric_limits<float>::quiet_NaN();
  }
  return p;
}

// One point of the search: the model's resonances, the targets' residuals
// as logarithms of achieved over wanted, and their derivatives.
struct Evaluation {
  bool valid = false;
  Vector u{};             // logarithms of the varied values
  Vector f{};             // fres1 and fres3 of the model, MHz
  Vector residual{};      // per target
  Matrix jacobian{};      // d residual / d u
  double cost = 0;        // half the sum of squared residuals
  double worstError = 0;  // largest |achieved / wanted - 1|
};

class DesignSearch {
 public:
  DesignSearch(const DesignRequest& request, std::vector<Varied> varied)
      : request_(request), varied_(std::move(varied)) {}

  int variedCount() const { return static_cast<int>(varied_.size()); }
  int targetCount() const { return request_.goal == DesignGoal::Band ? 2 : 1; }

  ResonatorParams recordAt(const Vector& values) const {
    ResonatorParams p = request_.start;
    for (int j = 0; j < variedCount(); ++j) p.*varied_[j].field = static_cast<float>(values[j]);
    return variesBoard(varied_) ? withBoardLine(p) : p;
  }

  // The board's values reach the model through the panel's Zo and velocity
  // factor (singles, as the panel stores them); the length stays a double,
  // so that sLambda follows l smoothly.
  Circuit circuitAt(const Vector& values) const {
    Circuit c = circuitOf(request_.start);
    if (!variesBoard(varied_)) {
      for (int j = 0; j < variedCount(); ++j) c.*varied_[j].value = values[j];
      return c;
    }
    ResonatorParams p = request_.start;
    double l = p.l;
    for (int j = 0; j < variedCount(); ++j) {
      if (!varied_[j].board()) {
        c.*varied_[j].value = values[j];
        continue;
      }
      p.*varied_[j].field = static_cast<float>(values[j]);
      if (varied_[j].field == &ResonatorParams::l) l = values[j];
    }
    try {
      const MicrostripLine line = analyzeMicrostrip({p.Er, p.h, p.t, p.w});
      c.Zo = line.Zo;
      c.sLambda =
          l * c.fo / (static_cast<double>(line.velocityFactor) * microstrip::kLightSpeedMmMHz);
    } catch (const Failure&) {
      c.Zo = std::numeric_limits<double>::quiet_NaN();
    }
    return c;
  }

  // The varied values at log values u; false where one is no positive
  // finite single.
  bool valuesAt(const Vector& u, Vector& values) const {
    for (int j = 0; j < variedCount(); ++j) {
      values[j] = std::exp(u[j]);
      const float single = static_cast<float>(values[j]);
      if (!(single > 0) || std::isinf(single)) return false;
    }
    return true;
  }

  // The model's fres1 and fres3 at the values, each refined from the
  // resonance given.
  std::optional<Vector> resonances(const Circuit& c, const Vector& from,
                                   const RisingZeroSearch& search = kResonanceSearch) const {
    const std::optional<double> f1 = refineResonance(c, request_.start.Cv1, from[0], search);
    const std::optional<double> f3 = refineResonance(c, request_.start.Cv3, from[1], search);
    if (!f1 || !f3) return std::nullopt;
    return Vector{*f1, *f3};
  }

  // The targets the resonances give: fres1 and fres3, or the centre.
  Vector achieved(const Vector& f) const {
    if (request_.goal == DesignGoal::Band) return f;
    return {(f[0] + f[1]) / 2, 0};
  }
  Vector wanted() const {
    if (request_.goal == DesignGoal::Band) return {request_.f1, request_.f3};
    return {request_.center, 0};
  }

  // The search at log values u: the Enter run of their singles picks the
  // resonances (as the user's Enter would), the model refines them.
  Evaluation evaluate(const Vector& u) const {
    Vector values{};
    if (!valuesAt(u, values)) return Evaluation{};
    BandResult band;
    try {
      if (TuningSolver::run(recordAt(values), band).unconvergedSetting != 0) return Evaluation{};
    } catch (const Failure&) {
      return Evaluation{};
    }
    return evaluateFrom(u, {band.fres[0], band.fres[2]});
  }

  // The same with the model's resonances followed from the frequencies
  // given, as a climb follows them from its last point.
  Evaluation evaluateFrom(const Vector& u, const Vector& anchors,
                          const RisingZeroSearch& search = kResonanceSearch) const {
    Evaluation e;
    e.u = u;
    Vector values{};
    if (!valuesAt(u, values)) return e;
    const Circuit c = circuitAt(values);
    const std::optional<Vector> f = resonances(c, anchors, search);
    if (!f) return e;
    e.f = *f;
    const Vector got = achieved(e.f), want = wanted();
    for (int i = 0; i < targetCount(); ++i) {
      e.residual[i] = std::log(got[i] / want[i]);
      e.cost += e.residual[i] * e.residual[i] / 2;
      e.worstError = std::max(e.worstError, std::fabs(got[i] / want[i] - 1));
    }
    // Implicit differentiation of each resonance: d log f / d u_j =
    // -(dS/du_j) / (f dS/df) for the reactance sum S at the resonance.
    Matrix dlogf{};  // [setting 1, 3][varied]
    const double Cv[2] = {request_.start.Cv1, request_.start.Cv3};
    const double dSdf[2] = {reactanceSumWithSlope(c, e.f[0], Cv[0]).slope,
                            reactanceSumWithSlope(c, e.f[1], Cv[1]).slope};
    for (int j = 0; j < variedCount(); ++j) {
      const double step = varied_[j].board() ? kBoardDifferenceStep : kDifferenceStep;
      Vector upValues = values, downValues = values;
      upValues[j] *= std::exp(step);
      downValues[j] *= std::exp(-step);
      const Circuit up = circuitAt(upValues), down = circuitAt(downValues);
      for (int s = 0; s < 2; ++s) {
        const double dSdu =
            (reactanceSum(up, e.f[s], Cv[s]) - reactanceSum(down, e.f[s], Cv[s])) / (2 * step);
        dlogf[s][j] = -dSdu / (e.f[s] * dSdf[s]);
      }
    }
    for (int j = 0; j < variedCount(); ++j) {
      if (request_.goal == DesignGoal::Band) {
        e.jacobian[0][j] = dlogf[0][j];
        e.jacobian[1][j] = dlogf[1][j];
      } else {
        e.jacobian[0][j] = (e.f[0] * dlogf[0][j] + e.f[1] * dlogf[1][j]) / (e.f[0] + e.f[1]);
      }
    }
    for (const double d : e.jacobian[0])
      if (!std::isfinite(d)) return e;
    for (const double d : e.jacobian[1])
      if (!std::isfinite(d)) return e;
    e.valid = std::isfinite(e.cost);
    return e;
  }

  // The largest share by which a change of 10 % either way of varied value
  // j moves a target, on the model, from the start's resonances.
  double largestMove(const Evaluation& start, int j) const {
    double largest = 0;
    for (const double factor : {1 - kSensitivityChange, 1 + kSensitivityChange}) {
      Vector values{};
      for (int k = 0; k < variedCount(); ++k) values[k] = std::exp(start.u[k]);
      values[j] *= factor;
      const std::optional<Vector> f = resonances(circuitAt(values), start.f);
      if (!f) return std::numeric_limits<double>::infinity();
      const Vector before = achieved(start.f), after = achieved(*f);
      for (int i = 0; i < targetCount(); ++i)
        largest = std::max(largest, std::fabs(after[i] / before[i] - 1));
    }
    return largest;
  }

  // Levenberg-Marquardt from the start, within the search range. Every
  // valid point met is a point reached; the nearest one is kept.
  Evaluation search(const Evaluation& start, int& iterations) {
    Vector low{}, high{};
    for (int j = 0; j < variedCount(); ++j) {
      low[j] = start.u[j] - std::log(kSearchRange);
      high[j] = start.u[j] + std::log(kSearchRange);
    }
    Evaluation at = start;
    nearest_ = widest_ = start;
    double damping = kFirstDamping;
    int stalled = 0;
    for (iterations = 0; iterations < kMostIterations; ++iterations) {
      if (at.worstError <= kModelTolerance) break;
      const std::optional<Vector> step = dampedStep(at, damping, low, high);
      if (!step) break;
      Evaluation trial = evaluate(*step);
      if (trial.valid && trial.worstError < nearest_.worstError) nearest_ = trial;
      if (trial.valid && logRatio(trial) > logRatio(widest_)) widest_ = trial;
      if (trial.valid && trial.cost < at.cost) {
        stalled = at.cost - trial.cost < kLeastProgress * at.cost ? stalled + 1 : 0;
        at = trial;
        damping = std::max(damping * kDampingDown, std::numeric_limits<double>::min());
        if (stalled >= kStalledSteps) break;
      } else {
        damping *= kDampingUp;
        if (damping > kMostDamping) break;
      }
    }
    return at;
  }

  const Evaluation& nearest() const { return nearest_; }

  // The logarithm of the tuning ratio at a point: of the larger over the
  // smaller of fres1 and fres3, the way round the varactor orders them.
  double logRatio(const Evaluation& e) const {
    const double sign = request_.start.Cv1 > request_.start.Cv3 ? 1 : -1;
    return sign * std::log(e.f[1] / e.f[0]);
  }

  // The widest tuning ratio the varied values reach with the rest of the
  // record fixed, within the search range, at values whose Enter run
  // converges: climbs on logRatio along its gradient from the start and
  // from the widest point the search met, each step at most kMaxLogStep,
  // doubled after a step that helped and halved after one that did not,
  // each point's resonances followed from the last one's on the model.
  struct WidestRatio {
    double ratio = 0;
    Vector values{};
  };
  WidestRatio widestRatio(const Evaluation& start) const {
    WidestRatio widest;
    for (const Evaluation& from : {start, widest_}) {
      const Evaluation top = climb(start, from);
      const double ratio = std::exp(logRatio(top));
      if (ratio > widest.ratio) {
        widest.ratio = ratio;
        for (int j = 0; j < variedCount(); ++j) widest.values[j] = std::exp(top.u[j]);
      }
    }
    return widest;
  }

  // The Enter run of the singles at log values u converges.
  bool enterConverges(const Vector& u) const {
    Vector values{};
    if (!valuesAt(u, values)) return false;
    BandResult band;
    try {
      return TuningSolver::run(recordAt(values), band).unconvergedSetting == 0;
    } catch (const Failure&) {
      return false;
    }
  }

  // A climb on logRatio along its gradient from a point whose Enter run
  // converges, to the last such point it reaches.
  Evaluation climb(const Evaluation& start, Evaluation at) const {
    const double sign = request_.start.Cv1 > request_.start.Cv3 ? 1 : -1;
    double step = kMaxLogStep;
    int enterFailures = 0;
    for (int i = 0; i < kMostClimbSteps && step > kLeastClimb; ++i) {
      // Up the gradient, a value held at the edge of the range that the
      // gradient would push further out staying there.
      Vector gradient{};
      double length = 0;
      for (int j = 0; j < variedCount(); ++j) {
        const double low = start.u[j] - std::log(kSearchRange);
        const double high = start.u[j] + std::log(kSearchRange);
        const double g = sign * (at.jacobian[1][j] - at.jacobian[0][j]);
        const bool held = (g > 0 && at.u[j] >= high) || (g < 0 && at.u[j] <= low);
        gradient[j] = held ? 0 : g;
        length = std::max(length, std::fabs(gradient[j]));
      }
      if (!(length > 0)) break;
      Vector u = at.u;
      for (int j = 0; j < variedCount(); ++j)
        u[j] = std::clamp(at.u[j] + gradient[j] / length * step,
                          start.u[j] - std::log(kSearchRange), start.u[j] + std::log(kSearchRange));
      const Evaluation trial = evaluateFrom(u, at.f, kFollowingSearch);
      const bool wider = trial.valid && logRatio(trial) > logRatio(at);
      // A point the Enter run does not reach ends the climb near it: such a
      // run costs its every step, and the edge of the Enter run's reach
      // needs no finer finding.
      if (wider && !enterConverges(u)) {
        if (++enterFailures >= kMostEnterFailures) break;
        step /= 2;
        continue;
      }
      if (wider) {
        at = trial;
        if (enterFailures == 0) step = std::min(step * 2, kMaxLogStep);
      } else {
        step /= 2;
      }
    }
    return at;
  }

 private:
  // The step to the next trial point: (JᵀJ + λ diag JᵀJ) δ = -Jᵀr over the
  // values not held at the edge of the range, at most kMaxLogStep long.
  // None when no value can move.
  std::optional<Vector> dampedStep(const Evaluation& e, double damping, const Vector& low,
                                   const Vector& high) const {
    const int n = variedCount();
    std::array<bool, kMaxVaried> free{};
    for (int j = 0; j < n; ++j) free[j] = true;
    for (int attempt = 0; attempt <= n; ++attempt) {
      Vector delta{};
      if (!solveDamped(e, damping, free, delta)) return std::nullopt;
      // A value at an edge that the step would push further out stays there.
      bool held = false;
      for (int j = 0; j < n; ++j) {
        if (!free[j]) continue;
        if ((e.u[j] <= low[j] && delta[j] < 0) || (e.u[j] >= high[j] && delta[j] > 0)) {
          free[j] = false;
          held = true;
        }
      }
      if (held) continue;
      double longest = 0;
      for (int j = 0; j < n; ++j) longest = std::max(longest, std::fabs(delta[j]));
      if (!(longest > 0)) return std::nullopt;
      const double scale = longest > kMaxLogStep ? kMaxLogStep / longest : 1;
      Vector u = e.u;
      bool moved = false;
      for (int j = 0; j < n; ++j) {
        u[j] = std::clamp(e.u[j] + delta[j] * scale, low[j], high[j]);
        moved = moved || u[j] != e.u[j];
      }
      if (!moved) return std::nullopt;
      return u;
    }
    return std::nullopt;
  }

  bool solveDamped(const Evaluation& e, double damping, const std::array<bool, kMaxVaried>& free,
                   Vector& delta) const {
    const int n = variedCount(), m = targetCount();
    Matrix A{};
    Vector g{};
    for (int j = 0; j < n; ++j) {
      for (int i = 0; i < m; ++i) g[j] += e.jacobian[i][j] * e.residual[i];
      for (int k = 0; k < n; ++k)
        for (int i = 0; i < m; ++i) A[j][k] += e.jacobian[i][j] * e.jacobian[i][k];
    }
    double largestDiagonal = 0;
    for (int j = 0; j < n; ++j) largestDiagonal = std::max(largestDiagonal, A[j][j]);
    if (!(largestDiagonal > 0)) return false;
    for (int j = 0; j < n; ++j)
      A[j][j] += damping * std::max(A[j][j], largestDiagonal * kLeastIndependence);
    std::array<int, kMaxVaried> index{};
    int count = 0;
    for (int j = 0; j < n; ++j)
      if (free[j]) index[count++] = j;
    if (count == 0) return false;
    if (count == 1) {
      const int j = index[0];
      delta[j] = -g[j] / A[j][j];
    } else {
      const int j = index[0], k = index[1];
      const double det = A[j][j] * A[k][k] - A[j][k] * A[k][j];
      if (!(std::fabs(det) > 0)) return false;
      delta[j] = (-g[j] * A[k][k] + g[k] * A[j][k]) / det;
      delta[k] = (-g[k] * A[j][j] + g[j] * A[k][j]) / det;
    }
    for (int j = 0; j < n; ++j)
      if (!std::isfinite(delta[j])) return false;
    return true;
  }

  const DesignRequest& request_;
  std::vector<Varied> varied_;
  Evaluation nearest_;
  Evaluation widest_;  // the point of the widest tuning ratio the search met
};

// ---- the answer on the Enter run ----

double worstErrorOf(const DesignRequest& request, const EnterRun& run) {
  if (!run.bandComputed) return std::numeric_limits<double>::infinity();
  if (request.goal == DesignGoal::Center) return std::fabs(run.band.center / request.center - 1);
  return std::max(std::fabs(run.band.fres[0] / request.f1 - 1),
                  std::fabs(run.band.fres[2] / request.f3 - 1));
}

DesignCheck checkRecord(const DesignRequest& request, const ResonatorParams& p) {
  DesignCheck check;
  check.run = runEnter(p);
  check.worstError = worstErrorOf(request, check.run);
  check.withinTolerance = check.worstError <= kDesignTolerance;
  return check;
}

// The record as F7 writes it and the next start-up reads it.
ResonatorParams savedRecord(const ResonatorParams& p) {
  ResonatorParams saved;
  ParamFile::parse(saved, ParamFile::formatLine(p));
  return saved;
}

struct Candidate {
  ResonatorParams params, saved;
  DesignCheck check, savedCheck;
  std::optional<DesignCheck> panelCheck;
  double worst() const {
    return std::max(
        {check.worstError, savedCheck.worstError, panelCheck ? panelCheck->worstError : 0.0});
  }
  bool passes() const {
    return check.withinTolerance && savedCheck.withinTolerance &&
           (!panelCheck || panelCheck->withinTolerance);
  }
};

// A board-described line is checked as the user meets it: the record as
// written and read back, then the microstrip panel opened and closed, then
// the Enter run.
Candidate candidateFor(const DesignRequest& request, const ResonatorParams& p, bool board) {
  Candidate c;
  c.params = p;
  c.saved = savedRecord(p);
  c.check = checkRecord(request, p);
  c.savedCheck = checkRecord(request, c.saved);
  if (board) c.panelCheck = checkRecord(request, withBoardLine(c.saved));
  return c;
}

// Steps of whole singles around the nearest singles of the search's values,
// the nearest first: 0, then one single away in any value, and so on.
std::vector<std::array<int, kMaxVaried>> neighbourOffsets(int varied) {
  std::vector<std::array<int, kMaxVaried>> offsets;
  const int other = varied > 1 ? kNeighbourSingles : 0;
  for (int a = -kNeighbourSingles; a <= kNeighbourSingles; ++a)
    for (int b = -other; b <= other; ++b) offsets.push_back({a, b});
  std::stable_sort(offsets.begin(), offsets.end(), [](const auto& x, const auto& y) {
    const int nx = std::abs(x[0]) + std::abs(x[1]), ny = std::abs(y[0]) + std::abs(y[1]);
    if (nx != ny) return nx < ny;
    return std::max(std::abs(x[0]), std::abs(x[1])) < std::max(std::abs(y[0]), std::abs(y[1]));
  });
  return offsets;
}

float singlesAway(float value, int steps) {
  const float toward = steps < 0 ? 0.0f : std::numeric_limits<float>::infinity();
  for (int i = 0; i < std::abs(steps); ++i) value = std::nextafter(value, toward);
  return value;
}

// ---- the lines shown ----

std::string mhzText(double f) { return shortestText(static_cast<float>(f)) + " MHz"; }

// A share in per cent to three significant digits, a factor to six.
constexpr int kPercentDigits = 3, kFactorDigits = 6;
// A tuning ratio to four significant digits.
constexpr int kRatioDigits = 4;

std::string percentText(double share) {
  return significantText(share * kPercent, kPercentDigits) + " %";
}

std::string_view shownName(const Varied& v) { return v.asked.empty() ? v.name : v.asked; }

std::string namesText(const std::vector<Varied>& varied) {
  std::string names(shownName(varied[0]));
  if (varied.size() > 1) names += " and " + std::string(shownName(varied[1]));
  return names;
}

std::string valuesText(const std::vector<Varied>& varied, const ResonatorParams& p) {
  std::string out;
  for (const Varied& v : varied) {
    if (!out.empty()) out += ' ';
    out += std::string(v.name) + "=" + shortestText(p.*v.field);
  }
  return out;
}

std::string targetText(const DesignRequest& request) {
  if (request.goal == DesignGoal::Center) return "the centre " + mhzText(request.center);
  return "fres1 = " + mhzText(request.f1) + " and fres3 = " + mhzText(request.f3);
}

std::string reachedText(const DesignRequest& request, const EnterRun& run) {
  if (!run.bandComputed) return "a circuit whose Enter run does not converge";
  if (request.goal == DesignGoal::Center) return "the centre " + mhzText(run.band.center);
  return "fres1 = " + mhzText(run.band.fres[0]) + " and fres3 = " + mhzText(run.band.fres[2]);
}

std::string enterRunText(const EnterRun& run) {
  if (run.failure) return "fails: " + run.failure->operation;
  return "does not converge at Cv" + std::to_string(run.unconvergedSetting()) + " within " +
         std::to_string(TuningSolver::kStepLimit) + " steps";
}

// ---- the request ----

bool lineQuantityPair(std::string_view a, std::string_view b) {
  for (const LineQuantity& q : kLineQuantities)
    if ((a == q.electrical && b == q.board) || (a == q.board && b == q.electrical)) return true;
  return false;
}

bool designMayVary(std::string_view name) {
  return std::find(std::begin(kDesignNames), std::end(kDesignNames), name) !=
         std::end(kDesignNames);
}

InputProblem varyProblem(InputRule rule, std::string_view name, std::string_view other = {}) {
  InputProblem problem{RequestInput::Vary, rule, std::string(name), std::string(other)};
  if (rule == InputRule::UnknownName || rule == InputRule::NotAllowed)
    problem.allowed.assign(std::begin(kDesignNames), std::end(kDesignNames));
  return problem;
}

DesignResult missed(DesignOutcome outcome, std::string message) {
  DesignResult r;
  r.outcome = outcome;
  r.message = std::move(message);
  return r;
}

DesignResult refused(DesignOutcome outcome, InputProblem problem) {
  DesignResult r;
  r.outcome = outcome;
  r.problem = std::move(problem);
  return r;
}

RequestInput targetInput(const DesignRequest& request) {
  return request.goal == DesignGoal::Band ? RequestInput::Band : RequestInput::Center;
}

std::optional<InputProblem> targetProblem(const DesignRequest& request) {
  auto bad = [](double f) { return !(f > 0) || !std::isfinite(f); };
  const bool band = request.goal == DesignGoal::Band;
  if (band ? bad(request.f1) || bad(request.f3) : bad(request.center)) {
    InputProblem problem{targetInput(request), InputRule::NotPositive};
    problem.value = band ? (bad(request.f1) ? request.f1 : request.f3) : request.center;
    return problem;
  }
  // fres1 is the resonance at Cv1, fres3 at Cv3, and a larger Cv gives a
  // lower frequency: the band's order is the varactor's.
  const double cv1 = request.start.Cv1, cv3 = request.start.Cv3;
  if (band && ((request.f1 > request.f3 && cv1 > cv3) || (request.f1 < request.f3 && cv1 < cv3))) {
    InputProblem problem{RequestInput::Band, InputRule::AgainstVaractor};
    problem.low = request.f1, problem.high = request.f3;
    problem.value = cv1, problem.second = cv3;
    return problem;
  }
  return std::nullopt;
}

std::variant<std::vector<Varied>, InputProblem> variedOf(const DesignRequest& request) {
  const std::size_t wantedCount = request.goal == DesignGoal::Band ? 2 : 1;
  if (request.vary.size() != wantedCount) {
    InputProblem problem{targetInput(request), InputRule::VariedCount};
    problem.value = static_cast<double>(request.vary.size());
    problem.low = problem.high = static_cast<double>(wantedCount);
    return problem;
  }
  std::vector<Varied> varied;
  const bool boardLine = lineDescribedByBoard(request.start);
  for (std::size_t i = 0; i < request.vary.size(); ++i) {
    const std::string& name = request.vary[i];
    const std::size_t index = fieldIndex(name);
    if (index == kParamFields.size()) return varyProblem(InputRule::UnknownName, name);
    if (!designMayVary(name)) return varyProblem(InputRule::NotAllowed, name);
    for (std::size_t k = 0; k < i; ++k) {
      if (request.vary[k] == name) return varyProblem(InputRule::NamedTwice, name);
      if (lineQuantityPair(request.vary[k], name))
        return varyProblem(InputRule::OneLineQuantity, request.vary[k], name);
    }
    if (isBoardName(name) && !boardLine) return varyProblem(InputRule::ElectricalLine, name);
    Varied v{kParamFields[index].name,
             kParamFields[index].field,
             isBoardName(name) ? nullptr : circuitField(name),
             {},
             nullptr};
    for (const LineQuantity& q : kLineQuantities) {
      if (!boardLine || name != q.electrical) continue;
      const std::size_t boardIndex = fieldIndex(q.board);
      v = {kParamFields[boardIndex].name, kParamFields[boardIndex].field, nullptr,
           kParamFields[index].name, kParamFields[index].field};
    }
    varied.push_back(v);
  }
  return varied;
}

// A start value the search in logarithms cannot begin from.
std::optional<InputProblem> startValueProblem(std::string_view name, float value) {
  if (value == 0) return varyProblem(InputRule::ZeroStart, name);
  if (!(value > 0) || std::isinf(value)) {
    InputProblem problem = varyProblem(InputRule::NotPositiveStart, name);
    problem.value = value;
    return problem;
  }
  return std::nullopt;
}

std::vector<VariedValue> variedValues(const std::vector<Varied>& varied,
                                      const ResonatorParams& from, const ResonatorParams& to) {
  std::vector<VariedValue> out;
  for (const Varied& v : varied) {
    if (v.askedField) out.push_back({v.asked, v.askedField, from.*v.askedField, to.*v.askedField});
    out.push_back({v.name, v.field, from.*v.field, to.*v.field});
  }
  return out;
}

void fillAnswer(DesignResult& r, const DesignRequest& request, const std::vector<Varied>& varied,
                const Candidate& c) {
  r.varied = variedValues(varied, request.start, c.params);
  r.params = c.params;
  r.check = c.check;
  r.saved = c.saved;
  r.savedCheck = c.savedCheck;
  r.panelCheck = c.panelCheck;
  for (const Varied& v : varied)
    r.setArguments.push_back(std::string(v.name) + "=" + shortestText(c.params.*v.field));
  // The line the panel computes from the board, which --set does not.
  if (variesBoard(varied))
    for (const std::string_view name : {"Zo", "sLambda"}) {
      const ParamField field = *paramFieldNamed(name);
      if (c.params.*field != request.start.*field)
        r.setArguments.push_back(std::string(name) + "=" + shortestText(c.params.*field));
    }
}

// Why a band is out of reach when it is wider than the varied values make
// it: the varactor's own ratio and the widest one the varied values reach.
std::string beyondReach(const DesignRequest& request, const std::vector<Varied>& varied,
                        const DesignSearch& search, const Evaluation& start) {
  if (request.goal != DesignGoal::Band) return {};
  const double wanted = std::max(request.f1, request.f3) / std::min(request.f1, request.f3);
  const DesignSearch::WidestRatio widest = search.widestRatio(start);
  if (!(wanted > widest.ratio * (1 + kRatioSlack))) return {};
  const double cv1 = request.start.Cv1, cv3 = request.start.Cv3;
  const bool up = cv1 > cv3;
  std::string values;
  for (std::size_t j = 0; j < varied.size(); ++j)
    values += (j == 0 ? "" : " ") + std::string(varied[j].name) + "=" +
              shortestText(static_cast<float>(widest.values[j]));
  const std::string ratioName = up ? "fres3/fres1" : "fres1/fres3";
  return ", a band of " + ratioName + " = " + significantText(wanted, kRatioDigits) +
         ": the varactor alone gives " + (up ? "sqrt(Cv1/Cv3) = " : "sqrt(Cv3/Cv1) = ") +
         significantText(std::sqrt(up ? cv1 / cv3 : cv3 / cv1), kRatioDigits) +
         ", and the widest the search finds for " + namesText(varied) +
         " with the other values fixed is " + ratioName + " = " +
         significantText(widest.ratio, kRatioDigits) + " (at " + values + ", within a factor " +
         significantText(kSearchRange, kFactorDigits) + " of the start)";
}

// A found width this close (relative) to w/h = 1 may be held there by the
// panel's step of Zo, where the narrow-strip equations give way to the wide.
constexpr double kStepSlack = 1e-3;

float ratioOf(float w, float h) { return toSingle(static_cast<double>(w) / h); }

// The panel's step of Zo at w/h = 1 when the answer's width lies at it: a
// target there has no width, and the nearer side is the answer.
std::optional<std::string> widthStepWarning(const std::vector<Varied>& varied,
                                            const ResonatorParams& p, double worstError) {
  const bool variesWidth = std::any_of(
      varied.begin(), varied.end(), [](const Varied& v) { return v.field == &ResonatorParams::w; });
  const float limit = microstrip::kWideStripLimit;
  if (!variesWidth || !(p.h > 0) ||
      std::fabs(static_cast<double>(p.w) / p.h - limit) > kStepSlack * limit)
    return std::nullopt;
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  float narrow = p.w;
  while (ratioOf(narrow, p.h) > limit) narrow = std::nextafter(narrow, 0.0f);
  while (ratioOf(std::nextafter(narrow, kInfinity), p.h) <= limit)
    narrow = std::nextafter(narrow, kInfinity);
  const float wide = std::nextafter(narrow, kInfinity);
  try {
    const float narrowZo = analyzeMicrostrip({p.Er, p.h, p.t, narrow}).Zo;
    const float wideZo = analyzeMicrostrip({p.Er, p.h, p.t, wide}).Zo;
    return "the band needs a Zo within the microstrip panel's step from " + shortestText(narrowZo) +
           " to " + shortestText(wideZo) +
           " ohm at w/h = 1, where the narrow-strip equations give way to the wide-strip ones; "
           "the nearer width is given (w = " +
           shortestText(p.w) + " mm, largest error " + percentText(worstError) + ")";
  } catch (const Failure&) {
    return std::nullopt;
  }
}

bool isPart(std::string_view name) {
  return name != "Zo" && name != "sLambda" && !isBoardName(name);
}

// The standard values below and above each varied part, every combination
// tried; the best band (the smallest largest error) is kept.
SnappedDesign snapToSeries(const DesignRequest& request, const std::vector<Varied>& varied,
                           const ResonatorParams& found, StandardSeries series) {
  std::array<std::vector<float>, kMaxVaried> choices;
  for (std::size_t j = 0; j < varied.size(); ++j) {
    const float value = found.*varied[j].field;
    if (!isPart(varied[j].name)) {
      choices[j] = {value};
      continue;
    }
    const StandardNeighbours n = standardNeighbours(value, series);
    choices[j] = {n.below};
    if (n.above != n.below) choices[j].push_back(n.above);
  }
  if (varied.size() < kMaxVaried) choices[1] = {0};
  std::optional<SnappedDesign> best;
  for (const float a : choices[0]) {
    for (const float b : choices[1]) {
      ResonatorParams p = found;
      p.*varied[0].field = a;
      if (varied.size() > 1) p.*varied[1].field = b;
      SnappedDesign s{series, variedValues(varied, found, p), p, checkRecord(request, p)};
      if (!best || s.check.worstError < best->check.worstError) best = std::move(s);
    }
  }
  return *best;
}

}  // namespace

ExitStatus designExitStatus(DesignOutcome outcome) {
  switch (outcome) {
    case DesignOutcome::Found: return ExitStatus::Done;
    case DesignOutcome::BadRequest:
    case DesignOutcome::ZeroStart:
    case DesignOutcome::Insensitive:
    case DesignOutcome::SingularPair: return ExitStatus::Usage;
    case DesignOutcome::StartFails:
    case DesignOutcome::Unreachable:
    case DesignOutcome::EnterRunMisses: return ExitStatus::Failed;
  }
  return ExitStatus::Failed;
}

DesignResult designValues(const DesignRequest& request) {
  if (auto problem = targetProblem(request))
    return refused(DesignOutcome::BadRequest, std::move(*problem));
  auto variedOrProblem = variedOf(request);
  if (auto* problem = std::get_if<InputProblem>(&variedOrProblem))
    return refused(DesignOutcome::BadRequest, std::move(*problem));
  const std::vector<Varied> varied = std::get<std::vector<Varied>>(std::move(variedOrProblem));

  Vector u{};
  for (std::size_t j = 0; j < varied.size(); ++j) {
    const float value = request.start.*varied[j].field;
    if (auto problem = startValueProblem(shownName(varied[j]), value))
      return refused(DesignOutcome::ZeroStart, std::move(*problem));
    u[j] = std::log(double{value});
  }

  const EnterRun startRun = runEnter(request.start);
  if (!startRun.bandComputed)
    return missed(DesignOutcome::StartFails,
                  "the Enter run of the start values " + enterRunText(startRun) +
                      "; the search starts from a circuit that converges");

  DesignSearch search(request, varied);
  const Evaluation start = search.evaluate(u);
  if (!start.valid)
    return missed(DesignOutcome::StartFails,
                  "the resonances of the start values cannot be followed smoothly; the search "
                  "starts from a circuit whose Enter run lands on a resonance");
  for (std::size_t j = 0; j < varied.size(); ++j) {
    if (search.largestMove(start, static_cast<int>(j)) <= kLeastMove)
      return refused(DesignOutcome::Insensitive,
                     varyProblem(request.goal == DesignGoal::Band ? InputRule::MovesNoEdge
                                                                  : InputRule::MovesNoCentre,
                                 shownName(varied[j])));
  }
  if (request.goal == DesignGoal::Band) {
    const Matrix& J = start.jacobian;
    const double det = J[0][0] * J[1][1] - J[0][1] * J[1][0];
    const double norm0 = std::hypot(J[0][0], J[1][0]), norm1 = std::hypot(J[0][1], J[1][1]);
    if (!(std::fabs(det) > kLeastIndependence * norm0 * norm1))
      return refused(
          DesignOutcome::SingularPair,
          varyProblem(InputRule::SameProportion, shownName(varied[0]), shownName(varied[1])));
  }

  DesignResult r;
  const Evaluation end = search.search(start, r.iterations);
  const bool met = end.worstError <= kModelTolerance;
  const Evaluation& answer = met ? end : search.nearest();

  Vector found{};
  for (std::size_t j = 0; j < varied.size(); ++j) found[j] = std::exp(answer.u[j]);
  const ResonatorParams nearestSingles = search.recordAt(found);
  const bool board = variesBoard(varied);

  // The model's answer, or a nearest point that comes within the
  // tolerance: the nearest singles and their neighbours on the Enter run.
  std::optional<Candidate> best;
  if (answer.worstError <= kDesignTolerance) {
    for (const auto& offset : neighbourOffsets(static_cast<int>(varied.size()))) {
      ResonatorParams p = nearestSingles;
      for (std::size_t j = 0; j < varied.size(); ++j)
        p.*varied[j].field = singlesAway(p.*varied[j].field, offset[j]);
      if (board) p = withBoardLine(p);
      Candidate c = candidateFor(request, p, board);
      const bool passes = c.passes();
      if (!best || passes || c.worst() < best->worst()) best = c;
      if (passes) break;
    }
  } else {
    best = candidateFor(request, nearestSingles, board);
  }
  fillAnswer(r, request, varied, *best);
  if (!best->passes()) {
    if (auto step = widthStepWarning(varied, r.params, best->worst())) {
      r.outcome = DesignOutcome::Found;
      r.inWidthStep = true;
      r.warnings.push_back(std::move(*step));
      return r;
    }
  }
  if (!best->passes() && !met) {
    r.outcome = DesignOutcome::Unreachable;
    std::string limits;
    for (std::size_t j = 0; j < varied.size(); ++j) {
      const double moved = std::fabs(answer.u[j] - u[j]);
      if (moved >= std::log(kSearchRange) * (1 - kLimitSlack))
        limits += "; " + std::string(varied[j].name) + " ran to the search's limit, a factor " +
                  significantText(kSearchRange, kFactorDigits) + " from its start";
    }
    r.message = "the search finds no positive values of " + namesText(varied) + " that give " +
                targetText(request) + beyondReach(request, varied, search, start) +
                ": the nearest it reached is " + reachedText(request, r.check.run) +
                " (largest error " + percentText(r.check.worstError) + "), with " +
                valuesText(varied, r.params) + limits;
    return r;
  }
  if (!best->passes()) {
    r.outcome = DesignOutcome::EnterRunMisses;
    r.message = "the search met " + targetText(request) + ", but the Enter run of the values " +
                "found and of their neighbouring singles misses by " + percentText(best->worst()) +
                " at best (with " + valuesText(varied, r.params) + "), more than " +
                percentText(kDesignTolerance);
    return r;
  }
  r.outcome = DesignOutcome::Found;
  if (!lineDescribedByBoard(request.start))
    for (const Varied& v : varied)
      if (v.name == "Zo" || v.name == "sLambda")
        r.warnings.push_back(
            "the record's line is described by Zo and sLambda alone (they are "
            "not what the microstrip panel computes from its board), so "
            "opening the microstrip panel would replace the found " +
            std::string(v.name));
  if (request.snap) r.snapped = snapToSeries(request, varied, r.params, *request.snap);
  return r;
}

}  // namespace tunex
