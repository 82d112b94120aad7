#pragma once
// What every batch subcommand shares: its main output, standard output or
// the -o file (replaced only when complete); its messages on standard
// error, one line each; the exit status derived from what happened; and for
// the subcommands that compute on a circuit, the record, loaded once from
// the data file or an example with the --set values applied.

#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/varactor_source.h"
#include "core/batch_result.h"
#include "core/exit_status.h"
#include "core/resonator_params.h"
#include "system/replacing_file_stream.h"

namespace tunex {

// A message as one line: line breaks a library put into its text become
// blanks, and trailing blanks go.
std::string oneLine(std::string text);

class BatchOutput {
 public:
  // An -o file that cannot be made throws its FileFailure before anything
  // is computed; with `toFile` false -o names something else, and the main
  // output is standard output, as it is for -o -. A device, a FIFO or a
  // name of the standard output itself is written into (ReplacingFile).
  BatchOutput(const Request& request, std::ostream& out, std::ostream& err, bool toFile = true);

  // The command's own request: the mode's, which it alone asks for.
  template <class T>
  const T& request() const {
    return std::get<T>(request_);
  }
  // --json, where the command takes it.
  bool json() const;

  // Where the main output goes: the -o file or standard output. A mode asks
  // for it only when it writes, so that a run that writes nothing leaves no
  // -o file behind.
  std::ostream& out() {
    produced_ = true;
    return file_ ? static_cast<std::ostream&>(*file_) : out_;
  }
  std::ostream& err() { return err_; }

  // One line "tunex: text" on standard error.
  void message(const std::string& text);
  // The warnings, then the failure, as stderr lines.
  void tell(const BatchNotes& notes);
  // Ends a run whose input cannot be computed at all, the one way every
  // refusal ends: says why in one line, writes nothing (no -o file either)
  // and returns status 2.
  ExitStatus refuse(const std::string& why);
  // The same for a result whose notes refuse it: its refusal, or its problem
  // as the command line words it.
  ExitStatus refuse(const BatchNotes& notes);

  // Writes the -o file, or flushes standard output; a write that fails, or
  // output meant for a standard output that was closed, is one line and
  // status 1. Returns the status to exit with.
  ExitStatus finish(ExitStatus status);

 protected:
  const Request& request_;

 private:
  std::ostream& out_;
  std::ostream& err_;
  std::optional<ReplacingFileStream> file_;
  bool produced_ = false;
};

class BatchContext : public BatchOutput {
 public:
  // Loads the record: the example of --example, or the data file. A data
  // file named on the command line that is missing, cannot be read or does
  // not hold the 22 numbers is a UsageError, as are an unknown example and
  // both at once; the implicit tunex1.dat keeps the start-up rule: a
  // warning and the load defaults. An -o, --plot or --samples-csv that
  // names the data file read (the same file, by any name) is a UsageError.
  BatchContext(const Request& request, std::ostream& out, std::ostream& err);

  const ResonatorParams& params() const { return params_; }
  // The varactor's table of --varactor, whose Cv1..Cv3 the record holds.
  const std::optional<LoadedVaractor>& varactor() const { return varactor_; }
  // The losses asked, with the varactor's own Rs at each setting where its
  // table gives one.
  LossRequest losses(LossRequest asked) const;
  // The same for one setting's tank: its Rs as the one Rs.
  LossRequest lossesOf(LossRequest asked, const VaractorChoice& choice) const;
  // A result's JSON with the table's "varactor" beside it, where there is one.
  nlohmann::ordered_json withVaractor(nlohmann::ordered_json doc) const {
    if (varactor_) doc["varactor"] = varactorJson(*varactor_);
    return doc;
  }
  // The load's warnings, then the computation's: what the JSON carries.
  std::vector<std::string> warningsWith(const BatchNotes& notes) const;

  // How a result goes out: its notes on standard error, then on the main
  // output the JSON object that json(warnings) makes of it, or with no
  // --json the text that text(stream) writes, where the result has one (a
  // failed calculation's text is nothing; its JSON says what failed).
  template <class Json, class Text>
  void present(const BatchNotes& notes, const Json& json, const Text& text, bool hasText = true) {
    tell(notes);
    if (this->json())
      out() << json(warningsWith(notes)).dump(2) << '\n';
    else if (hasText)
      text(out());
  }

 private:
  void refuseOutputsOverTheDataFile() const;

  ResonatorParams params_{};
  std::optional<std::string> dataFile_;  // the data file read, none for --example
  std::vector<std::string> loadWarnings_;
  std::optional<LoadedVaractor> varactor_;
};

}  // namespace tunex
