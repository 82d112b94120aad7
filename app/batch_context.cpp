#include "app/batch_context.h"


#include "core/param_file.h"
#include "core/file_failure.h"

namespace tunex {

namespace {

// Messages are one line each, whatever a library put into its text.
std::string oneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

}  // namespace

BatchContext::BatchContext(const CommandLine& cl, std::ostream& out, std::ostream& err)
    : cl_(cl), out_(out), err_(err) {
  const std::string file = cl.input.dataFile.value_or(kDataFileName);
  const LoadReport load = ParamFile::read(params_, file);
  if (load.problem != LoadProblem::None) {
    if (cl.input.dataFile)
      throw UsageError("cannot read the data file " + file + ": " + load.reason());
    loadWarnings_.push_back("cannot read the 22 numbers of " + file + " (" + load.reason() +
                            "); using the load defaults");
  }
  applySettings(cl.sets, params_);
  if (cl.input.output) file_.emplace(*cl.input.output);
  for (const std::string& w : loadWarnings_) message(w);
}

std::vector<std::string> BatchContext::warningsWith(const BatchNotes& notes) const {
  std::vector<std::string> all = loadWarnings_;
  all.insert(all.end(), notes.warnings.begin(), notes.warnings.end());
  return all;
}

void BatchContext::message(const std::string& text) { err_ << "tunex: " << oneLine(text) << '\n'; }

void BatchContext::tell(const BatchNotes& notes) {
  for (const std::string& w : notes.warnings) message(w);
  if (notes.failure) message(notes.failure->text());
}

ExitStatus BatchContext::finish(ExitStatus status) {
  err_.flush();
  if (file_) {
    // Nothing is written on a refusal, nor a file for a run that produced
    // no output; the temporary file goes with the stream.
    if (status == ExitStatus::Usage || (!produced_ && status != ExitStatus::Done)) return status;
    try {
      file_->commit();
    } catch (const FileFailure& e) {
      message(e.what());
      return worse(status, ExitStatus::Failed);
    }
    return status;
  }
  out_.flush();
  if (!out_) {
    message("cannot write to standard output");
    return worse(status, ExitStatus::Failed);
  }
  return status;
}

}  // namespace tunex
