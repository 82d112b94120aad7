#pragma once
// The reference resonator of the tests and benchmarks: capacitors only on
// the capacitive side, Lt alone on the inductive side (Ct practically a
// short), a line of no length. Enter gives fres 104.32, 109.60, 114.08 MHz.

#include <optional>

#include "core/leeson.h"
#include "core/resonator_params.h"
#include "core/tank_losses.h"
#include "core/tank_run.h"

namespace tunex::test {

inline ResonatorParams referenceCircuit() {
  ResonatorParams p;
  p.C1 = 10, p.C2 = 10, p.C3 = 20, p.Cs = 1000;
  p.Cv1 = 30, p.Cv2 = 15, p.Cv3 = 8, p.Lv = 1;
  p.Ct = 1000000, p.Lt = 100;
  p.Zo = 50, p.sLambda = 0, p.fo = 144;
  return p;
}

// The losses as the tank command takes them: each as given, the line's in
// dB.
inline LossRequest lossRequest(const TankLosses& losses,
                               std::optional<LeesonInputs> leeson = std::nullopt) {
  LossRequest r;
  r.QL = losses.QL, r.QC = losses.QC, r.Rs = losses.Rs;
  r.line.Lc = losses.Lc, r.line.Ld = losses.Ld;
  r.leeson = leeson;
  return r;
}

}  // namespace tunex::test
