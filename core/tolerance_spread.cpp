#include "core/tolerance_spread.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <limits>
#include <mutex>
#include <numbers>
#include <system_error>
#include <thread>

#include "core/board_line.h"
#include "core/counter_random.h"
#include "core/failure.h"
#include "core/microstrip.h"
#include "core/param_fields.h"
#include "core/quoted_text.h"
#include "core/tuning_solver.h"

namespace tunex {
namespace {

constexpr double kPercent = 100;
// A normal draw: PCT is three standard deviations, and a draw beyond them
// is drawn again.
constexpr double kNormalSigmas = 3;
// Samples are computed and handed over in blocks of this many: large
// enough that a thread seldom asks for the next one, small enough that the
// rows waiting for their turn stay few.
constexpr std::int64_t kBlockSamples = 1024;
// Blocks of rows that may wait for the sink, per computing thread.
constexpr int kBlocksInFlightPerThread = 2;
constexpr int kWordBits = 32;
// The bin of edges that do not spread at all: this share of the frequency.
constexpr double kLeastEdgeBin = 1e-6;

constexpr std::string_view kCapacitorGroup = "C";
constexpr std::string_view kInductorGroup = "L";
constexpr std::string_view kVaractorGroup = "Cv";
constexpr auto kCapacitors = paramNamesOf<ParamKind::Capacitor>();
constexpr auto kInductors = paramNamesOf<ParamKind::Inductor>();
constexpr auto kVaractor = paramNamesOf<ParamKind::Varactor>();
constexpr std::string_view kBoardGroup = "board";
// The board as the microstrip panel takes it: not fo, where sLambda is measured.
constexpr std::string_view kBoard[] = {"Er", "h", "t", "w", "l"};
// The line's electrical values, which a drawn board sets.
constexpr std::string_view kLine[] = {"Zo", "sLambda"};
constexpr std::size_t kLineColumns = std::size(kLine);
// A parameter's own draws use its position in the data file as the
// generator's parameter word; the varactor's one factor has a word of its
// own, past the last position.
constexpr std::uint32_t kVaractorStream = kParamFields.size();
constexpr std::size_t kMostColumns = kParamFields.size();

constexpr std::size_t fieldIndex(std::string_view name) {
  for (std::size_t i = 0; i < kParamFields.size(); ++i)
    if (kParamFields[i].name == name) return i;
  return kParamFields.size();
}

bool mayTolerance(std::string_view name) {
  return std::find(std::begin(kToleranceNames), std::end(kToleranceNames), name) !=
         std::end(kToleranceNames);
}

constexpr std::string_view kGroups[] = {kCapacitorGroup, kInductorGroup, kVaractorGroup,
                                        kBoardGroup};

bool isBoardValue(std::string_view name) {
  return name == kBoardGroup ||
         std::find(std::begin(kBoard), std::end(kBoard), name) != std::end(kBoard);
}
bool isLineValue(std::string_view name) {
  return std::find(std::begin(kLine), std::end(kLine), name) != std::end(kLine);
}

InputProblem tolProblem(InputRule rule, std::string_view name = {}, std::string_view other = {}) {
  InputProblem problem{RequestInput::Tol, rule, std::string(name), std::string(other)};
  if (rule == InputRule::UnknownName || rule == InputRule::NotAllowed) {
    problem.allowed.assign(std::begin(kToleranceNames), std::end(kToleranceNames));
    problem.groups.assign(std::begin(kGroups), std::end(kGroups));
  }
  return problem;
}

std::span<const std::string_view> groupMembers(std::string_view name) {
  if (name == kCapacitorGroup) return kCapacitors;
  if (name == kInductorGroup) return kInductors;
  if (name == kVaractorGroup) return kVaractor;
  if (name == kBoardGroup) return kBoard;
  return {};
}

bool covers(const std::optional<BandRequirement>& require, bool converged,
            const std::array<float, 3>& fres) {
  if (!require || !converged) return false;
  const double low = std::min(fres[0], fres[2]), high = std::max(fres[0], fres[2]);
  return low <= require->low && high >= require->high;
}

// A drawn value rounded to single; beyond the single range it is no value
// a record holds, and its sample fails.
float drawnSingle(double value) {
  if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
  if (std::fabs(value) > std::numeric_limits<float>::max())
    return std::copysign(std::numeric_limits<float>::infinity(), value);
  return static_cast<float>(value);
}

bool convergedResult(const std::array<float, 3>& fres) { return !std::isnan(fres[0]); }

// The same test at both ends of a range, on the ends' fres1 and fres3.
bool coversAtEnds(const std::optional<BandRequirement>& require, const RangeEnds& ends) {
  if (!require) return false;
  for (std::size_t at = 0; at < ends.size(); at += 2) {
    const double f1 = ends[at], f3 = ends[at + 1];
    if (std::isnan(f1) || std::isnan(f3)) return false;
    if (!(std::min(f1, f3) <= require->low && std::max(f1, f3) >= require->high)) return false;
  }
  return true;
}

// Each setting's temperature coefficient over the range: the table's at
// its voltage where the table has the column, else the varactor's one.
std::array<double, 3> settingTcs(const std::optional<ToleranceRange>& range) {
  std::array<double, 3> tcs{};
  if (!range) return tcs;
  for (std::size_t i = 0; i < tcs.size(); ++i) {
    tcs[i] = range->tc.Cv;
    if (range->curve)
      if (const auto tc = range->curve->temperatureCoefficient(range->volts[i])) tcs[i] = *tc;
  }
  return tcs;
}

// Computes the samples in blocks on several threads and, with a sink, hands
// their rows over in sample order on the calling thread. The rows of a
// block wait in one of a few slots until their turn; a thread that would
// overrun the oldest slot still waiting waits itself.
class SampleRunner {
 public:
  SampleRunner(const ToleranceRequest& request, const TolerancePlan& plan,
               std::vector<std::array<float, 3>>& fres, std::vector<std::uint8_t>& coveredAtEnds,
               const SampleSink& sink)
      : request_(request),
        plan_(plan),
        fres_(fres),
        coveredAtEnds_(coveredAtEnds),
        sink_(sink),
        settingTc_(settingTcs(request.range)),
        columns_(plan.columns.size()),
        blocks_((request.samples + kBlockSamples - 1) / kBlockSamples),
        first_(request.firstSample.value_or(0)) {}

