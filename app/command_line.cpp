#include "app/command_line.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/param_file.h"

namespace tunex {

namespace {

constexpr std::string_view kLongPrefix = "--";

[[noreturn]] void bad(const std::string& message) { throw std::invalid_argument(message); }

std::string readKeysFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) bad("cannot read the key file " + file);
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) bad("cannot read the key file " + file);
  return text.str();
}

int parseScale(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || value < kMinScale || value > kMaxScale)
    bad("--scale needs a whole number from " + std::to_string(kMinScale) + " to " +
        std::to_string(kMaxScale) + ", not \"" + text + "\"");
  return value;
}

bool takesValue(std::string_view name) {
  return name == "--keys" || name == "--keys-file" || name == "--screenshot" || name == "--font" ||
         name == "--printer" || name == "--scale";
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> value;
    if (const auto eq = name.find('='); name.starts_with(kLongPrefix) && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
      if (!takesValue(name) && name != "--report") bad("option " + name + " takes no value");
    }
    if (takesValue(name) && !value) {
      if (i + 1 >= args.size()) bad("option " + name + " needs a value");
      value = args[++i];
    }

    if (name == "--headless")
      cl.headless = true;
    else if (name == "--help" || name == "-h")
      cl.help = true;
    else if (name == "--version")
      cl.version = true;
    else if (name == "--fullscreen")
      cl.fullscreen = true;
    else if (name == "--keys")
      cl.keys += *value;
    else if (name == "--keys-file")
      cl.keys += readKeysFile(*value);
    else if (name == "--scale")
      cl.scale = parseScale(*value);
    else if (name == "--screenshot" || name == "--font" || name == "--printer") {
      if (value->empty()) bad("option " + name + " needs a value");
      if (name == "--screenshot")
        cl.screenshot = *value;
      else if (name == "--font")
        cl.font = *value;
      else
        cl.printer = *value;
    } else if (name == "--report") {
      // The data file is the next word unless that is another option.
      if (!value && i + 1 < args.size() && !args[i + 1].starts_with(kLongPrefix)) value = args[++i];
      if (value && value->empty()) bad("option --report needs a data file name after \"=\"");
      cl.report = value.value_or(kDataFileName);
    } else if (name.starts_with("-")) {
      bad("unknown option " + name);
    } else {
      bad("unexpected argument \"" + name + "\"");
    }
  }
  return cl;
}

const char* usageText() {
  return "Usage: tunex [OPTION]...\n"
         "Resonator calculator for voltage-controlled oscillators. Keeps its parameters\n"
         "in tunex1.dat in the current folder.\n"
         "\n"
         "  --headless           run without a window; keys come only from the key\n"
         "                       script, and the program ends without saving when the\n"
         "                       script is used up\n"
         "  --keys SCRIPT        play a key script before the keyboard: characters\n"
         "                       stand for themselves, {Enter}, {Esc}, {F7}, {Left},\n"
         "                       {Ctrl+C} ... are named keys, {{ is \"{\", and\n"
         "                       {shot:FILE} writes a PNG of the screen when the\n"
         "                       program next waits for a key\n"
         "  --keys-file FILE     play the key script in FILE (line breaks are ignored)\n"
         "  --screenshot FILE    write a PNG of the screen when the program ends\n"
         "  --font FILE          draw with this 8x16 PSF console font\n"
         "  --printer TARGET     where printed reports go: a file (appended to; default\n"
         "                       tunex1.prn), - for standard output, or |COMMAND\n"
         "  --scale N            enlarge the window N times (1 to 8)\n"
         "  --fullscreen         fill the screen with the window\n"
         "  --report [DATAFILE]  print the report of DATAFILE (default tunex1.dat) to\n"
         "                       standard output after one calculation, and exit\n"
         "  --help               show this help and exit\n"
         "  --version            show the version and exit\n"
         "\n"
         "Exit status: 0 after F7 or a used-up key script, 130 after Ctrl+C at a\n"
         "prompt, 1 when a --report calculation fails or does not converge (or a\n"
         "screenshot could not be written), 2 for a bad command line, font or display.\n";
}

}  // namespace tunex
