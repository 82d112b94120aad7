#pragma once
// Key presses of the window turned into the program's keys, by the rules
// that every window shares (platform/window_keys.h). Printable characters
// are not made here: they come from the window's text input, so that every
// keyboard layout types what its keys show. This names the keys that give
// no character (function and cursor keys, also on the keypad with NumLock
// off, Enter, Esc, Backspace, Tab, Print Screen) and the letters that Ctrl
// makes control characters.

#include <SDL2/SDL_keycode.h>

#include <array>
#include <cstdint>
#include <optional>

#include "display/key_event.h"
#include "platform/window_keys.h"

namespace tunex {

namespace sdl_keys_detail {

struct Named {
  SDL_Keycode sdl;
  WindowKey key;
};

inline constexpr auto kKeys = std::to_array<Named>({
    {SDLK_RETURN, WindowKey::Enter},
    {SDLK_KP_ENTER, WindowKey::Enter},
    {SDLK_ESCAPE, WindowKey::Esc},
    {SDLK_BACKSPACE, WindowKey::Backspace},
    {SDLK_TAB, WindowKey::Tab},
    {SDLK_F1, WindowKey::F1},
    {SDLK_F2, WindowKey::F2},
    {SDLK_F3, WindowKey::F3},
    {SDLK_F4, WindowKey::F4},
    {SDLK_F5, WindowKey::F5},
    {SDLK_F6, WindowKey::F6},
    {SDLK_F7, WindowKey::F7},
    {SDLK_F8, WindowKey::F8},
    {SDLK_F9, WindowKey::F9},
    {SDLK_F10, WindowKey::F10},
    {SDLK_F11, WindowKey::F11},
    {SDLK_F12, WindowKey::F12},
    {SDLK_HOME, WindowKey::Home},
    {SDLK_UP, WindowKey::Up},
    {SDLK_PAGEUP, WindowKey::PgUp},
    {SDLK_LEFT, WindowKey::Left},
    {SDLK_RIGHT, WindowKey::Right},
    {SDLK_END, WindowKey::End},
    {SDLK_DOWN, WindowKey::Down},
    {SDLK_PAGEDOWN, WindowKey::PgDn},
    {SDLK_INSERT, WindowKey::Ins},
    {SDLK_DELETE, WindowKey::Del},
    {SDLK_PRINTSCREEN, WindowKey::PrintScreen},
    // The keypad's cursor keys with NumLock off (with NumLock on they type
    // digits through text input).
    {SDLK_KP_7, WindowKey::Home},
    {SDLK_KP_8, WindowKey::Up},
    {SDLK_KP_9, WindowKey::PgUp},
    {SDLK_KP_4, WindowKey::Left},
    {SDLK_KP_6, WindowKey::Right},
    {SDLK_KP_1, WindowKey::End},
    {SDLK_KP_2, WindowKey::Down},
    {SDLK_KP_3, WindowKey::PgDn},
    {SDLK_KP_0, WindowKey::Ins},
    {SDLK_KP_PERIOD, WindowKey::Del},
});

constexpr bool isKeypadDigitKey(SDL_Keycode key) {
  return (key >= SDLK_KP_1 && key <= SDLK_KP_0) || key == SDLK_KP_PERIOD;
}

}  // namespace sdl_keys_detail

// The window's name for a key that gives no character, or none.
constexpr std::optional<WindowKey> windowKeyOf(SDL_Keycode key, bool numLock) {
  using namespace sdl_keys_detail;
  if (numLock && isKeypadDigitKey(key)) return std::nullopt;
  for (const Named& named : kKeys)
    if (named.sdl == key) return named.key;
  return std::nullopt;
}

constexpr KeyModifiers modifiersOf(std::uint16_t mod) {
  return {(mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0};
}

inline WindowCommand windowCommandFor(SDL_Keycode key, std::uint16_t mod) {
  const std::optional<WindowKey> named = windowKeyOf(key, (mod & KMOD_NUM) != 0);
  return named ? windowCommandFor(*named, modifiersOf(mod)) : WindowCommand::None;
}

// The program's key for a key press, or none when the press gives no key
// here (a printable character, which text input delivers, or a key the
// program does not know).
inline std::optional<KeyEvent> keyFromPress(SDL_Keycode key, std::uint16_t mod) {
  const KeyModifiers modifiers = modifiersOf(mod);
  if (const auto named = windowKeyOf(key, (mod & KMOD_NUM) != 0))
    return programKeyFor(*named, modifiers);
  // SDL's letter keys are the lower-case letters, whatever the layout's
  // shift state.
  if (key >= SDLK_a && key <= SDLK_z)
    return controlCharacterFor(static_cast<char32_t>(key), modifiers);
  return std::nullopt;
}

}  // namespace tunex
