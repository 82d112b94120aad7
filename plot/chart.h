#pragma once
// A chart as a figure describes it, in the units of its data: one or more
// panels stacked on a shared x axis, each with a left y axis and an optional
// second one on the right, and what is drawn in them. Where everything goes
// on the page is the layout's business (chart_layout.h), the pixels the
// painter.s (cairo/chart_painter.h). Plain data; it draws nothing.

#include <optional>
#include <string>
#include <vector>

namespace tunex::chart {

struct Colour {
  double r = 0, g = 0, b = 0;
};

// A solid line, or a dashed one with dashes and gaps `dash` pixels long.
struct Stroke {
  Colour colour;
  double width = 1;
  double dash = 0;
};

enum class Side { Left, Right };

struct SeriesPoint {
  double x = 0;
  std::optional<double> y;  // none: no value here (a point that did not converge)
};

// A line through the points in their order. It breaks where a value is
// missing or is no finite number; a point alone between two gaps is a dot.
struct Series {
  std::string legend;  // the text in the legend; empty: not in the legend
  Side axis = Side::Left;
  std::vector<SeriesPoint> points;
  Stroke stroke;
  bool dots = false;  // a dot on every point, for a sweep of few points
};

// Bars on the left axis, which then reaches zero: bin i spans from + i *
// binWidth to from + (i + 1) * binWidth and is counts[i] high.
struct Histogram {
  std::string legend;
  double from = 0, binWidth = 1;
  std::vector<double> counts;
  Colour fill;
  double opacity = 0.5;  // two histograms over one another show through
};

// A point of interest: a ring with a label beside it, or, without a value,
// a cross near the bottom of the area with the label beside it.
struct Marker {
  double x = 0;
  std::optional<double> y;
  std::string label;
};

// Markers outside the x range of the data are not drawn.
struct MarkerSet {
  std::string legend;
  Side axis = Side::Left;
  std::vector<Marker> markers;
  // The series (an index into Panel::series) the markers lie on: a label
  // goes above the marker on the side where that curve runs lower. -1: none.
  int along = -1;
  Colour ink, missingInk;
};

// Lines across a panel's height, each labelled at the top (a nominal value).
struct VerticalLine {
  double x = 0;
  std::string label;
};
struct VerticalLines {
  std::string legend;
  std::vector<VerticalLine> lines;
  Stroke stroke;
};

// An x interval shaded across the panel's height (a required band).
struct Shade {
  std::string legend;
  double from = 0, to = 0;
  Colour fill;
  double opacity = 0.2;
};

// Short strokes up from the bottom of the area at the x of points that have
// no value, so that a gap in a line reads as such.
struct GapMarks {
  std::string legend;
  std::vector<double> x;
  Stroke stroke;
};

// How far a y axis reaches beyond its data.
struct AxisScale {
  bool fromZero = false;  // the axis includes zero: a slope, a count
  double margin = 0;      // room beyond the data each way, as a fraction of its span
  // For a right axis that shows the slope over x of the left axis's
  // quantity: a spread of slope that moves that quantity over the whole x
  // range by less than this fraction of its size is rounding, and the axis
  // is widened to show it flat. 0: no such widening.
  double slopeResolution = 0;
};

struct YAxis {
  std::string title;
  Colour colour;  // of the title, and on the right also of the ticks and labels
  AxisScale scale;
};

// The elements are drawn in this order, the shades lowest; the right axis's
// series below the left axis's, so that the main quantity is on top. The
// legend lists series, histograms, vertical lines, markers, shades and gap
// marks, in this order, panel by panel.
struct Panel {
  double weight = 1;  // its share of the height of the area, 0.1 to 10
  YAxis left;
  std::optional<YAxis> right;
  std::vector<Shade> shades;
  std::vector<Histogram> histograms;
  std::vector<Series> series;
  std::vector<VerticalLines> lines;
  std::vector<GapMarks> gaps;
  std::vector<MarkerSet> markers;
  std::string emptyMessage;  // in the middle when the left axis has nothing to show
};

struct Chart {
  std::string title;
  std::string xTitle;
  std::vector<Panel> panels;  // top to bottom, on one x axis
  std::vector<std::string> caption;
};

}  // namespace tunex::chart
