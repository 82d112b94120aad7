#include "display/prompt_number.h"

#include <optional>
#include <string>
#include <vector>

#include "core/failure.h"
#include "core/parse_number.h"
#include "display/key_event.h"
#include "display/line_editor.h"
#include "display/screen.h"
#include "system/signal_status.h"

namespace tunex {

namespace {

constexpr std::string_view kPromptEnd = "? ";
constexpr std::string_view kRedoMessage = "Redo from start";
constexpr std::string_view kOverflowMessage = "Overflow";
constexpr std::string_view kBreakMessage = "*Break*";
constexpr int kPendingWrapColumn = kTextColumns + 1;
constexpr int kLostRow = 0;  // a cell scrolled off the top of the text region

struct Cell {
  int row = kLostRow, column = 1;
};

// The typed line as it stands on the screen. Character k of the line always
// lives in the same cell, found by writing from the anchor with the screen's
// wrapping rules; a line end on the region's bottom row scrolls the region,
// and the anchor and the cells written so far move up with it. The cursor
// mark is taken off before the screen changes and put back afterwards, so
// it never scrolls with the text.
class EntryEcho {
 public:
  explicit EntryEcho(Screen& screen)
      : screen_(screen), anchor_{screen.cursorRow(), screen.cursorColumn()} {}
  ~EntryEcho() { unmark(); }
  EntryEcho(const EntryEcho&) = delete;
  EntryEcho& operator=(const EntryEcho&) = delete;

  // Brings the screen from the text shown so far to this one: writes from
  // the first character that differs and blanks the cells freed at the end.
  void show(const std::string& text) {
    std::size_t first = 0;
    while (first < text.size() && first < shown_.size() && text[first] == shown_[first]) ++first;
    for (std::size_t k = first; k < text.size(); ++k) {
      if (k < cells_.size()) {
        writeAt(cells_[k], static_cast<std::uint8_t>(text[k]));
      } else {
        placeAfter(k);
        append(static_cast<std::uint8_t>(text[k]));
      }
    }
    for (std::size_t k = text.size(); k < shown_.size(); ++k) writeAt(cells_[k], ' ');
    shown_ = text;
  }

  void mark(std::size_t position, bool block) {
    const std::optional<Cell> cell = cellOf(position);
    if (!cell) return;
    screen_.markCell(cell->row, cell->column, block);
    marked_ = cell;
  }

  void unmark() {
    if (marked_) screen_.restoreCell(marked_->row, marked_->column);
    marked_.reset();
  }

  // The cursor just after the typed line, as if it had just been typed.
  void placeAfterText() { placeAfter(shown_.size()); }

 private:
  void writeAt(Cell cell, std::uint8_t ch) {
    if (cell.row == kLostRow) return;
    screen_.locate(cell.row, cell.column);
    screen_.writeChar(ch);
  }

  // Puts the cursor where character k goes next, a pending wrap included:
  // the column after character k - 1, or the anchor for k = 0.
  void placeAfter(std::size_t k) {
    const Cell from = k == 0 ? anchor_ : Cell{cells_[k - 1].row, cells_[k - 1].column + 1};
    if (from.row == kLostRow) {
      screen_.locate(screen_.textTop(), 1);
    } else if (from.column < kPendingWrapColumn) {
      screen_.locate(from.row, from.column);
    } else {
      // The only way to a pending wrap is writing column 80 again.
      screen_.locate(from.row, kTextColumns);
      screen_.writeChar(screen_.charAt(from.row, kTextColumns));
    }
  }

  bool lineEndScrolls(int row) const {
    const int bottom = screen_.textBottom();
    return row == bottom || (row == kTextRows && bottom < kTextRows);
  }

  void append(std::uint8_t ch) {
    if (screen_.cursorColumn() == kPendingWrapColumn && lineEndScrolls(screen_.cursorRow())) {
      moveUp(anchor_);
      for (Cell& c : cells_) moveUp(c);
    }
    screen_.writeChar(ch);
    cells_.push_back({screen_.cursorRow(), screen_.cursorColumn() - 1});
  }

  void moveUp(Cell& c) const {
    if (c.row < screen_.textTop() || c.row > screen_.textBottom()) return;
    c.row = c.row == screen_.textTop() ? kLostRow : c.row - 1;
  }

  // The cell of an insert position: a character's cell, or the one where the
  // next character would go when that is on the screen already.
  std::optional<Cell> cellOf(std::size_t position) const {
    if (position < cells_.size()) {
      if (cells_[position].row == kLostRow) return std::nullopt;
      return cells_[position];
    }
    const Cell from =
        position == 0 ? anchor_ : Cell{cells_[position - 1].row, cells_[position - 1].column + 1};
    if (from.row == kLostRow) return std::nullopt;
    if (from.column < kPendingWrapColumn) return from;
    if (lineEndScrolls(from.row)) return std::nullopt;
    return Cell{from.row + 1, 1};
  }

  Screen& screen_;
  Cell anchor_;
  std::vector<Cell> cells_;  // cells of the characters written so far
  std::string shown_;
  std::optional<Cell> marked_;
};

// Lets the user type and edit one line until Enter; leaves the cursor after
// it. Ctrl+C ends the program here.
std::string readLine(Screen& screen, KeySource& keys) {
  LineEditor editor;
  EntryEcho echo(screen);
  echo.mark(0, editor.insertMode());
  for (;;) {
    const KeyEvent key = keys.pollKey();
    if (key.isNone()) continue;
    const LineEditor::Outcome outcome = editor.apply(key);
    echo.unmark();
    switch (outcome) {
      case LineEditor::Outcome::Done: echo.placeAfterText(); return editor.text();
      case LineEditor::Outcome::Break:
        echo.placeAfterText();
        screen.printText(kBreakMessage);
        screen.endLine();
        throw ProgramEnd{kInterrupted};
      case LineEditor::Outcome::Beep: keys.beep(); break;
      case LineEditor::Outcome::Continue: break;
    }
    echo.show(editor.text());
    echo.mark(editor.position(), editor.insertMode());
  }
}

void writeChars(Screen& screen, std::string_view text) {
  for (const char c : text) screen.writeChar(static_cast<std::uint8_t>(c));
}

void askAgain(Screen& screen) {
  screen.endLine();
  screen.printText(kRedoMessage);
  screen.endLine();
}

}  // namespace

float promptNumber(Screen& screen, KeySource& keys, std::string_view prompt) {
  for (;;) {
    writeChars(screen, prompt);
    writeChars(screen, kPromptEnd);
    const std::string line = readLine(screen, keys);
    screen.endLine();

    const Entry entry = readEntry(line);
    switch (entry.kind) {
      case EntryKind::Number: return entry.value;
      case EntryKind::Overflow:
        screen.endLine();
        screen.printText(kOverflowMessage);
        askAgain(screen);
        break;
      case EntryKind::Unreadable: askAgain(screen); break;
    }
  }
}

}  // namespace tunex
