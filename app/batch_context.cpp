#include "app/batch_context.h"

#include "app/problem_text.h"
#include "core/example_resonators.h"
#include "core/param_file.h"
#include "system/data_file.h"
#include "system/file_failure.h"
#include "system/file_identity.h"
#include "system/standard_descriptors.h"

namespace tunex {

// Messages are one line each, whatever a library put into its text.
std::string oneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

namespace {

// The parts of a request that a batch command's output and record are made
// from, where the command has them.
template <class Part>
const Part* partOf(const Request& request) {
  return std::visit(
      [](const auto& r) -> const Part* {
        if constexpr (std::is_base_of_v<Part, std::remove_cvref_t<decltype(r)>>)
          return &r;
        else
          return nullptr;
      },
      request);
}

}  // namespace

BatchOutput::BatchOutput(const Request& request, std::ostream& out, std::ostream& err, bool toFile)
    : request_(request), out_(out), err_(err) {
  const MainOutput* main = partOf<MainOutput>(request);
  if (toFile && main && main->output && *main->output != kStandardOutputName)
    file_.emplace(*main->output, ExistingFile::ReplaceOrWriteInto);
}

bool BatchOutput::json() const {
  const JsonOutput* json = partOf<JsonOutput>(request_);
  return json && json->json;
}

void BatchOutput::message(const std::string& text) { err_ << "tunex: " << oneLine(text) << '\n'; }

void BatchOutput::tell(const BatchNotes& notes) {
  for (const std::string& w : notes.warnings) message(w);
  if (notes.failure) message(notes.failure->text());
}

ExitStatus BatchOutput::refuse(const std::string& why) {
  message(why);
  return finish(ExitStatus::Usage);
}

ExitStatus BatchOutput::refuse(const BatchNotes& notes) {
  if (notes.refusal) message(*notes.refusal);
  if (notes.problem) message(problemText(*notes.problem));
  return finish(ExitStatus::Usage);
}

ExitStatus BatchOutput::finish(ExitStatus status) {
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
  if (produced_ && standardOutputWasClosed()) {
    message("standard output is closed");
    return worse(status, ExitStatus::Failed);
  }
  if (!out_) {
    message("cannot write to standard output");
    return worse(status, ExitStatus::Failed);
  }
  return status;
}

BatchContext::BatchContext(const Request& request, std::ostream& out, std::ostream& err)
    : BatchOutput(request, out, err) {
  static const RecordSource kNoSource;
  const RecordSource* source = partOf<RecordSource>(request);
  const RecordSource& in = source ? *source : kNoSource;
  if (in.example) {
    if (in.dataFile)
      throw UsageError("give a data file or --example, not both (" + *in.dataFile +
                       " and --example " + *in.example + ")");
    const ExampleResonator* example = findExampleResonator(*in.example);
    if (!example)
      throw UsageError("no example is named \"" + *in.example + "\" (tunex examples lists them)");
    params_ = example->params;
  } else {
    const std::string file = in.dataFile.value_or(kDataFileName);
    dataFile_ = file;
    const LoadReport load = readDataFile(params_, file);
    if (load.problem != LoadProblem::None) {
      if (in.dataFile) throw UsageError("cannot read the data file " + file + ": " + load.reason());
      loadWarnings_.push_back("cannot read the 22 numbers of " + file + " (" + load.reason() +
                              "); using the load defaults, a circuit of zeros (tunex examples "
                              "lists working circuits to start from)");
    }
  }
  refuseOutputsOverTheDataFile();
  applySettings(recordSettings(request), params_);
  if (const auto* table = partOf<VaractorInputs>(request); table && table->varactor) {
    varactor_ = loadVaractor(*table->varactor, table->tuning.value());
    const LossInputs* asked = partOf<LossInputs>(request);
    if (asked && asked->losses.Rs && varactor_->curve->table().hasRs) {
      // An example's own table may not have been named on the command line.
      const std::string of = in.example ? " of the example " + *in.example : "";
      throw UsageError("--rs and the varactor's table " + varactor_->file + of +
                       ", which gives its Rs at each voltage: give one of them");
    }
    applyVaractor(*varactor_, params_);
  }
  for (const std::string& w : loadWarnings_) message(w);
  if (varactor_) message(varactorNote(*varactor_, params_));
}

// The data file read is the user's circuit: an output that would replace
// it with a report, a figure or a table is refused before anything is
// written. --write names a data file and may save over it.
void BatchContext::refuseOutputsOverTheDataFile() const {
  if (!dataFile_) return;
  const std::optional<FileIdentity> read = fileIdentity(*dataFile_);
  if (!read) return;
  static const std::optional<std::string> kNone;
  const MainOutput* main = partOf<MainOutput>(request_);
  const FigureOutput* figure = partOf<FigureOutput>(request_);
  const auto* tolerance = std::get_if<ToleranceCommand>(&request_);
  const std::pair<const char*, const std::optional<std::string>&> outputs[] = {
      {"-o", main ? main->output : kNone},
      {"--plot", figure ? figure->plot : kNone},
      {"--samples-csv", tolerance ? tolerance->samplesCsv : kNone}};
  for (const auto& [option, file] : outputs)
    if (file && *file != kStandardOutputName && fileIdentity(*file) == read)
      throw UsageError(std::string(option) + " names the data file read, " + *file +
                       ", which it would replace; give another file");
}

LossRequest BatchContext::losses(LossRequest asked) const {
  if (varactor_ && varactor_->curve->table().hasRs) {
    std::array<double, 3> rs{};
    for (std::size_t i = 0; i < rs.size(); ++i)
      rs[i] = *varactor_->curve->seriesResistance(varactor_->volts[i]);
    asked.RsOfSetting = rs;
  }
  return asked;
}

LossRequest BatchContext::lossesOf(LossRequest asked, const VaractorChoice& choice) const {
  asked = losses(asked);
  if (asked.RsOfSetting && !choice.cv)
    asked.Rs =
        (*asked
              .RsOfSetting)[static_cast<std::size_t>(choice.setting.value_or(kDefaultSetting) - 1)];
  asked.RsOfSetting.reset();  // a value of --cv has no voltage on the table
  return asked;
}

std::vector<std::string> BatchContext::warningsWith(const BatchNotes& notes) const {
  std::vector<std::string> all = loadWarnings_;
  all.insert(all.end(), notes.warnings.begin(), notes.warnings.end());
  return all;
}

}  // namespace tunex
