#include "plot/cairo/chart_painter.h"

#include <cmath>
#include <numbers>
#include <string>

#include "plot/chart_style.h"

namespace tunex::chart {

namespace {

void setColour(cairo_t* cr, const Colour& c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }
void setColour(cairo_t* cr, const Colour& c, double opacity) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, opacity);
}

void setFont(cairo_t* cr, double size, bool bold) {
  cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

double advance(cairo_t* cr, const std::string& s) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, s.c_str(), &extents);
  return extents.x_advance;
}

void setStroke(cairo_t* cr, const Stroke& stroke) {
  setColour(cr, stroke.colour);
  cairo_set_line_width(cr, stroke.width);
  if (stroke.dash > 0) cairo_set_dash(cr, &stroke.dash, 1, 0);
}

void endStroke(cairo_t* cr) {
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

void showText(cairo_t* cr, const Text& t) {
  setColour(cr, t.colour);
  setFont(cr, t.size, t.bold);
  const double width = advance(cr, t.text);
  const double shift = t.align == Align::Left ? 0 : t.align == Align::Centre ? width / 2 : width;
  cairo_save(cr);
  cairo_translate(cr, t.at.x, t.at.y);
  cairo_rotate(cr, t.angle);
  cairo_move_to(cr, -shift, 0);
  cairo_show_text(cr, t.text.c_str());
  cairo_restore(cr);
  // Text leaves a current point, from which the next arc or line would start.
  cairo_new_path(cr);
}

void showLabel(cairo_t* cr, const Label& label) {
  setColour(cr, kLabelBox, kLabelBoxOpacity);
  cairo_rectangle(cr, label.box.left, label.box.top, label.box.width(), label.box.height());
  cairo_fill(cr);
  showText(cr, label.text);
}

void circle(cairo_t* cr, double x, double y, double radius) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, radius, 0, 2 * std::numbers::pi);
}

void ring(cairo_t* cr, double x, double y, const Colour& ink) {
  circle(cr, x, y, kMarkerRadius);
  setColour(cr, kBackground);
  cairo_fill_preserve(cr);
  setColour(cr, ink);
  cairo_set_line_width(cr, kMarkerWidth);
  cairo_stroke(cr);
}

// Crisp one-pixel lines lie on pixel centres.
double pixelCentre(double v) { return std::floor(v) + 0.5; }

void paintLegendEntry(cairo_t* cr, const LegendEntry& e) {
  const Rect& s = e.sampleBox;
  const double centre = (s.left + s.right) / 2;
  switch (e.sample) {
    case Sample::Line:
      setStroke(cr, e.stroke);
      cairo_move_to(cr, s.left, e.middle);
      cairo_line_to(cr, s.right, e.middle);
      endStroke(cr);
      break;
    case Sample::Ring: ring(cr, centre, e.middle, e.stroke.colour); break;
    case Sample::Box:
      setColour(cr, e.fill, e.opacity);
      cairo_rectangle(cr, s.left, s.top, s.width(), s.height());
      cairo_fill(cr);
      if (e.stroke.width > 0) {
        setStroke(cr, e.stroke);
        cairo_rectangle(cr, s.left, s.top, s.width(), s.height());
        endStroke(cr);
      }
      break;
    case Sample::GapMark:
    case Sample::VerticalLine:
      setStroke(cr, e.stroke);
      cairo_move_to(cr, centre, s.bottom);
      cairo_line_to(cr, centre, s.top);
      endStroke(cr);
      break;
  }
  showText(cr, e.text);
}

void paintAxes(cairo_t* cr, const AxisLayout& x, const PanelLayout& p) {
  const Rect& a = p.area;
  cairo_set_line_width(cr, kGridWidth);
  setColour(cr, kGrid);
  for (const Tick& t : x.ticks) {
    cairo_move_to(cr, pixelCentre(t.at), a.top);
    cairo_line_to(cr, pixelCentre(t.at), a.bottom);
  }
  if (p.left)
    for (const Tick& t : p.left->ticks) {
      cairo_move_to(cr, a.left, pixelCentre(t.at));
      cairo_line_to(cr, a.right, pixelCentre(t.at));
    }
  cairo_stroke(cr);

  setColour(cr, kInk);
  cairo_set_line_width(cr, kFrameWidth);
  cairo_rectangle(cr, a.left, a.top, a.width(), a.height());
  cairo_stroke(cr);

  cairo_set_line_width(cr, kGridWidth);
  if (p.bottom)
    for (const Tick& t : x.ticks) {
      cairo_move_to(cr, pixelCentre(t.at), a.bottom);
      cairo_line_to(cr, pixelCentre(t.at), a.bottom + kTickLength);
    }
  if (p.left)
    for (const Tick& t : p.left->ticks) {
      cairo_move_to(cr, a.left - kTickLength, pixelCentre(t.at));
      cairo_line_to(cr, a.left, pixelCentre(t.at));
    }
  cairo_stroke(cr);
  if (p.bottom)
    for (const Tick& t : x.ticks) showText(cr, t.label);
  if (p.left)
    for (const Tick& t : p.left->ticks) showText(cr, t.label);

  if (!p.right) return;
  setColour(cr, p.right->colour);
  for (const Tick& t : p.right->ticks) {
    cairo_move_to(cr, a.right, pixelCentre(t.at));
    cairo_line_to(cr, a.right + kTickLength, pixelCentre(t.at));
  }
  cairo_stroke(cr);
  for (const Tick& t : p.right->ticks) showText(cr, t.label);
}

