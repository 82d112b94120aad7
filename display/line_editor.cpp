#include "display/line_editor.h"

#include <algorithm>

namespace tunex {

namespace {

constexpr std::size_t kTabWidth = 8;
constexpr std::uint8_t kFirstPrintable = 32;
constexpr std::uint8_t kRubout = 127;  // a control key, not a character

constexpr bool isPrintable(std::uint8_t c) { return c >= kFirstPrintable && c != kRubout; }

// Words for Ctrl+Left and Ctrl+Right are runs of letters and digits.
constexpr bool isWordChar(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

constexpr bool isFunctionKey(std::uint8_t scan) {
  return (scan >= ScanCode::F1 && scan <= ScanCode::F10) || scan == ScanCode::F11 ||
         scan == ScanCode::F12;
}

}  // namespace

LineEditor::Outcome LineEditor::apply(const KeyEvent& key) {
  switch (key.kind) {
    case KeyEvent::Kind::None: return Outcome::Continue;
    case KeyEvent::Kind::Char: return applyChar(key.code);
    case KeyEvent::Kind::Extended: return applyExtended(key.code);
  }
  return Outcome::Continue;
}

LineEditor::Outcome LineEditor::applyChar(std::uint8_t c) {
  switch (c) {
    case KeyChar::Enter: return Outcome::Done;
    case KeyChar::CtrlC: return Outcome::Break;
    case KeyChar::Backspace:
      if (position_ > 0) text_.erase(--position_, 1);
      return Outcome::Continue;
    case KeyChar::Tab: {
      const std::size_t stop = (position_ / kTabWidth + 1) * kTabWidth;
      const std::size_t room = kMaxLength - text_.size();
      const std::size_t count = std::min(stop - position_, room);
      if (count == 0) return Outcome::Beep;
      text_.insert(position_, count, ' ');
      position_ += count;
      return Outcome::Continue;
    }
    case KeyChar::Esc:
    case KeyChar::CtrlU:
      text_.clear();
      position_ = 0;
      insertMode_ = false;
      return Outcome::Continue;
    default: break;
  }
  if (!isPrintable(c)) return Outcome::Beep;
  const char ch = static_cast<char>(c);
  if (!insertMode_ && position_ < text_.size()) {
    text_[position_++] = ch;
    return Outcome::Continue;
  }
  if (text_.size() >= kMaxLength) return Outcome::Beep;
  text_.insert(position_++, 1, ch);
  return Outcome::Continue;
}

LineEditor::Outcome LineEditor::applyExtended(std::uint8_t scan) {
  if (isFunctionKey(scan)) return Outcome::Continue;
  switch (scan) {
    case ScanCode::Del:
      if (position_ < text_.size()) text_.erase(position_, 1);
      return Outcome::Continue;
    case ScanCode::Ins: insertMode_ = !insertMode_; return Outcome::Continue;
    case ScanCode::Left:
    case ScanCode::Right:
    case ScanCode::Home:
    case ScanCode::End:
    case ScanCode::CtrlLeft:
    case ScanCode::CtrlRight:
    case ScanCode::CtrlEnd: insertMode_ = false; return move(scan);
    default: return Outcome::Beep;
  }
}

LineEditor::Outcome LineEditor::move(std::uint8_t scan) {
  switch (scan) {
    case ScanCode::Left:
      if (position_ > 0) --position_;
      break;
    case ScanCode::Right:
      if (position_ == text_.size()) {
        // At the end of the text Right makes room by appending a space.
        if (text_.size() >= kMaxLength) return Outcome::Beep;
        text_ += ' ';
      }
      ++position_;
      break;
    case ScanCode::Home: position_ = 0; break;
    case ScanCode::End: position_ = text_.size(); break;
    case ScanCode::CtrlLeft:
      while (position_ > 0 && !isWordChar(text_[position_ - 1])) --position_;
      while (position_ > 0 && isWordChar(text_[position_ - 1])) --position_;
      break;
    case ScanCode::CtrlRight:
      while (position_ < text_.size() && isWordChar(text_[position_])) ++position_;
      while (position_ < text_.size() && !isWordChar(text_[position_])) ++position_;
      break;
    case ScanCode::CtrlEnd: text_.erase(position_); break;
    default: break;
  }
  return Outcome::Continue;
}

}  // namespace tunex
