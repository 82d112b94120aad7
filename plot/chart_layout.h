#pragma once
// Where everything of a chart goes on its page, as plain data: the plot
// rectangles, the ticks with their positions and labels, the legend's
// boxes, each series as polylines in device coordinates (pixels from the
// top left), the markers with their labels. A pure function of the chart
// and of the widths of texts, which the caller measures (the painter with
// the fonts it draws with); the painter only draws what it finds here.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "plot/axis_ticks.h"
#include "plot/chart.h"

namespace tunex::chart {

struct Place {
  double x = 0, y = 0;
};

struct Rect {
  double left = 0, top = 0, right = 0, bottom = 0;
  double width() const { return right - left; }
  double height() const { return bottom - top; }
};

enum class Align { Left, Centre, Right };

// A line of text: its baseline's anchor, turned by angle (radians,
// clockwise) about the anchor.
struct Text {
  std::string text;
  Place at;
  double size = 0;
  Align align = Align::Left;
  bool bold = false;
  double angle = 0;
  Colour colour;
};

// Text on a pale box, so that it stays readable over grid and curves.
struct Label {
  Text text;
  Rect box;
};

struct Tick {
  double value = 0;
  double at = 0;  // device x of an x tick, device y of a y tick
  Text label;
};

struct AxisLayout {
  AxisTicks scale;  // the axis's ends and step in data units
  std::vector<Tick> ticks;
  Colour colour;  // of the tick marks
};

// A series as runs of points that each have a value; a run of one point is
// drawn as a dot.
struct Polyline {
  Stroke stroke;
  std::vector<std::vector<Place>> runs;
  bool dots = false;  // a dot on every point
};

struct Box {
  Rect rect;
  Colour fill;
  double opacity = 1;
};

struct VerticalMark {
  double x = 0;
  Stroke stroke;
  std::optional<Label> label;
};

struct MarkerMark {
  Place centre;
  bool missing = false;  // a cross, not a ring
  Colour colour;
  std::optional<Label> label;
};

struct GapMarkSet {
  Stroke stroke;
  std::vector<double> x;
};

struct PanelLayout {
  Rect area;
  // Ticks of each axis that has something to show; a right axis only where
  // the panel has one.
  std::optional<AxisLayout> left, right;
  bool bottom = false;  // the lowest panel, under which the x axis is labelled
  std::vector<Text> titles;
  std::vector<Box> shades, bars;
  std::vector<Polyline> lines;  // in the order they are drawn
  std::vector<VerticalMark> verticals;
  std::vector<GapMarkSet> gaps;
  std::vector<MarkerMark> markers;
  std::optional<Text> message;
};

enum class Sample { Line, Ring, Box, GapMark, VerticalLine };

struct LegendEntry {
  Sample sample = Sample::Line;
  Stroke stroke;  // of a line, the edge of a box
  Colour fill;
  double opacity = 1;
  Rect sampleBox;     // where the sample is drawn
  double middle = 0;  // the height of a line sample, the centre of the others
  Text text;
  Rect box;  // sample and text
};

struct ChartLayout {
  double width = 0, height = 0;
  std::optional<Text> title;
  std::vector<LegendEntry> legend;
  AxisLayout x;  // the shared x axis; its marks and labels under the bottom panel
  std::vector<PanelLayout> panels;
  std::optional<Text> xTitle;
  std::vector<Text> caption;
};

// The width in pixels of a text set in the chart's font at `size`.
using TextWidth = std::function<double(const std::string& text, double size, bool bold)>;

// Lays out the chart on a kWidth x kHeight page. Any data can be laid out:
// values that are missing, not finite or beyond kLargestValue are gaps, and
// an axis without data has no ticks (an x axis without data runs 0 to 1).
ChartLayout layoutChart(const Chart& chart, const TextWidth& width);

}  // namespace tunex::chart
