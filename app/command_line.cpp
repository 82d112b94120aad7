// Reading the command line from the option table with CLI11: the command
// is found first, from its word, and only its parser is built, with one
// CLI11 option per table name so that an option given to a command that
// does not take it says which commands do. Each value goes, read by its
// row's kind, into the member of the command's request that the row is
// bound to; the checks between options follow once the request is read.
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <map>
#include <sstream>
#include <system_error>
#include <type_traits>

#include "app/option_table.h"
#include "app/problem_text.h"
#include "app/varactor_source.h"
#include "core/example_resonators.h"
#include "core/leeson.h"
#include "core/microstrip_hj_run.h"
#include "core/param_fields.h"
#include "core/quoted_text.h"
#include "system/replacing_file.h"

namespace tunex {

namespace {

constexpr std::string_view kLongPrefix = "--";
constexpr std::string_view kWindowlessFlag = "--headless";

[[noreturn]] void bad(const std::string& message) { throw UsageError(message); }

// The subcommand an older flag form stands for.
const CommandRow* aliasedCommand(std::string_view name) {
  for (const CommandRow& c : commandRows())
    if (!c.alias.empty() && c.alias == name) return &c;
  return nullptr;
}

const OptionRow* anyOptionNamed(std::string_view name) {
  for (const OptionRow& o : optionRows())
    if (o.name == name || (!o.shortName.empty() && o.shortName == name)) return &o;
  return nullptr;
}

// The older flag forms: `--report [DATAFILE]` anywhere on the line is
// `report [DATAFILE]` at its front. The data file is the next word unless
// that is an option (any word that starts with "-").
std::vector<std::string> withSubcommandFirst(const std::vector<std::string>& args) {
  const CommandRow* command = nullptr;
  std::optional<std::string> dataFile;
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    const auto eq = word.find('=');
    const std::string name = word.substr(0, eq);
    const CommandRow* aliased = word.starts_with(kLongPrefix) ? aliasedCommand(name) : nullptr;
    // The older forms were given --headless beside them, which says nothing
    // to a batch run: it has no window anyway.
    if (word == kWindowlessFlag) continue;
    if (!aliased) {
      rest.push_back(word);
      continue;
    }
    if (command)
      bad(std::string(command->alias) + " and " + std::string(aliased->alias) +
          " cannot be combined");
    command = aliased;
    if (eq != std::string::npos) {
      dataFile = word.substr(eq + 1);
      if (dataFile->empty()) bad("option " + name + " needs a data file name after \"=\"");
    } else if (i + 1 < args.size() && !args[i + 1].starts_with("-")) {
      dataFile = args[++i];
    }
  }
  if (!command) return args;
  std::vector<std::string> words = {std::string(command->name)};
  if (dataFile) words.push_back(*dataFile);
  words.insert(words.end(), rest.begin(), rest.end());
  return words;
}

// CLI11 lets a flag take "=value"; the table's flags take none.
void refuseFlagValues(const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    const auto eq = word.find('=');
    if (!word.starts_with(kLongPrefix) || eq == std::string::npos) continue;
    const std::string name = word.substr(0, eq);
    if (const OptionRow* row = anyOptionNamed(name); row && row->kind == ValueKind::Flag)
      bad("option " + name + " takes no value");
  }
}

std::string commandTitle(Command c) {
  const CommandRow& row = commandRow(c);
  return row.name.empty() ? "the interactive start" : "tunex " + std::string(row.name);
}

// Where an option given to the wrong command belongs.
std::string takenBy(std::string_view name) {
  std::string list;
  for (const OptionRow& o : optionRows()) {
    if (o.name != name) continue;
    for (const CommandRow& c : commandRows())
      if (o.commands.has(c.command)) list += (list.empty() ? "" : ", ") + commandTitle(c.command);
  }
  return list;
}

const OptionRow* optionFor(std::string_view name, Command c) {
  for (const OptionRow& o : optionRows())
    if (o.name == name && o.commands.has(c)) return &o;
  return nullptr;
}

// An output file of a run and the option that names it.
struct NamedOutput {
  std::string_view option;  // "-o", "--write"
  const std::optional<std::string>& file;
};

// Where a name leads: its folders resolved as far as they exist, so that
// "./a.csv", "a.csv" and a link to its folder all name one file.
std::filesystem::path resolved(const std::string& file) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(file, error).lexically_normal();
  if (error) return std::filesystem::path(file).lexically_normal();
  std::filesystem::path path = std::filesystem::weakly_canonical(absolute, error);
  return error ? absolute : path;
}