  void run(int threads) {
    const int workers = static_cast<int>(
        std::clamp<std::int64_t>(threads, 1, std::min<std::int64_t>(blocks_, kMostThreads)));
    if (!sink_) {
      std::vector<std::thread> started = startWorkers(workers - 1);
      work();
      for (std::thread& t : started) t.join();
      if (error_) std::rethrow_exception(error_);
      return;
    }
    slots_ = workers * kBlocksInFlightPerThread;
    slotValues_.assign(static_cast<std::size_t>(slots_) * kBlockSamples * columns_, 0.0f);
    if (request_.range) slotEnds_.assign(static_cast<std::size_t>(slots_) * kBlockSamples, {});
    slotBlock_.assign(static_cast<std::size_t>(slots_), -1);
    std::vector<std::thread> started = startWorkers(workers > 1 ? workers : 0);
    if (started.empty()) {
      // One thread computes a block and hands it over, block after block.
      for (std::int64_t b = 0; b < blocks_; ++b) {
        computeBlock(b, slot(b), endsSlot(b));
        emitBlock(b, slot(b), endsSlot(b));
      }
      return;
    }
    try {
      emitAll();
    } catch (...) {
      stop(std::current_exception());
    }
    for (std::thread& t : started) t.join();
    if (error_) std::rethrow_exception(error_);
  }

 private:
  // Up to count threads that compute blocks; fewer when the system will
  // not start more, which only makes the run slower.
  std::vector<std::thread> startWorkers(int count) {
    std::vector<std::thread> started;
    started.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
      try {
        started.emplace_back([this] { work(); });
      } catch (const std::system_error&) {
        break;
      }
    }
    return started;
  }

  float* slot(std::int64_t block) {
    return slotValues_.data() + static_cast<std::size_t>(block % slots_) * kBlockSamples * columns_;
  }
  // The ends of the block's samples, where rows and a range are wanted.
  RangeEnds* endsSlot(std::int64_t block) {
    if (slotEnds_.empty()) return nullptr;
    return slotEnds_.data() + static_cast<std::size_t>(block % slots_) * kBlockSamples;
  }

  std::int64_t blockEnd(std::int64_t block) const {
    return std::min(request_.samples, (block + 1) * kBlockSamples);
  }

