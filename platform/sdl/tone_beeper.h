#pragma once
// The line editor's warning: a short tone queued on the default audio
// device. Silent where no audio device can be opened. Never waits.

#include <cstdint>
#include <vector>

namespace tunex {

class ToneBeeper {
 public:
  ToneBeeper() = default;
  ~ToneBeeper() { close(); }
  ToneBeeper(const ToneBeeper&) = delete;
  ToneBeeper& operator=(const ToneBeeper&) = delete;

  // Opens the audio device; afterwards beeps are silent if that failed.
  void open();
  void beep();
  // Closes the device; called before the window shuts SDL down.
  void close();

 private:
  std::uint32_t device_ = 0;
  bool tried_ = false;
  std::vector<float> tone_;
};

}  // namespace tunex
