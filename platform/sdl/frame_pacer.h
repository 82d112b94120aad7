#pragma once
// When to show a frame: whenever the screen has changed since the last one
// (or the window needs repainting), but never sooner than one display
// refresh after the last. Pure timing decisions; it draws nothing.

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace tunex {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(Clock::duration refresh) : refresh_(refresh) {}

  // A repaint is needed whatever the screen's revision (window exposed,
  // resized, full screen toggled).
  void invalidate() { invalid_ = true; }

  bool pending(std::uint64_t revision) const {
    return invalid_ || !shown_ || revision != shownRevision_;
  }
  bool due(std::uint64_t revision, Clock::time_point now) const {
    return pending(revision) && (!shown_ || now - lastFrame_ >= refresh_);
  }
  void shown(std::uint64_t revision, Clock::time_point now) {
    shown_ = true;
    invalid_ = false;
    shownRevision_ = revision;
    lastFrame_ = now;
  }
  // How long an idle poll may wait for events: its usual wait, cut short so
  // that a pending frame is shown on time.
  Clock::duration waitBudget(std::uint64_t revision, Clock::time_point now,
                             Clock::duration idleWait) const {
    if (!pending(revision) || !shown_) return idleWait;
    const auto left = lastFrame_ + refresh_ - now;
    return std::clamp(left, Clock::duration::zero(), idleWait);
  }

 private:
  Clock::duration refresh_;
  bool shown_ = false;
  bool invalid_ = false;
  std::uint64_t shownRevision_ = 0;
  Clock::time_point lastFrame_{};
};

}  // namespace tunex