  // The samples of one block: their fres into the store, their drawn
  // values into rowValues when rows are wanted.
  void computeBlock(std::int64_t block, float* rowValues, RangeEnds* rowEnds) {
    stopIfAsked(request_.stop);
    std::array<float, kMostColumns> scratch{};
    RangeEnds scratchEnds{};
    for (std::int64_t k = block * kBlockSamples; k < blockEnd(block); ++k) {
      const auto inBlock = static_cast<std::size_t>(k - block * kBlockSamples);
      float* values = rowValues ? rowValues + inBlock * columns_ : scratch.data();
      RangeEnds& ends = rowEnds ? rowEnds[inBlock] : scratchEnds;
      fres_[static_cast<std::size_t>(k)] = computeSample(first_ + k + 1, values, ends);
      if (request_.range)
        coveredAtEnds_[static_cast<std::size_t>(k)] = coversAtEnds(request_.require, ends) ? 1 : 0;
    }
  }

  // The sample's circuit at one end of the range: its drawn parts, the
  // varactor's settings each by its own coefficient.
  CircuitAtTemperature sampleAt(const ResonatorParams& p, double tempC) const {
    TemperatureRequest moved;
    moved.params = p;
    moved.tc = request_.range->tc;
    moved.tc.Cv = 0;
    CircuitAtTemperature c = circuitAt(moved, tempC);
    for (std::size_t i = 0; i < c.Cv.size(); ++i)
      c.Cv[i] *= temperatureFactor(settingTc_[i], tempC);
    c.params.Cv1 = static_cast<float>(c.Cv[0]);
    c.params.Cv2 = static_cast<float>(c.Cv[1]);
    c.params.Cv3 = static_cast<float>(c.Cv[2]);
    return c;
  }

  // fres1 and fres3 at the range's ends: the Enter run's roots moved by the
  // ratio of the lossless roots there and at 25 degC. An end at which no
  // part moves (every coefficient zero) is the sample's own circuit, and its
  // roots are the Enter run's themselves. The root at an end is refined from
  // the one at 25 degC, the same resonance followed as the parts move; only
  // where that finds none does the end get an Enter run of its own.
  RangeEnds endsOf(const ResonatorParams& p, const std::array<float, 3>& fres) const {
    RangeEnds ends;
    ends.fill(std::numeric_limits<double>::quiet_NaN());
    std::optional<std::array<std::optional<double>, 2>> atReference;
    const double temps[] = {request_.range->tmin, request_.range->tmax};
    for (std::size_t at = 0; at < std::size(temps); ++at) {
      std::array<std::optional<double>, 2> moved;
      try {
        const CircuitAtTemperature c = sampleAt(p, temps[at]);
        if (c.params == p && c.Cv[0] == p.Cv1 && c.Cv[1] == p.Cv2 && c.Cv[2] == p.Cv3) {
          ends[2 * at] = fres[0];
          ends[2 * at + 1] = fres[2];
          continue;
        }
        if (!atReference)
          atReference = {losslessResonance(p, p.Cv1, fres[0]),
                         losslessResonance(p, p.Cv3, fres[2])};
        const std::optional<double>&r1 = (*atReference)[0], &r3 = (*atReference)[1];
        if (r1) moved[0] = losslessResonance(c.params, c.Cv[0], *r1);
        if (r3) moved[1] = losslessResonance(c.params, c.Cv[2], *r3);
        if (!moved[0] || !moved[1]) {
          const BandAtTemperature band = bandOf(c);
          if (band.failure) continue;
          moved = {band.fres[0], band.fres[2]};
        }
      } catch (const Failure&) {
        continue;  // the panel's line of the moved board: no band at this end
      }
      const std::optional<double>&r1 = (*atReference)[0], &r3 = (*atReference)[1];
      if (moved[0] && r1) ends[2 * at] = fres[0] * (*moved[0] / *r1);
      if (moved[1] && r3) ends[2 * at + 1] = fres[2] * (*moved[1] / *r3);
    }
    return ends;
  }

