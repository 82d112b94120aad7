#include "display/screen.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/failure.h"

namespace tunex {

namespace {

// The palette loaded by open(): the sixteen standard colours.
constexpr std::array<Rgb6, kPaletteSize> kDefaultPalette{{
    {0, 0, 0},
    {0, 0, 42},
    {0, 42, 0},
    {0, 42, 42},
    {42, 0, 0},
    {42, 0, 42},
    {42, 21, 0},
    {42, 42, 42},
    {21, 21, 21},
    {21, 21, 63},
    {21, 63, 21},
    {21, 63, 63},
    {63, 21, 21},
    {63, 21, 63},
    {63, 63, 21},
    {63, 63, 63},
}};

constexpr int kMaxComponent = 63;
constexpr std::int32_t kKeepColor = -1;  // a colour value that leaves the entry as it is
constexpr std::int32_t kComponentBase = 256;
constexpr std::uint8_t kBlank = ' ';
constexpr std::size_t kPixelCount = std::size_t{kScreenWidth} * kScreenHeight;
constexpr std::size_t kCellCount = std::size_t{kTextRows} * kTextColumns;
constexpr int kDefaultTextColor = 15;
constexpr int kDefaultRegionTop = 1, kDefaultRegionBottom = 29;
// A pixel position the drawing operations accept; further out is an overflow.
constexpr double kMaxPixelCoordinate = 32767;

int checkedAttribute(int attribute) {
  if (attribute < 0 || attribute >= kPaletteSize) fail(FailureCode::IllegalFunctionCall);
  return attribute;
}

}  // namespace

Screen::Screen(const Font& font)
    : font_(font),
      raster_(kPixelCount, 0),
      cellChars_(kCellCount, kBlank),
      cellColors_(kCellCount, 0) {
  open();
}

void Screen::open() {
  palette_ = kDefaultPalette;
  std::fill(raster_.begin(), raster_.end(), 0);
  std::fill(cellChars_.begin(), cellChars_.end(), kBlank);
  std::fill(cellColors_.begin(), cellColors_.end(), 0);
  cursorRow_ = kDefaultRegionTop;
  cursorColumn_ = 1;
  textColor_ = kDefaultTextColor;
  textTop_ = kDefaultRegionTop;
  textBottom_ = kDefaultRegionBottom;
  vx1_ = 0, vy1_ = 0, vx2_ = kScreenWidth - 1, vy2_ = kScreenHeight - 1;
  hasWorld_ = false;
  wx1_ = wy1_ = wx2_ = wy2_ = 0;
  drawingColor_ = kDefaultTextColor;
  centrePen();
  changed();
}

void Screen::setPalette(int attribute, std::int32_t colorValue) {
  checkedAttribute(attribute);
  if (colorValue == kKeepColor) return;
  if (colorValue < 0) fail(FailureCode::IllegalFunctionCall);
  const int r = colorValue % kComponentBase;
  const int g = colorValue / kComponentBase % kComponentBase;
  const int b = colorValue / (kComponentBase * kComponentBase);
  if (r > kMaxComponent || g > kMaxComponent || b > kMaxComponent) {
    fail(FailureCode::IllegalFunctionCall);
  }
  palette_[attribute] = Rgb6{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                             static_cast<std::uint8_t>(b)};
  changed();
}

void Screen::setGraphicsViewport(int x1, int y1, int x2, int y2, std::optional<int> fill,
                                 std::optional<int> border) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x1 < 0 || y1 < 0 || x2 >= kScreenWidth || y2 >= kScreenHeight) {
    fail(FailureCode::IllegalFunctionCall);
  }
  if (fill) checkedAttribute(*fill);
  if (border) checkedAttribute(*border);
  vx1_ = x1, vy1_ = y1, vx2_ = x2, vy2_ = y2;
  if (fill) {
    fillRect(x1, y1, x2, y2, *fill);
    clearCells(x1, y1, x2, y2);
  }
  if (border) {
    // One pixel outside the viewport, as far as it lies on the screen.
    const int bx1 = x1 - 1, by1 = y1 - 1, bx2 = x2 + 1, by2 = y2 + 1;
    fillRect(bx1, by1, bx2, by1, *border);
    fillRect(bx1, by2, bx2, by2, *border);
    fillRect(bx1, by1, bx1, by2, *border);
    fillRect(bx2, by1, bx2, by2, *border);
  }
  centrePen();
  changed();
}

void Screen::setWorldWindow(float wx1, float wy1, float wx2, float wy2) {
  // A window without width or height maps nothing anywhere.
  if (wx1 == wx2 || wy1 == wy2 || !std::isfinite(wx1) || !std::isfinite(wy1) ||
      !std::isfinite(wx2) || !std::isfinite(wy2)) {
    fail(FailureCode::IllegalFunctionCall);
  }
  hasWorld_ = true;
  wx1_ = wx1, wy1_ = wy1, wx2_ = wx2, wy2_ = wy2;
  lastWorld_ = toWorld(pen_);
}

