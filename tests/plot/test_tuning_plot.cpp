// The plot file: a PNG or SVG of the stated size by the name's extension,
// written whole or not at all, for any sweep, even one with nothing to draw.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "plot/cairo/chart_picture.h"
#include "plot/chart_layout.h"
#include "plot/tuning_caption.h"
#include "plot/tuning_plot.h"
#include "system/file_failure.h"
#include "tests/plot/chart_fixture.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kWidth = 1200, kHeight = 800;

// A smooth stand-in for a resonator: f = 420 / sqrt(Cv + 2) MHz, and the
// varactor C(V) = 40 / sqrt(1 + V / 0.7) pF, with their exact slopes.
double curveF(double Cv) { return 420 / std::sqrt(Cv + 2); }
double curveSlope(double Cv) { return -210 / std::pow(Cv + 2, 1.5); }
double varactor(double V) { return 40 / std::sqrt(1 + V / 0.7); }
double varactorSlope(double V) { return -20 / 0.7 / std::pow(1 + V / 0.7, 1.5); }

SweepPoint convergedPoint(double volts, double Cv, double slope) {
  SweepPoint p;
  p.volts = volts;
  p.Cv = float(Cv);
  p.resonance = {true, float(curveF(Cv)), float(Cv + 3), -60, 12};
  p.slope = slope;
  return p;
}

SweepPoint unconvergedPoint(double volts, double Cv) {
  SweepPoint p;
  p.volts = volts;
  p.Cv = float(Cv);
  p.resonance = {false, 1e4f, 0.1f, -1e5f, 10000};
  return p;
}

ResonatorParams circuit() {
  ResonatorParams p;
  p.C1 = 10, p.C2 = 10, p.C3 = 20, p.Cs = 1000, p.Ct = 1000000;
  p.Cv1 = 30, p.Cv2 = 15, p.Cv3 = 8, p.Lv = 1, p.Lt = 100;
  p.Zo = 50, p.sLambda = 0.1f, p.fo = 144;
  return p;
}

// Cv from 30 down to 8 pF in n points, or V from 1 to 10 V with the
// varactor model; the settings at Cv1, Cv2, Cv3 (or their volts).
TuningPlot smoothPlot(bool byVolts, int n = 21) {
  TuningPlot plot;
  plot.byVolts = byVolts;
  for (int k = 0; k < n; ++k) {
    const double t = n == 1 ? 0 : double(k) / (n - 1);
    if (byVolts) {
      const double V = 1 + 9 * t, Cv = varactor(V);
      plot.points.push_back(convergedPoint(V, Cv, curveSlope(Cv) * varactorSlope(V)));
    } else {
      const double Cv = 30 - 22 * t;
      plot.points.push_back(convergedPoint(0, Cv, curveSlope(Cv)));
    }
  }
  const std::array<double, 3> cv = {30, 15, 8}, volts = {1, 4, 10};
  for (std::size_t i = 0; i < 3; ++i)
    plot.settings[i] = {byVolts ? volts[i] : cv[i], float(curveF(cv[i])), true};
  plot.caption = tuningCaption(circuit(), plot);
  return plot;
}

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = v << 8 | std::uint8_t(bytes.at(at + i));
  return v;
}

// Width and height from the PNG's header chunk, after checking the signature.
std::pair<unsigned, unsigned> pngSize(const fs::path& file) {
  const std::string bytes = test::readFile(file);
  EXPECT_GE(bytes.size(), 33u);
  if (bytes.size() < 33) return {0, 0};
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(bigEndian(bytes, 8), 13u);
  EXPECT_EQ(bytes.substr(12, 4), "IHDR");
  return {bigEndian(bytes, 16), bigEndian(bytes, 20)};
}

