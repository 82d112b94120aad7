#pragma once
// Where everything of the tuning plot goes and how it looks: one page of
// 1200 x 800 pixels (points in SVG), sized and coloured to stay readable
// when printed in colour or in grey. Positions are pixels from the top left.

namespace tunex::plot {

inline constexpr int kWidth = 1200, kHeight = 800;

// The plot area at its largest; its sides give way to wide tick labels,
// and the right side to the Kvco axis.
inline constexpr double kAreaLeft = 115, kAreaTop = 100, kAreaBottom = 590;
inline constexpr double kAreaRight = 1150, kAreaRightWithKvco = 1075;
// The titles of the vertical axes run along the page's edges, their
// letters this fraction of the font size across.
inline constexpr double kPageMargin = 16, kAxisTitleDepth = 0.8, kAxisTitleGap = 12;

// The frequency axis reaches this fraction of the curve's span beyond it.
inline constexpr double kFrequencyMargin = 0.1;
// Kvco is drawn from zero. A spread of Kvco that moves f over the whole
// sweep by less than this fraction of f (the resolution of a single) is
// rounding and is drawn as flat.
inline constexpr double kKvcoResolution = 1e-6;
// Tick counts that leave room for the longest labels of each axis.
inline constexpr int kMaxXIntervals = 10, kMaxYIntervals = 8;

inline constexpr const char* kFontFamily = "sans-serif";
inline constexpr double kTitleSize = 26, kLegendSize = 17, kAxisTitleSize = 19;
inline constexpr double kTickLabelSize = 17, kMarkerLabelSize = 17, kCaptionSize = 16;
inline constexpr double kMessageSize = 22;

inline constexpr double kTitleBaseline = 42, kLegendBaseline = 78;
inline constexpr double kXLabelGap = 20, kXTitleBaseline = 650;
inline constexpr double kYLabelGap = 10;
inline constexpr double kCaptionBaseline = 690, kCaptionLineSpacing = 24;
inline constexpr double kCaptionLeft = 40;

inline constexpr double kTickLength = 7;
inline constexpr double kFrameWidth = 1.5, kGridWidth = 1, kCurveWidth = 2.5;
inline constexpr double kKvcoWidth = 2.2, kKvcoDash = 10;
// Sweeps of up to this many points show each point as a dot.
inline constexpr int kMaxDottedPoints = 40;
inline constexpr double kDotRadius = 3.5;
inline constexpr double kMarkerRadius = 7, kMarkerWidth = 2.2;
inline constexpr double kMarkerLabelOffset = 12, kLabelPadding = 4;
// A point that did not converge: a short stroke up from the bottom of the area.
inline constexpr double kGapMarkHeight = 12;
inline constexpr double kLegendSampleLength = 36, kLegendItemGap = 34;

struct Colour {
  double r, g, b;
};
inline constexpr Colour kBackground{1, 1, 1}, kInk{0, 0, 0};
inline constexpr Colour kGrid{0.85, 0.85, 0.85};
inline constexpr Colour kFrequencyCurve{0.05, 0.25, 0.65};
inline constexpr Colour kKvcoCurve{0.8, 0.35, 0.0};
inline constexpr Colour kNotConverged{0.8, 0.0, 0.0};
inline constexpr Colour kLabelBox{1, 1, 1};
inline constexpr double kLabelBoxAlpha = 0.85;

}  // namespace tunex::plot
