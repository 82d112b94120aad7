// The key rules that the desktop window and the web page share: each names
// every key without a character, and for the same key with the same
// modifiers both give the program the same key or keep it for themselves
// alike.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "display/key_event.h"
#include "platform/web/dom_keys.h"
#include "platform/window_keys.h"

// The window's key codes are SDL's; a build without SDL has no window.
#if __has_include(<SDL2/SDL_keycode.h>)
#include "platform/sdl/sdl_keys.h"

namespace tunex {
namespace {

// What reaches the program or the window itself from one key press, in the
// order the window looks at it: its own command first, else the key.
struct Outcome {
  WindowCommand command = WindowCommand::None;
  std::optional<KeyEvent> key;
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

Outcome inWindow(SDL_Keycode key, std::uint16_t mod) {
  const WindowCommand command = windowCommandFor(key, mod);
  if (command != WindowCommand::None) return {command, std::nullopt};
  return {command, keyFromPress(key, mod)};
}

Outcome onPage(std::string_view key, unsigned modifiers) {
  const DomKeyResult r = keyFromDom(key, modifiers);
  return {r.command, r.key};
}

std::optional<SDL_Keycode> sdlKeyFor(WindowKey key) {
  for (const auto& named : sdl_keys_detail::kKeys)
    if (named.key == key) return named.sdl;
  return std::nullopt;
}

std::optional<std::string_view> domNameFor(WindowKey key) {
  for (const auto& named : dom_keys_detail::kNamedKeys)
    if (named.key == key) return named.name;
  return std::nullopt;
}

struct Held {
  std::uint16_t sdl;
  unsigned dom;
  const char* what;
};
constexpr Held kHeld[] = {
    {KMOD_NONE, 0, "nothing"},
    {KMOD_LSHIFT, DomModifier::Shift, "Shift"},
    {KMOD_LCTRL, DomModifier::Ctrl, "Ctrl"},
    {KMOD_RALT, DomModifier::Alt, "Alt"},
    {KMOD_LCTRL | KMOD_LALT, DomModifier::Ctrl | DomModifier::Alt, "Ctrl+Alt"},
    {KMOD_LCTRL | KMOD_LSHIFT, DomModifier::Ctrl | DomModifier::Shift, "Ctrl+Shift"},
};

TEST(WindowKeys, TheWindowAndThePageGiveTheSameKeysWithoutACharacter) {
  for (int k = 0; k <= static_cast<int>(WindowKey::PrintScreen); ++k) {
    const auto key = static_cast<WindowKey>(k);
    const std::optional<SDL_Keycode> sdl = sdlKeyFor(key);
    const std::optional<std::string_view> dom = domNameFor(key);
    ASSERT_TRUE(sdl && dom) << "key " << k << " is not named by both frontends";
    for (const Held& held : kHeld) {
      SCOPED_TRACE(std::string(*dom) + " with " + held.what);
      const Outcome window = inWindow(*sdl, held.sdl);
      EXPECT_EQ(window, onPage(*dom, held.dom));
      // Every key is the program's, or the window's own, but not both.
      EXPECT_NE(window.command == WindowCommand::None, !window.key);
    }
  }
}

TEST(WindowKeys, TheWindowAndThePageMakeTheSameControlCharacters) {
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    const std::string lower(1, letter), upper(1, static_cast<char>(letter - 'a' + 'A'));
    const auto sdl = static_cast<SDL_Keycode>(SDLK_a + (letter - 'a'));
    SCOPED_TRACE(lower);
    const Outcome control = inWindow(sdl, KMOD_LCTRL);
    ASSERT_TRUE(control.key);
    EXPECT_EQ(*control.key, KeyEvent::character(static_cast<std::uint8_t>(letter - 'a' + 1)));
    EXPECT_EQ(control, onPage(lower, DomModifier::Ctrl));
    EXPECT_EQ(inWindow(sdl, KMOD_LCTRL | KMOD_LSHIFT),
              onPage(upper, DomModifier::Ctrl | DomModifier::Shift));
    // With Alt too the letter is typed as text: the window's text input
    // brings it, the page types it from the key's text.
    EXPECT_FALSE(inWindow(sdl, KMOD_LCTRL | KMOD_LALT).key);
    EXPECT_EQ(onPage(lower, DomModifier::Ctrl | DomModifier::Alt).key,
              KeyEvent::character(static_cast<std::uint8_t>(letter)));
  }
}

}  // namespace
}  // namespace tunex
#endif
