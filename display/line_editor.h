#pragma once
// The line being typed at a prompt: its text (at most 255 characters), the
// insert position and insert mode, and the keys that edit it. Pure state:
// echoing it on the screen and reading keys is promptNumber's job.

#include <cstddef>
#include <string>

#include "display/key_event.h"

namespace tunex {

class LineEditor {
 public:
  static constexpr std::size_t kMaxLength = 255;

  enum class Outcome { Continue, Done, Break, Beep };

  // Applies one key. Done on Enter, Break on Ctrl+C, Beep for a key that is
  // refused with a beep; Continue otherwise.
  Outcome apply(const KeyEvent& key);

  const std::string& text() const { return text_; }
  std::size_t position() const { return position_; }
  bool insertMode() const { return insertMode_; }

 private:
  std::string text_;
  std::size_t position_ = 0;
  bool insertMode_ = false;
};

}  // namespace tunex
