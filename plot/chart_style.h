#pragma once
// Where everything of a chart goes and how it looks: one page of 1200 x 800
// pixels (points in SVG), sized and coloured to stay readable when printed
// in colour or in grey. Positions are pixels from the top left.

#include "plot/chart.h"

namespace tunex::chart {

inline constexpr int kWidth = 1200, kHeight = 800;

// The plot area at its largest; its sides give way to wide tick labels, and
// the right side to a second axis.
inline constexpr double kAreaLeft = 115, kAreaTop = 100, kAreaBottom = 590;
inline constexpr double kAreaRight = 1150, kAreaRightWithSecondAxis = 1075;
// The titles of the vertical axes run along the page's edges, their
// letters this fraction of the font size across.
inline constexpr double kPageMargin = 16, kAxisTitleDepth = 0.8, kAxisTitleGap = 12;
// Panels stacked on one x axis are this far apart.
inline constexpr double kPanelGap = 28;

// Tick counts that leave room for the longest labels of each axis; a panel
// lower than the whole area has proportionally fewer ticks, but never fewer
// intervals than two.
inline constexpr int kMaxXIntervals = 10, kMaxYIntervals = 8, kMinYIntervals = 2;
// A value this large cannot be drawn on an axis of round steps in double
// precision (its ticks would overflow); it is drawn as a missing value.
inline constexpr double kLargestValue = 1e280;
// An axis end closer to zero than this moves out to zero or to this: no
// round step of a double resolves a range that small.
inline constexpr double kSmallestEnd = 1e-280;
// Values this close to an end of the data's range, relative to the range,
// are within it: the last step of a sweep is rounded (0.1 + (0.7 - 0.1) is
// not 0.7).
inline constexpr double kRangeSlack = 1e-9;

inline constexpr const char* kFontFamily = "sans-serif";
inline constexpr double kTitleSize = 26, kLegendSize = 17, kAxisTitleSize = 19;
inline constexpr double kTickLabelSize = 17, kMarkerLabelSize = 17, kCaptionSize = 16;
inline constexpr double kMessageSize = 22;
// The baseline of a line of text lies this fraction of the font size below
// the middle of its capital letters.
inline constexpr double kCapitalMiddle = 0.36;

inline constexpr double kTitleBaseline = 42, kLegendBaseline = 78, kLegendLineSpacing = 24;
inline constexpr double kXLabelGap = 20, kXTitleBaseline = 650;
inline constexpr double kYLabelGap = 10;
inline constexpr double kCaptionBaseline = 690, kCaptionLineSpacing = 24;
inline constexpr double kCaptionLeft = 40;
// Caption lines that fit below the x axis title; each line more raises the
// area's bottom by one line.
inline constexpr int kCaptionLinesBelowArea = 4;

inline constexpr double kTickLength = 7;
inline constexpr double kFrameWidth = 1.5, kGridWidth = 1;
inline constexpr double kDotRadius = 3.5;
inline constexpr double kMarkerRadius = 7, kMarkerWidth = 2.2;
inline constexpr double kMarkerLabelOffset = 12, kLabelPadding = 4;
// A point without a value: a short stroke up from the bottom of the area.
inline constexpr double kGapMarkHeight = 12;
inline constexpr double kLegendSampleLength = 36, kLegendItemGap = 34;
inline constexpr double kLegendBoxHeight = 12, kLegendLineHeight = 18;
inline constexpr double kBarEdgeWidth = 1;

inline constexpr Colour kBackground{1, 1, 1}, kInk{0, 0, 0};
inline constexpr Colour kGrid{0.85, 0.85, 0.85};
inline constexpr Colour kMessageInk{0.8, 0.0, 0.0};
inline constexpr Colour kLabelBox{1, 1, 1};
inline constexpr double kLabelBoxOpacity = 0.85;

}  // namespace tunex::chart
