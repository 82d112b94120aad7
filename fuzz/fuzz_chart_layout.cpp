// Any chart a figure could describe, its numbers raw doubles: the layout
// never throws, lays every panel out on the page, and puts every tick,
// point, bar and marker it draws at a finite place inside its area.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "plot/chart_layout.h"

namespace {

using namespace tunex::chart;

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  unsigned byte() { return at_ < size_ ? data_[at_++] : 0; }
  double real() {
    double v = 0;
    if (size_ - at_ >= sizeof v) {
      std::memcpy(&v, data_ + at_, sizeof v);
      at_ += sizeof v;
    } else {
      at_ = size_;
    }
    return v;
  }
  std::optional<double> maybe() {
    const bool present = (byte() & 1) != 0;
    const double v = real();
    return present ? std::optional<double>(v) : std::nullopt;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_, at_ = 0;
};

AxisScale scaleOf(Input& in) {
  const unsigned flags = in.byte();
  return {(flags & 1) != 0, (flags & 2) ? in.real() : 0, (flags & 4) ? in.real() : 0};
}

Panel panelOf(Input& in) {
  Panel p;
  p.weight = in.real();
  p.left = {"left", {}, scaleOf(in)};
  if (in.byte() & 1) p.right = YAxis{"right", {}, scaleOf(in)};
  for (unsigned n = in.byte() % 4; n > 0; --n) {
    Series s;
    s.axis = (in.byte() & 1) ? Side::Right : Side::Left;
    s.legend = "series";
    s.dots = (in.byte() & 1) != 0;
    for (unsigned k = in.byte() % 24; k > 0; --k) s.points.push_back({in.real(), in.maybe()});
    p.series.push_back(s);
  }
  for (unsigned n = in.byte() % 3; n > 0; --n) {
    Histogram h{"histogram", in.real(), in.real(), {}, {}, 0.5};
    for (unsigned k = in.byte() % 12; k > 0; --k) h.counts.push_back(in.real());
    p.histograms.push_back(h);
  }
  for (unsigned n = in.byte() % 3; n > 0; --n) {
    MarkerSet set;
    set.axis = (in.byte() & 1) ? Side::Right : Side::Left;
    set.along = static_cast<int>(in.byte() % 6) - 1;
    for (unsigned k = in.byte() % 5; k > 0; --k)
      set.markers.push_back({in.real(), in.maybe(), "m"});
    p.markers.push_back(set);
  }
  for (unsigned n = in.byte() % 3; n > 0; --n) {
    VerticalLines lines{"lines", {}, {}};
    for (unsigned k = in.byte() % 4; k > 0; --k) lines.lines.push_back({in.real(), "line"});
    p.lines.push_back(lines);
  }
  for (unsigned n = in.byte() % 3; n > 0; --n)
    p.shades.push_back({"shade", in.real(), in.real(), {}, 0.2});
  if (in.byte() & 1) {
    GapMarks gaps{"gaps", {}, {}};
    for (unsigned k = in.byte() % 6; k > 0; --k) gaps.x.push_back(in.real());
    p.gaps.push_back(gaps);
  }
  p.emptyMessage = "empty";
  return p;
}

bool inside(double v, double lo, double hi) {
  return std::isfinite(v) && v >= lo - 1e-6 && v <= hi + 1e-6;
}

void check(const ChartLayout& l) {
  for (const PanelLayout& p : l.panels) {
    const Rect& a = p.area;
    if (!(a.left >= 0 && a.right <= l.width && a.top >= 0 && a.bottom <= l.height &&
          a.width() > 0 && a.height() > 0))
      std::abort();
    for (const auto* axis : {p.left ? &*p.left : nullptr, p.right ? &*p.right : nullptr})
      if (axis != nullptr)
        for (const Tick& t : axis->ticks)
          if (!inside(t.at, a.top, a.bottom) || t.label.text.empty()) std::abort();
    for (const Polyline& line : p.lines)
      for (const auto& run : line.runs)
        for (const Place& point : run)
          if (!inside(point.x, a.left, a.right) || !inside(point.y, a.top, a.bottom)) std::abort();
    for (const Box& bar : p.bars)
      if (!inside(bar.rect.left, a.left, a.right) || !inside(bar.rect.top, a.top, a.bottom) ||
          !inside(bar.rect.right, a.left, a.right) || !inside(bar.rect.bottom, a.top, a.bottom))
        std::abort();
    for (const MarkerMark& m : p.markers)
      if (!inside(m.centre.x, a.left, a.right) || !inside(m.centre.y, a.top, a.bottom))
        std::abort();
  }
  for (const Tick& t : l.x.ticks)
    if (!std::isfinite(t.at) || t.label.text.empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  Chart chart;
  chart.title = "chart";
  for (unsigned n = in.byte() % 3; n > 0; --n) chart.panels.push_back(panelOf(in));
  for (unsigned n = in.byte() % 10; n > 0; --n) chart.caption.push_back("caption");
  const auto width = [](const std::string& text, double size, bool bold) {
    return static_cast<double>(text.size()) * size * (bold ? 0.6 : 0.55);
  };
  check(layoutChart(chart, width));
  return 0;
}
