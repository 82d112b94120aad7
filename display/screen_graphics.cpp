// The drawing operations on world positions and on pixels: background
// point, line, circle and flood fill, all clipped to the graphics viewport.
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/failure.h"
#include "display/screen.h"

namespace tunex {

namespace {

// The largest circle radius and the farthest line end, in pixels, that are
// drawn; beyond them a drawing is an overflow.
constexpr double kMaxRadius = 32767;
constexpr int kMaxLineCoordinate = 32767;

bool lineEndInRange(PixelPos p) {
  return p.x >= -kMaxLineCoordinate && p.x <= kMaxLineCoordinate && p.y >= -kMaxLineCoordinate &&
         p.y <= kMaxLineCoordinate;
}

}  // namespace

void Screen::plotBackground(WorldPos p) {
  const WorldPos at = resolve(p);
  const PixelPos pixel = toPixel(at);
  plot(pixel.x, pixel.y, 0);
  pen_ = pixel;
  lastWorld_ = at;
  drawingColor_ = 0;
  changed();
}

void Screen::drawLine(WorldPos from, WorldPos to, std::optional<int> color) {
  const int attribute = colorOrText(color);
  const WorldPos start = resolve(from);
  // A relative end point counts from the start point.
  lastWorld_ = start;
  const WorldPos end = resolve(to);
  const PixelPos a = toPixel(start), b = toPixel(end);
  drawPixelLine(a, b, attribute);
  pen_ = b;
  lastWorld_ = end;
  drawingColor_ = attribute;
}

void Screen::drawCircle(WorldPos centre, float radius, std::optional<int> color) {
  const int attribute = colorOrText(color);
  const WorldPos at = resolve(centre);
  const PixelPos c = toPixel(at);
  // The radius is in world x-units; the circle is round in pixels.
  double scale = 1;
  if (hasWorld_) scale = std::fabs((vx2_ - vx1_) / (static_cast<double>(wx2_) - wx1_));
  const double pixels = radius * scale;
  if (!(pixels >= 0)) fail(FailureCode::IllegalFunctionCall);
  if (pixels > kMaxRadius) fail(FailureCode::Overflow);
  const int r = static_cast<int>(std::lround(pixels));

  // Midpoint circle: one octant computed, eight mirrored.
  int x = 0, y = r, d = 1 - r;
  const auto plotOctants = [&](int px, int py) {
    plot(c.x + px, c.y + py, attribute);
    plot(c.x - px, c.y + py, attribute);
    plot(c.x + px, c.y - py, attribute);
    plot(c.x - px, c.y - py, attribute);
    plot(c.x + py, c.y + px, attribute);
    plot(c.x - py, c.y + px, attribute);
    plot(c.x + py, c.y - px, attribute);
    plot(c.x - py, c.y - px, attribute);
  };
  plotOctants(x, y);
  while (x < y) {
    if (d < 0) {
      d += 2 * x + 3;
    } else {
      d += 2 * (x - y) + 5;
      --y;
    }
    ++x;
    plotOctants(x, y);
  }
  pen_ = c;
  lastWorld_ = at;
  drawingColor_ = attribute;
  changed();
}

void Screen::paint(WorldPos seed, std::optional<int> paintColor, std::optional<int> border) {
  const int fillAttribute = colorOrText(paintColor);
  const int borderAttribute = border ? colorOrText(border) : fillAttribute;
  const WorldPos at = resolve(seed);
  const PixelPos s = toPixel(at);
  pen_ = s;
  lastWorld_ = at;
  drawingColor_ = fillAttribute;
  if (!inViewport(s.x, s.y) || pixel(s.x, s.y) == borderAttribute) return;

  // Iterative 4-connected fill; a visited mark keeps it finite when the paint
  // colour differs from the border colour.
  std::vector<bool> visited(raster_.size(), false);
  std::vector<int> pending{s.y * kScreenWidth + s.x};
  visited[pending.back()] = true;
  while (!pending.empty()) {
    const int index = pending.back();
    pending.pop_back();
    raster_[index] = static_cast<std::uint8_t>(fillAttribute);
    const int x = index % kScreenWidth, y = index / kScreenWidth;
    const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto& n : next) {
      if (!inViewport(n[0], n[1])) continue;
      const int ni = n[1] * kScreenWidth + n[0];
      if (visited[ni] || raster_[ni] == borderAttribute) continue;
      visited[ni] = true;
      pending.push_back(ni);
    }
  }
  changed();
}

void Screen::drawPixelLine(PixelPos from, PixelPos to, int color) {
  if (color < 0 || color >= kPaletteSize) fail(FailureCode::IllegalFunctionCall);
  if (!lineEndInRange(from) || !lineEndInRange(to)) fail(FailureCode::Overflow);
  // Bresenham: the closest pixel on every step of the longer axis. Where two
  // pixels are equally close the choice depends on the direction of travel,
  // so every line is traced from its left end (the upper end of an upright
  // one): a line from A to B then covers the same pixels as one from B to A.
  if (to.x < from.x || (to.x == from.x && to.y < from.y)) std::swap(from, to);
  const int dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
  const int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
  int err = dx + dy;
  int x = from.x, y = from.y;
  for (;;) {
    plot(x, y, color);
    if (x == to.x && y == to.y) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  changed();
}

}  // namespace tunex