// The attributes of the document's root element, which must be <svg>.
std::map<std::string, std::string> svgRootAttributes(const fs::path& file) {
  const std::string text = test::readFile(file);
  std::smatch root;
  // The first element after the XML declaration and any comments.
  const std::regex firstElement(
      R"((?:<\?[^>]*\?>|<!--[\s\S]*?-->|\s)*<([A-Za-z][\w:.-]*)([^>]*)>)");
  EXPECT_TRUE(std::regex_search(text, root, firstElement, std::regex_constants::match_continuous));
  if (root.empty()) return {};
  EXPECT_EQ(root[1], "svg");
  std::map<std::string, std::string> attributes;
  const std::string tag = root[2];
  const std::regex attribute(R"(([A-Za-z_:][\w:.-]*)\s*=\s*"([^"]*)\")");
  for (std::sregex_iterator it(tag.begin(), tag.end(), attribute), end; it != end; ++it)
    attributes[(*it)[1]] = (*it)[2];
  EXPECT_TRUE(text.find("</svg>") != std::string::npos) << "the document is not complete";
  return attributes;
}

void expectPlotFile(const fs::path& file, PlotFormat format) {
  if (format == PlotFormat::Png) {
    EXPECT_EQ(pngSize(file), std::make_pair(kWidth, kHeight));
  } else {
    const auto attributes = svgRootAttributes(file);
    EXPECT_EQ(attributes.count("width") ? attributes.at("width") : "", "1200px");
    EXPECT_EQ(attributes.count("height") ? attributes.at("height") : "", "800px");
  }
}

std::set<fs::path> filesUnder(const fs::path& folder) {
  std::set<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) files.insert(entry.path());
  return files;
}

TEST(PlotFormat, FollowsTheExtensionInAnyCase) {
  const struct {
    const char* name;
    std::optional<PlotFormat> format;
  } cases[] = {
      {"tune.png", PlotFormat::Png},
      {"TUNE.PNG", PlotFormat::Png},
      {"a/b.c/t.Png", PlotFormat::Png},
      {"tune.svg", PlotFormat::Svg},
      {"tune.SvG", PlotFormat::Svg},
      {"tune.pdf", std::nullopt},
      {"tune.png.txt", std::nullopt},
      {"png", std::nullopt},
      {"tune.", std::nullopt},
      {".png", std::nullopt},  // a hidden file without an extension
  };
  for (const auto& c : cases) EXPECT_EQ(plotFormatOf(c.name), c.format) << c.name;
}

mode_t modeOf(const fs::path& file) {
  struct stat s {};
  EXPECT_EQ(::stat(file.c_str(), &s), 0) << file;
  return s.st_mode & 0777;
}

class TuningPlotFile : public ::testing::Test {
 protected:
  test::TempDir dir;
};

TEST_F(TuningPlotFile, IsAPictureOfTheStatedSizeInTheFormatOfItsName) {
  const struct {
    const char* name;
    bool byVolts;
    PlotFormat format;
  } cases[] = {
      {"cv.png", false, PlotFormat::Png},
      {"volts.png", true, PlotFormat::Png},
      {"cv.svg", false, PlotFormat::Svg},
      {"VOLTS.SVG", true, PlotFormat::Svg},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeTuningPlot(smoothPlot(c.byVolts), dir / c.name, paintChartPicture);
    expectPlotFile(dir / c.name, c.format);
  }
  // Nothing but the plots themselves is left in the folder.
  EXPECT_EQ(filesUnder(dir.path()).size(), std::size(cases));
}

TEST_F(TuningPlotFile, ReplacesAnEarlierFileWhole) {
  test::writeFile(dir / "plot.png", std::string(5'000'000, 'x'));
  writeTuningPlot(smoothPlot(false), dir / "plot.png", paintChartPicture);
  expectPlotFile(dir / "plot.png", PlotFormat::Png);
  EXPECT_LT(fs::file_size(dir / "plot.png"), 5'000'000u);
}

// A new plot gets the permissions of any new file; a plot written again
// keeps those its earlier file was given.
TEST_F(TuningPlotFile, GetsThePermissionsOfANewFileAndKeepsAnEarlierFilesMode) {
  const struct {
    mode_t umask;
    const char* name;
  } cases[] = {{022, "shared.svg"}, {077, "private.svg"}};
  for (const auto& c : cases) {
    const mode_t before = ::umask(c.umask);
    writeTuningPlot(smoothPlot(false, 3), dir / c.name, paintChartPicture);
    ::umask(before);
    EXPECT_EQ(modeOf(dir / c.name), 0666 & ~c.umask) << c.name;
  }
  ASSERT_EQ(::chmod((dir / "shared.svg").c_str(), 0604), 0);
  writeTuningPlot(smoothPlot(false, 5), dir / "shared.svg", paintChartPicture);
  EXPECT_EQ(modeOf(dir / "shared.svg"), 0604u);
}

TEST_F(TuningPlotFile, AFailedWriteThrowsOneLineAndLeavesNoFile) {
  test::writeFile(dir / "regular", "not a folder");
  fs::create_directory(dir / "taken.png");  // a folder where the plot should go
  test::writeFile(dir / "taken.png" / "inside", "x");
  test::writeFile(dir / "kept.svg", "a plot the user made read-only");
  ::chmod((dir / "kept.svg").c_str(), 0444);
  const fs::path cases[] = {
      dir / "missing" / "plot.png",
      dir / "regular" / "plot.svg",  // under a regular file: no folder, even for root
      dir / "taken.png",             // a folder is never replaced
      dir / "kept.svg",              // nor a read-only file, even for root
      dir / "plot.pdf",              // neither PNG nor SVG
  };
  const std::set<fs::path> before = filesUnder(dir.path());
  for (const fs::path& file : cases) {
    SCOPED_TRACE(file.string());
    try {
      writeTuningPlot(smoothPlot(true), file, paintChartPicture);
      ADD_FAILURE() << "no failure reported";
    } catch (const FileFailure& e) {
      const std::string line = e.what();
      EXPECT_EQ(line, "cannot write " + file.string() + ": " + e.reason());
      EXPECT_EQ(line.find('\n'), std::string::npos) << line;
      EXPECT_EQ(e.file(), file);
    }
    EXPECT_EQ(filesUnder(dir.path()), before);
    EXPECT_EQ(test::readFile(dir / "kept.svg"), "a plot the user made read-only");
  }
}

TEST_F(TuningPlotFile, IsWrittenForSweepsWithLittleOrNothingToDraw) {
  std::vector<std::pair<std::string, TuningPlot>> plots;
  {
    TuningPlot plot = smoothPlot(true, 11);
    for (SweepPoint& p : plot.points) {
      p.resonance.converged = false;
      p.slope.reset();
    }
    for (PlotMarker& m : plot.settings) m.converged = false;
    plots.emplace_back("nothing-converged", plot);
  }
  plots.emplace_back("one-point", smoothPlot(false, 1));
  plots.emplace_back("one-point-volts", smoothPlot(true, 1));
  {
    TuningPlot plot = smoothPlot(false);
    plot.points.clear();
    plots.emplace_back("no-points", plot);
  }
  {
    // Every other point lost: the curve is dots, the Kvco line all gaps.
    TuningPlot plot = smoothPlot(true, 9);
    for (std::size_t i = 0; i < plot.points.size(); i += 2)
      plot.points[i] = unconvergedPoint(plot.points[i].volts, plot.points[i].Cv);
    plot.settings[1].converged = false;
    plots.emplace_back("alternate-gaps", plot);
  }
  {
    // A curve that does not move (the varactor cut off by Cs = 0), its
    // slopes not finite, and settings outside the sweep.
    TuningPlot plot = smoothPlot(true, 5);
    for (SweepPoint& p : plot.points) {
      p.resonance.f = 123.28f;
      p.slope = std::nan("");
    }
    plot.points.back().slope = std::numeric_limits<double>::infinity();
    plot.settings = {{{-5, 123.28f, true}, {50, 1e30f, true}, {3, 123.28f, true}}};
    plots.emplace_back("flat", plot);
  }
  for (const auto& [name, plot] : plots)
    for (const char* extension : {".png", ".svg"}) {
      SCOPED_TRACE(name + extension);
      const fs::path file = dir / (name + extension);
      writeTuningPlot(plot, file, paintChartPicture);
      expectPlotFile(file, *plotFormatOf(file));
    }
}

TEST(TuningChart, APointThatDidNotConvergeIsAGapMarkedAtTheBottom) {
  TuningPlot plot = smoothPlot(true, 9);
  for (std::size_t i = 0; i < plot.points.size(); i += 2)
    plot.points[i] = unconvergedPoint(plot.points[i].volts, plot.points[i].Cv);
  const chart::Chart c = tuningChart(plot);
  ASSERT_EQ(c.panels.size(), 1u);
  const chart::Panel& p = c.panels[0];
  ASSERT_EQ(p.series.size(), 2u);
  const chart::Series& f = p.series[0];
  const chart::Series& kvco = p.series[1];
  EXPECT_EQ(kvco.axis, chart::Side::Right);
  ASSERT_TRUE(p.right);
  EXPECT_EQ(p.right->title, "Kvco = df/dV (MHz/V)");
  ASSERT_EQ(f.points.size(), 9u);
  for (std::size_t i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(f.points[i].x, plot.points[i].volts);
    EXPECT_EQ(f.points[i].y.has_value(), i % 2 == 1);
    EXPECT_EQ(kvco.points[i].y.has_value(), i % 2 == 1);
    if (i % 2 == 1) {
      EXPECT_EQ(*f.points[i].y, plot.points[i].resonance.f);
      EXPECT_EQ(*kvco.points[i].y, *plot.points[i].slope);
    }
  }
  ASSERT_EQ(p.gaps.size(), 1u);
  EXPECT_EQ(p.gaps[0].x, (std::vector<double>{1, 3.25, 5.5, 7.75, 10}));
  EXPECT_EQ(p.gaps[0].legend, "not converged: 5 of 9 points");
  EXPECT_EQ(p.emptyMessage, "No point of the sweep converged");

  // In the layout: the curve is dots between the gaps.
  const chart::ChartLayout l = chart::test::layOut(c);
  chart::test::expectSane(l);
  for (const chart::Polyline& line : l.panels[0].lines)
    for (const auto& run : line.runs) EXPECT_EQ(run.size(), 1u);
}

TEST(TuningChart, MarksEachSettingWithItsFrequencyOrAsNotConverged) {
  TuningPlot plot = smoothPlot(false);
  plot.settings[1].converged = false;
  const chart::Chart c = tuningChart(plot);
  const chart::Panel& p = c.panels[0];
  EXPECT_FALSE(p.right);
  ASSERT_EQ(p.series.size(), 1u);
  EXPECT_TRUE(p.gaps.empty());
  ASSERT_EQ(p.markers.size(), 1u);
  const chart::MarkerSet& set = p.markers[0];
  EXPECT_EQ(set.along, 0);
  ASSERT_EQ(set.markers.size(), 3u);
  EXPECT_EQ(set.markers[0].label, "Cv1: 74.25 MHz");
  EXPECT_EQ(set.markers[0].x, 30);
  EXPECT_FALSE(set.markers[1].y);
  EXPECT_EQ(set.markers[1].label, "Cv2: no conv.");
  EXPECT_EQ(set.markers[2].label, "Cv3: 132.82 MHz");
  EXPECT_EQ(c.caption, plot.caption);
  EXPECT_EQ(c.xTitle, "Varactor capacitance Cv (pF)");
}

// With losses: f0, the slope and Qu each in a panel of its own on the one
// x axis, the slope from zero and Qu not, no second axis; the lossless
// figure keeps its one panel. The margin's panel only where it is given.
TEST(TuningChart, WithLossesThePanelsStackF0TheSlopeAndQuOnOneAxis) {
  for (const bool byVolts : {true, false}) {
    SCOPED_TRACE(byVolts ? "against V" : "against Cv");
    TuningPlot plot = smoothPlot(byVolts, 5);
    plot.qu = {80, 85, std::nullopt, 95, 100};
    for (const SweepPoint& p : plot.points) plot.f0.push_back(p.resonance.f + 0.01);
    const chart::Chart c = tuningChart(plot);
    ASSERT_EQ(c.panels.size(), 3u);
    std::vector<std::string> titles;
    for (const chart::Panel& p : c.panels) {
      titles.push_back(p.left.title);
      EXPECT_FALSE(p.right);
      ASSERT_EQ(p.series.size(), 1u);
      ASSERT_EQ(p.series[0].points.size(), 5u);
      for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(p.series[0].points[i].x, byVolts ? plot.points[i].volts : plot.points[i].Cv);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Resonance f0 (MHz)",
                                                byVolts ? "Kvco (MHz/V)" : "df/dCv (MHz/pF)",
                                                "Unloaded Q"}));
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(c.panels[0].series[0].points[i].y, plot.f0[i]);
      EXPECT_EQ(c.panels[1].series[0].points[i].y, plot.points[i].slope);
      EXPECT_EQ(c.panels[2].series[0].points[i].y, plot.qu[i]);
    }
    EXPECT_TRUE(c.panels[1].left.scale.fromZero);
    EXPECT_FALSE(c.panels[2].left.scale.fromZero);
    ASSERT_EQ(c.panels[0].markers.size(), 1u) << "the settings marked on f0";
    EXPECT_EQ(c.panels[0].markers[0].along, 0);
    EXPECT_EQ(c.title, std::string("Tuning curve with losses: f0, ") +
                           (byVolts ? "Kvco" : "df/dCv") + " and Qu against " +
                           (byVolts ? "tuning voltage" : "varactor capacitance"));
    chart::test::expectSane(chart::test::layOut(c));

    plot.margin = {0.5, 1.5, 2.5, std::nullopt, 4};
    const chart::Chart withMargin = tuningChart(plot);
    ASSERT_EQ(withMargin.panels.size(), 4u);
    const chart::Panel& margin = withMargin.panels[3];
    EXPECT_EQ(margin.left.title, "Start-up margin");
    ASSERT_EQ(margin.series.size(), 2u);
    EXPECT_EQ(margin.series[0].points[3].y, std::nullopt);
    // The margin of 1 across the whole sweep.
    const std::vector<chart::SeriesPoint>& one = margin.series[1].points;
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[0].x, c.panels[0].series[0].points.front().x);
    EXPECT_EQ(one[1].x, c.panels[0].series[0].points.back().x);
    EXPECT_EQ(one[0].y, 1);
    EXPECT_EQ(one[1].y, 1);
    chart::test::expectSane(chart::test::layOut(withMargin));
  }
}