// The runs as lines, a run of one point as a dot so that it is not lost.
void paintPolyline(cairo_t* cr, const Polyline& line) {
  setStroke(cr, line.stroke);
  for (const auto& run : line.runs) {
    if (run.size() == 1) {
      cairo_stroke(cr);
      circle(cr, run.front().x, run.front().y, kDotRadius);
      cairo_fill(cr);
      continue;
    }
    cairo_move_to(cr, run.front().x, run.front().y);
    for (std::size_t i = 1; i < run.size(); ++i) cairo_line_to(cr, run[i].x, run[i].y);
  }
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  if (!line.dots) return;
  for (const auto& run : line.runs)
    for (const Place& point : run) {
      circle(cr, point.x, point.y, kDotRadius);
      cairo_fill(cr);
    }
}

void paintBox(cairo_t* cr, const Box& box) {
  setColour(cr, box.fill, box.opacity);
  cairo_rectangle(cr, box.rect.left, box.rect.top, box.rect.width(), box.rect.height());
  cairo_fill(cr);
}

void paintData(cairo_t* cr, const PanelLayout& p) {
  const Rect& a = p.area;
  cairo_save(cr);
  cairo_rectangle(cr, a.left, a.top, a.width(), a.height());
  cairo_clip(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (const Box& shade : p.shades) paintBox(cr, shade);
  for (const Box& bar : p.bars) {
    paintBox(cr, bar);
    setColour(cr, bar.fill);
    cairo_set_line_width(cr, kBarEdgeWidth);
    cairo_rectangle(cr, bar.rect.left, bar.rect.top, bar.rect.width(), bar.rect.height());
    cairo_stroke(cr);
  }
  for (const Polyline& line : p.lines) paintPolyline(cr, line);
  for (const VerticalMark& v : p.verticals) {
    setStroke(cr, v.stroke);
    cairo_move_to(cr, v.x, a.top);
    cairo_line_to(cr, v.x, a.bottom);
    endStroke(cr);
  }
  for (const GapMarkSet& gaps : p.gaps) {
    setStroke(cr, gaps.stroke);
    for (const double x : gaps.x) {
      cairo_move_to(cr, x, a.bottom);
      cairo_line_to(cr, x, a.bottom - kGapMarkHeight);
    }
    endStroke(cr);
  }
  cairo_restore(cr);

  for (const MarkerMark& m : p.markers) {
    if (m.missing) {
      setColour(cr, m.colour);
      cairo_set_line_width(cr, kMarkerWidth);
      const double x = m.centre.x, y = m.centre.y, r = kMarkerRadius;
      cairo_move_to(cr, x - r, y - r);
      cairo_line_to(cr, x + r, y + r);
      cairo_move_to(cr, x - r, y + r);
      cairo_line_to(cr, x + r, y - r);
      cairo_stroke(cr);
    } else {
      ring(cr, m.centre.x, m.centre.y, m.colour);
    }
    if (m.label) showLabel(cr, *m.label);
  }
  for (const VerticalMark& v : p.verticals)
    if (v.label) showLabel(cr, *v.label);
  if (p.message) showText(cr, *p.message);
}

}  // namespace

TextWidth cairoTextWidth(cairo_t* cr) {
  return [cr](const std::string& text, double size, bool bold) {
    setFont(cr, size, bold);
    return advance(cr, text);
  };
}

void paintChart(cairo_t* cr, const ChartLayout& layout) {
  setColour(cr, kBackground);
  cairo_paint(cr);
  if (layout.title) showText(cr, *layout.title);
  for (const LegendEntry& e : layout.legend) paintLegendEntry(cr, e);
  for (const PanelLayout& p : layout.panels) paintAxes(cr, layout.x, p);
  if (layout.xTitle) showText(cr, *layout.xTitle);
  for (const PanelLayout& p : layout.panels)
    for (const Text& title : p.titles) showText(cr, title);
  for (const PanelLayout& p : layout.panels) paintData(cr, p);
  for (const Text& line : layout.caption) showText(cr, line);
}

}  // namespace tunex::chart
