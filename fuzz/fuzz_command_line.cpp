// Any argument words (separated by NUL bytes): the command line is read or
// refused with one line, the same words read the same request, a help is
// within the help's width, and a batch command runs with its outputs in
// memory: every message one line starting "tunex: " (the sweep's summary
// lines aside), a status of 0, 1 or
// 2, and JSON that parses wherever --json was asked for and the status is
// not 2. Outputs to files, the data file and what makes a run long are
// taken out of the request first: the fuzzer writes no file and reads
// only the built-in examples.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "app/command_line.h"
#include "app/help_text.h"
#include "app/program.h"
#include "core/exit_status.h"

namespace {

using namespace tunex;

constexpr std::size_t kMostWords = 24;
constexpr int kMostPoints = 40;
constexpr std::int64_t kMostSamples = 4;
constexpr std::size_t kLineWidth = 79;

std::vector<std::string> wordsOf(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] != 0) {
      words.back() += static_cast<char>(data[i]);
    } else if (words.size() == kMostWords) {
      break;
    } else {
      words.emplace_back();
    }
  }
  return words;
}

// The request as the fuzzer may run it: no file written or read, a small run.
template <class T>
void tame(T& r) {
  if constexpr (std::is_base_of_v<RecordSource, T>) {
    r.dataFile.reset();
    if (!r.example) r.example = "2m-band";
  }
  if constexpr (std::is_base_of_v<MainOutput, T>) r.output.reset();
  if constexpr (std::is_base_of_v<FigureOutput, T>) r.plot.reset();
  if constexpr (std::is_same_v<T, SweepCommand>)
    r.sweep.points = std::min(r.sweep.points, kMostPoints);
  if constexpr (std::is_same_v<T, MicrostripCommand>)
    if (r.line.points) r.line.points = std::min(*r.line.points, kMostPoints);
  if constexpr (std::is_same_v<T, TouchstoneCommand>)
    r.touchstone.points = std::min(r.touchstone.points, kMostPoints);
  if constexpr (std::is_same_v<T, DesignCommand>) r.write.reset();
  if constexpr (std::is_same_v<T, ToleranceCommand>) {
    r.samplesCsv.reset();
    r.request.samples = std::min(r.request.samples, kMostSamples);
    r.request.threads = 1;
  }
}

bool wantsJson(const Request& r) {
  return std::visit(
      [](const auto& c) {
        if constexpr (std::is_base_of_v<JsonOutput, std::remove_cvref_t<decltype(c)>>)
          return c.json;
        else
          return false;
      },
      r);
}

void checkMessages(const std::string& err) {
  std::istringstream lines(err);
  for (std::string line; std::getline(lines, line);)
    if (!line.starts_with("tunex: ")) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> words = wordsOf(data, size);
  Request request;
  try {
    request = parseCommandLine(words);
  } catch (const UsageError& e) {
    if (std::string(e.what()).find('\n') != std::string::npos) std::abort();
    return 0;
  }
  if (!(parseCommandLine(words) == request)) std::abort();
  if (const auto* help = std::get_if<HelpRequest>(&request)) {
    std::istringstream lines(helpText(help->command));
    for (std::string line; std::getline(lines, line);)
      if (line.size() > kLineWidth) std::abort();
    return 0;
  }
  if (std::holds_alternative<InteractiveRequest>(request) ||
      std::holds_alternative<VersionRequest>(request))
    return 0;
  // examples NAME writes a data file; the list alone runs.
  if (const auto* examples = std::get_if<ExamplesCommand>(&request); examples && examples->name)
    return 0;
  std::visit([](auto& r) { tame(r); }, request);
  std::ostringstream out, err;
  const int status = statusCode(runBatch(request, out, err, {2026, 3, 7}));
  if (status < 0 || status > 2) std::abort();
  // The sweep's summary has standard error to itself beside the messages.
  if (!std::holds_alternative<SweepCommand>(request)) checkMessages(err.str());
  if (wantsJson(request) && status != 2 && !nlohmann::json::accept(out.str())) std::abort();
  return 0;
}
