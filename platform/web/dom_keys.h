#pragma once
// Key presses of the web page (the DOM's KeyboardEvent.key with its
// modifiers) turned into the program's keys, and which of them the page takes
// from the browser. Printable characters come from the key's own text, so
// that every keyboard layout types what its keys show; modifier keys alone
// type nothing. The page takes a key from the browser only where the program
// uses it and the browser would otherwise act on it (help, reload, the
// address bar, caret browsing, copy, view source, focus moves, scrolling);
// every other key keeps its browser meaning.
// Pure: knows neither the browser nor Emscripten.

#include <cstdint>
#include <optional>
#include <string_view>

#include "display/key_event.h"
#include "platform/cp437_text.h"

namespace tunex {

namespace DomModifier {
inline constexpr unsigned Ctrl = 1, Alt = 2, Shift = 4, Meta = 8;
}

// Keys the page acts on itself; the program never sees them.
enum class PageCommand { None, SaveScreenshot, ToggleFullscreen };

struct DomKeyResult {
  std::optional<KeyEvent> key;
  bool takeFromBrowser = false;  // the page cancels the browser's own action
  PageCommand command = PageCommand::None;
};

namespace dom_keys_detail {

struct NamedKey {
  std::string_view name;
  KeyEvent key;
  bool take;  // the browser has an action of its own for this key
};

inline constexpr NamedKey kNamedKeys[] = {
    {"Enter", KeyEvent::character(KeyChar::Enter), true},
    {"Escape", KeyEvent::character(KeyChar::Esc), true},
    {"Backspace", KeyEvent::character(KeyChar::Backspace), true},
    {"Tab", KeyEvent::character(KeyChar::Tab), true},  // the line editor's tab stops
    {"F1", KeyEvent::extended(ScanCode::F1), true},
    {"F2", KeyEvent::extended(ScanCode::F2), false},
    {"F3", KeyEvent::extended(ScanCode::F3), false},
    {"F4", KeyEvent::extended(ScanCode::F4), false},
    {"F5", KeyEvent::extended(ScanCode::F5), true},
    {"F6", KeyEvent::extended(ScanCode::F6), true},
    {"F7", KeyEvent::extended(ScanCode::F7), true},
    {"F8", KeyEvent::extended(ScanCode::F8), false},
    {"F9", KeyEvent::extended(ScanCode::F9), true},
    {"F10", KeyEvent::extended(ScanCode::F10), false},
    {"F11", KeyEvent::extended(ScanCode::F11), false},
    {"F12", KeyEvent::extended(ScanCode::F12), false},
    // The cursor keys; the keypad's digits with NumLock off give the same
    // names. Those that scroll the page are taken.
    {"Home", KeyEvent::extended(ScanCode::Home), true},
    {"ArrowUp", KeyEvent::extended(ScanCode::Up), true},
    {"PageUp", KeyEvent::extended(ScanCode::PgUp), true},
    {"ArrowLeft", KeyEvent::extended(ScanCode::Left), true},
    {"ArrowRight", KeyEvent::extended(ScanCode::Right), true},
    {"End", KeyEvent::extended(ScanCode::End), true},
    {"ArrowDown", KeyEvent::extended(ScanCode::Down), true},
    {"PageDown", KeyEvent::extended(ScanCode::PgDn), true},
    {"Insert", KeyEvent::extended(ScanCode::Ins), false},
    {"Delete", KeyEvent::extended(ScanCode::Del), false},
};

// Ctrl with these letters means something to the program (break, clear the
// line) and to the browser (copy, view source): the program wins.
inline constexpr char kTakenCtrlLetters[] = {'c', 'u'};

// The one Unicode character a key's text holds, or nothing when it holds
// none or more than one (a key name such as "Shift" or "Dead").
inline std::optional<char32_t> singleCharacter(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const std::optional<Utf8Char> u = decodeUtf8(text, 0);
  if (!u || u->length != text.size()) return std::nullopt;
  return u->c;
}

}  // namespace dom_keys_detail

inline DomKeyResult keyFromDom(std::string_view key, unsigned modifiers) {
  using namespace dom_keys_detail;
  const bool ctrl = (modifiers & DomModifier::Ctrl) != 0;
  const bool alt = (modifiers & DomModifier::Alt) != 0;
  const bool meta = (modifiers & DomModifier::Meta) != 0;
  DomKeyResult result;
  // The system's own shortcuts (Cmd on a Mac, the Windows key) are the browser's.
  if (meta) return result;
  if (key == "PrintScreen") {
    result.command = PageCommand::SaveScreenshot;
    return result;
  }
  if (key == "Enter" && alt) {
    result.command = PageCommand::ToggleFullscreen;
    result.takeFromBrowser = true;
    return result;
  }
  for (const NamedKey& named : kNamedKeys) {
    if (named.name != key) continue;
    result.key = named.key;
    result.takeFromBrowser = named.take;
    if (ctrl && named.key.kind == KeyEvent::Kind::Extended) {
      if (named.key.code == ScanCode::Left) result.key = KeyEvent::extended(ScanCode::CtrlLeft);
      if (named.key.code == ScanCode::Right) result.key = KeyEvent::extended(ScanCode::CtrlRight);
      if (named.key.code == ScanCode::End) result.key = KeyEvent::extended(ScanCode::CtrlEnd);
    }
    return result;
  }
  const std::optional<char32_t> c = singleCharacter(key);
  if (!c) return result;
  // Ctrl with a letter is its control character, as on the PC keyboard; with
  // Alt too (AltGr on some systems) it is a layout's third level, typed as
  // text.
  if (ctrl && !alt) {
    const char32_t lower = (*c >= 'A' && *c <= 'Z') ? *c - 'A' + 'a' : *c;
    if (lower >= 'a' && lower <= 'z') {
      result.key = KeyEvent::character(static_cast<std::uint8_t>(lower - 'a' + 1));
      for (const char taken : kTakenCtrlLetters)
        if (lower == static_cast<char32_t>(taken)) result.takeFromBrowser = true;
    }
    return result;
  }
  if (const std::optional<std::uint8_t> code = cp437FromUnicode(*c)) {
    result.key = KeyEvent::character(*code);
    result.takeFromBrowser = *code == KeyChar::Space;  // the space bar scrolls the page
  }
  return result;
}

}  // namespace tunex
