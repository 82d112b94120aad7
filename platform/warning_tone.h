#pragma once
// The line editor's warning tone, as the window and the web page play it:
// a short beep with a soft start and end, so that it does not click.

namespace tunex::warning_tone {

inline constexpr int kHz = 800;
inline constexpr int kMs = 100;
inline constexpr int kRampMs = 5;  // the rise at the start and the fall at the end
inline constexpr float kVolume = 0.25f;

}  // namespace tunex::warning_tone
