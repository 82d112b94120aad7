// tunex examples: the built-in example resonators listed with the band the
// Enter calculation gives each, or one written as a data file.
#include <nlohmann/json.hpp>
#include <string>

#include "app/batch_json.h"
#include "app/batch_modes.h"
#include "app/result_schema.h"
#include "app/varactor_source.h"
#include "core/decimal_text.h"
#include "core/enter_run.h"
#include "core/example_resonators.h"
#include "core/param_file.h"
#include "system/data_file.h"
#include "system/file_failure.h"
#include "system/replacing_file.h"

namespace tunex {

namespace {

constexpr std::size_t kNameWidth = 12;

// The resonance at Cv1, Cv2, Cv3 as text: "74.19, 76.65, 78.64 MHz".
std::string bandText(const EnterRun& run) {
  std::string text;
  for (const SettingOutcome& s : run.settings) {
    if (!text.empty()) text += ", ";
    text += s.converged ? fixedText(s.resonance.f, 2) : "no conv.";
  }
  return text + " MHz";
}

ExitStatus listExamples(BatchOutput& output) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  std::string lines;
  BatchNotes notes;
  for (const ExampleResonator& e : exampleResonators()) {
    const EnterRun run = runEnter(e.params);
    if (!run.bandComputed) {
      notes.warnings.push_back("the example " + std::string(e.name) + " does not converge");
      notes.incomplete = true;
    }
    nlohmann::ordered_json item;
    item["name"] = e.name;
    item["description"] = e.description;
    item["fres_MHz"] = nlohmann::ordered_json::array();
    for (const SettingOutcome& s : run.settings)
      item["fres_MHz"].push_back(s.converged ? jsonSingle(s.resonance.f) : nullptr);
    // The table an example's Cv1..Cv3 are read on, as --varactor names it,
    // and where; the examples of typed values list nothing more.
    if (e.varactor) {
      item["varactor"] = std::string(kBuiltInPrefix) + std::string(*e.varactor);
      item["tuning_V"] = nlohmann::ordered_json::array();
      for (const float v : e.tuningVolts.value()) item["tuning_V"].push_back(jsonSingle(v));
    }
    list.push_back(item);
    std::string name(e.name);
    name.resize(std::max(kNameWidth, name.size() + 1), ' ');
    lines += name + std::string(e.description) + " (" + bandText(run) + ")\n";
  }
  output.tell(notes);
  if (output.json()) {
    nlohmann::ordered_json doc;
    doc["examples"] = list;
    addNotes(doc, notes.warnings, notes);
    output.out() << doc.dump(2) << '\n';
  } else {
    output.out() << lines;
  }
  return output.finish(notes.status());
}

ExitStatus writeExample(BatchOutput& output, const std::string& name) {
  const ExamplesCommand& cl = output.request<ExamplesCommand>();
  const ExampleResonator* example = findExampleResonator(name);
  if (!example) {
    return output.refuse("no example is named \"" + name + "\" (tunex examples lists them)");
  }
  const std::string file = cl.output.value_or(kDataFileName);
  if (file == kStandardOutputName) {
    // The data file's bytes themselves, for a pipe or a redirection.
    output.out() << example->dataFile;
    return output.finish(ExitStatus::Done);
  }
  try {
    if (cl.force) {
      replaceFile(file, example->dataFile, kNewDataFileMode);
    } else if (writeNewFile(file, example->dataFile, kNewDataFileMode) ==
               CommitOutcome::TargetExists) {
      return output.refuse(file +
                           " is already there and is kept; --force writes the example over it");
    }
  } catch (const FileFailure& e) {
    output.message(e.what());
    return ExitStatus::Failed;
  }
  if (output.json()) {
    nlohmann::ordered_json doc;
    doc["wrote"] = file;
    doc["name"] = example->name;
    doc["description"] = example->description;
    doc["warnings"] = nlohmann::ordered_json::array();
    output.out() << doc.dump(2) << '\n';
  } else {
    output.out() << "wrote " << file << ": " << example->name << ", " << example->description
                 << '\n';
  }
  return output.finish(ExitStatus::Done);
}

}  // namespace

ExitStatus runExamples(BatchOutput& output) {
  const ExamplesCommand& cl = output.request<ExamplesCommand>();
  if (cl.name) return writeExample(output, *cl.name);
  if (cl.force) {
    return output.refuse("--force needs the NAME of the example to write");
  }
  return listExamples(output);
}

}  // namespace tunex
