#include "core/junction_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace tunex {

namespace {

// The fit's unknowns: ln CJ0, ln VJ, M and CP. VJ and CJ0 by their
// logarithms keep them above 0 whatever the step; CP is held at 0 or above
// by projection.
using Unknowns = std::array<double, 4>;
constexpr int kUnknowns = 4;

// Levenberg and Marquardt's damped Gauss-Newton steps (Marquardt, J. SIAM
// 11 (1963) 431): the damping starts here, falls by the factor after a step
// that lowers the sum of squares and rises by it after one that does not.
constexpr double kFirstDamping = 1e-3, kDampingFactor = 10, kLargestDamping = 1e12;
constexpr int kMostSteps = 500;
// Every start is taken this many steps, and the best one on to the end.
constexpr int kTrialSteps = 30;
// A step that lowers the sum of squares by less than this share ends the fit.
constexpr double kSettled = 1e-12;
// VJ is searched within these volts: beyond them the model is a power of V
// or an exponential that no junction gives.
constexpr double kLowestVJ = 1e-3, kHighestVJ = 1e4;
// The junction potentials from which a fit starts, besides the exact fit
// through the first, the middle and the last point; and CP starts at 0 and
// at this share of the smallest capacitance.
constexpr std::array<double, 6> kStartingVJ = {0.3, 0.7, 1.5, 3, 6, 12};
constexpr double kStartingCpShare = 0.3;

struct Points {
  std::vector<double> V, lnC;
};

double modelOf(const Unknowns& u, double V) {
  return std::exp(u[0]) * std::pow(1 + V / std::exp(u[1]), -u[2]) + u[3];
}

double sumOfSquares(const Points& pts, const Unknowns& u) {
  double sum = 0;
  for (std::size_t k = 0; k < pts.V.size(); ++k) {
    const double model = modelOf(u, pts.V[k]);
    if (!(model > 0)) return INFINITY;
    const double r = std::log(model) - pts.lnC[k];
    sum += r * r;
  }
  return std::isfinite(sum) ? sum : INFINITY;
}

// Solves A x = b for the unknowns that vary (n of them) by Gaussian
// elimination with partial pivoting; false when A is singular.
bool solve(std::array<std::array<double, kUnknowns>, kUnknowns> A, std::array<double, kUnknowns>& b,
           int n) {
  for (int col = 0; col < n; ++col) {
    int pivot = col;
    for (int r = col + 1; r < n; ++r)
      if (std::fabs(A[r][col]) > std::fabs(A[pivot][col])) pivot = r;
    if (!(std::fabs(A[pivot][col]) > 0)) return false;
    std::swap(A[col], A[pivot]);
    std::swap(b[col], b[pivot]);
    for (int r = col + 1; r < n; ++r) {
      const double f = A[r][col] / A[col][col];
      for (int c = col; c < n; ++c) A[r][c] -= f * A[col][c];
      b[r] -= f * b[col];
    }
  }
  for (int r = n - 1; r >= 0; --r) {
    for (int c = r + 1; c < n; ++c) b[r] -= A[r][c] * b[c];
    b[r] /= A[r][r];
  }
  return true;
}

Unknowns bounded(Unknowns u) {
  u[1] = std::clamp(u[1], std::log(kLowestVJ), std::log(kHighestVJ));
  u[3] = std::max(u[3], 0.0);
  return u;
}

// The fit from a start, with CP free (n = 4) or held at its start (n = 3).
Unknowns levenbergMarquardt(const Points& pts, Unknowns u, int n, int steps) {
  double cost = sumOfSquares(pts, u), damping = kFirstDamping;
  for (int step = 0; step < steps && damping < kLargestDamping; ++step) {
    // Residuals r_k = ln(model) - ln C_k and their derivatives.
    std::array<std::array<double, kUnknowns>, kUnknowns> JtJ{};
    std::array<double, kUnknowns> Jtr{};
    const double cj0 = std::exp(u[0]), vj = std::exp(u[1]), m = u[2];
    for (std::size_t k = 0; k < pts.V.size(); ++k) {
      const double g = 1 + pts.V[k] / vj, junction = cj0 * std::pow(g, -m);
      const double model = junction + u[3];
      const double r = std::log(model) - pts.lnC[k];
      const std::array<double, kUnknowns> d = {junction / model,
                                               junction * m * (pts.V[k] / vj) / g / model,
                                               -junction * std::log(g) / model, 1 / model};
      for (int i = 0; i < n; ++i) {
        Jtr[i] += d[i] * r;
        for (int j = 0; j < n; ++j) JtJ[i][j] += d[i] * d[j];
      }
    }
    auto damped = JtJ;
    for (int i = 0; i < n; ++i) damped[i][i] += damping * std::max(JtJ[i][i], 1e-30);
    std::array<double, kUnknowns> delta = Jtr;
    if (!solve(damped, delta, n)) {
      damping *= kDampingFactor;
      continue;
    }
    Unknowns trial = u;
    for (int i = 0; i < n; ++i) trial[i] -= delta[i];
    trial = bounded(trial);
    const double trialCost = sumOfSquares(pts, trial);
    if (trialCost < cost) {
      const bool settled = cost - trialCost <= kSettled * cost;
      u = trial, cost = trialCost;
      damping = std::max(damping / kDampingFactor, 1e-15);
      if (settled || cost == 0) break;
    } else {
      damping *= kDampingFactor;
    }
  }
  return u;
}

// ln CJ0 and M for a fixed VJ (and CP = 0): the straight line of ln C over
// ln(1 + V/VJ) by least squares.
Unknowns lineThrough(const Points& pts, double vj) {
  double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (std::size_t k = 0; k < pts.V.size(); ++k) {
    const double x = std::log1p(pts.V[k] / vj), y = pts.lnC[k];
    n += 1, sx += x, sy += y, sxx += x * x, sxy += x * y;
  }
  const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
  return {(sy - slope * sx) / n, std::log(vj), -slope, 0};
}

FittedJunction withWorstError(const VaractorTable& table, FittedJunction fit) {
  fit.worstError = 0;
  for (const VaractorPoint& p : table.points)
    fit.worstError = std::max(fit.worstError, std::fabs(fit.capacitance(p.V) / p.C - 1));
  return fit;
}

}  // namespace

