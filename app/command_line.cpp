// Reading the command line from the option table with CLI11: one CLI11
// option per table name on every command, so that an option given to a
// command that does not take it says which commands do; the values are read
// by the table's kinds, numbers as a value prompt reads them.
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <sstream>
#include <system_error>

#include "app/option_table.h"
#include "app/problem_text.h"
#include "core/microstrip_hj_run.h"
#include "core/param_fields.h"
#include "core/parse_number.h"
#include "core/quoted_text.h"
#include "plot/chart_file.h"
#include "system/key_file.h"
#include "system/replacing_file.h"

namespace tunex {

namespace {

constexpr std::string_view kLongPrefix = "--";
constexpr std::string_view kWindowlessFlag = "--headless";

[[noreturn]] void bad(const std::string& message) { throw UsageError(message); }

// A number as a value prompt reads it; here a blank text is no number.
float numberOf(const std::string& option, std::string_view text) {
  const Entry entry = readEntry(text);
  if (entry.kind == EntryKind::Overflow)
    bad("option " + option + ": " + std::string(text) + " is out of range");
  if (entry.kind != EntryKind::Number || !entry.found)
    bad("option " + option + " needs a number, not " + quotedText(text));
  return entry.value;
}

// A model's quantity (a loss tangent, a resistivity) as a value prompt
// reads it, but in double precision: a single would move its digits.
double amountOf(const std::string& option, std::string_view text) {
  static_cast<void>(numberOf(option, text));  // the syntax and range of every other number
  return parseNumber(text).value + 0.0;
}

// One of the names a Choice lists, e.g. "kj, hj, none".
void checkChoice(const OptionRow& row, const std::string& text) {
  const std::string names = row.choices ? row.choices() : std::string();
  std::string_view rest = names;
  while (!rest.empty()) {
    const auto comma = rest.find(", ");
    if (rest.substr(0, comma) == text) return;
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 2);
  }
  bad("option " + std::string(row.name) + " needs one of " + names + ", not " + quotedText(text));
}

// Counts are whole numbers, read as integers and never through a single.
long long countOf(const OptionRow& row, const std::string& text) {
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || value < row.min || value > row.max)
    bad("option " + std::string(row.name) + " needs a whole number from " +
        std::to_string(row.min) + " to " + std::to_string(row.max) + ", not " + quotedText(text));
  return value;
}

ParamSetting settingOf(const std::string& text) {
  const auto eq = text.find('=');
  if (eq == std::string::npos) bad("option --set needs NAME=VALUE, not " + quotedText(text));
  const std::string name = text.substr(0, eq);
  const std::optional<ParamField> field = paramFieldNamed(name);
  if (!field)
    bad("option --set: no parameter is named " + quotedText(name) +
        " (the names: " + parameterNames() + ")");
  return {*field, numberOf("--set " + name, std::string_view(text).substr(eq + 1))};
}

// FROM:TO or A,B,C: numbers between separators, exactly `count` of them.
std::array<float, 3> numberList(const OptionRow& row, const std::string& text, char separator,
                                std::size_t count) {
  std::array<float, 3> values{};
  const auto separators = std::count(text.begin(), text.end(), separator);
  const std::string form(row.value);
  if (separators != static_cast<long>(count) - 1)
    bad("option " + std::string(row.name) + " needs " + form + ", not " + quotedText(text));
  std::size_t start = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const auto stop = text.find(separator, start);
    const std::string_view item = std::string_view(text).substr(
        start, stop == std::string::npos ? std::string::npos : stop - start);
    const Entry entry = readEntry(item);
    if (entry.kind == EntryKind::Overflow)
      bad("option " + std::string(row.name) + ": " + std::string(item) + " is out of range");
    if (entry.kind != EntryKind::Number || !entry.found)
      bad("option " + std::string(row.name) + " needs " + form + ", not " + quotedText(text));
    values[i] = entry.value;
    start = stop + 1;
  }
  return values;
}

// A number as a value prompt reads it, in double precision: none when the
// text holds anything but one number and blanks.
std::optional<double> realIn(const OptionRow& row, std::string_view text) {
  const ParsedNumber n = parseNumber(text);
  if (!n.found || text.substr(n.end).find_first_not_of(" \t\r\n") != std::string_view::npos)
    return std::nullopt;
  if (!std::isfinite(n.value))
    bad("option " + std::string(row.name) + ": " + std::string(text) + " is out of range");
  return n.value + 0.0;  // no "-0"
}

// Numbers between separators, from `fewest` to `most` of them; otherwise the
// option needs what `needs` says.
std::vector<double> realList(const OptionRow& row, const std::string& text, char separator,
                             std::size_t fewest, std::size_t most, const std::string& needs) {
  const auto refuse = [&] {
    bad("option " + std::string(row.name) + " needs " + needs + ", not " + quotedText(text));
  };
  std::vector<double> values;
  for (std::size_t start = 0;;) {
    const auto stop = text.find(separator, start);
    const std::optional<double> value =
        realIn(row, std::string_view(text).substr(
                        start, stop == std::string::npos ? std::string::npos : stop - start));
    if (!value || values.size() == most) refuse();
    values.push_back(*value);
    if (stop == std::string::npos) break;
    start = stop + 1;
  }
  if (values.size() < fewest) refuse();
  return values;
}

