#pragma once
// The tank as an RF tool reads it, as data: S11 of Znode, the impedance
// between the resonator node and ground, over a band of frequencies round
// the lossy resonance of the chosen setting. The Touchstone file's text is
// written from it by the command line.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/batch_result.h"
#include "core/lossy_tank.h"
#include "core/resonator_params.h"
#include "core/tank_run.h"

namespace tunex {

inline constexpr int kDefaultTouchstonePoints = 1001;
inline constexpr double kDefaultReferenceOhm = 50;
// Without a band given, f0 (1 -+ this).
inline constexpr double kDefaultHalfBand = 0.05;

struct TouchstoneRequest {
  VaractorChoice varactor;
  std::optional<std::pair<double, double>> freqs;  // MHz, 0 < FROM < TO
  int points = kDefaultTouchstonePoints;
  double ref = kDefaultReferenceOhm;  // ohm, above 0

  friend bool operator==(const TouchstoneRequest&, const TouchstoneRequest&) = default;
};

struct TouchstoneResult {
  ResonatorParams params;
  TankLosses losses;
  bool lineFromMicrostrip = false;
  std::string name;  // the setting or Cv, as chooseTank names it
  TankSetting tank;
  double ref = kDefaultReferenceOhm;
  // The band: given, or round f0; empty when neither is there (the setting
  // has no resonance and no band was given), and nothing is written.
  std::vector<double> fMHz;
  std::vector<Complex> znode, s11;
  BatchNotes notes;
};

TouchstoneResult computeTouchstone(const ResonatorParams& params, const TouchstoneRequest& request,
                                   const LossRequest& losses);

// points frequencies from fromMHz to toMHz, evenly spaced, both ends exact.
std::vector<double> bandFrequencies(double fromMHz, double toMHz, int points);

// (Z - ref) / (Z + ref); 1 for an infinite Z.
Complex reflection(Complex Z, double ref);

}  // namespace tunex
