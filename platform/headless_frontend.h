#pragma once
// The frontend without a window: keys come only from a key script, and the
// program ends (ProgramEnd{0}, no save) when the script is used up.
// Screenshots of the script are written when the program next polls; a
// screenshot that cannot be written is a line on standard error, and the
// script goes on.

#include <cstddef>
#include <vector>

#include "display/key_event.h"
#include "platform/key_script.h"

namespace tunex {

class Screen;

class HeadlessFrontend : public KeySource {
 public:
  HeadlessFrontend(const Screen& screen, std::vector<KeyScriptItem> script)
      : screen_(screen), script_(std::move(script)) {}
  KeyEvent pollKey() override;
  void beep() override {}

  // True once a screenshot of the script could not be written.
  bool screenshotFailed() const { return screenshotFailed_; }

 private:
  const Screen& screen_;
  std::vector<KeyScriptItem> script_;
  std::size_t next_ = 0;
  bool screenshotFailed_ = false;
};

}  // namespace tunex
