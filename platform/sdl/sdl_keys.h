#pragma once
// Key presses of the window turned into the program's keys. Printable
// characters are not made here: they come from the window's text input, so
// that every keyboard layout types what its keys show. This makes the keys
// that give no character (function and cursor keys, also on the keypad with
// NumLock off), the control characters Enter, Esc, Backspace, Tab and
// Ctrl with a letter, and tells the keys the window keeps for itself.

#include <SDL2/SDL_keycode.h>

#include <cstdint>
#include <optional>

#include "display/key_event.h"

namespace tunex {

// Keys the window acts on itself; the program never sees them.
enum class WindowCommand { None, ToggleFullscreen, SaveScreenshot };

inline WindowCommand windowCommandFor(SDL_Keycode key, std::uint16_t mod) {
  const bool alt = (mod & KMOD_ALT) != 0;
  if (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) return WindowCommand::ToggleFullscreen;
  if (key == SDLK_PRINTSCREEN) return WindowCommand::SaveScreenshot;
  return WindowCommand::None;
}

// The program's key for a key press, or none when the press gives no key
// here (a printable character, which text input delivers, or a key the
// program does not know).
inline std::optional<KeyEvent> keyFromPress(SDL_Keycode key, std::uint16_t mod) {
  const bool ctrl = (mod & KMOD_CTRL) != 0;
  const bool numLock = (mod & KMOD_NUM) != 0;
  auto ext = [](std::uint8_t scan) { return std::optional<KeyEvent>(KeyEvent::extended(scan)); };
  auto chr = [](std::uint8_t c) { return std::optional<KeyEvent>(KeyEvent::character(c)); };

  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return chr(KeyChar::Enter);
    case SDLK_ESCAPE: return chr(KeyChar::Esc);
    case SDLK_BACKSPACE: return chr(KeyChar::Backspace);
    case SDLK_TAB: return chr(KeyChar::Tab);
    case SDLK_F1: return ext(ScanCode::F1);
    case SDLK_F2: return ext(ScanCode::F2);
    case SDLK_F3: return ext(ScanCode::F3);
    case SDLK_F4: return ext(ScanCode::F4);
    case SDLK_F5: return ext(ScanCode::F5);
    case SDLK_F6: return ext(ScanCode::F6);
    case SDLK_F7: return ext(ScanCode::F7);
    case SDLK_F8: return ext(ScanCode::F8);
    case SDLK_F9: return ext(ScanCode::F9);
    case SDLK_F10: return ext(ScanCode::F10);
    case SDLK_F11: return ext(ScanCode::F11);
    case SDLK_F12: return ext(ScanCode::F12);
    default: break;
  }
  // Ctrl with a letter is its control character, as on the PC keyboard:
  // Ctrl+C (3) and Ctrl+U (21) edit and break, the others are refused with a
  // beep at a prompt. With Alt too it is a layout's third level, left to
  // text input.
  const bool alt = (mod & KMOD_ALT) != 0;
  if (ctrl && !alt && key >= SDLK_a && key <= SDLK_z)
    return chr(static_cast<std::uint8_t>(key - SDLK_a + 1));

  // The keypad's digits are cursor keys while NumLock is off; with NumLock
  // on they type digits through text input.
  std::optional<std::uint8_t> cursor;
  switch (key) {
    case SDLK_HOME: cursor = ScanCode::Home; break;
    case SDLK_UP: cursor = ScanCode::Up; break;
    case SDLK_PAGEUP: cursor = ScanCode::PgUp; break;
    case SDLK_LEFT: cursor = ScanCode::Left; break;
    case SDLK_RIGHT: cursor = ScanCode::Right; break;
    case SDLK_END: cursor = ScanCode::End; break;
    case SDLK_DOWN: cursor = ScanCode::Down; break;
    case SDLK_PAGEDOWN: cursor = ScanCode::PgDn; break;
    case SDLK_INSERT: cursor = ScanCode::Ins; break;
    case SDLK_DELETE: cursor = ScanCode::Del; break;
    default: break;
  }
  if (!numLock) {
    switch (key) {
      case SDLK_KP_7: cursor = ScanCode::Home; break;
      case SDLK_KP_8: cursor = ScanCode::Up; break;
      case SDLK_KP_9: cursor = ScanCode::PgUp; break;
      case SDLK_KP_4: cursor = ScanCode::Left; break;
      case SDLK_KP_6: cursor = ScanCode::Right; break;
      case SDLK_KP_1: cursor = ScanCode::End; break;
      case SDLK_KP_2: cursor = ScanCode::Down; break;
      case SDLK_KP_3: cursor = ScanCode::PgDn; break;
      case SDLK_KP_0: cursor = ScanCode::Ins; break;
      case SDLK_KP_PERIOD: cursor = ScanCode::Del; break;
      default: break;
    }
  }
  if (!cursor) return std::nullopt;
  if (ctrl) {
    if (*cursor == ScanCode::Left) return ext(ScanCode::CtrlLeft);
    if (*cursor == ScanCode::Right) return ext(ScanCode::CtrlRight);
    if (*cursor == ScanCode::End) return ext(ScanCode::CtrlEnd);
  }
  return ext(*cursor);
}

}  // namespace tunex
