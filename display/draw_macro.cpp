#include "display/draw_macro.h"

#include <cctype>

#include "core/failure.h"
#include "display/screen.h"

namespace tunex {

namespace {

// The largest number a command takes; longer digit runs are malformed.
constexpr int kMaxNumber = 32767;
// The pen stays within this many pixels of the screen's corner.
constexpr int kMaxPen = 32767;
constexpr int kMaxColor = 15;

[[noreturn]] void malformed() { fail(FailureCode::IllegalFunctionCall); }

// Reads a command text from the left, skipping blanks between its parts.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool atEnd() {
    skipBlanks();
    return at_ >= text_.size();
  }
  char peek() {
    skipBlanks();
    return at_ < text_.size() ? text_[at_] : '\0';
  }
  char take() {
    const char c = peek();
    if (c != '\0') ++at_;
    return c;
  }
  bool accept(char c) {
    if (peek() != c) return false;
    ++at_;
    return true;
  }
  bool nextIsNumber() {
    const char c = peek();
    return c == '+' || c == '-' || std::isdigit(static_cast<unsigned char>(c));
  }
  // An optionally signed decimal integer.
  int number() {
    int sign = 1;
    if (accept('-')) {
      sign = -1;
    } else {
      accept('+');
    }
    skipBlanks();
    if (at_ >= text_.size() || !std::isdigit(static_cast<unsigned char>(text_[at_]))) malformed();
    int value = 0;
    while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
      value = value * 10 + (text_[at_++] - '0');
      if (value > kMaxNumber) malformed();
    }
    return sign * value;
  }

 private:
  void skipBlanks() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  }
  std::string_view text_;
  std::size_t at_ = 0;
};

// The screen direction of each one-letter move: column and row per step.
struct Direction {
  char letter;
  int dx, dy;
};
constexpr Direction kDirections[] = {
    {'U', 0, -1}, {'D', 0, 1}, {'L', -1, 0}, {'R', 1, 0},
    {'E', 1, -1}, {'F', 1, 1}, {'G', -1, 1}, {'H', -1, -1},
};

const Direction* directionOf(char letter) {
  for (const auto& d : kDirections) {
    if (d.letter == letter) return &d;
  }
  return nullptr;
}

int penCoordinate(long value) {
  if (value < -kMaxPen || value > kMaxPen) fail(FailureCode::IllegalFunctionCall);
  return static_cast<int>(value);
}

void move(Screen& screen, PixelPos to, bool draw) {
  if (draw) screen.drawPixelLine(screen.pen(), to, screen.drawingColor());
  screen.setPen(to);
}

}  // namespace

void DrawMacro::run(Screen& screen, std::string_view commands, std::optional<int> colorValue) {
  Reader in(commands);
  bool blind = false;  // the B prefix: the next move only moves the pen
  while (!in.atEnd()) {
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(in.take())));
    const PixelPos pen = screen.pen();
    if (letter == 'B') {
      blind = true;
      continue;
    }
    if (const Direction* d = directionOf(letter)) {
      const long n = in.nextIsNumber() ? in.number() : 1;
      move(screen, {penCoordinate(pen.x + d->dx * n), penCoordinate(pen.y + d->dy * n)}, !blind);
      blind = false;
    } else if (letter == 'M') {
      // A sign on x makes the move relative; otherwise it goes to a position
      // of the viewport.
      const char first = in.peek();
      const bool relative = first == '+' || first == '-';
      const long x = in.number();
      if (!in.accept(',')) malformed();
      const long y = in.number();
      const PixelPos base = relative ? pen : screen.viewportOrigin();
      move(screen, {penCoordinate(base.x + x), penCoordinate(base.y + y)}, !blind);
      blind = false;
    } else if (letter == 'C') {
      long color = 0;
      if (in.accept('=')) {
        if (!colorValue) malformed();
        color = *colorValue;
      } else {
        color = in.number();
      }
      if (color < 0) malformed();
      screen.setDrawingColor(color > kMaxColor ? kMaxColor : static_cast<int>(color));
    } else {
      malformed();
    }
  }
}

}  // namespace tunex
