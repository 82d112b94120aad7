#pragma once
// The frontend without a window: keys come only from a key script, and the
// program ends (ProgramEnd{0}, no save) when the script is used up.
// Screenshots of the script are written when the program next polls.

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

 private:
  const Screen& screen_;
  std::vector<KeyScriptItem> script_;
  std::size_t next_ = 0;
};

}  // namespace tunex
