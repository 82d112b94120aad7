#pragma once
// Key presses of the web page (the DOM's KeyboardEvent.key with its
// modifiers) turned into the program's keys by the rules that every window
// shares (platform/window_keys.h), and which of them the page takes from
// the browser. Printable characters come from the key's own text, so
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
#include "platform/window_keys.h"

namespace tunex {

namespace DomModifier {
inline constexpr unsigned Ctrl = 1, Alt = 2, Shift = 4, Meta = 8;
}

struct DomKeyResult {
  std::optional<KeyEvent> key;
  bool takeFromBrowser = false;                 // the page cancels the browser's own action
  WindowCommand command = WindowCommand::None;  // the page acts on it itself
};

namespace dom_keys_detail {

struct NamedKey {
  std::string_view name;
  WindowKey key;
  bool take;  // the browser has an action of its own for this key
};

inline constexpr NamedKey kNamedKeys[] = {
    {"Enter", WindowKey::Enter, true},
    {"Escape", WindowKey::Esc, true},
    {"Backspace", WindowKey::Backspace, true},
    {"Tab", WindowKey::Tab, true},  // the line editor's tab stops
    {"F1", WindowKey::F1, true},
    {"F2", WindowKey::F2, false},
    {"F3", WindowKey::F3, false},
    {"F4", WindowKey::F4, false},
    {"F5", WindowKey::F5, true},
    {"F6", WindowKey::F6, true},
    {"F7", WindowKey::F7, true},
    {"F8", WindowKey::F8, false},
    {"F9", WindowKey::F9, true},
    {"F10", WindowKey::F10, false},
    {"F11", WindowKey::F11, false},
    {"F12", WindowKey::F12, false},
    // The cursor keys; the keypad's digits with NumLock off give the same
    // names. Those that scroll the page are taken.
    {"Home", WindowKey::Home, true},
    {"ArrowUp", WindowKey::Up, true},
    {"PageUp", WindowKey::PgUp, true},
    {"ArrowLeft", WindowKey::Left, true},
    {"ArrowRight", WindowKey::Right, true},
    {"End", WindowKey::End, true},
    {"ArrowDown", WindowKey::Down, true},
    {"PageDown", WindowKey::PgDn, true},
    {"Insert", WindowKey::Ins, false},
    {"Delete", WindowKey::Del, false},
    // Pages see it only as the key comes up on some systems; the page
    // saves its picture then.
    {"PrintScreen", WindowKey::PrintScreen, false},
};

// Ctrl with C and U means something to the program (break, clear the
// line) and to the browser (copy, view source): the program wins.
inline constexpr std::uint8_t kTakenControlCharacters[] = {KeyChar::CtrlC, KeyChar::CtrlU};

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
  const KeyModifiers held{(modifiers & DomModifier::Ctrl) != 0,
                          (modifiers & DomModifier::Alt) != 0};
  DomKeyResult result;
  // The system's own shortcuts (Cmd on a Mac, the Windows key) are the browser's.
  if ((modifiers & DomModifier::Meta) != 0) return result;
  for (const NamedKey& named : kNamedKeys) {
    if (named.name != key) continue;
    result.command = windowCommandFor(named.key, held);
    if (result.command == WindowCommand::ToggleFullscreen) {
      result.takeFromBrowser = true;  // the browser would act on Alt+Enter too
      return result;
    }
    if (result.command != WindowCommand::None) return result;
    result.key = programKeyFor(named.key, held);
    result.takeFromBrowser = named.take;
    return result;
  }
  const std::optional<char32_t> c = singleCharacter(key);
  if (!c) return result;
  if (isControlChord(held)) {
    result.key = controlCharacterFor(*c, held);
    for (const std::uint8_t taken : kTakenControlCharacters)
      if (result.key && result.key->isChar(taken)) result.takeFromBrowser = true;
    return result;
  }
  if (const std::optional<std::uint8_t> code = cp437FromUnicode(*c)) {
    result.key = KeyEvent::character(*code);
    result.takeFromBrowser = *code == KeyChar::Space;  // the space bar scrolls the page
  }
  return result;
}

}  // namespace tunex
