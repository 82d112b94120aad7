#pragma once
// Running a batch command line in the test's process: its status, standard
// output and standard error.

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/program.h"
#include "core/param_file.h"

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

// The record as a data file, as F7 writes it.
inline std::string recordFile(const std::filesystem::path& dir, const ResonatorParams& p,
                              const char* name = "record.dat") {
  ParamFile::save(p, dir / name);
  return (dir / name).string();
}

}  // namespace tunex::test