  // One sample (1 .. N, or K + 1 .. K + N of a share): its draws and its
  // Enter run; NaN for a sample that did not converge or failed.
  std::array<float, 3> computeSample(std::int64_t sample, float* values, RangeEnds& ends) const {
    constexpr float kNoResult = std::numeric_limits<float>::quiet_NaN();
    ends.fill(std::numeric_limits<double>::quiet_NaN());
    ResonatorParams p = request_.nominal;
    bool drawable = true;
    double d = 0;
    const std::size_t board = plan_.boardColumns;
    for (std::size_t c = 0; c < plan_.draws.size(); ++c) {
      const TolerancePlan::Draw& draw = plan_.draws[c];
      // The varactor's one factor serves its three columns, which stand
      // side by side.
      if (c == 0 || draw.stream != plan_.draws[c - 1].stream)
        d = drawDeviation(request_.seed, static_cast<std::uint64_t>(sample), draw.stream,
                          request_.dist, draw.fraction);
      const float value = drawnSingle(double{request_.nominal.*draw.field} * (1 + d));
      drawable = drawable && std::isfinite(value);
      values[board == 0 || c < board ? c : c + kLineColumns] = value;
      p.*draw.field = value;
    }
    if (!drawable) return {kNoResult, kNoResult, kNoResult};
    BandResult band;
    try {
      // The line as the panel computes it from the drawn board, as a user
      // who typed the board's values would have it.
      if (board > 0) {
        values[board] = values[board + 1] = kNoResult;
        recomputeLineFromBoard(p);
        values[board] = p.Zo;
        values[board + 1] = p.sLambda;
      }
      if (TuningSolver::run(p, band).unconvergedSetting != 0)
        return {kNoResult, kNoResult, kNoResult};
      if (request_.range) ends = endsOf(p, band.fres);
    } catch (const Failure&) {
      return {kNoResult, kNoResult, kNoResult};
    }
    return band.fres;
  }

  void emitBlock(std::int64_t block, const float* rowValues, const RangeEnds* rowEnds) {
    for (std::int64_t k = block * kBlockSamples; k < blockEnd(block); ++k) {
      const auto inBlock = static_cast<std::size_t>(k - block * kBlockSamples);
      SampleRow row;
      row.sample = first_ + k + 1;
      row.values = {rowValues + inBlock * columns_, columns_};
      row.fres = fres_[static_cast<std::size_t>(k)];
      row.converged = convergedResult(row.fres);
      if (request_.range) {
        row.ends = rowEnds[inBlock];
        row.covered = coveredAtEnds_[static_cast<std::size_t>(k)] != 0;
      } else {
        row.covered = covers(request_.require, row.converged, row.fres);
      }
      sink_(row);
    }
  }

  void work() {
    try {
      for (;;) {
        const std::int64_t b = next_.fetch_add(1);
        if (b >= blocks_ || stopped_) return;
        float* values = nullptr;
        RangeEnds* ends = nullptr;
        if (sink_) {
          std::unique_lock lock(mutex_);
          space_.wait(lock, [&] { return stopped_ || b < emitted_ + slots_; });
          if (stopped_) return;
          values = slot(b);
          ends = endsSlot(b);
        }
        computeBlock(b, values, ends);
        if (sink_) {
          const std::lock_guard lock(mutex_);
          slotBlock_[static_cast<std::size_t>(b % slots_)] = b;
          ready_.notify_all();
        }
      }
    } catch (...) {
      stop(std::current_exception());
    }
  }

  void emitAll() {
    for (std::int64_t b = 0; b < blocks_; ++b) {
      {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] {
          return stopped_ || slotBlock_[static_cast<std::size_t>(b % slots_)] == b;
        });
        if (stopped_) return;
      }
      emitBlock(b, slot(b), endsSlot(b));
      {
        const std::lock_guard lock(mutex_);
        emitted_ = b + 1;
      }
      space_.notify_all();
    }
  }

  void stop(std::exception_ptr error) {
    {
      const std::lock_guard lock(mutex_);
      if (!error_) error_ = std::move(error);
      stopped_ = true;
    }
    space_.notify_all();
    ready_.notify_all();
  }

  const ToleranceRequest& request_;
  const TolerancePlan& plan_;
  std::vector<std::array<float, 3>>& fres_;
  std::vector<std::uint8_t>& coveredAtEnds_;  // with a range: each sample's coverage at its ends
  const SampleSink& sink_;
  const std::array<double, 3> settingTc_;
  const std::size_t columns_;
  const std::int64_t blocks_;
  const std::int64_t first_;  // the samples before a share's

  std::atomic<std::int64_t> next_{0};
  std::atomic<bool> stopped_{false};
  std::mutex mutex_;
  std::condition_variable space_, ready_;
  std::int64_t emitted_ = 0;  // blocks handed to the sink
  int slots_ = 1;
  std::vector<float> slotValues_;
  std::vector<RangeEnds> slotEnds_;
  std::vector<std::int64_t> slotBlock_;  // the block whose rows a slot holds
  std::exception_ptr error_;
};

