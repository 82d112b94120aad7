#pragma once
// The lossy tank in words, as the tank's table, the netlist's comments and
// the Touchstone file's comments name it: the circuit, its losses, Leeson's
// inputs.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/leeson.h"
#include "core/resonator_params.h"
#include "core/tank_losses.h"

namespace tunex {

// "QL 80, QC 400, Rs 0.6 ohm, line 0.1 dB conductor and 0.02 dB dielectric
// loss at fo", the line's "from the microstrip model" where it is; "none"
// without any. With the varactor's own Rs at Cv1, Cv2, Cv3 (from its table)
// those three in place of one Rs, so that a tank whose only loss is the
// table's is not called lossless.
std::string lossesText(const TankLosses& losses, bool lineFromMicrostrip,
                       const std::optional<std::array<double, 3>>& RsOfSetting = std::nullopt);

// The 22 values by side: the capacitive side, the varactor, the line and
// branch t, the microstrip line's dimensions; one line each.
std::vector<std::string> circuitLines(const ResonatorParams& p);

// "NF 6 dB, P 0 dBm at the active device's input, flicker corner 10000 Hz,
// loaded Q 0.5 Qu".
std::string leesonText(const LeesonInputs& inputs);

}  // namespace tunex
