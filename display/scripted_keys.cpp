#include "display/scripted_keys.h"

#include "core/failure.h"

namespace tunex {

KeyEvent ScriptedKeys::pollKey() {
  if (next_ >= keys_.size()) throw ProgramEnd{0};
  return keys_[next_++];
}

}  // namespace tunex
