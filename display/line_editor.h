#pragma once
// The line being typed at a prompt: its text (at most 255 characters), the
// insert position and insert mode, and the keys that edit it. Pure state:
// echoing it on the screen and reading keys is promptNumber's job.

#include <cstddef>
#include <cstdint>
#include <string>

#include "display/key_event.h"

namespace tunex {

class LineEditor {
 public:
  static constexpr std::size_t kMaxLength = 255;

  enum class Outcome { Continue, Done, Break, Beep };

  // Applies one key. Done on Enter, Break on Ctrl+C, Beep for a key that is
  // refused with a beep (an editing key the line does not know, a character
  // or space that no longer fits); Continue otherwise, F1 to F12 included.
  Outcome apply(const KeyEvent& key);

  const std::string& text() const { return text_; }
  std::size_t position() const { return position_; }
  bool insertMode() const { return insertMode_; }

 private:
  Outcome applyChar(std::uint8_t c);
  Outcome applyExtended(std::uint8_t scan);
  Outcome move(std::uint8_t scan);  // the keys that also end insert mode

  std::string text_;
  std::size_t position_ = 0;
  bool insertMode_ = false;
};

}  // namespace tunex