int threadsFor(int requested) {
  if (requested > 0) return requested;
  const unsigned processors = std::thread::hardware_concurrency();
  return processors > 0 ? static_cast<int>(processors) : 1;
}

// The six quantities of the converged samples, each as one list in sample
// order, handed to `of`: the spreads of a run, or a share's parts.
template <typename Six, typename Of>
Six sixQuantitiesOf(const std::vector<std::array<float, 3>>& fres, std::int64_t converged, Of of) {
  std::vector<float> values;
  values.reserve(static_cast<std::size_t>(converged));
  auto describe = [&](auto quantity) {
    values.clear();
    for (const auto& f : fres)
      if (convergedResult(f)) values.push_back(quantity(f));
    return of(values);
  };
  auto bandOf = [](const std::array<float, 3>& f) {
    BandResult band;
    band.fres = f;
    computeBand(band);
    return band;
  };
  Six s;
  s.fres1 = describe([](const auto& f) { return f[0]; });
  s.fres2 = describe([](const auto& f) { return f[1]; });
  s.fres3 = describe([](const auto& f) { return f[2]; });
  s.center = describe([&](const auto& f) { return bandOf(f).center; });
  s.totalMHz = describe([&](const auto& f) { return bandOf(f).total; });
  s.totalPct = describe([&](const auto& f) { return bandOf(f).totalPct; });
  return s;
}

BandSpread spreadOf(const std::vector<std::array<float, 3>>& fres, std::int64_t converged) {
  return sixQuantitiesOf<BandSpread>(fres, converged,
                                     [](std::vector<float>& v) { return describeSpread(v); });
}

BandSpreadParts spreadPartsOf(const std::vector<std::array<float, 3>>& fres,
                              std::int64_t converged) {
  return sixQuantitiesOf<BandSpreadParts>(
      fres, converged, [](const std::vector<float>& v) { return spreadPartOf(v); });
}

// The edges' bins: a width that gives the wider spread `bins` bins, each
// edge's bins from its smallest value. A spread of no width still has a
// bin of some width to stand in.
EdgeHistograms edgeHistogramsOf(const std::vector<std::array<float, 3>>& fres, int bins) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  double lowMin = kInfinity, lowMax = -kInfinity, highMin = kInfinity, highMax = -kInfinity;
  for (const auto& f : fres) {
    if (!convergedResult(f)) continue;
    const double low = std::min(f[0], f[2]), high = std::max(f[0], f[2]);
    lowMin = std::min(lowMin, low), lowMax = std::max(lowMax, low);
    highMin = std::min(highMin, high), highMax = std::max(highMax, high);
  }
  EdgeHistograms h;
  h.binWidth = std::max(lowMax - lowMin, highMax - highMin) / bins;
  if (!(h.binWidth > 0)) h.binWidth = std::max(std::fabs(highMax), 1.0) * kLeastEdgeBin;
  // The bin a value lies in, counted from `from`: the last of `bins` for
  // one beyond them, the first for one that is no number (edges at an
  // infinite frequency share one bin).
  auto binOf = [&](double value, double from, std::size_t bins) {
    const double at = (value - from) / h.binWidth;
    if (!(at >= 0)) return std::size_t{0};
    return at < static_cast<double>(bins) ? static_cast<std::size_t>(at) : bins - 1;
  };
  const auto mostBins = static_cast<std::size_t>(bins) + 1;
  auto binsOver = [&](double from, double to) {
    const double span = std::ceil((to - from) / h.binWidth);
    EdgeHistogram e;
    e.from = from;
    e.counts.assign(
        span >= 1 ? static_cast<std::size_t>(std::min(span, static_cast<double>(mostBins))) : 1, 0);
    return e;
  };
  h.lower = binsOver(lowMin, lowMax);
  h.upper = binsOver(highMin, highMax);
  auto count = [&](EdgeHistogram& e, double value) {
    ++e.counts[binOf(value, e.from, e.counts.size())];
  };
  for (const auto& f : fres) {
    if (!convergedResult(f)) continue;
    count(h.lower, std::min(f[0], f[2]));
    count(h.upper, std::max(f[0], f[2]));
  }
  return h;
}

}  // namespace

