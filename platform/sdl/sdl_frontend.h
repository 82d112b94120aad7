#pragma once
// The desktop window: shows the screen scaled by whole multiples, turns
// keyboard events into keys, plays the key script first. Only this folder
// includes SDL.

#include <memory>
#include <vector>

#include "display/key_event.h"
#include "platform/key_script.h"

namespace tunex {

class Screen;

struct WindowOptions {
  int scale = 0;  // 0: 2x where the desktop has room, else 1x
  bool fullscreen = false;
};

// Opens the window. Throws std::runtime_error when no display can be opened.
std::unique_ptr<KeySource> makeWindowFrontend(const Screen& screen,
                                              std::vector<KeyScriptItem> script,
                                              const WindowOptions& options);

// What the program's window module gives (window_module.cpp): its
// exported kWindowModuleEntry, which the program looks up when it opens a
// window, so that no other run loads SDL and what it pulls in.
struct WindowModule {
  std::unique_ptr<KeySource> (*open)(const Screen& screen, std::vector<KeyScriptItem> script,
                                     const WindowOptions& options) = nullptr;
};
inline constexpr const char* kWindowModuleName = "window";
inline constexpr const char* kWindowModuleEntry = "tunexWindowModule";

}  // namespace tunex
