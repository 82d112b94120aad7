#pragma once
// The 22 circuit parameters of the resonator, single precision, in the
// units the screen shows (pF, nH, MHz, ohm, mm, um). No range checks.

namespace tunex {

struct ResonatorParams {
  float C1 = 0, C2 = 0, C3 = 0, Cs = 0, Ct = 0;
  float Cv1 = 0, Cv2 = 0, Cv3 = 0;
  float L1 = 0, L2 = 0, L3 = 0, Ls = 0, Lt = 0, Lv = 0;
  float Zo = 0, sLambda = 0, fo = 0;
  float Er = 0, h = 0, t = 0, w = 0, l = 0;

  friend bool operator==(const ResonatorParams&, const ResonatorParams&) = default;
};

using ParamField = float ResonatorParams::*;

}  // namespace tunex
