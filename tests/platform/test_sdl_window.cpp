// The window's pure parts: typed text to code page 437, key presses to the
// program's keys, where the picture goes in the window, the frame colours,
// when frames are shown, and the order in which keys reach the program.

#include <gtest/gtest.h>
#include <png.h>

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "display/screen.h"
#include "platform/cp437_text.h"
#include "platform/desktop/png_writer.h"
#include "platform/frame_pixels.h"
#include "platform/key_feed.h"
#include "platform/screenshot_name.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/window_layout.h"
#include "tests/support/test_support.h"

// The key tables use SDL's key codes; a build without SDL has no window.
#if __has_include(<SDL2/SDL_keycode.h>)
#define TUNEX_TEST_SDL_KEYS 1
#include "platform/sdl/sdl_keys.h"
#endif

namespace tunex {
namespace {

using Codes = std::vector<std::uint8_t>;

TEST(WindowText, TypedTextBecomesTheCodePageCharacters) {
  const struct {
    const char* utf8;
    Codes codes;
  } cases[] = {
      {"c147.5", {'c', '1', '4', '7', '.', '5'}},
      {" ~", {32, 126}},
      {"\xC3\xA4", {132}},                            // a-umlaut
      {"\xC3\x96\xC3\x9C\xC3\x9F", {153, 154, 225}},  // O-umlaut, U-umlaut, sharp s
      {"\xC2\xB5\xCE\xBC", {230, 230}},               // micro sign and Greek mu look alike
      {"\xC2\xB0\xC2\xB1", {248, 241}},               // degree, plus-minus
      {"\xE2\x96\x91", {176}},                        // light shade
      {"\xE2\x82\xAC", {}},                           // the euro sign is not in the code page
      {"\xF0\x9F\x98\x80", {}},                       // nor is an emoji
      {"\x01\x09\x7F", {}},                           // control characters never type
      {"\xC2\xA0", {}},                               // a no-break space is no character here
  };
  for (const auto& c : cases) EXPECT_EQ(cp437FromUtf8(c.utf8), c.codes) << c.utf8;
}

TEST(WindowText, BrokenUtf8IsSkippedAndTheTextAfterItSurvives) {
  const struct {
    std::string utf8;
    Codes codes;
  } cases[] = {
      {"\xC0\x81"
       "a",
       {'a'}},  // an overlong control character
      {"\xC3"
       "a",
       {'a'}},  // a lead byte without its continuation
      {"\xA4"
       "b",
       {'b'}},               // a lone continuation byte
      {"x\xE2\x96", {'x'}},  // cut off at the end
      {"\xFF\xFE"
       "1",
       {'1'}},
  };
  for (const auto& c : cases) EXPECT_EQ(cp437FromUtf8(c.utf8), c.codes) << c.utf8;
}

#ifdef TUNEX_TEST_SDL_KEYS
TEST(WindowKeys, KeyPressesGiveTheProgramsKeys) {
  const auto ch = KeyEvent::character;
  const auto ext = KeyEvent::extended;
  const std::uint16_t none = KMOD_NONE, num = KMOD_NUM, ctrl = KMOD_LCTRL, shift = KMOD_LSHIFT;
  const struct {
    SDL_Keycode key;
    std::uint16_t mod;
    KeyEvent expected;
  } cases[] = {
      {SDLK_RETURN, none, ch(13)},
      {SDLK_KP_ENTER, num, ch(13)},
      {SDLK_ESCAPE, none, ch(27)},
      {SDLK_BACKSPACE, none, ch(8)},
      {SDLK_TAB, shift, ch(9)},
      {SDLK_c, ctrl, ch(3)},
      {SDLK_u, KMOD_RCTRL, ch(21)},
      {SDLK_a, ctrl, ch(1)},
      {SDLK_z, ctrl | shift, ch(26)},
      {SDLK_F1, none, ext(59)},
      {SDLK_F7, shift, ext(65)},
      {SDLK_F10, none, ext(68)},
      {SDLK_F11, none, ext(133)},
      {SDLK_F12, none, ext(134)},
      {SDLK_HOME, none, ext(71)},
      {SDLK_UP, num, ext(72)},
      {SDLK_PAGEUP, none, ext(73)},
      {SDLK_LEFT, none, ext(75)},
      {SDLK_RIGHT, none, ext(77)},
      {SDLK_END, none, ext(79)},
      {SDLK_DOWN, none, ext(80)},
      {SDLK_PAGEDOWN, none, ext(81)},
      {SDLK_INSERT, none, ext(82)},
      {SDLK_DELETE, none, ext(83)},
      {SDLK_LEFT, ctrl, ext(115)},
      {SDLK_RIGHT, ctrl, ext(116)},
      {SDLK_END, ctrl, ext(117)},
      {SDLK_HOME, ctrl, ext(71)},
      // the keypad with NumLock off
      {SDLK_KP_7, none, ext(71)},
      {SDLK_KP_8, none, ext(72)},
      {SDLK_KP_9, none, ext(73)},
      {SDLK_KP_4, none, ext(75)},
      {SDLK_KP_6, none, ext(77)},
      {SDLK_KP_1, none, ext(79)},
      {SDLK_KP_2, none, ext(80)},
      {SDLK_KP_3, none, ext(81)},
      {SDLK_KP_0, none, ext(82)},
      {SDLK_KP_PERIOD, none, ext(83)},
      {SDLK_KP_4, ctrl, ext(115)},
      {SDLK_KP_1, ctrl, ext(117)},
  };
  for (const auto& c : cases) {
    const auto key = keyFromPress(c.key, c.mod);
    ASSERT_TRUE(key.has_value()) << "key " << c.key;
    EXPECT_EQ(*key, c.expected) << c.key << " mod " << c.mod;
  }
}

TEST(WindowKeys, CharactersAreLeftToTextInput) {
  // These type through text input (or not at all); a key press of its own
  // would give the program the key twice.
  const struct {
    SDL_Keycode key;
    std::uint16_t mod;
  } cases[] = {
      {SDLK_c, KMOD_NONE},
      {SDLK_1, KMOD_NONE},
      {SDLK_SPACE, KMOD_NONE},
      {SDLK_KP_7, KMOD_NUM},
      {SDLK_KP_PERIOD, KMOD_NUM},
      {SDLK_KP_5, KMOD_NONE},
      {SDLK_a, KMOD_LCTRL | KMOD_LALT},
      {SDLK_LSHIFT, KMOD_NONE},
      {SDLK_NUMLOCKCLEAR, KMOD_NONE},
  };
  for (const auto& c : cases)
    EXPECT_FALSE(keyFromPress(c.key, c.mod).has_value()) << "key " << c.key;
}

TEST(WindowKeys, WindowKeepsAltEnterAndPrintScreenForItself) {
  EXPECT_EQ(windowCommandFor(SDLK_RETURN, KMOD_LALT), WindowCommand::ToggleFullscreen);
  EXPECT_EQ(windowCommandFor(SDLK_KP_ENTER, KMOD_RALT), WindowCommand::ToggleFullscreen);
  EXPECT_EQ(windowCommandFor(SDLK_PRINTSCREEN, KMOD_NONE), WindowCommand::SaveScreenshot);
  EXPECT_EQ(windowCommandFor(SDLK_RETURN, KMOD_NONE), WindowCommand::None);
  EXPECT_EQ(windowCommandFor(SDLK_RETURN, KMOD_LCTRL), WindowCommand::None);
}
#endif

TEST(WindowLayout, StartScaleIsTheOneAskedForOrTwiceWhereTheDesktopHasRoom) {
  const struct {
    int requested, usableWidth, usableHeight, scale;
  } cases[] = {
      {0, 1920, 1053, 2}, {0, 1280, 1024, 1}, {0, 1296, 1008, 2},
      {0, 1280, 1000, 1}, {0, 1366, 738, 1},  {0, 800, 600, 1},
      {1, 3840, 2160, 1}, {3, 800, 600, 3},   {8, 800, 600, 8},
  };
  for (const auto& c : cases)
    EXPECT_EQ(startScale(c.requested, c.usableWidth, c.usableHeight), c.scale)
        << c.requested << " " << c.usableWidth << "x" << c.usableHeight;
}

TEST(WindowLayout, PictureIsTheLargestWholeMultipleCentred) {
  const struct {
    int width, height;
    FrameRect rect;
  } cases[] = {
      {640, 480, {0, 0, 640, 480}},         {1280, 960, {0, 0, 1280, 960}},
      {1279, 960, {319, 240, 640, 480}},    {1920, 1080, {320, 60, 1280, 960}},
      {3840, 2160, {640, 120, 2560, 1920}}, {2000, 500, {680, 10, 640, 480}},
      {600, 400, {-20, -40, 640, 480}},  // smaller than the screen: its middle shows
  };
  for (const auto& c : cases)
    EXPECT_EQ(letterbox(c.width, c.height), c.rect) << c.width << "x" << c.height;
}

Codes readPngRgb(const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return {};
  image.format = PNG_FORMAT_RGB;
  Codes rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
  return rgb;
}

TEST(WindowFrame, FrameShowsThePixelsOfTheScreenshot) {
  // The window and the screenshots must agree pixel for pixel, or a session
  // could not be checked against its headless run.
  Screen screen(test::consoleFont());
  screen.setPalette(0, 2621440);
  screen.setPalette(3, 12850);
  screen.setTextColor(3);
  screen.locate(2, 5);
  screen.printText("Center: 433.92 MHz");
  screen.drawLine(WorldPos::at(0, 0), WorldPos::at(639, 479), 14);
  test::TempDir dir;
  writeScreenPng(screen, dir / "shot.png");
  const Codes png = readPngRgb(dir / "shot.png");
  ASSERT_EQ(png.size(), std::size_t{kScreenWidth} * kScreenHeight * 3);

  std::vector<std::uint32_t> frame(std::size_t{kScreenWidth} * kScreenHeight);
  renderFrame(screen, frame);
  std::size_t differing = 0;
  for (std::size_t i = 0; i < frame.size(); ++i) {
    const std::uint32_t rgb =
        std::uint32_t{png[3 * i]} << 16 | png[3 * i + 1] << 8 | png[3 * i + 2];
    if (frame[i] != rgb) ++differing;
  }
  EXPECT_EQ(differing, 0u);
}

TEST(WindowFrame, PaletteChangeRecoloursWhatIsAlreadyDrawn) {
  Screen screen(test::consoleFont());
  std::vector<std::uint32_t> frame(std::size_t{kScreenWidth} * kScreenHeight);
  renderFrame(screen, frame);
  EXPECT_EQ(frame[0], 0x000000u);
  screen.setPalette(0, 2621440);  // blue 40
  renderFrame(screen, frame);
  EXPECT_EQ(frame[0], 0x0000A2u);
  EXPECT_EQ(frame[frame.size() - 1], 0x0000A2u);
}

TEST(WindowFrame, SixBitComponentsRoundToEightBits) {
  const struct {
    std::uint8_t c6, c8;
  } cases[] = {{0, 0}, {1, 4}, {21, 85}, {40, 162}, {42, 170}, {50, 202}, {63, 255}};
  for (const auto& c : cases) EXPECT_EQ(component8(c.c6), c.c8) << int(c.c6);
}

TEST(FramePacer, ChangedScreenIsShownAtOnceButNotTwiceWithinARefresh) {
  using namespace std::chrono_literals;
  const auto refresh = 16ms, idle = 8ms;
  const FramePacer::Clock::time_point t0{};
  FramePacer pacer(refresh);
  EXPECT_TRUE(pacer.due(1, t0)) << "the first frame is shown at once";
  pacer.shown(1, t0);
  EXPECT_FALSE(pacer.due(1, t0 + 40ms)) << "an unchanged screen is not shown again";
  EXPECT_EQ(pacer.waitBudget(1, t0 + 40ms, idle), idle);

  pacer.shown(1, t0 + 100ms);
  EXPECT_FALSE(pacer.due(2, t0 + 105ms)) << "a change right after a frame waits";
  EXPECT_EQ(pacer.waitBudget(2, t0 + 105ms, idle), idle) << "a whole idle wait still fits";
  EXPECT_EQ(pacer.waitBudget(2, t0 + 111ms, idle), 5ms) << "the wait ends when the frame is due";
  EXPECT_EQ(pacer.waitBudget(2, t0 + 130ms, idle), 0ms);
  EXPECT_TRUE(pacer.due(2, t0 + 116ms));

  pacer.shown(2, t0 + 116ms);
  pacer.invalidate();
  EXPECT_TRUE(pacer.due(2, t0 + 132ms)) << "an exposed window is painted again";
}

TEST(KeyFeed, ScriptPlaysFirstThenWhatTheUserDidInItsOrder) {
  std::vector<KeyScriptItem> script = {
      {KeyEvent::character('c'), {}}, {KeyEvent::none(), "one.png"}, {KeyEvent::extended(59), {}}};
  KeyFeed feed(std::move(script));
  // Typed while the script plays: kept for after it.
  feed.pushKey(KeyEvent::character('4'));
  feed.pushDatedShot();
  feed.pushKey(KeyEvent::character(13));
  feed.pushClose();
  feed.pushKey(KeyEvent::character('x'));

  using K = KeyFeed::Kind;
  const struct {
    K kind;
    KeyEvent key;
    const char* file;
  } expected[] = {
      {K::Key, KeyEvent::character('c'), ""},
      {K::Shot, {}, "one.png"},
      {K::Key, KeyEvent::extended(59), ""},
      {K::Key, KeyEvent::character('4'), ""},
      {K::DatedShot, {}, ""},
      {K::Key, KeyEvent::character(13), ""},
      {K::Close, {}, ""},
      {K::Key, KeyEvent::character('x'), ""},
  };
  for (const auto& e : expected) {
    const auto item = feed.next();
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->kind, e.kind);
    EXPECT_EQ(item->key, e.key);
    EXPECT_EQ(item->shotFile, e.file);
  }
  EXPECT_FALSE(feed.next().has_value());
  EXPECT_FALSE(feed.scriptPlaying());
}

TEST(KeyFeed, CloseToldTwiceAtOnceIsOneRequest) {
  KeyFeed feed({});
  feed.pushClose();
  feed.pushClose();
  feed.pushKey(KeyEvent::character('c'));
  feed.pushClose();
  const KeyFeed::Kind expected[] = {KeyFeed::Kind::Close, KeyFeed::Kind::Key, KeyFeed::Kind::Close};
  for (const auto kind : expected) {
    const auto item = feed.next();
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->kind, kind);
  }
  EXPECT_FALSE(feed.next().has_value());
}

TEST(ScreenshotName, NamesCarryTheLocalTimeAndACountWithinTheSameSecond) {
  std::tm t{};
  t.tm_year = 2026 - 1900, t.tm_mon = 0, t.tm_mday = 5, t.tm_hour = 9, t.tm_min = 7, t.tm_sec = 3;
  EXPECT_EQ(screenshotName(t, 1), "tunex-20260105-090703.png");
  EXPECT_EQ(screenshotName(t, 2), "tunex-20260105-090703-2.png");
}

}  // namespace
}  // namespace tunex
