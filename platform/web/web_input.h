#pragma once
// One item of the page's input queue as a number, so that the page can hold
// it without knowing the program's keys: a key (its kind and code), or the
// request to save a screenshot. Pure.

#include <optional>

#include "display/key_event.h"
#include "platform/web/dom_keys.h"

namespace tunex::web_input {

inline constexpr int kCodeBits = 0xFF;
inline constexpr int kCharKey = 1 << 8;
inline constexpr int kExtendedKey = 2 << 8;
inline constexpr int kKindBits = 3 << 8;
inline constexpr int kScreenshot = 1 << 10;
// Set beside the item for the page itself, not queued.
inline constexpr int kTakeFromBrowser = 1 << 11;
inline constexpr int kToggleFullscreen = 1 << 12;
// What the page queues of an item for the program.
inline constexpr int kQueued = kCodeBits | kKindBits | kScreenshot;

inline int encode(const DomKeyResult& r) {
  int coded = 0;
  if (r.key) coded = (r.key->kind == KeyEvent::Kind::Char ? kCharKey : kExtendedKey) | r.key->code;
  if (r.command == WindowCommand::SaveScreenshot) coded |= kScreenshot;
  if (r.command == WindowCommand::ToggleFullscreen) coded |= kToggleFullscreen;
  if (r.takeFromBrowser) coded |= kTakeFromBrowser;
  return coded;
}

inline std::optional<KeyEvent> keyOf(int coded) {
  const auto code = static_cast<std::uint8_t>(coded & kCodeBits);
  switch (coded & kKindBits) {
    case kCharKey: return KeyEvent::character(code);
    case kExtendedKey: return KeyEvent::extended(code);
    default: return std::nullopt;
  }
}

inline bool isScreenshot(int coded) { return (coded & kScreenshot) != 0; }

}  // namespace tunex::web_input
