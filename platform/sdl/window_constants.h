#pragma once
// The fixed figures of the desktop window: its title, how it scales, how
// long an idle poll may wait, and how it plays the line editor's warning
// tone (platform/warning_tone.h).

namespace tunex::window {

inline constexpr const char* kTitle = "TUNEX";

// Video drivers that show nothing on any screen.
inline constexpr const char* kInvisibleVideoDrivers[] = {"offscreen", "dummy"};

inline constexpr int kMaxScale = 8;
inline constexpr int kPreferredScale = 2;
// Room kept for the title bar and borders of the window manager when the
// start scale is chosen from the desktop's usable area.
inline constexpr int kDecorationWidth = 16;
inline constexpr int kDecorationHeight = 48;

// An idle poll waits this long for an event, so that a program sitting in its
// key loop sleeps nearly all the time yet answers a key at once.
inline constexpr int kIdleWaitMs = 8;
// Frames are shown no more often than the display refreshes; this rate is
// assumed where the display does not tell its own.
inline constexpr int kFallbackRefreshHz = 60;

// The warning tone is played mono at this rate.
inline constexpr int kBeepSampleRate = 22050;
// No more tone is queued while this much is still waiting to be played, so
// a held key does not pile up seconds of beeping.
inline constexpr int kBeepMaxQueuedMs = 150;

}  // namespace tunex::window
