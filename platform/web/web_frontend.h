#pragma once
// The web page's window: shows the screen on the page's canvas whenever it
// has changed and the program waits for a key, hands the page's keys to the
// program in order, and sleeps in the browser's event loop while no key is
// waiting, so that an idle page costs next to no processor time.

#include <cstdint>
#include <vector>

#include "display/key_event.h"
#include "platform/key_feed.h"

namespace tunex {

class Screen;

class WebFrontend final : public KeySource {
 public:
  explicit WebFrontend(const Screen& screen);

  KeyEvent pollKey() override;
  void beep() override;

  // Shows the screen now if it changed since it was last shown.
  void showIfChanged();
  // Forgets keys typed while the program was not running.
  void dropWaitingInput();

 private:
  void takePageInput();

  const Screen& screen_;
  KeyFeed feed_{{}};
  std::vector<std::uint8_t> rgba_;
  std::uint64_t shownRevision_ = 0;
  bool shownOnce_ = false;
};

}  // namespace tunex
