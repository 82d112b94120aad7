#pragma once
// One keyboard poll's result, and the source that the program polls.
// A plain character and an extended key with the same number are different
// events: Enter is the character 13, F1 the extended key 59.

#include <cstdint>

namespace tunex {

namespace ScanCode {
inline constexpr std::uint8_t F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65,
                              F8 = 66, F9 = 67, F10 = 68, F11 = 133, F12 = 134;
inline constexpr std::uint8_t Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79,
                              Down = 80, PgDn = 81, Ins = 82, Del = 83;
inline constexpr std::uint8_t CtrlLeft = 115, CtrlRight = 116, CtrlEnd = 117;
}  // namespace ScanCode

namespace KeyChar {
inline constexpr std::uint8_t CtrlC = 3, Backspace = 8, Tab = 9, Enter = 13, CtrlU = 21, Esc = 27,
                              Space = 32;
}

struct KeyEvent {
  enum class Kind : std::uint8_t { None, Char, Extended };
  Kind kind = Kind::None;
  std::uint8_t code = 0;

  static constexpr KeyEvent none() { return {}; }
  static constexpr KeyEvent character(std::uint8_t c) { return {Kind::Char, c}; }
  static constexpr KeyEvent extended(std::uint8_t scan) { return {Kind::Extended, scan}; }

  constexpr bool isNone() const { return kind == Kind::None; }
  constexpr bool isChar(std::uint8_t c) const { return kind == Kind::Char && code == c; }
  constexpr bool isExtended(std::uint8_t scan) const {
    return kind == Kind::Extended && code == scan;
  }
  friend constexpr bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

// Where keys come from: a window, a key script, a test. Does not wait.
class KeySource {
 public:
  virtual ~KeySource() = default;
  // Returns the next waiting key, or KeyEvent::none() at once when there is
  // none. May throw ProgramEnd (keys used up) or CloseRequest (window closed).
  virtual KeyEvent pollKey() = 0;
  // A short audible warning of the line editor; silent where there is no sound.
  virtual void beep() {}
};

}  // namespace tunex