// Two outputs of one run in the same file would leave only the one written
// last: refused, naming both options. "-" is the standard output, which
// takes the main output when -o names no file: one output at most goes there.
void refuseSharedOutputs(const std::vector<NamedOutput>& outputs) {
  const auto toStandardOutput = [](const NamedOutput& o) {
    return o.file ? *o.file == kStandardOutputName : o.option == "-o";
  };
  for (auto a = outputs.begin(); a != outputs.end(); ++a) {
    for (auto b = std::next(a); b != outputs.end(); ++b) {
      if (toStandardOutput(*a) && toStandardOutput(*b))
        bad((a->file ? std::string(a->option) + " -" : std::string("the main output")) + " and " +
            std::string(b->option) + " - both write to standard output; give one of them a file");
      if (a->file && b->file && resolved(*a->file) == resolved(*b->file))
        bad(std::string(a->option) + " and " + std::string(b->option) + " name the same file, " +
            quotedText(*a->file));
    }
  }
}

const CommandRow* subcommandNamed(std::string_view word) {
  for (const CommandRow& c : commandRows())
    if (!c.name.empty() && c.name == word) return &c;
  return nullptr;
}

class Parser {
 public:
  Request run(const std::vector<std::string>& args) {
    std::vector<std::string> words = withSubcommandFirst(args);
    refuseFlagValues(words);

    // The command is its word at the front, or the interactive start.
    const CommandRow* sub = words.empty() ? nullptr : subcommandNamed(words.front());
    command_ = sub ? sub->command : Command::Interactive;
    if (sub) words.erase(words.begin());
    request_ = defaultRequest(command_);

    CLI::App app{"tunex"};
    app.set_help_flag();
    const CommandRow& row = commandRow(command_);
    if (row.operand.read) {
      const std::string operand(row.operands.substr(1, row.operands.size() - 2));
      app.add_option_function<std::string>(operand,
                                           [this, &row, operand](const std::string& text) {
                                             if (text.empty())
                                               bad("the " + operand + " given is empty");
                                             OptionRow operandRow{.name = row.operands,
                                                                  .shortName = {},
                                                                  .value = {},
                                                                  .kind = ValueKind::Text,
                                                                  .commands = {},
                                                                  .help = {}};
                                             if (replaced()) return;
                                             row.operand.read(request_, operandRow, text);
                                           })
          ->trigger_on_parse();
    }
    addOptions(app);

    std::vector<std::string> reversed(words.rbegin(), words.rend());
    try {
      app.parse(reversed);
    } catch (const CLI::ExtrasError& e) {
      explainExtras(e);
    } catch (const CLI::ArgumentMismatch& e) {
      bad(std::string(e.what()).find("missing") != std::string::npos
              ? "option " + firstWord(e.what()) + " needs a value"
              : e.what());
    } catch (const CLI::ParseError& e) {
      bad(e.what());
    }
    return request_;
  }

  // Options of one command that cannot be given together.
  void checkExclusions() const {
    for (const OptionRow* row : seen_) {
      if (row->excludes.empty()) continue;
      for (const OptionRow* other : seen_)
        if (other->name == row->excludes)
          bad(std::string(row->name) + " and " + std::string(other->name) + " cannot be combined");
    }
  }

 private:
  static std::string firstWord(const std::string& text) {
    return text.substr(0, text.find_first_of(": "));
  }

  // CLI11 names the words it could not place after its colon: an unknown
  // option or a stray word.
  [[noreturn]] static void explainExtras(const CLI::ExtrasError& e) {
    const std::string what = e.what();
    std::istringstream words(what.substr(what.find(':') + 1));
    std::string word;
    words >> word;
    if (word.starts_with("-") && word.size() > 1) {
      const std::string name = word.substr(0, word.find('='));
      if (!anyOptionNamed(name)) bad("unknown option " + name);
    }
    bad("unexpected argument " + quotedText(word));
  }