void Screen::clearScreen() {
  std::fill(raster_.begin(), raster_.end(), 0);
  std::fill(cellChars_.begin(), cellChars_.end(), kBlank);
  std::fill(cellColors_.begin(), cellColors_.end(), 0);
  centrePen();
  cursorRow_ = textTop_;
  cursorColumn_ = 1;
  changed();
}

void Screen::clearGraphicsViewport() {
  fillRect(vx1_, vy1_, vx2_, vy2_, 0);
  clearCells(vx1_, vy1_, vx2_, vy2_);
  centrePen();
  changed();
}

std::uint8_t Screen::charAt(int row, int column) const {
  return cellChars_[cellIndex(row, column)];
}

int Screen::charColorAt(int row, int column) const { return cellColors_[cellIndex(row, column)]; }

std::string Screen::rowText(int row) const {
  const std::size_t first = cellIndex(row, 1);
  return std::string(cellChars_.begin() + first, cellChars_.begin() + first + kTextColumns);
}

// --- helpers shared by text and graphics ---

void Screen::fillRect(int x1, int y1, int x2, int y2, int attribute) {
  x1 = std::max(x1, 0), y1 = std::max(y1, 0);
  x2 = std::min(x2, kScreenWidth - 1), y2 = std::min(y2, kScreenHeight - 1);
  for (int y = y1; y <= y2; ++y) {
    const auto rowStart = raster_.begin() + std::ptrdiff_t{y} * kScreenWidth;
    std::fill(rowStart + x1, rowStart + x2 + 1, static_cast<std::uint8_t>(attribute));
  }
}

void Screen::clearCells(int x1, int y1, int x2, int y2) {
  for (int row = y1 / kCellHeight; row <= y2 / kCellHeight; ++row) {
    for (int column = x1 / kCellWidth; column <= x2 / kCellWidth; ++column) {
      cellChars_[row * kTextColumns + column] = kBlank;
      cellColors_[row * kTextColumns + column] = 0;
    }
  }
}

void Screen::centrePen() {
  pen_ = PixelPos{(vx1_ + vx2_ + 1) / 2, (vy1_ + vy2_ + 1) / 2};
  lastWorld_ = toWorld(pen_);
}

std::size_t Screen::cellIndex(int row, int column) const {
  if (row < 1 || row > kTextRows || column < 1 || column > kTextColumns) {
    fail(FailureCode::IllegalFunctionCall);
  }
  return static_cast<std::size_t>(row - 1) * kTextColumns + static_cast<std::size_t>(column - 1);
}

WorldPos Screen::resolve(WorldPos p) const {
  if (!p.relative) return p;
  return WorldPos::at(lastWorld_.x + p.x, lastWorld_.y + p.y);
}

PixelPos Screen::toPixel(WorldPos absolute) const {
  double x = absolute.x, y = absolute.y;
  if (hasWorld_) {
    x = vx1_ + (x - wx1_) * (vx2_ - vx1_) / (static_cast<double>(wx2_) - wx1_);
    y = vy1_ + (wy2_ - y) * (vy2_ - vy1_) / (static_cast<double>(wy2_) - wy1_);
  } else {
    // Without a window, world positions are pixels from the viewport's corner.
    x += vx1_;
    y += vy1_;
  }
  if (!(std::fabs(x) <= kMaxPixelCoordinate) || !(std::fabs(y) <= kMaxPixelCoordinate)) {
    fail(FailureCode::Overflow);
  }
  return PixelPos{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

WorldPos Screen::toWorld(PixelPos p) const {
  if (!hasWorld_) {
    return WorldPos::at(static_cast<float>(p.x - vx1_), static_cast<float>(p.y - vy1_));
  }
  const double spanX = vx2_ - vx1_, spanY = vy2_ - vy1_;
  const double x =
      spanX == 0 ? wx1_ : wx1_ + (p.x - vx1_) * (static_cast<double>(wx2_) - wx1_) / spanX;
  const double y =
      spanY == 0 ? wy2_ : wy2_ - (p.y - vy1_) * (static_cast<double>(wy2_) - wy1_) / spanY;
  return WorldPos::at(static_cast<float>(x), static_cast<float>(y));
}

int Screen::colorOrText(std::optional<int> color) const {
  return color ? checkedAttribute(*color) : textColor_;
}

void Screen::plot(int x, int y, int attribute) {
  if (inViewport(x, y)) raster_[y * kScreenWidth + x] = static_cast<std::uint8_t>(attribute);
}

}  // namespace tunex
