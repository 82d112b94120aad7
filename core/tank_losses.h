#pragma once
// The losses of the tank, as the designer gives them: a quality factor for
// the inductors and one for the fixed capacitors, the varactor's series
// resistance and the line's two losses over its length at fo. A loss that
// is absent leaves its parts lossless.

#include <optional>

#include "core/input_problem.h"

namespace tunex {

struct TankLosses {
  // Every inductor (L1 L2 L3 Ls Lt Lv): series R = wL / QL, constant Q.
  std::optional<double> QL;
  // Every fixed capacitor (C1 C2 C3 Cs Ct): series R = 1 / (wC QC), constant
  // Q. A capacitor of 0 pF is the open branch and stays lossless.
  std::optional<double> QC;
  // The varactor's series resistance in ohm, constant over frequency.
  std::optional<double> Rs;
  // The line's conductor loss over its whole length at fo, in dB; it grows
  // with sqrt(f / fo) (skin effect).
  std::optional<double> Lc;
  // The line's dielectric loss over its whole length at fo, in dB; it grows
  // with f / fo.
  std::optional<double> Ld;

  bool any() const { return QL || QC || Rs || Lc || Ld; }
  // The line has a loss: it is then the RLGC line, otherwise the lossless one.
  bool lossyLine() const { return (Lc && *Lc > 0) || (Ld && *Ld > 0); }

  friend bool operator==(const TankLosses&, const TankLosses&) = default;
};

// What is wrong with the losses, or nothing when they are sound: a Q that
// is not a finite number above 0, a resistance or a loss that is negative
// or not finite. These are the rules every frontend and calculation of the
// tank applies; a frontend reports a problem as a usage error.
std::optional<InputProblem> lossesProblem(const TankLosses& losses);

}  // namespace tunex
