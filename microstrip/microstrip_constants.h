#pragma once
// The constants of Hammerstad's microstrip equations, all single precision.

namespace tunex::microstrip {

// This calculation's own pi, in the thickness correction.
inline constexpr float kPi = 3.1416f;
// Replacement of an exact zero h, t or w, in the field's own unit.
inline constexpr float kZeroGuard = 0.0001f;
// w/h at or below which the thickness correction uses 4 pi w / t.
inline constexpr float kNarrowCorrectionLimit = 0.16f;
// w/h above which the wide-strip equations hold.
inline constexpr float kWideStripLimit = 1.0f;
// t is in um, w and h in mm: the factors 1000, 2 * 1000 and 4 * 1000.
inline constexpr float kMicronsPerMm = 1000.0f;
inline constexpr float kTwiceMicronsPerMm = 2000.0f;
inline constexpr float kFourTimesMicronsPerMm = 4000.0f;

// Wide strip, w/h > 1.
inline constexpr float kFreeSpaceImpedance = 377.0f;
inline constexpr float kWideOffset = 1.393f;
inline constexpr float kWideLogFactor = 0.6666667f;  // 2/3 as a single
inline constexpr float kWideLogOffset = 1.444f;
// Both widths: 1 + 12 h / weff under the root of the permittivity.
inline constexpr float kFillingFactor = 12.0f;

// Narrow strip, w/h <= 1.
inline constexpr float kNarrowImpedance = 60.0f;
inline constexpr float kNarrowHeightFactor = 8.0f;
inline constexpr float kNarrowWidthDivisor = 4.0f;
inline constexpr float kNarrowCorrection = 0.04f;

}  // namespace tunex::microstrip
