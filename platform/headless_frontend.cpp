#include "platform/headless_frontend.h"

#include <cstdio>
#include <stdexcept>

#include "core/exit_status.h"
#include "core/failure.h"

namespace tunex {

KeyEvent HeadlessFrontend::pollKey() {
  // The screenshots that stand before the next key show the screen as the
  // program leaves it while it waits for that key.
  while (next_ < script_.size() && !script_[next_].shotFile.empty()) {
    const std::string& file = script_[next_++].shotFile;
    try {
      writeShot_(screen_, file);
    } catch (const std::runtime_error& e) {
      std::fprintf(stderr, "tunex: %s\n", e.what());
      screenshotFailed_ = true;
    }
  }
  if (next_ >= script_.size()) throw ProgramEnd{ExitStatus::Done};
  return script_[next_++].key;
}

}  // namespace tunex
