#include "screens/screen_setup.h"

#include "display/screen.h"

namespace tunex {
namespace {

// The viewport's fill is cleared at once by the main screen, and its border
// lies one pixel outside the raster, where it is never seen.
constexpr int kViewportFill = 7;
constexpr int kViewportBorder = 15;
constexpr float kWorldRight = kScreenWidth - 1;
constexpr float kWorldTop = kScreenHeight - 1;

}  // namespace

void setUpScreen(Screen& screen) {
  screen.open();
  screen.setGraphicsViewport(0, 0, kScreenWidth - 1, kScreenHeight - 1, kViewportFill,
                             kViewportBorder);
  screen.setWorldWindow(0, 0, kWorldRight, kWorldTop);
}

}  // namespace tunex
