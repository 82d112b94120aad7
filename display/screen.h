#pragma once
// The program's one display as a pure in-memory model: a 640 x 480 raster of
// 4-bit attributes, a 16-entry palette of 6-bit RGB components, the 80 x 30
// text grid with its cursor, colour and scrolling region, and the graphics
// state (viewport, world window, pen, last world point, drawing colour).
// A window, the PNG writer and the tests all read it; it shows nothing
// itself and knows no keyboard.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "display/font.h"

namespace tunex {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
inline constexpr int kTextColumns = 80;
inline constexpr int kTextRows = 30;
inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 16;
inline constexpr int kPaletteSize = 16;

struct Rgb6 {
  std::uint8_t r = 0, g = 0, b = 0;  // 0..63 each
  friend constexpr bool operator==(const Rgb6&, const Rgb6&) = default;
};

struct PixelPos {
  int x = 0, y = 0;  // column, row from the top left
  friend constexpr bool operator==(const PixelPos&, const PixelPos&) = default;
};

// A world position, absolute or as an offset from the last world point.
struct WorldPos {
  float x = 0, y = 0;
  bool relative = false;
  static constexpr WorldPos at(float x, float y) { return {x, y, false}; }
  static constexpr WorldPos step(float dx, float dy) { return {dx, dy, true}; }
};

class Screen {
 public:
  explicit Screen(const Font& font);

  // --- set-up and palette ---
  // Arguments out of range (an attribute outside 0..15, a viewport off the
  // screen, a window without width or height, a text position outside the
  // rows and columns allowed) throw Failure(IllegalFunctionCall).
  // The constructor leaves the screen as open() does.
  void open();
  // colorValue = red + 256 * green + 65536 * blue; -1 does nothing.
  void setPalette(int attribute, std::int32_t colorValue);
  // Fills the viewport, draws the border one pixel outside it and puts the
  // pen at its centre.
  void setGraphicsViewport(int x1, int y1, int x2, int y2, std::optional<int> fill = {},
                           std::optional<int> border = {});
  // y upwards; the last world point becomes the pen in the new units.
  void setWorldWindow(float wx1, float wy1, float wx2, float wy2);
  void clearScreen();            // whole raster; cursor to (region top, 1)
  void clearGraphicsViewport();  // the viewport only; the cursor stays

  // --- text ---
  void setTextRegion(int top, int bottom);
  // Rows of the region, and row 30 while it lies below the region.
  void locate(int row, int column);
  void setTextColor(int attribute);
  void printText(std::string_view text);
  void printUsing(std::string_view tmpl, std::span<const float> values);
  void printUsing(std::string_view tmpl, std::initializer_list<float> values) {
    printUsing(tmpl, std::span<const float>(values.begin(), values.size()));
  }
  void endLine();
  // The program's one kind of printing statement: cursor to (row, column),
  // one item, line end.
  void printAt(int row, int column, std::string_view text);
  void printUsingAt(int row, int column, std::string_view tmpl,
                    std::initializer_list<float> values);
  // One character with the pending-wrap rule; 13 and 10 are line ends.
  void writeChar(std::uint8_t ch);

  // The line editor's cursor mark in a cell, in the text colour: an underline
  // (the cell's two lowest pixel rows) or a full block. restoreCell draws the
  // cell's character again as it was written, removing the mark.
  void markCell(int row, int column, bool block);
  void restoreCell(int row, int column);

  // --- graphics (clipped to the graphics viewport) ---
  // Each leaves the pen and the last world point at its end and sets the
  // drawing colour to the colour it drew with. A relative end point of a
  // line counts from its start point. A position beyond 32767 pixels throws
  // Failure(Overflow).
  void plotBackground(WorldPos p);
  void drawLine(WorldPos from, WorldPos to, std::optional<int> color = {});
  void drawCircle(WorldPos centre, float radius, std::optional<int> color = {});
  void paint(WorldPos seed, std::optional<int> paintColor = {}, std::optional<int> border = {});

  // Pen and drawing colour for the command strings; pen positions are
  // absolute pixel positions.
  PixelPos pen() const { return pen_; }
  void setPen(PixelPos p) { pen_ = p; }
  int drawingColor() const { return drawingColor_; }
  void setDrawingColor(int attribute) { drawingColor_ = attribute; }
  // A straight closest-pixel line, both end pixels, clipped to the viewport.
  void drawPixelLine(PixelPos from, PixelPos to, int color);
  // Top-left corner of the graphics viewport (origin of viewport positions).
  PixelPos viewportOrigin() const { return {vx1_, vy1_}; }

  // --- observers ---
  std::uint8_t pixel(int x, int y) const { return raster_[y * kScreenWidth + x]; }
  Rgb6 pixelColor(int x, int y) const { return palette_[pixel(x, y)]; }
  const std::vector<std::uint8_t>& raster() const { return raster_; }
  const std::array<Rgb6, kPaletteSize>& palette() const { return palette_; }
  int cursorRow() const { return cursorRow_; }
  int cursorColumn() const { return cursorColumn_; }
  int textColor() const { return textColor_; }
  int textTop() const { return textTop_; }
  int textBottom() const { return textBottom_; }
  WorldPos lastWorldPoint() const { return lastWorld_; }
  // The character last written into a text cell (32 when blank) and its
  // colour; cleared and scrolled with the raster, not touched by graphics.
  std::uint8_t charAt(int row, int column) const;
  int charColorAt(int row, int column) const;
  // The 80 characters of a text row, as charAt reads them.
  std::string rowText(int row) const;
  // Grows whenever the raster or the palette changes.
  std::uint64_t revision() const { return revision_; }

 private:
  // Implementation state and helpers; see screen.cpp, screen_text.cpp and
  // screen_graphics.cpp.
  void changed() { ++revision_; }
  void fillRect(int x1, int y1, int x2, int y2, int attribute);  // clipped to the screen
  void clearCells(int x1, int y1, int x2, int y2);  // the text cells a pixel rectangle touches
  void centrePen();
  bool inViewport(int x, int y) const { return x >= vx1_ && x <= vx2_ && y >= vy1_ && y <= vy2_; }
  void plot(int x, int y, int attribute);  // clipped to the viewport
  WorldPos resolve(WorldPos p) const;      // a relative position made absolute
  PixelPos toPixel(WorldPos absolute) const;
  WorldPos toWorld(PixelPos p) const;
  int colorOrText(std::optional<int> color) const;
  void drawGlyph(int row, int column, std::uint8_t ch, int color);
  void scrollRegion();
  std::size_t cellIndex(int row, int column) const;  // checked

  Font font_;
  std::vector<std::uint8_t> raster_;
  std::array<Rgb6, kPaletteSize> palette_{};
  std::vector<std::uint8_t> cellChars_;   // kTextRows * kTextColumns
  std::vector<std::uint8_t> cellColors_;  // kTextRows * kTextColumns
  int cursorRow_ = 1, cursorColumn_ = 1;
  int textColor_ = 15;
  int textTop_ = 1, textBottom_ = 29;
  int vx1_ = 0, vy1_ = 0, vx2_ = kScreenWidth - 1, vy2_ = kScreenHeight - 1;
  bool hasWorld_ = false;
  float wx1_ = 0, wy1_ = 0, wx2_ = 0, wy2_ = 0;
  PixelPos pen_{};
  WorldPos lastWorld_{};
  int drawingColor_ = 15;
  std::uint64_t revision_ = 0;
};

}  // namespace tunex
