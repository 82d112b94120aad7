#pragma once
// Running a batch command line in the test's process: its status, standard
// output and standard error.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/command_line.h"
#include "app/program.h"
#include "core/param_file.h"
#include "system/data_file.h"

namespace tunex::test {

struct BatchRun {
  int status = -1;
  std::string out, err;
};

inline BatchRun runBatchArgs(const std::vector<std::string>& args,
                             const CalendarDate& today = {2026, 3, 7}) {
  std::ostringstream out, err;
  BatchRun run;
  run.status = statusCode(runBatch(parseCommandLine(args), out, err, today));
  run.out = out.str();
  run.err = err.str();
  return run;
}

// As runBatchArgs, and a command line the parser refuses as the program
// ends on it: status 2 with its one line on standard error.
inline BatchRun runCommandArgs(const std::vector<std::string>& args,
                               const CalendarDate& today = {2026, 3, 7}) {
  try {
    return runBatchArgs(args, today);
  } catch (const UsageError& e) {
    return {statusCode(ExitStatus::Usage), "", "tunex: " + std::string(e.what()) + "\n"};
  }
}

// The request of command T as the defaults and `change` make it: what a
// command line is expected to parse to.
template <class T, class F>
Request requestWith(F change) {
  T request;
  change(request);
  return request;
}

// The command line as a shell would echo it, for a failure's message.
inline std::string shown(const std::vector<std::string>& args) {
  std::string text;
  for (const auto& a : args) text += a + " ";
  return text;
}

// The record as a data file, as F7 writes it.
inline std::string recordFile(const std::filesystem::path& dir, const ResonatorParams& p,
                              const char* name = "record.dat") {
  saveDataFile(p, dir / name);
  return (dir / name).string();
}

// The pieces of text between separators, an empty last one included.
inline std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t at = 0;
  for (std::size_t end; (end = text.find(separator, at)) != std::string::npos; at = end + 1)
    parts.push_back(text.substr(at, end - at));
  parts.push_back(text.substr(at));
  return parts;
}

// The lines of an output, without their line ends.
inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

// A printed number read back as a single; the whole text must be the number.
inline float singleOf(const std::string& text) {
  float value = NAN;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
  return value;
}

}  // namespace tunex::test