  // Every name of the table, so that one the command does not take is
  // named with the commands that do.
  void addOptions(CLI::App& app) {
    std::map<std::string_view, bool> added;
    for (const OptionRow& row : optionRows()) {
      if (added[row.name]) continue;
      added[row.name] = true;
      std::string names;
      if (!row.shortName.empty()) names.append(row.shortName).append(",");
      names.append(row.name);
      const std::string_view name = row.name;
      const OptionRow* own = optionFor(name, command_);
      const bool flag = own ? own->kind == ValueKind::Flag || own->kind == ValueKind::Help ||
                                  own->kind == ValueKind::Version
                            : row.kind == ValueKind::Flag || row.kind == ValueKind::Help ||
                                  row.kind == ValueKind::Version;
      if (flag) {
        app.add_flag_callback(names, [this, name] { take(name, ""); });
      } else {
        app.add_option_function<std::string>(
               names, [this, name](const std::string& text) { take(name, text); })
            ->trigger_on_parse()
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
            ->allow_extra_args(false);
      }
    }
  }

  // After -h or --version the request is that; the rest is not read into it.
  bool replaced() const {
    return std::holds_alternative<HelpRequest>(request_) ||
           std::holds_alternative<VersionRequest>(request_);
  }

  void take(std::string_view name, const std::string& text) {
    const OptionRow* row = optionFor(name, command_);
    if (!row)
      bad("option " + std::string(name) + " is not an option of " + commandTitle(command_) +
          " (it is one of " + takenBy(name) + ")");
    if (++given_[row] > 1 && !row->repeatable && row->kind != ValueKind::Flag &&
        row->kind != ValueKind::Help && row->kind != ValueKind::Version)
      bad("option " + std::string(name) + " is given twice");
    if (replaced()) return;
    row->bind.read(request_, *row, text);
    seen_.push_back(row);
  }

  Command command_ = Command::Interactive;
  Request request_;
  std::map<const OptionRow*, int> given_;
  std::vector<const OptionRow*> seen_;
};

// --- The checks between options, once the request is read ------------------

template <class T>
void addOutputs(const T& r, std::vector<NamedOutput>& outputs) {
  if constexpr (std::is_base_of_v<MainOutput, T>) outputs.push_back({"-o", r.output});
  if constexpr (std::is_base_of_v<FigureOutput, T>) outputs.push_back({"--plot", r.plot});
  if constexpr (std::is_same_v<T, DesignCommand>) outputs.push_back({"--write", r.write});
  if constexpr (std::is_same_v<T, ToleranceCommand>)
    outputs.push_back({"--samples-csv", r.samplesCsv});
}

constexpr std::string_view kLossOptions = "--ql, --qc, --rs or --line-loss";

void checkLosses(const LossRequest& losses) {
  const LineLossRequest& line = losses.line;
  if (!line.microstrip) {
    const char* option = line.tanDelta    ? "--tand"
                         : line.rho       ? "--rho"
                         : line.roughness ? "--rough"
                                          : nullptr;
    if (option)
      bad("option " + std::string(option) + " is the microstrip model's: it needs --line-loss " +
          std::string(kMicrostripLineLoss));
  }
  if (losses.leeson) {
    if (!losses.anyLoss())
      bad("option --leeson needs the tank's losses: " + std::string(kLossOptions));
    if (const auto problem = leesonProblem(*losses.leeson)) bad(problemText(*problem));
  }
}

void checkLine(const MicrostripCommand& c) {
  const LineRequest& r = c.line;
  if (r.model != LineModel::HammerstadJensen) {
    const std::pair<const char*, bool> needHj[] = {
        {"--tand", r.tanDelta.has_value()},   {"--rho", r.rho.has_value()},
        {"--rough", r.roughness.has_value()}, {"--dispersion", r.dispersion.has_value()},
        {"--freqs", r.freqs.has_value()},
    };
    for (const auto& [name, given] : needHj)
      if (given)
        bad(std::string(name) + " needs --model hj: the classic line has no losses or dispersion");
  }
  if (r.points && !r.freqs) bad("--points needs --freqs, the sweep it counts");
  if (c.plot && !r.freqs) bad("--plot needs --freqs, the sweep it draws");
  if (r.freqs)
    if (const auto error =
            sweepError(r.freqs->first, r.freqs->second, r.points.value_or(kDefaultLinePoints)))
      bad("option --freqs: " + *error);
}

// --colpitts and --bias together: the oscillator needs both, the sweep
// either both or none of the device's options.
void checkDevice(const DeviceInputs& d, bool needed) {
  if (!needed && !d.anyGiven()) return;
  if (!d.colpitts) bad("the oscillator needs --colpitts CA_PF,CB_PF");
  if (!d.bias) bad("the oscillator needs --bias IE_MA");
}

