#include "plot/chart_legend.h"

#include <algorithm>

#include "plot/chart_style.h"

namespace tunex::chart {

namespace {

double sampleHeight(Sample sample, const Stroke& stroke) {
  switch (sample) {
    case Sample::Line: return stroke.width;
    case Sample::Ring: return 2 * kMarkerRadius;
    case Sample::Box: return kLegendBoxHeight;
    case Sample::GapMark: return kGapMarkHeight;
    case Sample::VerticalLine: return kLegendLineHeight;
  }
  return 0;
}

}  // namespace

void LegendFlow::addPanel(const Panel& panel) {
  for (const Series& s : panel.series)
    if (!s.legend.empty()) add(Sample::Line, s.stroke, s.stroke.colour, 1, s.legend);
  for (const Histogram& h : panel.histograms)
    if (!h.legend.empty())
      add(Sample::Box, {h.fill, kBarEdgeWidth, 0}, h.fill, h.opacity, h.legend);
  for (const VerticalLines& lines : panel.lines)
    if (!lines.legend.empty())
      add(Sample::VerticalLine, lines.stroke, lines.stroke.colour, 1, lines.legend);
  for (const MarkerSet& set : panel.markers)
    if (!set.legend.empty())
      add(Sample::Ring, {set.ink, kMarkerWidth, 0}, kBackground, 1, set.legend);
  for (const Shade& shade : panel.shades)
    if (!shade.legend.empty())
      add(Sample::Box, {shade.fill, 0, 0}, shade.fill, shade.opacity, shade.legend);
  for (const GapMarks& gaps : panel.gaps)
    if (!gaps.legend.empty()) add(Sample::GapMark, gaps.stroke, gaps.stroke.colour, 1, gaps.legend);
}

void LegendFlow::add(Sample sample, const Stroke& stroke, const Colour& fill, double opacity,
                     const std::string& text) {
  const double textWidth = width_(text, kLegendSize, false);
  const double entryWidth = kLegendSampleLength + kMarkerLabelOffset + textWidth;
  if (x_ > left_ && x_ + entryWidth > kWidth - kPageMargin) {
    x_ = left_;
    baseline_ += kLegendLineSpacing;
    ++extraLines_;
  }
  const double middle = baseline_ - kCapitalMiddle * kLegendSize;
  const double half = sampleHeight(sample, stroke) / 2;
  LegendEntry e;
  e.sample = sample;
  e.stroke = stroke;
  e.fill = fill;
  e.opacity = opacity;
  e.sampleBox = {x_, middle - half, x_ + kLegendSampleLength, middle + half};
  e.middle = middle;
  e.text = {text,        {x_ + kLegendSampleLength + kMarkerLabelOffset, baseline_},
            kLegendSize, Align::Left,
            false,       0,
            kInk};
  e.box = {x_, std::min(e.sampleBox.top, baseline_ - kLegendSize), x_ + entryWidth,
           std::max(e.sampleBox.bottom, baseline_)};
  entries_.push_back(e);
  x_ += entryWidth + kLegendItemGap;
}

}  // namespace tunex::chart
