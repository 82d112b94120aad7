#include "plot/spread_plot.h"

#include <algorithm>

#include "core/decimal_text.h"
#include "plot/chart_file.h"
#include "plot/chart_style.h"
#include "plot/tuning_plot.h"

namespace tunex {

namespace {

constexpr double kPercent = 100;
// A yield keeps the digits of a share of up to ten million samples, so
// that one short of 100 % never reads as 100 %; its interval needs few.
constexpr int kYieldDigits = 7, kIntervalDigits = 4;
constexpr int kBinDigits = 3;

constexpr chart::Colour kLowerEdge{0.05, 0.25, 0.65};
constexpr chart::Colour kUpperEdge{0.8, 0.35, 0.0};
constexpr chart::Colour kRequiredBand{0.1, 0.6, 0.2};
constexpr double kBarOpacity = 0.55, kBandOpacity = 0.18;
constexpr double kNominalWidth = 1.8, kNominalDash = 8;

std::string pct(double share, int digits) { return significantText(share * kPercent, digits); }
std::string mhz(double f) { return shortestText(static_cast<float>(f)) + " MHz"; }
std::string bandText(const BandRequirement& band) {
  return shortestText(static_cast<float>(band.low)) + " to " + mhz(band.high);
}

std::string samplesText(std::int64_t n) {
  return std::to_string(n) + (n == 1 ? " sample" : " samples");
}

chart::Histogram histogramOf(const EdgeHistogram& e, double width, std::string legend,
                             chart::Colour fill) {
  chart::Histogram h;
  h.legend = std::move(legend);
  h.from = e.from;
  h.binWidth = width;
  h.counts.assign(e.counts.begin(), e.counts.end());
  h.fill = fill;
  h.opacity = kBarOpacity;
  return h;
}

}  // namespace

std::vector<std::string> spreadCaption(const ToleranceRequest& request,
                                       const ToleranceResult& result) {
  std::vector<std::string> lines;
  std::string tolerances = "Tolerances:";
  for (std::size_t i = 0; i < request.tolerances.size(); ++i)
    tolerances += (i == 0 ? " " : ", ") + request.tolerances[i].name + " \u00B1" +
                  shortestText(static_cast<float>(request.tolerances[i].pct)) + " %";
  tolerances += ", " + std::string(spreadDistributionName(request.dist)) + ";  " +
                samplesText(result.samples) + ", seed " + std::to_string(request.seed);
  lines.push_back(tolerances);

  const EnterRun& nominal = result.nominal;
  lines.push_back(nominal.bandComputed
                      ? "Nominal: fres1 " + frequencyText(nominal.band.fres[0]) +
                            " at Cv1, fres3 " + frequencyText(nominal.band.fres[2]) + " at Cv3"
                      : "Nominal: the circuit does not converge");

  if (request.require && result.yield) {
    const YieldEstimate& y = *result.yield;
    // Over a range the band is judged at its two ends, not at 25 degC.
    const std::string at = request.range ? " at " + shortestText(request.range->tmin) + " and " +
                                               shortestText(request.range->tmax) + " \u00B0C"
                                         : "";
    lines.push_back("Yield: " + pct(y.value, kYieldDigits) + " % of " +
                    samplesText(result.samples) + " cover " + bandText(*request.require) + at +
                    " (95 % interval " + pct(y.lo95, kIntervalDigits) + " % to " +
                    pct(y.hi95, kIntervalDigits) + " %)");
  } else {
    lines.emplace_back("Yield: no band required");
  }

  std::string counted = "Not converged: " + std::to_string(result.failed) + " of " +
                        samplesText(result.samples) + ", not in the histograms";
  if (result.edges)
    counted += ";  bins of " + significantText(result.edges->binWidth, kBinDigits) + " MHz";
  lines.push_back(counted);
  return lines;
}

chart::Chart spreadChart(const ToleranceRequest& request, const ToleranceResult& result) {
  chart::Chart c;
  c.title = "Spread of the band: its edges over " + samplesText(result.samples);
  c.xTitle = "Band edge frequency (MHz)";
  c.caption = spreadCaption(request, result);

  chart::Panel& panel = c.panels.emplace_back();
  panel.left = {"Samples per bin", chart::kInk, {true, 0, 0}};
  if (result.edges) {
    const EdgeHistograms& e = *result.edges;
    panel.histograms.push_back(
        histogramOf(e.lower, e.binWidth, "lower edge, min(fres1, fres3)", kLowerEdge));
    panel.histograms.push_back(
        histogramOf(e.upper, e.binWidth, "upper edge, max(fres1, fres3)", kUpperEdge));
  }
  if (result.nominal.bandComputed) {
    const BandResult& b = result.nominal.band;
    const float low = std::min(b.fres[0], b.fres[2]), high = std::max(b.fres[0], b.fres[2]);
    panel.lines.push_back({"nominal edges",
                           {{low, frequencyText(low)}, {high, frequencyText(high)}},
                           {chart::kInk, kNominalWidth, kNominalDash}});
  }
  if (request.require)
    panel.shades.push_back({"required band " + bandText(*request.require), request.require->low,
                            request.require->high, kRequiredBand, kBandOpacity});
  panel.emptyMessage = "No sample converged";
  return c;
}

void writeSpreadPlot(const ToleranceRequest& request, const ToleranceResult& result,
                     const std::filesystem::path& file, ChartPainter paint) {
  writeChart(spreadChart(request, result), file, paint);
}

}  // namespace tunex
