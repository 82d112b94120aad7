#pragma once
// The spread of the band under the parts' tolerances (Monte Carlo): each
// sample draws every toleranced value, rounds it to single and runs exactly
// the Enter run, so that the Enter run of a sample's values reproduces its
// numbers bit for bit. The draws of sample k come from the counter-based
// generator keyed by the seed at the counter (k, parameter, attempt): they
// depend on nothing else, and the samples may run on any number of threads.
// The statistics are summed in sample order, so one thread and many give
// the same bits. It prints and writes nothing: the rows go to a sink, in
// sample order, while the samples run.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/enter_run.h"
#include "core/exit_status.h"
#include "core/input_problem.h"
#include "core/resonator_params.h"
#include "core/run_stop.h"
#include "core/spread_part.h"
#include "core/spread_statistics.h"
#include "core/temperature.h"
#include "core/varactor_curve.h"

namespace tunex {

enum class SpreadDistribution {
  Uniform,  // d uniform in [-PCT, +PCT] %
  Normal,   // d normal with PCT as 3 sigma, a draw beyond 3 sigma drawn again
};

// The names of the distributions, in the enum's order.
inline constexpr std::string_view kSpreadDistributionNames[] = {"uniform", "normal"};
// "uniform", "normal", or none.
std::optional<SpreadDistribution> spreadDistributionNamed(std::string_view name);
std::string_view spreadDistributionName(SpreadDistribution dist);
// "uniform, normal", as a message lists them.
std::string spreadDistributionNames();

// One NAME=PCT as given: a parameter or a group (C: every fixed capacitor,
// L: every inductor, board: Er, h, t, w and l, each drawn on its own; Cv:
// one factor for Cv1, Cv2 and Cv3 together). The board's values spread a
// board-described line (core/board_line.h): each sample's Zo and sLambda
// are what the microstrip panel computes from its drawn board. Names are
// case-sensitive: l is the strip's length, L the inductors' group.
struct ToleranceEntry {
  std::string name;
  double pct = 0;

  friend bool operator==(const ToleranceEntry&, const ToleranceEntry&) = default;
};

inline constexpr std::string_view kToleranceNames[] = {
    "C1",  "C2",  "C3",  "Ct", "Cs", "L1", "L2", "L3", "Lt", "Lv", "Ls", "Zo",   "sLambda",
    "Cv1", "Cv2", "Cv3", "Er", "h",  "t",  "w",  "l",  "C",  "L",  "Cv", "board"};
inline constexpr double kMaxTolerancePct = 50;
inline constexpr std::int64_t kMinSamples = 1, kMaxSamples = 10'000'000;
inline constexpr std::int64_t kDefaultSamples = 10'000;
// A share of a longer run ends at sample 2^53 at the latest, so that every
// sample's number is exact wherever a double holds it (a JSON reader's).
inline constexpr std::int64_t kMostSampleNumber = std::int64_t{1} << 53;
inline constexpr std::uint64_t kDefaultSeed = 1;
// More threads than this are not started: beyond it the rows waiting for
// their turn would cost more memory than the threads gain.
inline constexpr int kMostThreads = 512;

// A sample covers the required band when it converged and its band
// [min(fres1, fres3), max(fres1, fres3)] contains [low, high].
struct BandRequirement {
  double low = 0, high = 0;  // MHz

  friend bool operator==(const BandRequirement&, const BandRequirement&) = default;
};

// The channel judged over a temperature range (the production question):
// a sample covers it only if it covers it at both ends of the range,
// its drawn parts moved there by their temperature coefficients as
// core/temperature.h moves a circuit. Each end's fres1 and fres3 are the
// sample's Enter-run roots times the ratio of its lossless double roots at
// that end and at 25 degC: the drift in double, which the Enter run's
// tolerance of 1e-5 would hide, on the roots the statistics are made of, so
// that with every coefficient zero the ends are the Enter run's own roots
// and the yield is the one without a range.
struct ToleranceRange {
  double tmin = kDefaultLowTemperature, tmax = kDefaultHighTemperature;  // degC
  TemperatureCoefficients tc;
  // The varactor's table where Cv1..Cv3 come from it: its tc column at the
  // three voltages, where it has one, moves each setting instead of tc.Cv.
  // The spread's Cv factor scales the whole curve, so a sample's setting i
  // is its drawn Cvi (1 + tc(Vi) (T - 25)).
  std::shared_ptr<const VaractorCurve> curve;
  std::array<double, 3> volts{};