std::optional<SpreadDistribution> spreadDistributionNamed(std::string_view name) {
  for (const SpreadDistribution dist : {SpreadDistribution::Uniform, SpreadDistribution::Normal})
    if (name == spreadDistributionName(dist)) return dist;
  return std::nullopt;
}

std::string_view spreadDistributionName(SpreadDistribution dist) {
  return kSpreadDistributionNames[static_cast<std::size_t>(dist)];
}

TolerancePlan planTolerance(const ToleranceRequest& request) {
  TolerancePlan plan;
  auto refuse = [&plan](InputProblem problem) {
    plan.problem = std::move(problem);
    plan.columns.clear();
    plan.draws.clear();
    return plan;
  };
  if (request.tolerances.empty()) return refuse(tolProblem(InputRule::Missing));
  if (request.samples < kMinSamples || request.samples > kMaxSamples) {
    InputProblem problem{RequestInput::Samples, InputRule::OutOfRange};
    problem.value = static_cast<double>(request.samples);
    problem.low = kMinSamples, problem.high = kMaxSamples;
    return refuse(problem);
  }
  if (request.firstSample &&
      !(*request.firstSample >= 0 && *request.firstSample <= kMostSampleNumber - request.samples)) {
    InputProblem problem{RequestInput::FirstSample, InputRule::OutOfRange};
    problem.value = static_cast<double>(*request.firstSample);
    problem.low = 0, problem.high = static_cast<double>(kMostSampleNumber - request.samples);
    return refuse(problem);
  }
  if (request.threads < 0) {
    InputProblem problem{RequestInput::Threads, InputRule::OutOfRange};
    problem.value = request.threads;
    problem.low = 1, problem.high = kMostThreads;
    return refuse(problem);
  }
  if (request.require && !(request.require->low > 0 && std::isfinite(request.require->high) &&
                           request.require->low < request.require->high)) {
    InputProblem problem{RequestInput::Require, InputRule::OutOfRange};
    problem.low = request.require->low, problem.high = request.require->high;
    return refuse(problem);
  }

  struct Named {
    TolerancePlan::Draw draw;
    std::string_view group;  // empty when named directly
    bool named = false;
  };
  std::array<Named, kParamFields.size()> byField{};
  const ToleranceEntry* boardEntry = nullptr;
  const ToleranceEntry* lineEntry = nullptr;
  for (const ToleranceEntry& entry : request.tolerances) {
    if (!mayTolerance(entry.name))
      return refuse(
          tolProblem(paramFieldNamed(entry.name) ? InputRule::NotAllowed : InputRule::UnknownName,
                     entry.name));
    if (isBoardValue(entry.name) && !boardEntry) boardEntry = &entry;
    if (isLineValue(entry.name) && !lineEntry) lineEntry = &entry;
    // The board sets the line: a list may spread one or the other.
    if (boardEntry && lineEntry) {
      const bool boardFirst = boardEntry < lineEntry;
      return refuse(tolProblem(InputRule::OneLineQuantity,
                               (boardFirst ? boardEntry : lineEntry)->name,
                               (boardFirst ? lineEntry : boardEntry)->name));
    }
    if (isBoardValue(entry.name) && !lineDescribedByBoard(request.nominal))
      return refuse(tolProblem(InputRule::ElectricalLine, entry.name));
    if (!(entry.pct > 0 && entry.pct <= kMaxTolerancePct)) {
      InputProblem problem = tolProblem(InputRule::OutOfRange, entry.name);
      problem.value = entry.pct;
      problem.low = 0, problem.high = kMaxTolerancePct;
      return refuse(problem);
    }
    const std::span<const std::string_view> members = groupMembers(entry.name);
    const std::string_view self[] = {entry.name};
    const std::string_view group = members.empty() ? std::string_view() : entry.name;
    const std::span<const std::string_view> named =
        members.empty() ? std::span<const std::string_view>(self) : members;
    for (const std::string_view member : named) {
      const std::size_t index = fieldIndex(member);
      Named& n = byField[index];
      if (n.named) {
        const std::string_view through = !group.empty() ? group : n.group;
        return refuse(tolProblem(InputRule::NamedTwice, member, through));
      }
      n.named = true;
      n.group = group;
      n.draw.field = kParamFields[index].field;
      n.draw.stream = group == kVaractorGroup ? kVaractorStream : static_cast<std::uint32_t>(index);
      n.draw.fraction = entry.pct / kPercent;
    }
  }
  for (std::size_t i = 0; i < kParamFields.size(); ++i) {
    if (!byField[i].named) continue;
    // The board's values lead the data file; the panel's line follows them.
    if (plan.boardColumns == plan.columns.size() && !isBoardValue(kParamFields[i].name) &&
        boardEntry)
      plan.columns.insert(plan.columns.end(), std::begin(kLine), std::end(kLine));
    if (isBoardValue(kParamFields[i].name)) ++plan.boardColumns;
    plan.columns.push_back(kParamFields[i].name);
    plan.draws.push_back(byField[i].draw);
  }
  if (boardEntry && plan.boardColumns == plan.columns.size())
    plan.columns.insert(plan.columns.end(), std::begin(kLine), std::end(kLine));
  return plan;
}

