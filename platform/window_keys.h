#pragma once
// The key rules that the desktop window and the web page share, whatever
// their key events look like: which keys a window keeps for itself (Alt
// with Enter switches full screen, Print Screen saves a picture), which of
// the program's keys each key without a character of its own gives (with
// Ctrl, the word moves and the end of the line), and Ctrl with a letter as
// its control character. A frontend first names the key it got in these
// terms; what it does besides (text input, the browser's own keys) stays
// its own. Pure.

#include <array>
#include <cstdint>
#include <optional>

#include "display/key_event.h"

namespace tunex {

// The keys without a character of their own that a window reports, the
// keypad's included (its digits with NumLock off are the cursor keys).
enum class WindowKey : std::uint8_t {
  Enter,
  Esc,
  Backspace,
  Tab,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Home,
  Up,
  PgUp,
  Left,
  Right,
  End,
  Down,
  PgDn,
  Ins,
  Del,
  PrintScreen,
};

struct KeyModifiers {
  bool ctrl = false;
  bool alt = false;
};

// Keys a window acts on itself; the program never sees them.
enum class WindowCommand { None, ToggleFullscreen, SaveScreenshot };

constexpr WindowCommand windowCommandFor(WindowKey key, KeyModifiers modifiers) {
  if (key == WindowKey::Enter && modifiers.alt) return WindowCommand::ToggleFullscreen;
  if (key == WindowKey::PrintScreen) return WindowCommand::SaveScreenshot;
  return WindowCommand::None;
}

namespace window_keys_detail {

struct ProgramKey {
  WindowKey key;
  KeyEvent plain;
  KeyEvent withCtrl;  // the same as plain where Ctrl changes nothing
};

constexpr ProgramKey same(WindowKey key, KeyEvent event) { return {key, event, event}; }
constexpr ProgramKey ext(WindowKey key, std::uint8_t scan) {
  return same(key, KeyEvent::extended(scan));
}

inline constexpr std::array kProgramKeys = {
    same(WindowKey::Enter, KeyEvent::character(KeyChar::Enter)),
    same(WindowKey::Esc, KeyEvent::character(KeyChar::Esc)),
    same(WindowKey::Backspace, KeyEvent::character(KeyChar::Backspace)),
    same(WindowKey::Tab, KeyEvent::character(KeyChar::Tab)),
    ext(WindowKey::F1, ScanCode::F1),
    ext(WindowKey::F2, ScanCode::F2),
    ext(WindowKey::F3, ScanCode::F3),
    ext(WindowKey::F4, ScanCode::F4),
    ext(WindowKey::F5, ScanCode::F5),
    ext(WindowKey::F6, ScanCode::F6),
    ext(WindowKey::F7, ScanCode::F7),
    ext(WindowKey::F8, ScanCode::F8),
    ext(WindowKey::F9, ScanCode::F9),
    ext(WindowKey::F10, ScanCode::F10),
    ext(WindowKey::F11, ScanCode::F11),
    ext(WindowKey::F12, ScanCode::F12),
    ext(WindowKey::Home, ScanCode::Home),
    ext(WindowKey::Up, ScanCode::Up),
    ext(WindowKey::PgUp, ScanCode::PgUp),
    ProgramKey{WindowKey::Left, KeyEvent::extended(ScanCode::Left),
               KeyEvent::extended(ScanCode::CtrlLeft)},
    ProgramKey{WindowKey::Right, KeyEvent::extended(ScanCode::Right),
               KeyEvent::extended(ScanCode::CtrlRight)},
    ProgramKey{WindowKey::End, KeyEvent::extended(ScanCode::End),
               KeyEvent::extended(ScanCode::CtrlEnd)},
    ext(WindowKey::Down, ScanCode::Down),
    ext(WindowKey::PgDn, ScanCode::PgDn),
    ext(WindowKey::Ins, ScanCode::Ins),
    ext(WindowKey::Del, ScanCode::Del),
};

inline constexpr char32_t kControlBase = 0x40;  // Ctrl+A is 1, as 'A' - 0x40

}  // namespace window_keys_detail

// The program's key for a key without a character; none for Print Screen,
// which is the window's own. Only Alt and Ctrl are told apart here: Shift
// changes none of these keys.
constexpr std::optional<KeyEvent> programKeyFor(WindowKey key, KeyModifiers modifiers) {
  for (const auto& k : window_keys_detail::kProgramKeys)
    if (k.key == key) return modifiers.ctrl ? k.withCtrl : k.plain;
  return std::nullopt;
}

// Ctrl without Alt makes a letter its control character, as on the PC
// keyboard: Ctrl+C (3) and Ctrl+U (21) edit and break, the others are
// refused with a beep at a prompt. With Alt too (AltGr on some systems) it
// is a layout's third level, typed as text.
constexpr bool isControlChord(KeyModifiers modifiers) { return modifiers.ctrl && !modifiers.alt; }

// The control character of a letter of either case under a control chord;
// none for any other character or other modifiers.
constexpr std::optional<KeyEvent> controlCharacterFor(char32_t letter, KeyModifiers modifiers) {
  if (!isControlChord(modifiers)) return std::nullopt;
  const char32_t upper = (letter >= 'a' && letter <= 'z') ? letter - 'a' + 'A' : letter;
  if (upper < 'A' || upper > 'Z') return std::nullopt;
  return KeyEvent::character(static_cast<std::uint8_t>(upper - window_keys_detail::kControlBase));
}

}  // namespace tunex
