#include "plot/cairo/chart_picture.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <memory>

#include "plot/cairo/chart_painter.h"
#include "plot/chart_style.h"

namespace tunex {

namespace {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

cairo_status_t writeBytes(void* closure, const unsigned char* data, unsigned int length) {
  return (*static_cast<PlotBytes*>(closure))(data, length) ? CAIRO_STATUS_SUCCESS
                                                           : CAIRO_STATUS_WRITE_ERROR;
}

// Lays out the chart with the fonts of the surface and paints it; the
// reason when cairo could not.
std::string draw(cairo_surface_t* surface, const chart::Chart& chart) {
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
    return cairo_status_to_string(cairo_surface_status(surface));
  const Context cr(cairo_create(surface));
  chart::paintChart(cr.get(), chart::layoutChart(chart, chart::cairoTextWidth(cr.get())));
  return cairo_status(cr.get()) == CAIRO_STATUS_SUCCESS
             ? std::string()
             : cairo_status_to_string(cairo_status(cr.get()));
}

// An opaque picture: a chart has no use for transparency.
std::string writePng(const chart::Chart& chart, const PlotBytes& out) {
  const Surface surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, chart::kWidth, chart::kHeight));
  std::string reason = draw(surface.get(), chart);
  if (!reason.empty()) return reason;
  PlotBytes sink = out;
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), writeBytes, &sink);
  return status == CAIRO_STATUS_SUCCESS ? std::string() : cairo_status_to_string(status);
}

// Sized in pixels, so that the page is as large as the PNG.
std::string writeSvg(const chart::Chart& chart, const PlotBytes& out) {
  PlotBytes sink = out;
  const Surface surface(
      cairo_svg_surface_create_for_stream(writeBytes, &sink, chart::kWidth, chart::kHeight));
  cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PX);
  std::string reason = draw(surface.get(), chart);
  cairo_surface_finish(surface.get());
  if (reason.empty() && cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
    reason = cairo_status_to_string(cairo_surface_status(surface.get()));
  return reason;
}

}  // namespace

std::string paintChartPicture(const chart::Chart& chart, PlotFormat format, const PlotBytes& out) {
  return format == PlotFormat::Png ? writePng(chart, out) : writeSvg(chart, out);
}

}  // namespace tunex