TEST(TuningCaption, SaysWhatWasSweptInTheUnitsOfTheMainScreen) {
  ResonatorParams params = circuit();
  params.L1 = 1e-5f;
  params.L2 = 2.5e8f;
  TuningPlot plot = smoothPlot(true, 9);
  plot.settings[1].converged = false;
  EXPECT_EQ(
      tuningCaption(params, plot),
      (std::vector<std::string>{
          "Line: Zo = 50 \u03A9, sLambda = 0.1 at fo = 144 MHz, closed by Ct = 1000000 pF, "
          "Lt = 100 nH",
          "Branches: C1 = 10 pF, L1 = 1e-05 nH;  C2 = 10 pF, L2 = 2.5e+08 nH;  C3 = 20 pF, "
          "L3 = 0 nH;  Cs = 1000 pF, Ls = 0 nH;  Lv = 1 nH",
          "Enter settings: Cv1 = 30 pF at 1 V: fres 74.25 MHz;  Cv2 = 15 pF at 4 V: no conv.;  "
          "Cv3 = 8 pF at 10 V: fres 132.82 MHz",
          "Sweep: 9 points, V from 1 to 10 V"}));
  plot.points.resize(1);
  plot.points[0].Cv = 40;
  plot.byVolts = false;
  const auto lines = tuningCaption(params, plot);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[3], "Sweep: 1 point, Cv from 40 to 40 pF");
  plot.points.clear();
  EXPECT_EQ(tuningCaption(params, plot).size(), 3u);
}

}  // namespace
}  // namespace tunex
