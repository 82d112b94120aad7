#include "platform/sdl/tone_beeper.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/quiet_stderr.h"
#include "platform/sdl/window_constants.h"
#include "platform/warning_tone.h"

namespace tunex {

namespace {

std::vector<float> makeTone() {
  constexpr int kSamples = window::kBeepSampleRate * warning_tone::kMs / 1000;
  constexpr int kRamp = window::kBeepSampleRate * warning_tone::kRampMs / 1000;
  constexpr double kTwoPi = 6.283185307179586;
  std::vector<float> tone(kSamples);
  for (int i = 0; i < kSamples; ++i) {
    const double envelope = std::min({1.0, double(i) / kRamp, double(kSamples - 1 - i) / kRamp});
    tone[i] =
        static_cast<float>(warning_tone::kVolume * envelope *
                           std::sin(kTwoPi * warning_tone::kHz * i / window::kBeepSampleRate));
  }
  return tone;
}

}  // namespace

void ToneBeeper::close() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (tried_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device_ = 0;
  tried_ = false;
}

void ToneBeeper::open() {
  if (tried_) return;
  tried_ = true;
  const QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec want{};
  want.freq = window::kBeepSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 512;
  want.callback = nullptr;  // queued, so that a beep never waits
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device_ == 0) return;
  tone_ = makeTone();
  SDL_PauseAudioDevice(device_, 0);
}

void ToneBeeper::beep() {
  if (device_ == 0) return;
  constexpr std::uint32_t kMaxQueued =
      window::kBeepSampleRate * window::kBeepMaxQueuedMs / 1000 * sizeof(float);
  if (SDL_GetQueuedAudioSize(device_) > kMaxQueued) return;
  SDL_QueueAudio(device_, tone_.data(), static_cast<std::uint32_t>(tone_.size() * sizeof(float)));
}

}  // namespace tunex
