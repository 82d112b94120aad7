#include "app/help_text.h"

#include <sstream>
#include <string_view>
#include <vector>

#include "app/option_table.h"

namespace tunex {

namespace {

constexpr std::size_t kLineWidth = 79;
constexpr std::size_t kHelpColumn = 23;  // where an option's help line starts
constexpr std::string_view kIndent = "  ";

// Words of text laid into lines of at most `width` columns after `indent`;
// the first line starts at column `first`.
std::string wrapped(std::string_view text, std::size_t indent, std::size_t first = 0) {
  std::string out;
  std::size_t column = first;
  std::istringstream words{std::string(text)};
  std::string word;
  bool lineEmpty = true;
  while (words >> word) {
    if (!lineEmpty && column + 1 + word.size() > kLineWidth) {
      out += '\n';
      out.append(indent, ' ');
      column = indent;
      lineEmpty = true;
    }
    if (!lineEmpty) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    lineEmpty = false;
  }
  return out;
}

std::string optionHeading(const OptionRow& o) {
  std::string head;
  if (!o.shortName.empty()) head += std::string(o.shortName) + ", ";
  head += o.name;
  if (!o.value.empty()) head += " " + std::string(o.value);
  return head;
}

std::string optionLines(const std::vector<const OptionRow*>& options) {
  std::string out;
  for (const OptionRow* o : options) {
    std::string head = std::string(kIndent) + optionHeading(*o);
    if (head.size() + 1 > kHelpColumn) {
      out += head + '\n';
      head.clear();
    }
    head.resize(kHelpColumn, ' ');
    out += head + wrapped(o->help, kHelpColumn, kHelpColumn) + '\n';
  }
  return out;
}

std::string usageLine(const CommandRow& c) {
  if (c.name.empty()) return "tunex [OPTION]...";
  return "tunex " + std::string(c.name) + " " + std::string(c.operands) + " [OPTION]...";
}

std::string examplesText(const CommandRow& c) {
  std::string out;
  for (std::string_view example : c.examples) {
    const auto bar = example.find('|');
    out += std::string(kIndent) + std::string(example.substr(0, bar)) + '\n';
    out += std::string(kHelpColumn, ' ') +
           wrapped(example.substr(bar + 1), kHelpColumn, kHelpColumn) + '\n';
  }
  return out;
}

std::string subcommandList() {
  std::string out;
  for (const CommandRow& c : commandRows()) {
    if (c.name.empty()) continue;
    std::string head = std::string(kIndent) + std::string(c.name) + " " + std::string(c.operands);
    if (head.size() + 1 > kHelpColumn) {
      out += head + '\n';
      head.clear();
    }
    head.resize(kHelpColumn, ' ');
    out += head + wrapped(c.summary, kHelpColumn, kHelpColumn) + '\n';
  }
  return out;
}

std::string aliasList() {
  std::string list;
  for (const CommandRow& c : commandRows())
    if (!c.alias.empty()) list += (list.empty() ? "" : ", ") + std::string(c.alias);
  return list;
}

// --- The manual page --------------------------------------------------------

// Text as roff reads it: backslashes and hyphens escaped, a line start that
// would be a request protected, option names in bold.
std::string roff(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool optionStart = c == '-' && i + 2 < text.size() && text[i + 1] == '-' &&
                             std::isalpha(static_cast<unsigned char>(text[i + 2])) &&
                             (i == 0 || text[i - 1] == ' ' || text[i - 1] == '(');
    if (optionStart) {
      std::size_t end = i + 2;
      while (end < text.size() &&
             (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '-'))
        ++end;
      out += "\\fB";
      for (std::size_t j = i; j < end; ++j) out += text[j] == '-' ? "\\-" : std::string(1, text[j]);
      out += "\\fR";
      i = end - 1;
    } else if (c == '-') {
      out += "\\-";
    } else if (c == '\\') {
      out += "\\e";
    } else {
      out += c;
    }
  }
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

std::string manOptionHeading(const OptionRow& o) {
  std::string head = "\\fB";
  if (!o.shortName.empty()) head += roff(o.shortName).substr(0) + "\\fR, \\fB";
  std::string name;
  for (char c : o.name) name += c == '-' ? "\\-" : std::string(1, c);
  head += name + "\\fR";
  if (!o.value.empty()) head += " \\fI" + roff(o.value) + "\\fR";
  return head;
}

std::string manOptions(Command c) {
  std::string out;
  for (const OptionRow* o : optionsOf(c)) {
    out += ".TP\n" + manOptionHeading(*o) + "\n";
    const std::string_view text = o->manual.empty() ? o->help : o->manual;
    std::string sentence(text);
    if (o->manual.empty() && !sentence.empty()) {
      sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
      sentence += '.';
    }
    out += roff(sentence) + "\n";
  }
  return out;
}

std::string manSynopsis() {
  std::string out;
  bool first = true;
  for (const CommandRow& c : commandRows()) {
    if (!first) out += ".br\n";
    first = false;
    out += ".B tunex";
    if (!c.name.empty()) out += " " + std::string(c.name);
    out += "\n";
    if (!c.operands.empty())
      out += "[\\fI" + roff(std::string(c.operands.substr(1, c.operands.size() - 2))) + "\\fR]\n";
    out += "[\\fIOPTION\\fR]...\n";
  }
  return out;
}

std::string manSubcommands() {
  std::string out;
  for (const CommandRow& c : commandRows()) {
    if (c.name.empty()) continue;
    out += ".SS \"tunex " + std::string(c.name) + " " + std::string(c.operands) + "\"\n";
    out += roff(c.description) + "\n";
    if (!c.alias.empty())
      out +=
          ".PP\nThe older form \\fB" + roff(c.alias) + "\\fR [\\fIDATAFILE\\fR] does the same.\n";
    out += manOptions(c.command);
    out += ".PP\nExit status: " + roff(c.exitStatus) + "\n";
  }
  return out;
}

std::string manExamples() {
  std::string out;
  for (const CommandRow& c : commandRows())
    for (std::string_view example : c.examples) {
      const auto bar = example.find('|');
      out +=
          ".TP\n.B " + roff(example.substr(0, bar)) + "\n" + roff(example.substr(bar + 1)) + "\n";
    }
  return out;
}

}  // namespace

std::string helpText(Command command) {
  const CommandRow& c = commandRow(command);
  std::string out = "Usage: " + usageLine(c) + "\n";
  if (command == Command::Interactive) out += "       tunex SUBCOMMAND [DATAFILE] [OPTION]...\n";
  out += wrapped(c.description, 0) + "\n\nOptions:\n" + optionLines(optionsOf(command));
  out += "\nNames for --set: " + wrapped(parameterNames(), 17, 17) + "\n";
  if (command == Command::Interactive) {
    out += "\nSubcommands (batch modes: no window; none writes a file it was not asked to):\n" +
           subcommandList();
    out += wrapped("Run \"tunex SUBCOMMAND --help\" for the options of each. The older forms " +
                       aliasList() +
                       " [DATAFILE] still work anywhere on the line: \"tunex --sweep FILE "
                       "--points 11\" is \"tunex sweep FILE --points 11\".",
                   0) +
           "\n";
  }
  out += "\nExamples:\n" + examplesText(c);
  out += "\n" + wrapped("Exit status: " + std::string(c.exitStatus), 0) + "\n";
  return out;
}

std::string manualPage(const std::string& templateText, const std::string& version) {
  std::istringstream in(templateText);
  std::string out, line;
  while (std::getline(in, line)) {
    if (line == "@SYNOPSIS@")
      out += manSynopsis();
    else if (line == "@OPTIONS@")
      out += manOptions(Command::Interactive);
    else if (line == "@SUBCOMMANDS@")
      out += manSubcommands();
    else if (line == "@EXAMPLES@")
      out += manExamples();
    else {
      for (auto at = line.find("@VERSION@"); at != std::string::npos; at = line.find("@VERSION@"))
        line.replace(at, 9, version);
      for (auto at = line.find("@NAMES@"); at != std::string::npos; at = line.find("@NAMES@"))
        line.replace(at, 7, parameterNames());
      out += line + "\n";
    }
  }
  return out;
}

}  // namespace tunex
