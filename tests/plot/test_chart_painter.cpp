// The painter draws what the layout says where it says it: a shade, a bar
// and a curve in their colours at their places, the page white elsewhere.

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

#include "plot/chart_layout.h"
#include "plot/cairo/chart_painter.h"
#include "plot/chart_style.h"
#include "tests/plot/chart_fixture.h"

namespace tunex::chart {
namespace {

struct Rgb {
  int r, g, b;
};

// A chart painted on an image in memory, with the layout it was painted from.
class PaintedChart {
 public:
  explicit PaintedChart(const Chart& chart)
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight),
                 cairo_surface_destroy) {
    cairo_t* cr = cairo_create(surface_.get());
    layout = layoutChart(chart, cairoTextWidth(cr));
    paintChart(cr, layout);
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    cairo_destroy(cr);
    cairo_surface_flush(surface_.get());
  }

  Rgb at(double x, double y) const {
    const unsigned char* data = cairo_image_surface_get_data(surface_.get());
    const int stride = cairo_image_surface_get_stride(surface_.get());
    std::uint32_t pixel = 0;
    const int column = static_cast<int>(std::floor(x)), row = static_cast<int>(std::floor(y));
    std::memcpy(&pixel, data + row * stride + column * 4, sizeof pixel);
    return {int(pixel >> 16 & 0xff), int(pixel >> 8 & 0xff), int(pixel & 0xff)};
  }

  ChartLayout layout;

 private:
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

// A fill of colour at opacity over the white page, in 8-bit channels.
Rgb overWhite(const Colour& c, double opacity) {
  const auto channel = [&](double v) {
    return int(std::lround(255 * (opacity * v + 1 - opacity)));
  };
  return {channel(c.r), channel(c.g), channel(c.b)};
}

void expectNear(const Rgb& got, const Rgb& expected) {
  EXPECT_NEAR(got.r, expected.r, 2);
  EXPECT_NEAR(got.g, expected.g, 2);
  EXPECT_NEAR(got.b, expected.b, 2);
}

// Halfway between two neighbouring ticks, off every grid line.
double between(const std::vector<Tick>& ticks, std::size_t i) {
  return (ticks[i].at + ticks[i + 1].at) / 2;
}

TEST(ChartPainter, FillsTheShadeAndTheBarsWhereTheLayoutPutThem) {
  const Chart chart = test::toleranceSpread();
  const PaintedChart painted(chart);
  const PanelLayout& p = painted.layout.panels[0];
  const auto& xTicks = painted.layout.x.ticks;
  const auto& yTicks = p.left->ticks;

  // In the required band, low in the area, away from grid lines and bars.
  std::size_t k = 0;
  while (xTicks[k].at < p.shades[0].rect.left) ++k;
  const double y = between(yTicks, 1);
  const Shade& shade = chart.panels[0].shades[0];
  expectNear(painted.at(between(xTicks, k), y), overWhite(shade.fill, shade.opacity));

  // The middle of the low edge's tallest bar, above the grid line at 14.
  const Box& tallest = p.bars[3];
  const Histogram& low = chart.panels[0].histograms[0];
  expectNear(painted.at((tallest.rect.left + tallest.rect.right) / 2, tallest.rect.top + 3),
             overWhite(low.fill, low.opacity));

  // Outside everything the page is white.
  expectNear(painted.at(3, 3), {255, 255, 255});
  expectNear(painted.at(p.area.left + 3, between(yTicks, 6)), {255, 255, 255});
}

TEST(ChartPainter, DrawsACurveThroughItsPointsInItsColour) {
  const Chart chart = test::lineOverFrequency();
  const PaintedChart painted(chart);
  const PanelLayout& top = painted.layout.panels[0];
  const Place point = top.lines[1].runs[0][5];  // Zo at about 600 MHz
  const Colour& zo = chart.panels[0].series[0].stroke.colour;
  expectNear(painted.at(point.x, point.y), overWhite(zo, 1));
  // Well above and below it, the area is blank.
  expectNear(painted.at(point.x, point.y - 8), {255, 255, 255});
}

}  // namespace
}  // namespace tunex::chart