std::vector<double> readReals(const OptionRow& row, const std::string& text) {
  const std::string form(row.value);
  switch (row.kind) {
    case ValueKind::Reals:
      return realList(row, text, ',', static_cast<std::size_t>(row.min),
                      static_cast<std::size_t>(row.max), form);
    case ValueKind::FrequencyRange: {
      const std::string needs = form + " in MHz with 0 < FROM < TO";
      std::vector<double> range = realList(row, text, ':', 2, 2, needs);
      if (!(range[0] > 0 && range[0] < range[1]))
        bad("option " + std::string(row.name) + " needs " + needs + ", not " + quotedText(text));
      return range;
    }
    case ValueKind::LineLoss: {
      if (text == kMicrostripLineLoss) return {};
      const std::string needs =
          "LC_DB[,LD_DB] in dB, each 0 or more, or " + std::string(kMicrostripLineLoss);
      std::vector<double> losses = realList(row, text, ',', 1, 2, needs);
      for (const double loss : losses)
        if (!(loss >= 0))
          bad("option " + std::string(row.name) + " needs " + needs + ", not " + quotedText(text));
      return losses;
    }
    default: return {};
  }
}

// Names between commas; which names a command takes, it judges itself.
std::vector<std::string> nameList(const OptionRow& row, const std::string& text) {
  std::vector<std::string> names;
  std::size_t start = 0;
  for (;;) {
    const auto stop = text.find(',', start);
    names.push_back(text.substr(start, stop == std::string::npos ? stop : stop - start));
    if (names.back().empty())
      bad("option " + std::string(row.name) + " needs " + std::string(row.value) + ", not " +
          quotedText(text));
    if (stop == std::string::npos) return names;
    start = stop + 1;
  }
}

// A seed is any 64-bit word, read as one: a single or a signed type would
// lose the upper half of the range.
std::uint64_t seedOf(const OptionRow& row, const std::string& text) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end)
    bad("option " + std::string(row.name) + " needs a whole number from 0 to " +
        std::to_string(std::numeric_limits<std::uint64_t>::max()) + ", not " + quotedText(text));
  return value;
}

