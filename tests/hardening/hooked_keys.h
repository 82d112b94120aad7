#pragma once
// A key source for whole-program tests: plays keys, and runs checks or
// changes to the world (removing the cause of a failure) at the moment the
// program asks for the next key. Ends the program when used up.

#include <functional>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "display/failure.h"
#include "display/key_event.h"

namespace tunex::test {

class HookedKeys : public KeySource {
 public:
  HookedKeys& key(KeyEvent k) {
    items_.emplace_back(k);
    return *this;
  }
  HookedKeys& text(std::string_view chars) {
    for (char c : chars) items_.emplace_back(KeyEvent::character(static_cast<std::uint8_t>(c)));
    return *this;
  }
  HookedKeys& then(std::function<void()> hook) {
    items_.emplace_back(std::move(hook));
    return *this;
  }

  KeyEvent pollKey() override {
    while (next_ < items_.size()) {
      auto& item = items_[next_++];
      if (auto* k = std::get_if<KeyEvent>(&item)) return *k;
      std::get<std::function<void()>>(item)();
    }
    throw ProgramEnd{0};
  }

  bool usedUp() const { return next_ >= items_.size(); }

 private:
  std::vector<std::variant<KeyEvent, std::function<void()>>> items_;
  std::size_t next_ = 0;
};

}  // namespace tunex::test
