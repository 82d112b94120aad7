#include "app/help_text.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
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

// An option's help line: its help and the bounds of a count (those of
// several inputs are the manual's).
std::string optionHelp(const OptionRow& o) {
  std::string help(o.help);
  if (o.kind == ValueKind::Count) help += "; " + boundsText(o);
  return help;
}

// Each option on one line: its heading, then its help from column
// kHelpColumn (or two blanks after a longer heading).
std::string optionLines(const std::vector<const OptionRow*>& options) {
  std::string out;
  for (const OptionRow* o : options) {
    std::string head = std::string(kIndent) + optionHeading(*o) + "  ";
    if (head.size() < kHelpColumn) head.resize(kHelpColumn, ' ');
    out += head + optionHelp(*o) + '\n';
  }
  return out;
}

std::string usageLine(const CommandRow& c) {
  if (c.name.empty()) return "tunex [OPTION]...";
  return "tunex " + std::string(c.name) + " " + std::string(c.operands) + " [OPTION]...";
}

// The command lines of the examples; a long one goes on over lines that
// end in a backslash, as a shell reads it, an option kept with its value.
std::string examplesText(const CommandRow& c) {
  std::string out;
  for (std::string_view example : c.examples) {
    std::vector<std::string> groups;
    std::istringstream words{std::string(example.substr(0, example.find('|')))};
    for (std::string word; words >> word;) {
      const bool value = !groups.empty() && groups.back().starts_with("-") &&
                         groups.back().find(' ') == std::string::npos && !word.starts_with("-");
      if (value)
        groups.back() += " " + word;
      else
        groups.push_back(word);
    }
    std::string line(kIndent);
    for (const std::string& group : groups) {
      if (line.size() > kIndent.size() + 4 && line.size() + 1 + group.size() + 2 > kLineWidth) {
        out += line + " \\\n";
        line = std::string(kIndent) + "    ";
      } else if (line.size() > kIndent.size() && line.back() != ' ') {
        line += ' ';
      }
      line += group;
    }
    out += line + '\n';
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

// The paragraphs of the manual, by their keys: "@ KEY" on a line of its
// own starts one, and its lines are joined with blanks.
using Paragraphs = std::map<std::string, std::string, std::less<>>;

Paragraphs paragraphsOf(const std::string& text) {
  Paragraphs paragraphs;
  std::istringstream in(text);
  std::string* current = nullptr;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("#")) continue;
    if (line.starts_with("@ ")) {
      current = &paragraphs[line.substr(2)];
      continue;
    }
    if (!current || line.empty()) continue;
    if (!current->empty()) *current += ' ';
    *current += line;
  }
  return paragraphs;
}

std::string manualParagraph(const Paragraphs& paragraphs, Command c, const OptionRow& row) {
  if (const auto at = paragraphs.find(manualKey(c, row)); at != paragraphs.end()) return at->second;
  if (const auto at = paragraphs.find(row.name); at != paragraphs.end()) return at->second;
  return {};
}

std::string commandParagraph(const Paragraphs& paragraphs, Command c, std::string_view part) {
  const std::string_view name = commandRow(c).name;
  const std::string key =
      (name.empty() ? std::string("tunex") : std::string(name)) + std::string(part);
  const auto at = paragraphs.find(key);
  return at == paragraphs.end() ? std::string() : at->second;
}

std::string manOptions(Command c, const Paragraphs& paragraphs) {
  std::string out;
  for (const OptionRow* o : optionsOf(c)) {
    out += ".TP\n" + manOptionHeading(*o) + "\n";
    std::string text = manualParagraph(paragraphs, c, *o);
    const std::string bounds = boundsText(*o);
    if (!bounds.empty()) text += " " + std::string(o->value) + ": " + bounds + ".";
    out += roff(text) + "\n";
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

std::string manSubcommands(const Paragraphs& paragraphs) {
  std::string out;
  for (const CommandRow& c : commandRows()) {
    if (c.name.empty()) continue;
    out += ".SS \"tunex " + std::string(c.name) + " " + std::string(c.operands) + "\"\n";
    out += roff(commandParagraph(paragraphs, c.command, "")) + "\n";
    if (!c.alias.empty())
      out +=
          ".PP\nThe older form \\fB" + roff(c.alias) + "\\fR [\\fIDATAFILE\\fR] does the same.\n";
    out += manOptions(c.command, paragraphs);
    out += ".PP\nExit status: " + roff(commandParagraph(paragraphs, c.command, " exit")) + "\n";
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
  const std::vector<const OptionRow*> options = optionsOf(command);
  std::string summary(c.summary);
  summary[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(summary[0])));
  out += wrapped(summary + ".", 0) + "\n\nOptions (man tunex has each in full):\n" +
         optionLines(options);
  if (std::any_of(options.begin(), options.end(),
                  [](const OptionRow* o) { return o->name == "--set"; }))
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
  out += "\nExit status:\n" + std::string(kIndent) + std::string(c.exitStatus) + "\n";
  return out;
}

std::string manualPage(const std::string& templateText, const std::string& paragraphText,
                       const std::string& version) {
  const Paragraphs paragraphs = paragraphsOf(paragraphText);
  std::istringstream in(templateText);
  std::string out, line;
  while (std::getline(in, line)) {
    if (line == "@SYNOPSIS@")
      out += manSynopsis();
    else if (line == "@OPTIONS@")
      out += manOptions(Command::Interactive, paragraphs);
    else if (line == "@SUBCOMMANDS@")
      out += manSubcommands(paragraphs);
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

namespace tunex {

std::vector<std::string> missingParagraphs(const std::string& paragraphText) {
  const Paragraphs paragraphs = paragraphsOf(paragraphText);
  std::vector<std::string> missing;
  for (const CommandRow& c : commandRows()) {
    const std::string name = c.name.empty() ? "tunex" : std::string(c.name);
    if (commandParagraph(paragraphs, c.command, "").empty()) missing.push_back(name);
    if (commandParagraph(paragraphs, c.command, " exit").empty()) missing.push_back(name + " exit");
    for (const OptionRow* o : optionsOf(c.command))
      if (manualParagraph(paragraphs, c.command, *o).empty())
        missing.push_back(manualKey(c.command, *o));
  }
  return missing;
}

}  // namespace tunex
