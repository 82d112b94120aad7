#pragma once
// What every batch subcommand shares: the record, loaded once from the data
// file with the --set values applied; its main output, standard output or
// the -o file (replaced only when complete); its messages on standard error,
// one line each; and the exit status derived from what happened.

#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "core/batch_result.h"
#include "core/exit_status.h"
#include "core/resonator_params.h"

namespace tunex {

class BatchContext {
 public:
  // Loads the record. A data file named on the command line that is missing,
  // cannot be read or does not hold the 22 numbers is a UsageError; the
  // implicit tunex1.dat keeps the start-up rule: a warning and the load
  // defaults.
  BatchContext(const CommandLine& cl, std::ostream& out, std::ostream& err);

  const CommandLine& commandLine() const { return cl_; }
  const ResonatorParams& params() const { return params_; }
  // The load's warnings, then the computation's: what the JSON carries.
  std::vector<std::string> warningsWith(const BatchNotes& notes) const;

  // Where the main output goes: the -o file's buffer or standard output.
  std::ostream& out() { return cl_.input.output ? buffer_ : out_; }
  std::ostream& err() { return err_; }

  // One line "tunex: text" on standard error.
  void message(const std::string& text);
  // The warnings, then the failure, as stderr lines.
  void tell(const BatchNotes& notes);

  // Writes the -o file, or flushes standard output; a write that fails is
  // one line and status 1. Returns the status to exit with.
  ExitStatus finish(ExitStatus status);

 private:
  const CommandLine& cl_;
  std::ostream& out_;
  std::ostream& err_;
  std::ostringstream buffer_;
  ResonatorParams params_{};
  std::vector<std::string> loadWarnings_;
};

}  // namespace tunex
