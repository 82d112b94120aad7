#pragma once
// Where the 640 x 480 screen goes in the window: scaled by a whole multiple,
// centred, the rest black. Pure arithmetic on sizes in device pixels.

#include <algorithm>

#include "display/screen.h"
#include "platform/sdl/window_constants.h"

namespace tunex {

struct FrameRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend constexpr bool operator==(const FrameRect&, const FrameRect&) = default;
};

// The scale the window opens with: the one asked for (1..8), or with 0 the
// preferred 2x where the desktop's usable area has room for it and its
// frame, else 1x.
constexpr int startScale(int requested, int usableWidth, int usableHeight) {
  if (requested > 0) return std::min(requested, window::kMaxScale);
  const bool roomy =
      usableWidth >= window::kPreferredScale * kScreenWidth + window::kDecorationWidth &&
      usableHeight >= window::kPreferredScale * kScreenHeight + window::kDecorationHeight;
  return roomy ? window::kPreferredScale : 1;
}

// The largest whole multiple that fits the output, at least 1 (a window
// smaller than the screen shows its middle part), centred.
constexpr FrameRect letterbox(int outputWidth, int outputHeight) {
  const int scale = std::max(1, std::min(outputWidth / kScreenWidth, outputHeight / kScreenHeight));
  const int w = kScreenWidth * scale, h = kScreenHeight * scale;
  return {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}

}  // namespace tunex
