// The desktop window: one SDL window with a streaming texture of the
// screen, the keyboard turned into keys, the key script played first.

#include "platform/sdl/sdl_frontend.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/failure.h"
#include "display/screen.h"
#include "platform/cp437_text.h"
#include "platform/desktop/png_writer.h"
#include "platform/frame_pixels.h"
#include "platform/key_feed.h"
#include "platform/screenshot_name.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/quiet_stderr.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/stop_signals.h"
#include "platform/sdl/tone_beeper.h"
#include "platform/sdl/window_constants.h"
#include "platform/sdl/window_layout.h"

namespace tunex {

namespace {

using Clock = FramePacer::Clock;

std::runtime_error sdlError(const std::string& what) {
  return std::runtime_error(what + ": " + SDL_GetError());
}

Clock::duration refreshInterval(SDL_Window* window) {
  SDL_DisplayMode mode{};
  int hz = window::kFallbackRefreshHz;
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
    hz = mode.refresh_rate;
  return std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / hz;
}

void writeShot(const Screen& screen, const std::filesystem::path& file) {
  try {
    writeScreenPng(screen, file);
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "tunex: %s\n", e.what());
  }
}

// A free name in the current folder for a Print Screen shot.
std::filesystem::path datedShotName() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::error_code ignored;
  for (int attempt = 1;; ++attempt) {
    std::filesystem::path name = screenshotName(local, attempt);
    if (!std::filesystem::exists(name, ignored)) return name;
  }
}

class SdlFrontend final : public KeySource {
 public:
  SdlFrontend(const Screen& screen, std::vector<KeyScriptItem> script,
              const WindowOptions& options);
  ~SdlFrontend() override;
  SdlFrontend(const SdlFrontend&) = delete;
  SdlFrontend& operator=(const SdlFrontend&) = delete;

  KeyEvent pollKey() override;
  void beep() override { beeper_.beep(); }

 private:
  void pumpEvents();        // reads the window system's events, then takes them
  void takeQueuedEvents();  // handles the events SDL has already read
  void handle(const SDL_Event& event);
  void presentIfDue();
  void present();
  void toggleFullscreen();

  const Screen& screen_;
  KeyFeed feed_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::vector<std::uint32_t> pixels_;
  FramePacer pacer_{Clock::duration::zero()};
  ToneBeeper beeper_;
};

SdlFrontend::SdlFrontend(const Screen& screen, std::vector<KeyScriptItem> script,
                         const WindowOptions& options)
    : screen_(screen),
      feed_(std::move(script)),
      pixels_(static_cast<std::size_t>(kScreenWidth) * kScreenHeight) {
  // The program ends on SIGINT and SIGTERM without saving, so SDL must not
  // turn them into a close request.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // The picture is small and changes only when the program draws, so the
  // processor draws it; starting a graphics driver would cost more start-up
  // time than all the frames of a session.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  {
    const QuietStandardError quiet;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw sdlError("no video");
  }
  // Drivers that draw into memory open no window anyone could see; the
  // program would wait for keys that never come.
  const std::string driver = SDL_GetCurrentVideoDriver();
  for (const char* invisible : window::kInvisibleVideoDrivers) {
    if (driver == invisible) {
      SDL_Quit();
      throw std::runtime_error("SDL found only its " + driver + " video driver");
    }
  }

  SDL_Rect usable{0, 0, kScreenWidth, kScreenHeight};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int scale = startScale(options.scale, usable.w, usable.h);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(window::kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             kScreenWidth * scale, kScreenHeight * scale, flags);
  if (!window_) {
    const auto error = sdlError("no window");
    SDL_Quit();
    throw error;
  }
  SDL_SetWindowMinimumSize(window_, kScreenWidth, kScreenHeight);
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_)
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 kScreenWidth, kScreenHeight);
  if (!texture_) {
    const auto error = sdlError("no renderer");
    if (renderer_) SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
    throw error;
  }
  pacer_ = FramePacer(refreshInterval(window_));
  SDL_StartTextInput();
  installStopSignals();
}

SdlFrontend::~SdlFrontend() {
  restoreStopSignals();
  beeper_.close();
  SDL_StopTextInput();
  SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

KeyEvent SdlFrontend::pollKey() {
  if (const auto status = pendingStopStatus()) throw ProgramEnd{*status};
  // While the script plays, the window still answers its events.
  if (feed_.scriptPlaying()) pumpEvents();
  presentIfDue();

  for (bool waited = false;; waited = true) {
    while (auto item = feed_.next()) {
      switch (item->kind) {
        case KeyFeed::Kind::Key: return item->key;
        case KeyFeed::Kind::Shot: writeShot(screen_, item->shotFile); break;
        case KeyFeed::Kind::DatedShot: writeShot(screen_, datedShotName()); break;
        case KeyFeed::Kind::Close: throw CloseRequest{};
      }
    }
    if (waited) return KeyEvent::none();
    // Nothing waiting: sleep a little for the next event (the wait reads the
    // window's events first), but wake in time for a frame still to show.
    const auto budget = pacer_.waitBudget(screen_.revision(), Clock::now(),
                                          std::chrono::milliseconds(window::kIdleWaitMs));
    const int ms = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(budget).count());
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, ms)) {
      handle(event);
      takeQueuedEvents();
    }
    if (const auto status = pendingStopStatus()) throw ProgramEnd{*status};
    presentIfDue();
    // The first idle poll after the first frame opens the audio device, so
    // that its start-up never delays the window.
    beeper_.open();
  }
}

void SdlFrontend::pumpEvents() {
  SDL_PumpEvents();
  takeQueuedEvents();
}

void SdlFrontend::takeQueuedEvents() {
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) handle(event);
}

void SdlFrontend::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: feed_.pushClose(); break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: feed_.pushClose(); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: pacer_.invalidate(); break;
        default: break;
      }
      break;
    case SDL_TEXTINPUT:
      for (std::uint8_t c : cp437FromUtf8(event.text.text)) feed_.pushKey(KeyEvent::character(c));
      break;
    case SDL_KEYDOWN: {
      const SDL_Keysym& key = event.key.keysym;
      switch (windowCommandFor(key.sym, key.mod)) {
        case WindowCommand::ToggleFullscreen:
          if (!event.key.repeat) toggleFullscreen();
          return;
        case WindowCommand::SaveScreenshot:
          if (!event.key.repeat) feed_.pushDatedShot();
          return;
        case WindowCommand::None: break;
      }
      if (auto k = keyFromPress(key.sym, key.mod)) feed_.pushKey(*k);
      break;
    }
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: pacer_.invalidate(); break;
    default: break;
  }
}

void SdlFrontend::presentIfDue() {
  if (pacer_.due(screen_.revision(), Clock::now())) present();
}

void SdlFrontend::present() {
  const std::uint64_t revision = screen_.revision();
  renderFrame(screen_, pixels_);
  SDL_UpdateTexture(texture_, nullptr, pixels_.data(), kScreenWidth * sizeof(std::uint32_t));
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const FrameRect r = letterbox(w, h);
  const SDL_Rect target{r.x, r.y, r.w, r.h};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  SDL_RenderPresent(renderer_);
  pacer_.shown(revision, Clock::now());
}

void SdlFrontend::toggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  pacer_.invalidate();
}

}  // namespace

std::unique_ptr<KeySource> makeWindowFrontend(const Screen& screen,
                                              std::vector<KeyScriptItem> script,
                                              const WindowOptions& options) {
  return std::make_unique<SdlFrontend>(screen, std::move(script), options);
}

}  // namespace tunex
