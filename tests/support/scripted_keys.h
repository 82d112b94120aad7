#pragma once
// A KeySource for the tests and fuzz targets of single commands: it plays a
// fixed list of keys and counts the beeps. When the list is used up it ends
// the program (ProgramEnd with status 0), as a used-up headless key script
// does. It draws and saves nothing.

#include <cstddef>
#include <utility>
#include <vector>

#include "core/failure.h"
#include "display/key_event.h"

namespace tunex::test {

class ScriptedKeys : public KeySource {
 public:
  explicit ScriptedKeys(std::vector<KeyEvent> keys) : keys_(std::move(keys)) {}
  KeyEvent pollKey() override {
    if (next_ >= keys_.size()) throw ProgramEnd{ExitStatus::Done};
    return keys_[next_++];
  }
  void beep() override { ++beeps_; }

  int beeps() const { return beeps_; }
  std::size_t remaining() const { return keys_.size() - next_; }

 private:
  std::vector<KeyEvent> keys_;
  std::size_t next_ = 0;
  int beeps_ = 0;
};

}  // namespace tunex::test
