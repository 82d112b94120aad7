#include "platform/web/web_frontend.h"

#include "display/screen.h"
#include "platform/frame_pixels.h"
#include "platform/web/page_bridge.h"
#include "platform/web/web_input.h"

namespace tunex {
namespace {

constexpr std::size_t kBytesPerPixel = 4;  // RGBA, as the canvas takes it
constexpr std::uint8_t kOpaque = 0xFF;
// An idle poll sleeps until a key arrives; this bounds a sleep all the same,
// so that a lost wake-up costs no more than this.
constexpr int kIdleWaitMs = 500;

}  // namespace

WebFrontend::WebFrontend(const Screen& screen)
    : screen_(screen),
      rgba_(static_cast<std::size_t>(kScreenWidth) * kScreenHeight * kBytesPerPixel) {}

KeyEvent WebFrontend::pollKey() {
  for (bool waited = false;; waited = true) {
    takePageInput();
    while (auto item = feed_.next()) {
      switch (item->kind) {
        case KeyFeed::Kind::Key: return item->key;
        case KeyFeed::Kind::DatedShot:
          showIfChanged();
          page::saveScreenshot();
          break;
        case KeyFeed::Kind::Shot:
        case KeyFeed::Kind::Close: break;  // the page has no key script and no close
      }
    }
    if (waited) return KeyEvent::none();
    showIfChanged();
    page::waitForInput(kIdleWaitMs);
  }
}

void WebFrontend::beep() { page::beep(); }

void WebFrontend::takePageInput() {
  for (int coded = page::takeInput(); coded >= 0; coded = page::takeInput()) {
    if (const auto key = web_input::keyOf(coded)) feed_.pushKey(*key);
    if (web_input::isScreenshot(coded)) feed_.pushDatedShot();
  }
}

void WebFrontend::showIfChanged() {
  if (shownOnce_ && screen_.revision() == shownRevision_) return;
  const auto rgb = paletteRgb(screen_);
  const auto& raster = screen_.raster();
  for (std::size_t i = 0; i < raster.size(); ++i) {
    const std::uint32_t c = rgb[raster[i] & (kPaletteSize - 1)];
    std::uint8_t* out = &rgba_[i * kBytesPerPixel];
    out[0] = static_cast<std::uint8_t>(c >> 16);
    out[1] = static_cast<std::uint8_t>(c >> 8);
    out[2] = static_cast<std::uint8_t>(c);
    out[3] = kOpaque;
  }
  page::showFrame(rgba_.data(), rgba_.size());
  shownRevision_ = screen_.revision();
  shownOnce_ = true;
}

void WebFrontend::dropWaitingInput() {
  takePageInput();
  while (feed_.next()) {
  }
}

}  // namespace tunex
