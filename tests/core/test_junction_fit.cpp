// The junction model fitted to a varactor's table: tables written from known
// junctions (an abrupt one, a hyperabrupt one, one without a case
// capacitance) give their parameters back; a table of three rows gives the
// sweep's exact fit through three voltages; the worst error is the table's.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/junction_fit.h"
#include "core/tuning_sweep.h"
#include "core/varactor_table.h"

namespace tunex {
namespace {

struct Known {
  const char* name;
  double cj0, vj, m, cp;
  std::vector<double> volts;
};

VaractorTable tableOf(const Known& k) {
  VaractorTable t;
  for (const double V : k.volts) {
    VaractorPoint p;
    p.V = V;
    p.C = k.cj0 / std::pow(1 + V / k.vj, k.m) + k.cp;
    t.points.push_back(p);
  }
  return t;
}

TEST(JunctionFit, ATableWrittenFromAKnownJunctionGivesItBack) {
  const Known cases[] = {
      {"abrupt", 20, 0.7, 0.5, 0.5, {0, 0.5, 1, 2, 4, 8, 15, 20}},
      {"hyperabrupt", 25.19, 3.34, 1.12, 0.4, {0.5, 1, 2, 4, 8, 12, 20, 28}},
      {"no case capacitance", 12, 1.1, 0.75, 0, {0, 1, 3, 6, 10}},
      {"four rows", 30, 0.9, 0.6, 1.2, {0, 2, 6, 20}},
  };
  for (const Known& k : cases) {
    SCOPED_TRACE(k.name);
    const std::optional<FittedJunction> fit = fitJunction(tableOf(k));
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->junction.cj0, k.cj0, 1e-5 * k.cj0);
    EXPECT_NEAR(fit->junction.vj, k.vj, 1e-5 * k.vj);
    EXPECT_NEAR(fit->junction.m, k.m, 1e-5 * k.m);
    EXPECT_NEAR(fit->cp, k.cp, 1e-5 * k.cj0);
    EXPECT_GE(fit->cp, 0);
    EXPECT_LT(fit->worstError, 1e-8);
  }
}

TEST(JunctionFit, ThreeRowsAreTheSweepsExactFitWithoutCaseCapacitance) {
  // The 2m-band example's varactor points: 18.7, 15, 2.24 pF at 1, 2, 25 V.
  VaractorTable t;
  for (const auto& [V, C] : {std::pair{1.0, 18.7}, {2.0, 15.0}, {25.0, 2.24}})
    t.points.push_back({.V = V, .C = C, .Rs = {}, .tc = {}, .Q = {}, .fMHz = {}});
  const std::optional<FittedJunction> fit = fitJunction(t);
  const std::optional<JunctionModel> sweep = fitJunctionModel({1, 2, 25}, {18.7, 15, 2.24});
  ASSERT_TRUE(fit && sweep);
  EXPECT_EQ(fit->junction.cj0, sweep->cj0);
  EXPECT_EQ(fit->junction.vj, sweep->vj);
  EXPECT_EQ(fit->junction.m, sweep->m);
  EXPECT_EQ(fit->cp, 0);
  EXPECT_LT(fit->worstError, 1e-12);
}

TEST(JunctionFit, TheWorstErrorIsTheLargestRelativeMissOverTheTable) {
  // A knee no single junction follows: the fit misses, and says by how much.
  VaractorTable t;
  for (const auto& [V, C] :
       {std::pair{0.0, 40.0}, {1.0, 38.0}, {1.5, 12.0}, {4.0, 10.0}, {10.0, 9.0}})
    t.points.push_back({.V = V, .C = C, .Rs = {}, .tc = {}, .Q = {}, .fMHz = {}});
  const std::optional<FittedJunction> fit = fitJunction(t);
  ASSERT_TRUE(fit);
  double worst = 0;
  for (const VaractorPoint& p : t.points)
    worst = std::max(worst, std::fabs(fit->capacitance(p.V) / p.C - 1));
  EXPECT_EQ(fit->worstError, worst);
  EXPECT_GT(fit->worstError, 0.05);

  // And it is the least squares in ln C: no nearby model does better
  // (CP only upwards when it sits at its bound).
  auto squares = [&](const FittedJunction& f) {
    double sum = 0;
    for (const VaractorPoint& p : t.points) sum += std::pow(std::log(f.capacitance(p.V) / p.C), 2);
    return sum;
  };
  const double best = squares(*fit);
  for (const double step : {-1e-4, 1e-4}) {
    FittedJunction nearCp = *fit;
    nearCp.cp = fit->cp == 0 ? 1e-4 : fit->cp * (1 + step);
    EXPECT_GE(squares(nearCp), best);
    for (double JunctionModel::*part :
         {&JunctionModel::cj0, &JunctionModel::vj, &JunctionModel::m}) {
      FittedJunction near = *fit;
      near.junction.*part *= 1 + step;
      EXPECT_GE(squares(near), best);
    }
  }
}

}  // namespace
}  // namespace tunex
