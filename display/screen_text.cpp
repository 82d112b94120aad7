// The text grid of the screen: cursor, region, line ends, scrolling and the
// character shadow behind charAt.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "core/failure.h"
#include "display/format_using.h"
#include "display/screen.h"

namespace tunex {

namespace {

constexpr int kLastScreenRow = kTextRows;
constexpr int kPendingWrapColumn = kTextColumns + 1;  // past the end of the row
constexpr std::uint8_t kCarriageReturn = 13, kLineFeed = 10;
constexpr std::uint8_t kBlank = ' ';
// The line editor's underline covers a cell's lowest pixel rows.
constexpr int kUnderlineRows = 2;

}  // namespace

void Screen::setTextRegion(int top, int bottom) {
  if (top < 1 || top > bottom || bottom > kTextRows) fail(FailureCode::IllegalFunctionCall);
  textTop_ = top;
  textBottom_ = bottom;
  cursorRow_ = top;
  cursorColumn_ = 1;
}

void Screen::locate(int row, int column) {
  const bool inRegion = row >= textTop_ && row <= textBottom_;
  const bool lastRowBelow = row == kLastScreenRow && textBottom_ < kLastScreenRow;
  if (!(inRegion || lastRowBelow) || column < 1 || column > kTextColumns) {
    fail(FailureCode::IllegalFunctionCall);
  }
  cursorRow_ = row;
  cursorColumn_ = column;
}

void Screen::setTextColor(int attribute) {
  if (attribute < 0 || attribute >= kPaletteSize) fail(FailureCode::IllegalFunctionCall);
  textColor_ = attribute;
}

void Screen::printText(std::string_view text) {
  // A text that does not fit in the rest of the row starts on the next one.
  const auto left = static_cast<std::size_t>(kPendingWrapColumn - cursorColumn_);
  if (text.size() > left && cursorColumn_ != 1) endLine();
  for (const char ch : text) writeChar(static_cast<std::uint8_t>(ch));
}

void Screen::printUsing(std::string_view tmpl, std::span<const float> values) {
  for (const char ch : formatUsing(tmpl, values)) writeChar(static_cast<std::uint8_t>(ch));
}

void Screen::printAt(int row, int column, std::string_view text) {
  locate(row, column);
  printText(text);
  endLine();
}

void Screen::printUsingAt(int row, int column, std::string_view tmpl,
                          std::initializer_list<float> values) {
  locate(row, column);
  printUsing(tmpl, values);
  endLine();
}

void Screen::endLine() {
  cursorColumn_ = 1;
  // The row below the region scrolls the region as its bottom row would.
  if (cursorRow_ == kLastScreenRow && textBottom_ < kLastScreenRow) cursorRow_ = textBottom_;
  if (cursorRow_ == textBottom_) {
    scrollRegion();
  } else {
    ++cursorRow_;
  }
}

void Screen::writeChar(std::uint8_t ch) {
  if (ch == kCarriageReturn || ch == kLineFeed) {
    endLine();
    return;
  }
  if (cursorColumn_ == kPendingWrapColumn) endLine();
  const std::size_t cell = cellIndex(cursorRow_, cursorColumn_);
  cellChars_[cell] = ch;
  cellColors_[cell] = static_cast<std::uint8_t>(textColor_);
  drawGlyph(cursorRow_, cursorColumn_, ch, textColor_);
  ++cursorColumn_;
}

void Screen::markCell(int row, int column, bool block) {
  cellIndex(row, column);  // checks the position
  const int x = (column - 1) * kCellWidth, y = (row - 1) * kCellHeight;
  const int firstRow = block ? y : y + kCellHeight - kUnderlineRows;
  fillRect(x, firstRow, x + kCellWidth - 1, y + kCellHeight - 1, textColor_);
  changed();
}

void Screen::restoreCell(int row, int column) {
  const std::size_t cell = cellIndex(row, column);
  drawGlyph(row, column, cellChars_[cell], cellColors_[cell]);
}

namespace {

// The eight pixels of one glyph row as they lie in the raster: 0xFF where
// the row's bit is set, the leftmost (highest) bit first in memory. A row is
// then drawn with one mask and one store instead of eight tests.
static_assert(kCellWidth == 8 && std::endian::native == std::endian::little);
constexpr std::array<std::uint64_t, 256> kGlyphRowMasks = [] {
  std::array<std::uint64_t, 256> masks{};
  for (unsigned bits = 0; bits < masks.size(); ++bits)
    for (int c = 0; c < kCellWidth; ++c)
      if ((bits >> (kCellWidth - 1 - c)) & 1) masks[bits] |= std::uint64_t{0xFF} << (8 * c);
  return masks;
}();
constexpr std::uint64_t kEveryPixel = 0x0101010101010101;

}  // namespace

void Screen::drawGlyph(int row, int column, std::uint8_t ch, int color) {
  const int x = (column - 1) * kCellWidth, y = (row - 1) * kCellHeight;
  const auto& glyph = font_.glyphs[ch];
  const std::uint64_t ink = kEveryPixel * static_cast<std::uint8_t>(color);
  for (int r = 0; r < kCellHeight; ++r) {
    const std::uint64_t pixels = kGlyphRowMasks[glyph[r]] & ink;
    std::memcpy(&raster_[(y + r) * kScreenWidth + x], &pixels, sizeof pixels);
  }
  changed();
}

void Screen::scrollRegion() {
  // Pixel rows of text rows top + 1 .. bottom move up one text row, text and
  // graphics alike; the bottom row becomes background.
  const auto rowStart = [](int row) { return (row - 1) * kCellHeight * kScreenWidth; };
  std::copy(raster_.begin() + rowStart(textTop_ + 1), raster_.begin() + rowStart(textBottom_ + 1),
            raster_.begin() + rowStart(textTop_));
  std::fill(raster_.begin() + rowStart(textBottom_), raster_.begin() + rowStart(textBottom_ + 1),
            0);
  const auto cellStart = [](int row) { return (row - 1) * kTextColumns; };
  for (auto* cells : {&cellChars_, &cellColors_}) {
    std::copy(cells->begin() + cellStart(textTop_ + 1), cells->begin() + cellStart(textBottom_ + 1),
              cells->begin() + cellStart(textTop_));
  }
  std::fill(cellChars_.begin() + cellStart(textBottom_),
            cellChars_.begin() + cellStart(textBottom_ + 1), kBlank);
  std::fill(cellColors_.begin() + cellStart(textBottom_),
            cellColors_.begin() + cellStart(textBottom_ + 1), 0);
  changed();
}

}  // namespace tunex