void checkSpice(const SpiceCommand& c) {
  if (c.device() && c.spice.volts)
    bad("option --colpitts takes one setting: --setting N or --cv PF, not --volts");
}

// The table gives Cv1..Cv3 at the voltages of --tuning: typed values of
// them, or voltages of typed values, would contradict it.
template <class T>
void checkVaractor(const T& r) {
  if (!r.varactor) {
    if (r.tuning) bad("--tuning needs --varactor FILE, the table its voltages are read on");
    if constexpr (std::is_same_v<T, SweepCommand>)
      if (r.sweep.vsweep) bad("--vsweep needs --varactor FILE, the table whose curve it sweeps");
    return;
  }
  if (!r.tuning)
    bad("--varactor needs --tuning V1,V2,V3, the voltages of Cv1, Cv2 and Cv3 on its table");
  if constexpr (std::is_same_v<T, SweepCommand>)
    if (r.sweep.volts) bad("--volts and --varactor: give the voltages as --tuning V1,V2,V3");
  if constexpr (std::is_same_v<T, TankCommand>)
    if (r.tank.volts) bad("--volts and --varactor: give the voltages as --tuning V1,V2,V3");
  if constexpr (std::is_same_v<T, SpiceCommand>)
    if (r.spice.volts) bad("--volts and --varactor: give the voltages as --tuning V1,V2,V3");
  const std::pair<ParamField, const char*> settings[] = {{&ResonatorParams::Cv1, "Cv1"},
                                                         {&ResonatorParams::Cv2, "Cv2"},
                                                         {&ResonatorParams::Cv3, "Cv3"}};
  for (const ParamSetting& s : r.sets)
    for (const auto& [field, name] : settings)
      if (s.field == field)
        bad(std::string("--set ") + name + " and --varactor: the table gives " + name +
            " at its --tuning voltage");
  // One varactor's curve spreads as a whole: its settings do not part.
  if constexpr (std::is_same_v<T, ToleranceCommand>)
    for (const ToleranceEntry& t : r.request.tolerances)
      for (const auto& [field, name] : settings)
        if (t.name == name)
          bad(std::string("--tol ") + name +
              " and --varactor: the table's curve spreads as one, give --tol Cv=PCT");
}

// The yield over temperature judges the channel of --require at the
// range's ends; a range without coefficients is checked once the table,
// which may give the varactor's, is read.
void checkRange(const ToleranceCommand& r) {
  if ((r.range || r.tc) && !r.request.require)
    bad(std::string(r.range ? "--range" : "--tc") +
        " needs --require FLO:FHI, the channel each sample must cover at both ends of the range");
}

// What on the command line gives the varactor in other terms than a table:
// its settings typed (--set Cv1..Cv3), the voltages of a junction fitted
// through them (--volts) or a sweep over capacitance (--cv).
template <class T>
bool varactorGivenOtherwise(const T& r) {
  for (const ParamSetting& s : r.sets)
    for (const NamedField& f : kParamFields)
      if (f.kind == ParamKind::Varactor && s.field == f.field) return true;
  if constexpr (std::is_same_v<T, SweepCommand>) return r.sweep.volts || r.sweep.cv;
  if constexpr (std::is_same_v<T, TankCommand>) return r.tank.volts.has_value();
  if constexpr (std::is_same_v<T, SpiceCommand>) return r.spice.volts.has_value();
  return false;
}

// An example whose varactor is a built-in table brings the table and its
// tuning voltages to every command that takes a table, as --varactor
// example:NAME --tuning V1,V2,V3 would: its own --varactor overrides both,
// its own --tuning the voltages. Where the command line gives the varactor
// otherwise, the example is its record alone, as its data file is.
template <class T>
void implyExampleVaractor(T& r) {
  if constexpr (std::is_base_of_v<VaractorInputs, T> && std::is_base_of_v<RecordSource, T>) {
    if (!r.example || r.varactor || varactorGivenOtherwise(r)) return;
    const ExampleResonator* example = findExampleResonator(*r.example);
    if (!example || !example->varactor) return;
    r.varactor = std::string(kBuiltInPrefix) + std::string(*example->varactor);
    if (!r.tuning) r.tuning = example->tuningVolts;
  }
}