  friend bool operator==(const ToleranceRange&, const ToleranceRange&) = default;
};

struct ToleranceRequest {
  ResonatorParams nominal;                 // the data file's record with the --set values
  std::vector<ToleranceEntry> tolerances;  // as given, every --tol in order
  SpreadDistribution dist = SpreadDistribution::Uniform;
  std::uint64_t seed = kDefaultSeed;
  std::int64_t samples = kDefaultSamples;
  int threads = 0;  // 0: every processor; at most kMostThreads are started
  std::optional<BandRequirement> require;
  // Bins across the wider of the band edges' spreads, for a figure of
  // them; 0: no histograms.
  int edgeBins = 0;
  // With a requirement: judged at both ends of this range instead of at
  // 25 degC; a range that temperatureProblem(rangeRequest(...)) accepts.
  std::optional<ToleranceRange> range;
  // The caller's stop: set, the samples end between blocks (core/run_stop.h).
  const StopFlag* stop = nullptr;
  // A share of a longer run: the samples firstSample + 1 .. firstSample +
  // samples of the run that the seed draws, with the statistics kept in
  // the form that shares merge into (ToleranceResult::parts). None: the
  // whole run of samples 1 .. samples.
  std::optional<std::int64_t> firstSample;

  friend bool operator==(const ToleranceRequest&, const ToleranceRequest&) = default;
};

// What the request draws: the toleranced parameters in the data file's
// order (a group as its members), the columns of the sample rows; with the
// board drawn, the panel's Zo and sLambda of each sample follow its board's
// columns (which come first, in the data file's order). problem
// is what stops a request from running (a bad name, a parameter named
// twice directly or through a group, a percentage out of (0, 50], a sample
// count out of 1 to 10,000,000, a share that starts before the first sample
// or ends past kMostSampleNumber, a bad required band).
struct TolerancePlan {
  std::optional<InputProblem> problem;
  std::vector<std::string_view> columns;

  struct Draw {
    ParamField field = nullptr;
    std::uint32_t stream = 0;  // the generator's parameter word
    double fraction = 0;       // PCT / 100
  };
  std::vector<Draw> draws;  // one per drawn column, in column order
  // The drawn board's columns, at the front; the panel's Zo and sLambda
  // are the two columns after them. 0: no board drawn.
  std::size_t boardColumns = 0;
};
TolerancePlan planTolerance(const ToleranceRequest& request);

// The relative deviation d of one draw: value * (1 + d). A pure function of
// the seed, the sample (1 .. N), the stream and the distribution.
double drawDeviation(std::uint64_t seed, std::uint64_t sample, std::uint32_t stream,
                     SpreadDistribution dist, double fraction);

// The nominal circuit over the request's range, as core/temperature.h
// judges one: what a range is checked by.
TemperatureRequest rangeRequest(const ToleranceRequest& request);

// The ends of a sample over the range: fres1 and fres3 at TMIN, then at
// TMAX (MHz), NaN where the sample has none there.
using RangeEnds = std::array<double, 4>;

// One sample, handed to the sink in sample order.
struct SampleRow {
  std::int64_t sample = 0;        // 1 .. N (K + 1 .. K + N for a share from K)
  std::span<const float> values;  // the drawn singles (and the panel's line), one per column
  bool converged = false;         // all three settings converged without a failure
  std::array<float, 3> fres{};    // MHz, when converged
  bool covered = false;           // false without a requirement; with a range, at both ends
  RangeEnds ends{};               // with a range; NaN where none
};
using SampleSink = std::function<void(const SampleRow&)>;

// The six spreads, over the samples that converged.
struct BandSpread {
  SpreadStats fres1, fres2, fres3, center, totalMHz, totalPct;
};

// The six spreads as a share of a longer run keeps them, to be merged.
struct BandSpreadParts {
  SpreadPart fres1, fres2, fres3, center, totalMHz, totalPct;
};

// The band's edges over the samples that converged, its lower edge
// min(fres1, fres3) and its upper edge max(fres1, fres3), each counted in
// bins of one width, so that their heights compare.
struct EdgeHistogram {
  double from = 0;                   // MHz: bin i holds [from + i w, from + (i + 1) w)
  std::vector<std::int64_t> counts;  // the last bin holds the largest value too
};
struct EdgeHistograms {
  double binWidth = 0;  // MHz
  EdgeHistogram lower, upper;
};

struct ToleranceResult {
  std::optional<InputProblem> problem;  // a bad request: nothing ran
  std::vector<std::string_view> columns;
  bool boardDrawn = false;  // the samples' Zo and sLambda are the panel's
  EnterRun nominal;         // the Enter run of the nominal record
  std::int64_t samples = 0;
  std::int64_t converged = 0;
  std::int64_t failed = 0;               // did not converge, or a Failure stopped its run
  std::optional<BandSpread> spread;      // none when no sample converged
  std::optional<YieldEstimate> yield;    // with a requirement, over all samples
  std::optional<EdgeHistograms> edges;   // with edge bins, when a sample converged
  std::optional<BandSpreadParts> parts;  // for a share of a run, when a sample converged

  // Usage for a bad request, Failed when the nominal circuit does not
  // converge or fails, Done otherwise.
  ExitStatus status() const;
};

// Runs the samples (the nominal circuit's Enter run too, whatever it gives)
// and hands each row to sink, if one is given, in sample order on the
// calling thread while the others compute. Only each sample's three fres
// are kept. An exception from the sink stops the samples and comes out of
// runTolerance, as RunStopped does when the request's stop is set.
ToleranceResult runTolerance(const ToleranceRequest& request, const SampleSink& sink = {});

}  // namespace tunex
