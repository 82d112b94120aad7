#pragma once
// The tuning curve: the resonance iteration of the Enter run over many
// varactor capacitances, or over tuning voltages through a fitted junction
// model, with the slope of the resonance at each point and a summary for
// the designer. It draws and prints nothing; the batch modes turn the
// points into CSV, JSON or a plot.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/resonator_params.h"
#include "core/run_stop.h"
#include "core/tuning_solver.h"
#include "core/varactor_curve.h"

namespace tunex {

// The varactor's junction capacitance C(V) = CJ0 / (1 + V/VJ)^M, the model
// of SPICE's diode and of the datasheets. CJ0 in pF, VJ in V.
struct JunctionModel {
  double cj0 = 0, vj = 0, m = 0;

  double capacitance(double volts) const;
  // dC/dV in pF/V.
  double slope(double volts) const;
};

// The model through (V1, C1), (V2, C2), (V3, C3) with CJ0, VJ, M all
// positive, or none when no such model passes through the three points
// (for instance when C does not fall as V rises). Volts ascending or
// descending; every C positive.
std::optional<JunctionModel> fitJunctionModel(const std::array<double, 3>& volts,
                                              const std::array<double, 3>& capacitances);

// What to sweep: Cv from cvFrom to cvTo, or with a model or the varactor's
// curve V from voltsFrom to voltsTo, in `points` evenly spaced steps (both
// ends included).
struct SweepRange {
  int points = 101;
  float cvFrom = 0, cvTo = 0;
  std::optional<JunctionModel> model;
  std::shared_ptr<const VaractorCurve> curve;  // the table's, before any model
  double voltsFrom = 0, voltsTo = 0;
  const StopFlag* stop = nullptr;  // set, the sweep throws RunStopped between points

  bool byVoltage() const { return model || curve; }

  // The voltage and the varactor capacitance of point k (0 to points - 1).
  double voltsAt(int k) const;
  float cvAt(int k) const;
};

inline constexpr int kMinSweepPoints = 2, kMaxSweepPoints = 100000;

struct SweepPoint {
  double volts = 0;  // V; 0 without a model
  float Cv = 0;      // pF
  Resonance resonance;
  // df/dCv in MHz/pF, or with a model Kvco = df/dV in MHz/V; none when the
  // point did not converge.
  std::optional<double> slope;
};

// Runs the sweep into points (cleared first). Each point starts from the
// frequency of the point before when that converged, otherwise at 100 MHz.
// A calculation failure throws Failure; points then holds the points before
// the failing one, and the failing point is points.size().
void sweepTuning(const ResonatorParams& p, const SweepRange& range,
                 std::vector<SweepPoint>& points);

// df/dCv (MHz/pF) of the resonance at a converged point, from the exact
// condition Xin + Xp = 0 differentiated in double precision.
double resonanceSlope(const ResonatorParams& p, float Cv, float f);

// Kvco = df/dV (MHz/V) at a converged point of the varactor's model: the
// resonance's df/dCv there times the model's dC/dV at the point's volts.
double kvcoAt(const ResonatorParams& p, const JunctionModel& model, double volts, float Cv,
              float f);

// The designer's summary of a sweep, over the converged points.
struct SweepSummary {
  int converged = 0, notConverged = 0;
  std::optional<double> fMin, fMax;             // MHz
  std::optional<double> rangeMHz;               // fMax - fMin
  std::optional<double> slopeFirst, slopeLast;  // at the first and the last converged point
  std::optional<double> slopeRatio;             // max |slope| / min |slope| over the sweep
  // Largest |f - (a + b x)| from the least-squares straight line over x
  // (Cv or V), in MHz and in per cent of the range.
  std::optional<double> linearityMHz, linearityPct;
};

SweepSummary summarizeSweep(const std::vector<SweepPoint>& points, bool byVolts);

}  // namespace tunex
