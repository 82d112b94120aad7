#pragma once
// The panel in the lower left of the main screen where the line's five
// mechanical data are typed; closing it (Esc) computes Zo and sLambda.

#include "core/next_step.h"
#include "core/resonator_params.h"

namespace tunex {

class Screen;
class KeySource;

enum class MicrostripField { Er, t, w, h, l };

class MicrostripPanel {
 public:
  static NextStep open(ResonatorParams& p, Screen& screen, KeySource& keys);
  // The quick edit: asks for one field at once, without drawing the panel.
  static NextStep openAtField(ResonatorParams& p, Screen& screen, KeySource& keys,
                              MicrostripField field);
};

}  // namespace tunex
