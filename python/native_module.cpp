// The calculations as a Python extension: each subcommand is run as the
// command line runs it, from the same request (read by the command line's
// own reader, so every option is checked where the command checks it) with
// its outputs in memory and its singles exact. The package beside it
// (python/tunex/__init__.py) turns keyword arguments into those words and
// the JSON into Python objects.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <array>
#include <chrono>
#include <future>
#include <initializer_list>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "app/batch_context.h"
#include "app/command_line.h"
#include "app/option_table.h"
#include "app/program.h"
#include "app/result_schema.h"
#include "core/example_resonators.h"
#include "core/param_fields.h"
#include "core/param_file.h"
#include "core/run_stop.h"
#include "core/spread_part.h"
#include "core/spread_statistics.h"
#include "platform/clock.h"
#include "system/data_file.h"
#include "system/file_failure.h"

namespace py = pybind11;

namespace {

using namespace tunex;
using Values = std::array<float, kParamFields.size()>;

Values valuesOf(const ResonatorParams& p) {
  Values v{};
  for (std::size_t i = 0; i < kParamFields.size(); ++i) v[i] = p.*kParamFields[i].field;
  return v;
}

// The record a Python caller passes stands where the command reads its data
// file: an example's record with every value set over it, less those a
// --substrate preset sets, which the command sets before the --set values.
void putRecord(Request& request, const Values& values) {
  const std::vector<ParamSetting> preset = recordSettings(request);
  std::visit(
      [&](auto& r) {
        if constexpr (std::is_base_of_v<RecordSource, std::remove_cvref_t<decltype(r)>>) {
          r.dataFile.reset();
          r.example = std::string(exampleResonators().front().name);
          r.sets.clear();
          for (std::size_t i = 0; i < kParamFields.size(); ++i) {
            const ParamField field = kParamFields[i].field;
            bool presetSets = false;
            for (const ParamSetting& s : preset) presetSets = presetSets || s.field == field;
            if (!presetSets) r.sets.push_back({field, values[i]});
          }
        }
      },
      request);
}

// The request of a command's words. Reading the same words gives the same
// request (reading opens no file), and building the reader costs more than
// a report's calculation, so a script's repeated calls read their words
// once. The callers hold the interpreter's lock, which guards the table.
const Request& parsedRequest(const std::vector<std::string>& args) {
  constexpr std::size_t kMostRemembered = 256;
  static std::map<std::vector<std::string>, Request> remembered;
  if (const auto found = remembered.find(args); found != remembered.end()) return found->second;
  Request request = parseCommandLine(args);
  if (remembered.size() == kMostRemembered) remembered.clear();
  return remembered.emplace(args, std::move(request)).first->second;
}

// How often a long run's caller looks for Ctrl+C: the run then stops within
// one more block of samples or one more point.
constexpr std::chrono::milliseconds kSignalLook{100};
// A run this small ends within about kSignalLook even on one thread, so
// Ctrl+C is seen about as soon when it returns: it stays on the calling
// thread, without the cost of handing it to another (0.15 ms and more, as
// much as an 11-point sweep takes).
constexpr std::int64_t kLongRunSamples = 4096;
constexpr int kLongRunPoints = 5000;

// Puts the caller's stop into the request of a command that may run long (a
// tolerance spread, a sweep); true when this one is long enough to want it.
bool putStop(Request& request, const StopFlag& stop) {
  if (auto* tolerance = std::get_if<ToleranceCommand>(&request)) {
    tolerance->request.stop = &stop;
    return tolerance->request.samples >= kLongRunSamples;
  }
  if (auto* sweep = std::get_if<SweepCommand>(&request)) {
    sweep->sweep.stop = &stop;
    return sweep->sweep.points >= kLongRunPoints;
  }
  return false;
}

// Runs a long computation on a thread of its own while this one, the
// interpreter's lock released, takes the lock back every kSignalLook to run
// the interpreter's signal handlers. When a handler raises (Ctrl+C's
// KeyboardInterrupt), the run is asked to stop, and once it has stopped
// (leaving no file half-written: a file it writes appears only when
// complete) the handler's exception comes out.
template <class Compute>
ExitStatus runStoppable(Compute compute, StopFlag& stop) {
  std::packaged_task<ExitStatus()> task(std::move(compute));
  std::future<ExitStatus> done = task.get_future();
  std::optional<py::error_already_set> raised;
  {
    const py::gil_scoped_release unlocked;
    std::thread worker(std::move(task));
    // However the loop below ends, the run is asked to stop (nothing to a
    // run that has ended) and has ended before this thread goes on.
    struct StopAndJoin {
      StopFlag& stop;
      std::thread& worker;
      ~StopAndJoin() {
        stop = true;
        worker.join();
      }
    } const joined{stop, worker};
    while (done.wait_for(kSignalLook) != std::future_status::ready) {
      const py::gil_scoped_acquire locked;
      if (PyErr_CheckSignals() != 0) {
        raised.emplace();
        break;
      }
    }
  }
  if (raised) throw std::move(*raised);
  return done.get();
}

// A tolerance run that is a share of a longer one starts at its first
// sample, which only a script sets: the command runs a whole run.
void putFirstSample(Request& request, std::int64_t firstSample) {
  if (auto* tolerance = std::get_if<ToleranceCommand>(&request))
    tolerance->request.firstSample = firstSample;
}

// Runs the command of `args` (a subcommand and its options) on the record:
// the exit status, the main output and the messages.
std::tuple<int, std::string, std::string> run(const std::vector<std::string>& args,
                                              const std::optional<Values>& record,
                                              const std::optional<std::int64_t>& firstSample) {
  std::ostringstream out, err;
  Request request;
  try {
    request = parsedRequest(args);
  } catch (const UsageError& e) {
    return {static_cast<int>(ExitStatus::Usage), "", "tunex: " + oneLine(e.what()) + "\n"};
  }
  if (record) putRecord(request, *record);
  if (firstSample) putFirstSample(request, *firstSample);
  StopFlag stop{false};
  const bool stoppable = putStop(request, stop);
  // The singles' switch is the computing thread's.
  const auto compute = [&] {
    const ExactSinglesInJson exact;
    return runBatch(request, out, err, today());
  };
  ExitStatus status{};
  if (stoppable) {
    status = runStoppable(compute, stop);
  } else {
    // The interpreter's other threads go on meanwhile.
    const py::gil_scoped_release unlocked;
    status = compute();
  }
  return {static_cast<int>(status), out.str(), err.str()};
}

// A data file's 22 values and, where it gave no record, why.
std::pair<Values, std::string> readRecord(const std::string& path) {
  ResonatorParams p{};
  const LoadReport report = readDataFile(p, path);
  return {valuesOf(p), report.problem == LoadProblem::None ? "" : report.reason()};
}

void writeRecord(const Values& values, const std::string& path) {
  try {
    saveDataFile(recordInFileOrder(values), path);
  } catch (const FileFailure& e) {
    throw py::value_error(oneLine(e.what()));
  }
}

// What `--set NAME=TEXT` sets: the value as the command line reads it.
float settingValue(const std::string& name, const std::string& text) {
  const Request r = readCommandLine({"report", "--set", name + "=" + text});
  return std::get<ReportCommand>(r).sets.at(0).value;
}

std::vector<std::tuple<std::string, std::string, std::string, int, bool>> optionsOfCommand(
    const std::string& name) {
  std::vector<std::tuple<std::string, std::string, std::string, int, bool>> rows;
  for (const CommandRow& c : commandRows()) {
    if (c.name != name) continue;
    for (const OptionRow* o : optionsOf(c.command)) {
      std::string help(o->help);
      const std::string bounds = boundsText(*o);
      // As --help gives a count's bounds, and the inputs' too.
      if (!bounds.empty()) help += "; " + bounds;
      rows.emplace_back(std::string(o->name), std::string(o->value), help,
                        static_cast<int>(o->kind), o->repeatable);
    }
  }
  return rows;
}

std::string summaryOf(const std::string& name) {
  for (const CommandRow& c : commandRows())
    if (c.name == name) return std::string(c.summary);
  return {};
}

// A share's statistics as the partial result holds them, one quantity's
// (the keys of the tolerance JSON's "partial" block), and back.
using Counts = py::array_t<std::int64_t, py::array::c_style | py::array::forcecast>;

SpreadPart spreadPartFrom(const py::dict& d) {
  SpreadPart p;
  p.count = d["count"].cast<std::int64_t>();
  p.mean = d["mean"].cast<double>();
  p.squares = d["squares"].cast<double>();
  p.min = d["min"].cast<float>();
  p.max = d["max"].cast<float>();
  p.binExponent = d["bin_exponent"].cast<int>();
  p.firstBin = d["first_bin"].cast<std::int64_t>();
  const auto counts = Counts::ensure(d["counts"]);
  if (!counts || counts.ndim() != 1)
    throw py::value_error("a share's counts are one row of whole numbers");
  p.counts.assign(counts.data(), counts.data() + counts.size());
  // Counts that do not add up to the share's are no share's.
  std::int64_t total = 0;
  for (const std::int64_t c : p.counts) {
    if (c < 0) throw py::value_error("a share's counts are 0 or more");
    total += c;
  }
  if (!p.counts.empty() && total != p.count)
    throw py::value_error("a share's counts add up to " + std::to_string(total) + ", not its " +
                          std::to_string(p.count) + " samples");
  return p;
}

py::dict spreadPartDict(const SpreadPart& p) {
  py::dict d;
  d["count"] = p.count;
  d["mean"] = p.mean;
  d["squares"] = p.squares;
  d["min"] = static_cast<double>(p.min);
  d["max"] = static_cast<double>(p.max);
  d["bin_exponent"] = p.binExponent;
  d["first_bin"] = p.firstBin;
  d["counts"] = Counts(static_cast<py::ssize_t>(p.counts.size()), p.counts.data());
  return d;
}

py::object optionalNumber(const std::optional<double>& v) {
  return v ? py::object(py::float_(*v)) : py::object(py::none());
}

// The shares of one quantity merged: the merged share, its statistics (the
// keys of the tolerance JSON's "stats") and the width of its bins.
py::tuple mergeSpreads(const py::list& parts) {
  SpreadPart merged;
  for (const py::handle part : parts)
    merged = mergeSpreadParts(merged, spreadPartFrom(part.cast<py::dict>()));
  if (merged.count == 0) throw py::value_error("no share holds a sample");
  const SpreadStats s = describeSpreadPart(merged);
  py::dict stats;
  stats["mean"] = s.mean;
  stats["std"] = optionalNumber(s.std);
  stats["min"] = s.min;
  stats["p1"] = s.p1;
  stats["p50"] = s.p50;
  stats["p99"] = s.p99;
  stats["max"] = s.max;
  return py::make_tuple(spreadPartDict(merged), stats, spreadPartBinWidth(merged));
}

}  // namespace