template <class T>
void checkRequest(const T& r) {
  if constexpr (std::is_base_of_v<VaractorInputs, T>) checkVaractor(r);
  if constexpr (std::is_same_v<T, TankCommand>)
    if (!r.losses.anyLoss() && !r.varactor)  // a table may give the varactor's Rs
      bad("tunex tank needs at least one loss: " + std::string(kLossOptions));
  if constexpr (std::is_base_of_v<LossInputs, T>) checkLosses(r.losses);
  if constexpr (std::is_base_of_v<DeviceInputs, T>)
    checkDevice(r, std::is_same_v<T, OscillatorCommand>);
  if constexpr (std::is_same_v<T, DesignCommand>)
    if (!r.band && !r.center)
      bad("tunex design needs a target: --band F1:F3 with --vary A,B, or --center F with --vary "
          "A");
  if constexpr (std::is_same_v<T, MicrostripCommand>) checkLine(r);
  if constexpr (std::is_same_v<T, SpiceCommand>) checkSpice(r);
  if constexpr (std::is_same_v<T, ToleranceCommand>) checkRange(r);
  if constexpr (std::is_same_v<T, TemperatureCommand>)
    if (!r.tc)
      bad("tunex temperature needs --tc NAME=PPM[,...], the coefficients of C, L, Cv and Er that "
          "move the parts from 25 degC");
  // Without coefficients no part moves: a tank temperature would be ignored.
  if constexpr (std::is_same_v<T, TankCommand>)
    if (r.tempC != kReferenceTemperature && !r.tc)
      bad("--temp needs --tc NAME=PPM[,...], the coefficients by which the tank's parts move "
          "from 25 degC");
  std::vector<NamedOutput> outputs;
  addOutputs(r, outputs);
  refuseSharedOutputs(outputs);
}

}  // namespace

Request readCommandLine(const std::vector<std::string>& args) { return Parser().run(args); }

Request parseCommandLine(const std::vector<std::string>& args) {
  Parser parser;
  Request request = parser.run(args);
  if (std::holds_alternative<HelpRequest>(request) ||
      std::holds_alternative<VersionRequest>(request))
    return request;
  parser.checkExclusions();
  std::visit([](auto& r) { implyExampleVaractor(r); }, request);
  std::visit([](const auto& r) { checkRequest(r); }, request);
  return request;
}

DesignRequest DesignCommand::search() const {
  DesignRequest r;
  if (band) {
    r.goal = DesignGoal::Band;
    r.f1 = band->first;
    r.f3 = band->second;
  } else if (center) {
    r.goal = DesignGoal::Center;
    r.center = *center;
  }
  r.vary = vary;
  r.snap = snap;
  return r;
}

bool DeviceInputs::anyGiven() const { return *this != DeviceInputs{}; }

std::optional<DeviceRequest> DeviceInputs::device() const {
  if (!colpitts || !bias) return std::nullopt;
  return DeviceRequest{.CA = colpitts->first,
                       .CB = colpitts->second,
                       .IE = *bias,
                       .beta = beta,
                       .Cc = coupling,
                       .tempC = tempC};
}

OscillatorRequest OscillatorCommand::oscillator() const {
  return {device().value_or(DeviceRequest{}), noise};
}

TemperatureRequest TemperatureCommand::temperature(
    const ResonatorParams& params, const std::optional<VaractorTuning>& varactor) const {
  TemperatureRequest r;
  r.params = params;
  r.tc = tc.value_or(TemperatureCoefficients{});
  if (range) {
    r.tmin = range->first;
    r.tmax = range->second;
  }
  if (require) r.require = Channel{require->first, require->second};
  r.varactor = varactor;
  return r;
}

std::vector<ParamSetting> recordSettings(const Request& r) {
  std::vector<ParamSetting> sets;
  if (const auto* line = std::get_if<MicrostripCommand>(&r); line && line->line.substrate)
    sets.push_back({&ResonatorParams::Er, line->line.substrate->Er});
  std::visit(
      [&sets](const auto& request) {
        if constexpr (std::is_base_of_v<RecordSettings, std::remove_cvref_t<decltype(request)>>)
          sets.insert(sets.end(), request.sets.begin(), request.sets.end());
      },
      r);
  return sets;
}

void applySettings(const std::vector<ParamSetting>& sets, ResonatorParams& p) {
  for (const ParamSetting& s : sets) p.*s.field = s.value;
}

}  // namespace tunex
