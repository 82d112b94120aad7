#pragma once
// The legend of a chart: an entry for each element with a legend text, a
// sample of how it is drawn and the text beside it, flowing along the top
// of the page from the area's left edge, onto a further line where the
// page ends.

#include <string>
#include <vector>

#include "plot/chart.h"
#include "plot/chart_layout.h"
#include "plot/chart_style.h"

namespace tunex::chart {

class LegendFlow {
 public:
  LegendFlow(double left, const TextWidth& width) : left_(left), x_(left), width_(width) {}

  // The panel's entries: series, histograms, vertical lines, markers,
  // shades and gap marks, in this order.
  void addPanel(const Panel& panel);
  void add(Sample sample, const Stroke& stroke, const Colour& fill, double opacity,
           const std::string& text);

  std::vector<LegendEntry> take() { return std::move(entries_); }
  // The lines beyond the first that the entries took.
  int extraLines() const { return extraLines_; }

 private:
  double left_, x_;
  double baseline_ = kLegendBaseline;
  int extraLines_ = 0;
  const TextWidth& width_;
  std::vector<LegendEntry> entries_;
};

}  // namespace tunex::chart