std::optional<FittedJunction> fitJunction(const VaractorTable& table) {
  const std::vector<VaractorPoint>& p = table.points;
  if (p.size() < 3) return std::nullopt;
  const std::size_t mid = p.size() / 2;
  const std::optional<JunctionModel> through =
      fitJunctionModel({p.front().V, p[mid].V, p.back().V}, {p.front().C, p[mid].C, p.back().C});
  if (p.size() == 3) {
    if (!through) return std::nullopt;
    const FittedJunction fit = withWorstError(table, FittedJunction{*through, 0, 0});
    if (!std::isfinite(fit.worstError)) return std::nullopt;
    return fit;
  }

  Points pts;
  for (const VaractorPoint& point : p) {
    pts.V.push_back(point.V);
    pts.lnC.push_back(std::log(point.C));
  }
  std::vector<Unknowns> starts;
  if (through)
    starts.push_back(bounded({std::log(through->cj0), std::log(through->vj), through->m, 0}));
  for (const double vj : kStartingVJ) starts.push_back(lineThrough(pts, vj));
  const double cpStart = kStartingCpShare * p.back().C;

  // Each start with CP held at 0, and with CP free from 0 and from a share
  // of the smallest capacitance.
  struct Trial {
    Unknowns u;
    int n;
  };
  std::optional<Trial> best;
  double bestCost = INFINITY;
  auto consider = [&](const Trial& t) {
    const double cost = sumOfSquares(pts, t.u);
    if (t.u[2] > 0 && std::isfinite(t.u[0]) && cost < bestCost) best = t, bestCost = cost;
  };
  for (const Unknowns& start : starts) {
    if (!std::isfinite(start[0]) || !std::isfinite(start[2])) continue;
    Unknowns withCp = start;
    withCp[3] = cpStart;
    for (const Trial& t : {Trial{start, 3}, Trial{start, kUnknowns}, Trial{withCp, kUnknowns}})
      consider({levenbergMarquardt(pts, t.u, t.n, kTrialSteps), t.n});
  }
  if (!best) return std::nullopt;
  consider({levenbergMarquardt(pts, best->u, best->n, kMostSteps), best->n});
  const Unknowns& u = best->u;
  FittedJunction fit;
  fit.junction = {std::exp(u[0]), std::exp(u[1]), u[2]};
  fit.cp = u[3];
  fit = withWorstError(table, fit);
  if (!std::isfinite(fit.junction.cj0) || !std::isfinite(fit.worstError)) return std::nullopt;
  return fit;
}

}  // namespace tunex
