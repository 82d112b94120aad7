#pragma once
// A key source for whole-program tests: keys played in order, with checks or
// changes to the world (removing the cause of a failure, closing the window)
// run at the moment the program asks for the key after them.

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/failure.h"
#include "display/key_event.h"

namespace tunex::test {

inline KeyEvent ch(char c) { return KeyEvent::character(static_cast<std::uint8_t>(c)); }
inline KeyEvent fkey(std::uint8_t scan) { return KeyEvent::extended(scan); }
inline constexpr KeyEvent kEsc = KeyEvent::character(KeyChar::Esc);
inline constexpr KeyEvent kEnter = KeyEvent::character(KeyChar::Enter);

// Keys for the program, played in order; when they are used up the program
// ends without saving (status 0), as a headless run does.
class Script : public KeySource {
 public:
  Script& operator<<(std::string_view text) {
    for (char c : text) items_.emplace_back(ch(c));
    return *this;
  }
  Script& operator<<(KeyEvent key) {
    items_.emplace_back(key);
    return *this;
  }
  // Runs when the program polls for the next key after those before it.
  Script& then(std::function<void()> hook) {
    items_.emplace_back(std::move(hook));
    return *this;
  }
  // The window is closed at this point.
  Script& close() {
    return then([] { throw CloseRequest{}; });
  }

  KeyEvent pollKey() override {
    while (next_ < items_.size()) {
      auto& item = items_[next_++];
      if (auto* k = std::get_if<KeyEvent>(&item)) return *k;
      std::get<std::function<void()>>(item)();
    }
    throw ProgramEnd{ExitStatus::Done};
  }
  bool usedUp() const { return next_ >= items_.size(); }
  std::size_t remaining() const { return items_.size() - next_; }

 private:
  std::vector<std::variant<KeyEvent, std::function<void()>>> items_;
  std::size_t next_ = 0;
};

}  // namespace tunex::test