double drawDeviation(std::uint64_t seed, std::uint64_t sample, std::uint32_t stream,
                     SpreadDistribution dist, double fraction) {
  const PhiloxKey key = {static_cast<std::uint32_t>(seed),
                         static_cast<std::uint32_t>(seed >> kWordBits)};
  for (std::uint32_t attempt = 0;; ++attempt) {
    const PhiloxCounter counter = {static_cast<std::uint32_t>(sample),
                                   static_cast<std::uint32_t>(sample >> kWordBits), stream,
                                   attempt};
    const std::array<double, 2> u = uniformPair(philox4x32(counter, key));
    if (dist == SpreadDistribution::Uniform) return fraction * (2 * u[0] - 1);
    // Box and Muller's transform (Ann. Math. Stat. 29, 1958); 1 - u lies
    // in (0, 1], so the logarithm is finite.
    const double z = std::sqrt(-2 * std::log(1 - u[0])) * std::cos(2 * std::numbers::pi * u[1]);
    if (std::fabs(z) <= kNormalSigmas) return fraction * z / kNormalSigmas;
  }
}

std::string spreadDistributionNames() {
  std::string names;
  for (const std::string_view name : kSpreadDistributionNames)
    names += (names.empty() ? "" : ", ") + std::string(name);
  return names;
}

TemperatureRequest rangeRequest(const ToleranceRequest& request) {
  TemperatureRequest r;
  r.params = request.nominal;
  if (!request.range) return r;
  r.tc = request.range->tc;
  r.tmin = request.range->tmin;
  r.tmax = request.range->tmax;
  if (request.range->curve) r.varactor = VaractorTuning{request.range->curve, request.range->volts};
  return r;
}

ExitStatus ToleranceResult::status() const {
  if (problem) return ExitStatus::Usage;
  return nominal.bandComputed ? ExitStatus::Done : ExitStatus::Failed;
}

ToleranceResult runTolerance(const ToleranceRequest& request, const SampleSink& sink) {
  ToleranceResult result;
  const TolerancePlan plan = planTolerance(request);
  if (plan.problem) {
    result.problem = plan.problem;
    return result;
  }
  result.columns = plan.columns;
  result.boardDrawn = plan.boardColumns > 0;
  result.nominal = runEnter(request.nominal);
  result.samples = request.samples;

  std::vector<std::array<float, 3>> fres(static_cast<std::size_t>(request.samples));
  std::vector<std::uint8_t> coveredAtEnds(request.range ? fres.size() : 0);
  SampleRunner(request, plan, fres, coveredAtEnds, sink).run(threadsFor(request.threads));

  std::int64_t covered = 0;
  for (std::size_t k = 0; k < fres.size(); ++k) {
    const bool converged = convergedResult(fres[k]);
    result.converged += converged ? 1 : 0;
    covered += (request.range ? coveredAtEnds[k] != 0 : covers(request.require, converged, fres[k]))
                   ? 1
                   : 0;
  }
  result.failed = result.samples - result.converged;
  if (result.converged > 0) result.spread = spreadOf(fres, result.converged);
  if (request.require) result.yield = wilsonYield(covered, result.samples);
  if (request.firstSample && result.converged > 0)
    result.parts = spreadPartsOf(fres, result.converged);
  if (request.edgeBins > 0 && result.converged > 0)
    result.edges = edgeHistogramsOf(fres, request.edgeBins);
  return result;
}

}  // namespace tunex