OptionValue readValue(const OptionRow& row, const std::string& text) {
  const std::string name(row.name);
  OptionValue v;
  v.text = text;
  switch (row.kind) {
    case ValueKind::Flag:
    case ValueKind::KeyScript: break;
    case ValueKind::Text:
      if (text.empty()) bad("option " + name + " needs a value");
      break;
    case ValueKind::Count: v.count = countOf(row, text); break;
    case ValueKind::Setting: v.setting = settingOf(text); break;
    case ValueKind::Positive:
      v.number = numberOf(name, text);
      if (!(v.number > 0))
        bad("option " + name + " needs a positive number, not " + quotedText(text));
      break;
    case ValueKind::Range: v.numbers = numberList(row, text, ':', 2); break;
    case ValueKind::Triple: v.numbers = numberList(row, text, ',', 3); break;
    case ValueKind::FigureFile:
      if (!plotFormatOf(text))
        bad("option " + name + " writes a .png or an .svg file, not " + quotedText(text));
      break;
    case ValueKind::Choice: checkChoice(row, text); break;
    case ValueKind::Amount:
      v.amount = amountOf(name, text);
      if (!(v.amount >= 0))
        bad("option " + name + " needs a number of 0 or more, not " + quotedText(text));
      break;
    case ValueKind::PositiveAmount:
      v.amount = amountOf(name, text);
      if (!(v.amount > 0))
        bad("option " + name + " needs a positive number, not " + quotedText(text));
      break;
    case ValueKind::Reals:
    case ValueKind::FrequencyRange:
    case ValueKind::LineLoss: v.reals = readReals(row, text); break;
    case ValueKind::NameList: v.names = nameList(row, text); break;
    case ValueKind::Seed: v.seed = seedOf(row, text); break;
    case ValueKind::ToleranceList:
      if (const auto problem = parseToleranceList(text, v.tolerances))
        bad("option " + problemText(*problem));
      break;
  }
  return v;
}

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
void refuseSharedOutputs(std::initializer_list<NamedOutput> outputs) {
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

class Parser {
 public:
  CommandLine run(const std::vector<std::string>& args) {
    const std::vector<std::string> words = withSubcommandFirst(args);
    refuseFlagValues(words);

    CLI::App app{"tunex"};
    app.set_help_flag();
    app.require_subcommand(0, 1);
    addOptions(app, Command::Interactive);
    for (const CommandRow& c : commandRows()) {
      if (c.name.empty()) continue;
      CLI::App* sub = app.add_subcommand(std::string(c.name), std::string(c.summary));
      sub->set_help_flag();
      if (c.operand) {
        const std::string operand(c.operands.substr(1, c.operands.size() - 2));
        sub->add_option_function<std::string>(operand,
                                              [this, &c, operand](const std::string& text) {
                                                if (text.empty())
                                                  bad("the " + operand + " given is empty");
                                                c.operand(cl_, text);
                                              })
            ->trigger_on_parse();
      }
      addOptions(*sub, c.command);
      subcommands_.emplace_back(sub, c.command);
    }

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
    for (const auto& [sub, command] : subcommands_)
      if (sub->parsed()) cl_.command = command;
    checkExclusions();
    return cl_;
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

  void addOptions(CLI::App& app, Command command) {
    std::map<std::string_view, bool> added;
    for (const OptionRow& row : optionRows()) {
      if (added[row.name]) continue;
      added[row.name] = true;
      std::string names;
      if (!row.shortName.empty()) names.append(row.shortName).append(",");
      names.append(row.name);
      const std::string_view name = row.name;
      if (row.kind == ValueKind::Flag) {
        app.add_flag_callback(names, [this, name, command] { take(name, command, ""); });
      } else {
        app.add_option_function<std::string>(
               names, [this, name, command](const std::string& text) { take(name, command, text); })
            ->trigger_on_parse()
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
            ->allow_extra_args(false);
      }
    }
  }

  void take(std::string_view name, Command command, const std::string& text) {
    const OptionRow* row = optionFor(name, command);
    if (!row)
      bad("option " + std::string(name) + " is not an option of " + commandTitle(command) +
          " (it is one of " + takenBy(name) + ")");
    if (++given_[row] > 1 && !row->repeatable && row->kind != ValueKind::Flag)
      bad("option " + std::string(name) + " is given twice");
    cl_.command = command;
    row->apply(cl_, readValue(*row, text));
    seen_.push_back(row);
  }

  void checkExclusions() {
    for (const OptionRow* row : seen_) {
      if (row->excludes.empty()) continue;
      for (const OptionRow* other : seen_)
        if (other->name == row->excludes)
          bad(std::string(row->name) + " and " + std::string(other->name) + " cannot be combined");
    }
  }

  CommandLine cl_;
  std::map<const OptionRow*, int> given_;
  std::vector<const OptionRow*> seen_;
  std::vector<std::pair<CLI::App*, Command>> subcommands_;
};

}  // namespace

std::string keyFileText(const std::string& file) {
  KeyFileText read = readKeyFile(file);
  if (read.problem != KeyFileProblem::None)
    bad("cannot read the key file " + file + ": " + read.reason());
  return std::move(read.text);
}

CommandLine parseCommandLine(const std::vector<std::string>& args) {
  Parser parser;
  CommandLine cl = parser.run(args);
  checkRequests(cl);
  return cl;
}

void checkRequests(const CommandLine& cl) {
  if (cl.help || cl.version) return;
  const LossRequest& losses = cl.losses;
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
  constexpr std::string_view kLossOptions = "--ql, --qc, --rs or --line-loss";
  if (cl.command == Command::Tank && !losses.anyLoss())
    bad("tunex tank needs at least one loss: " + std::string(kLossOptions));
  if (losses.leeson) {
    if (!losses.anyLoss())
      bad("option --leeson needs the tank's losses: " + std::string(kLossOptions));
    if (const auto problem = leesonProblem(*losses.leeson)) bad(problemText(*problem));
  }
  if (cl.command == Command::Design && !cl.design.targetGiven)
    bad("tunex design needs a target: --band F1:F3 with --vary A,B, or --center F with --vary A");
  refuseSharedOutputs({{"-o", cl.input.output},
                       {"--plot", cl.input.plot},
                       {"--write", cl.design.write},
                       {"--samples-csv", cl.tolerance.samplesCsv}});
  if (cl.command == Command::Microstrip) {
    const LineRequest& r = cl.microstrip;
    if (r.model != LineModel::HammerstadJensen) {
      const std::pair<const char*, bool> needHj[] = {
          {"--tand", r.tanDelta.has_value()},   {"--rho", r.rho.has_value()},
          {"--rough", r.roughness.has_value()}, {"--dispersion", r.dispersion.has_value()},
          {"--freqs", r.freqs.has_value()},
      };
      for (const auto& [name, given] : needHj)
        if (given)
          bad(std::string(name) +
              " needs --model hj: the classic line has no losses or dispersion");
    }
    if (r.points && !r.freqs) bad("--points needs --freqs, the sweep it counts");
    if (cl.input.plot && !r.freqs) bad("--plot needs --freqs, the sweep it draws");
    if (r.freqs)
      if (const auto error =
              sweepError(r.freqs->first, r.freqs->second, r.points.value_or(kDefaultLinePoints)))
        bad("option --freqs: " + *error);
  }
}

std::vector<ParamSetting> recordSettings(const CommandLine& cl) {
  std::vector<ParamSetting> sets;
  if (cl.microstrip.substrate) sets.push_back({&ResonatorParams::Er, cl.microstrip.substrate->Er});
  sets.insert(sets.end(), cl.sets.begin(), cl.sets.end());
  return sets;
}

void applySettings(const std::vector<ParamSetting>& sets, ResonatorParams& p) {
  for (const ParamSetting& s : sets) p.*s.field = s.value;
}

}  // namespace tunex
