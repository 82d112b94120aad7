#pragma once

#include <array>

namespace tunex {

// Results of the last resonance calculation; index 0, 1, 2 is the varactor
// setting Cv1, Cv2, Cv3. All zero at start, never saved.
struct BandResult {
  std::array<float, 3> fres{}, Cp{}, Xp{};
  float center = 0, total = 0, upper = 0, lower = 0;
  float totalPct = 0, upperPct = 0, lowerPct = 0;

  friend bool operator==(const BandResult&, const BandResult&) = default;
};

}  // namespace tunex