PYBIND11_MODULE(_native, m) {
  m.doc() = "The calculations of tunex, run as its subcommands are.";
  m.def("run", &run, py::arg("args"), py::arg("record") = std::nullopt,
        py::arg("first_sample") = std::nullopt);
  m.def("merge_spreads", &mergeSpreads);
  // The yield of merged shares as the command computes it.
  m.def("wilson_yield", [](std::int64_t covered, std::int64_t trials) {
    const YieldEstimate y = wilsonYield(covered, trials);
    return py::make_tuple(y.covered, y.value, y.lo95, y.hi95);
  });
  m.def("read_record", &readRecord);
  m.def("write_record", &writeRecord);
  m.def("format_line",
        [](const Values& v) { return py::bytes(ParamFile::formatLine(recordInFileOrder(v))); });
  m.def("setting_value", [](const std::string& name, const std::string& text) {
    try {
      return settingValue(name, text);
    } catch (const UsageError& e) {
      throw py::value_error(oneLine(e.what()));
    }
  });
  m.def("example_values", [](const std::string& name) -> std::optional<Values> {
    const ExampleResonator* e = findExampleResonator(name);
    if (!e) return std::nullopt;
    return valuesOf(e->params);
  });
  m.def("options", &optionsOfCommand);
  m.def("summary", &summaryOf);
  py::list names;
  for (const NamedField& f : kParamFields) names.append(std::string(f.name));
  m.attr("PARAM_NAMES") = names;
  // Every kind of value by its name, for the keywords' Python forms.
  py::dict kinds;
  for (const auto& [name, kind] : std::initializer_list<std::pair<const char*, ValueKind>>{
           {"Flag", ValueKind::Flag},
           {"Text", ValueKind::Text},
           {"Count", ValueKind::Count},
           {"Positive", ValueKind::Positive},
           {"Range", ValueKind::Range},
           {"CvRange", ValueKind::CvRange},
           {"Triple", ValueKind::Triple},
           {"FigureFile", ValueKind::FigureFile},
           {"Choice", ValueKind::Choice},
           {"Amount", ValueKind::Amount},
           {"PositiveAmount", ValueKind::PositiveAmount},
           {"Inputs", ValueKind::Inputs},
           {"FrequencyRange", ValueKind::FrequencyRange},
           {"LineLoss", ValueKind::LineLoss},
           {"NameList", ValueKind::NameList},
           {"Seed", ValueKind::Seed},
           {"ToleranceList", ValueKind::ToleranceList},
           {"TemperatureCoefficients", ValueKind::TemperatureCoefficients},
           {"TemperatureRange", ValueKind::TemperatureRange}})
    kinds[name] = static_cast<int>(kind);
  m.attr("KINDS") = kinds;
}
