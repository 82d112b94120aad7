#include "plot/tuning_plot.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "core/replacing_file.h"
#include "plot/plot_drawing.h"
#include "plot/plot_layout.h"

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

cairo_status_t writeToFile(void* closure, const unsigned char* data, unsigned int length) {
  return static_cast<ReplacingFile*>(closure)->tryWrite(data, length) ? CAIRO_STATUS_SUCCESS
                                                                      : CAIRO_STATUS_WRITE_ERROR;
}

// Draws the plot on surface; the reason when cairo could not.
std::string draw(cairo_surface_t* surface, const TuningPlot& plot) {
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
    return cairo_status_to_string(cairo_surface_status(surface));
  const Context cr(cairo_create(surface));
  drawTuningPlot(cr.get(), plot);
  return cairo_status(cr.get()) == CAIRO_STATUS_SUCCESS
             ? std::string()
             : cairo_status_to_string(cairo_status(cr.get()));
}

// An opaque picture: a plot has no use for transparency.
std::string writePng(const TuningPlot& plot, ReplacingFile& out) {
  const Surface surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, plot::kWidth, plot::kHeight));
  std::string reason = draw(surface.get(), plot);
  if (!reason.empty()) return reason;
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), writeToFile, &out);
  return status == CAIRO_STATUS_SUCCESS ? std::string() : cairo_status_to_string(status);
}

// Sized in pixels, so that the page is as large as the PNG.
std::string writeSvg(const TuningPlot& plot, ReplacingFile& out) {
  const Surface surface(
      cairo_svg_surface_create_for_stream(writeToFile, &out, plot::kWidth, plot::kHeight));
  cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PX);
  std::string reason = draw(surface.get(), plot);
  cairo_surface_finish(surface.get());
  if (reason.empty() && cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
    reason = cairo_status_to_string(cairo_surface_status(surface.get()));
  return reason;
}

}  // namespace

std::optional<PlotFormat> plotFormatOf(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".png") return PlotFormat::Png;
  if (extension == ".svg") return PlotFormat::Svg;
  return std::nullopt;
}

void writeTuningPlot(const TuningPlot& plot, const std::filesystem::path& file) {
  const std::optional<PlotFormat> format = plotFormatOf(file);
  if (!format)
    throw FileFailure(FailureCode::IllegalFunctionCall, file, "a plot is a .png or .svg file");
  ReplacingFile out(file);
  const std::string reason = *format == PlotFormat::Png ? writePng(plot, out) : writeSvg(plot, out);
  // A write error of the file itself is the better reason than cairo's;
  // commit() gives it.
  if (!reason.empty() && !out.failed()) throw FileFailure(FailureCode::DeviceIoError, file, reason);
  out.commit();
}

}  // namespace tunex
