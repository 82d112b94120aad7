#pragma once
// The frontend without a window: keys come only from a key script, and the
// program ends (ProgramEnd with ExitStatus::Done, no save) when the script
// is used up. Screenshots of the script are written when the program next
// polls; a screenshot that cannot be written is a line on standard error,
// and the script goes on. How a picture is written is handed in, so that
// the frontend itself needs no image library.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <vector>

#include "display/key_event.h"
#include "platform/key_script.h"

namespace tunex {

class Screen;

// Writes the screen as a picture file; throws std::runtime_error with a
// one-line reason when it cannot.
using ShotWriter = std::function<void(const Screen&, const std::filesystem::path&)>;

class HeadlessFrontend : public KeySource {
 public:
  HeadlessFrontend(const Screen& screen, std::vector<KeyScriptItem> script, ShotWriter writeShot)
      : screen_(screen), script_(std::move(script)), writeShot_(std::move(writeShot)) {}
  KeyEvent pollKey() override;
  void beep() override {}

  // True once a screenshot of the script could not be written.
  bool screenshotFailed() const { return screenshotFailed_; }

 private:
  const Screen& screen_;
  std::vector<KeyScriptItem> script_;
  ShotWriter writeShot_;
  std::size_t next_ = 0;
  bool screenshotFailed_ = false;
};

}  // namespace tunex
