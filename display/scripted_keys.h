#pragma once
// A KeySource that plays a fixed list of keys, for tests and batch runs.
// When the list is used up it ends the program (ProgramEnd with status 0),
// as a headless run does. It does not draw or save anything.

#include <cstddef>
#include <vector>

#include "display/key_event.h"

namespace tunex {

class ScriptedKeys : public KeySource {
 public:
  explicit ScriptedKeys(std::vector<KeyEvent> keys) : keys_(std::move(keys)) {}
  KeyEvent pollKey() override;
  void beep() override { ++beeps_; }

  int beeps() const { return beeps_; }
  std::size_t remaining() const { return keys_.size() - next_; }

 private:
  std::vector<KeyEvent> keys_;
  std::size_t next_ = 0;
  int beeps_ = 0;
};

}  // namespace tunex
