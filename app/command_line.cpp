#include "app/command_line.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/param_fields.h"
#include "core/param_file.h"
#include "core/parse_number.h"
#include "core/tuning_sweep.h"
#include "plot/tuning_plot.h"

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
         name == "--printer" || name == "--scale" || name == "--set" || name == "--points" ||
         name == "--cv" || name == "--volts" || name == "--plot" || name == "--zo" ||
         name == "--degrees" || name == "--slambda";
}

// The batch modes whose data file is the next word unless that is an option.
bool takesDataFile(std::string_view name) {
  return name == "--report" || name == "--sweep" || name == "--microstrip";
}

// A number as a value prompt reads it; here a blank text is no number.
std::optional<float> typedNumber(std::string_view text) {
  const Entry entry = readEntry(text);
  if (entry.kind != EntryKind::Number || !entry.found) return std::nullopt;
  return entry.value;
}

float numberOf(const std::string& option, std::string_view text) {
  const std::optional<float> value = typedNumber(text);
  if (!value) bad("option " + option + " needs a number, not \"" + std::string(text) + "\"");
  return *value;
}

ParamSetting parseSetting(const std::string& text) {
  const auto eq = text.find('=');
  if (eq == std::string::npos) bad("--set needs NAME=VALUE, not \"" + text + "\"");
  const std::string name = text.substr(0, eq);
  const std::optional<ParamField> field = paramFieldNamed(name);
  if (!field)
    bad("--set: no parameter is named \"" + name +
        "\" (names as in the data file: C1, Lv, Zo, sLambda ...)");
  return {*field, numberOf("--set " + name, std::string_view(text).substr(eq + 1))};
}

// A target of --microstrip: no line has a zero or negative impedance or length.
float positiveNumberOf(const std::string& option, std::string_view text) {
  const std::optional<float> value = typedNumber(text);
  if (!value || !(*value > 0))
    bad("option " + option + " needs a positive number, not \"" + std::string(text) + "\"");
  return *value;
}

int parsePoints(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || value < kMinSweepPoints || value > kMaxSweepPoints)
    bad("--points needs a whole number from " + std::to_string(kMinSweepPoints) + " to " +
        std::to_string(kMaxSweepPoints) + ", not \"" + text + "\"");
  return value;
}

// FROM:TO or V1,V2,V3: numbers between separators, exactly `count` of them.
std::vector<float> numberList(const std::string& option, const std::string& text, char separator,
                              std::size_t count, const char* form) {
  std::vector<float> values;
  std::size_t start = 0;
  for (;;) {
    const auto stop = text.find(separator, start);
    const std::string_view item = std::string_view(text).substr(
        start, stop == std::string::npos ? std::string::npos : stop - start);
    const std::optional<float> value = typedNumber(item);
    if (!value) break;
    values.push_back(*value);
    if (stop == std::string::npos) break;
    start = stop + 1;
  }
  if (values.size() != count || std::count(text.begin(), text.end(), separator) != int(count) - 1)
    bad("option " + option + " needs " + form + ", not \"" + text + "\"");
  return values;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  bool pointsGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> value;
    if (const auto eq = name.find('='); name.starts_with(kLongPrefix) && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
      if (!takesValue(name) && !takesDataFile(name)) bad("option " + name + " takes no value");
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
    } else if (takesDataFile(name)) {
      // The data file is the next word unless that is another option.
      if (!value && i + 1 < args.size() && !args[i + 1].starts_with(kLongPrefix)) value = args[++i];
      if (value && value->empty()) bad("option " + name + " needs a data file name after \"=\"");
      (name == "--report"  ? cl.report
       : name == "--sweep" ? cl.sweep
                           : cl.microstrip) = value.value_or(kDataFileName);
    } else if (name == "--json") {
      cl.json = true;
    } else if (name == "--set") {
      cl.sets.push_back(parseSetting(*value));
    } else if (name == "--points") {
      cl.points = parsePoints(*value);
      pointsGiven = true;
    } else if (name == "--cv") {
      const std::vector<float> range = numberList(name, *value, ':', 2, "FROM:TO in pF");
      cl.cv = {range[0], range[1]};
    } else if (name == "--volts") {
      const std::vector<float> v = numberList(name, *value, ',', 3, "three voltages V1,V2,V3");
      cl.volts = {v[0], v[1], v[2]};
    } else if (name == "--plot") {
      if (!plotFormatOf(*value))
        bad("--plot writes a .png or an .svg file, not \"" + *value + "\"");
      cl.plot = *value;
    } else if (name == "--zo") {
      cl.lineTargets.zo = positiveNumberOf(name, *value);
    } else if (name == "--degrees") {
      cl.lineTargets.degrees = positiveNumberOf(name, *value);
    } else if (name == "--slambda") {
      cl.lineTargets.sLambda = positiveNumberOf(name, *value);
    } else if (name.starts_with("-")) {
      bad("unknown option " + name);
    } else {
      bad("unexpected argument \"" + name + "\"");
    }
  }

  if (cl.report && cl.sweep) bad("--report and --sweep cannot be combined");
  if (!cl.sweep) {
    if (pointsGiven) bad("option --points needs --sweep");
    if (cl.cv) bad("option --cv needs --sweep");
    if (cl.volts) bad("option --volts needs --sweep");
    if (cl.plot) bad("option --plot needs --sweep");
  }
  if (cl.cv && cl.volts) bad("--cv and --volts cannot be combined: --volts sweeps V1 to V3");
  if (cl.microstrip && (cl.report || cl.sweep))
    bad("--microstrip cannot be combined with --report or --sweep");
  if (!cl.microstrip) {
    if (cl.lineTargets.zo) bad("option --zo needs --microstrip");
    if (cl.lineTargets.degrees) bad("option --degrees needs --microstrip");
    if (cl.lineTargets.sLambda) bad("option --slambda needs --microstrip");
  }
  if (cl.lineTargets.degrees && cl.lineTargets.sLambda)
    bad("--degrees and --slambda cannot be combined: give the electrical length one way");
  if (cl.json && !cl.report && !cl.sweep && !cl.microstrip)
    bad("option --json needs --report, --sweep or --microstrip");
  return cl;
}

void applySettings(const std::vector<ParamSetting>& sets, ResonatorParams& p) {
  for (const ParamSetting& s : sets) p.*s.field = s.value;
}

const char* usageText() {
  return "Usage: tunex [OPTION]...\n"
         "       tunex --report [DATAFILE] [--json] [--set NAME=VALUE]...\n"
         "       tunex --sweep [DATAFILE] [--points N] [--cv FROM:TO | --volts V1,V2,V3]\n"
         "             [--json] [--plot FILE] [--set NAME=VALUE]...\n"
         "       tunex --microstrip [DATAFILE] [--zo OHM] [--degrees D | --slambda S]\n"
         "             [--json] [--set NAME=VALUE]...\n"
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
         "  --set NAME=VALUE     set one parameter after loading, by its data file name\n"
         "                       (Er h t w l fo sLambda Zo C1 C2 C3 Ct Cv1 Cv2 Cv3 Cs\n"
         "                       L1 L2 L3 Lt Lv Ls), the value typed as at a prompt;\n"
         "                       repeatable; F7 saves it, a batch mode never does\n"
         "\n"
         "Batch modes (no window; the data file is never written):\n"
         "  --report [DATAFILE]  print the report of DATAFILE (default tunex1.dat) to\n"
         "                       standard output after one calculation, and exit\n"
         "  --sweep [DATAFILE]   the tuning curve as CSV on standard output, a summary\n"
         "                       (range, slope at both ends, linearity) on stderr\n"
         "  --points N           points of the sweep, 2 to 100000 (default 101)\n"
         "  --cv FROM:TO         sweep the varactor from FROM to TO pF (default Cv1:Cv3)\n"
         "  --volts V1,V2,V3     the tuning voltages of Cv1, Cv2, Cv3: fit the junction\n"
         "                       model C(V) = CJ0/(1+V/VJ)^M through them, sweep V from\n"
         "                       V1 to V3 with Kvco in MHz/V, and print the model as a\n"
         "                       SPICE .model line on stderr\n"
         "  --plot FILE          also draw the curve into FILE (.png or .svg)\n"
         "  --microstrip [DATAFILE]\n"
         "                       the microstrip line of DATAFILE (Er, h mm, t um, w mm,\n"
         "                       l mm, fo MHz) by the panel's equations: Zo, effective\n"
         "                       permittivity, velocity factor, w/h, and the length l\n"
         "                       at fo in wavelengths and degrees; a w/h outside\n"
         "                       0.05 < w/h < 20, where the equations hold, is warned of\n"
         "  --zo OHM             instead of w, the width for this impedance (searched\n"
         "                       over w/h 0.001 to 1000); printed so that it gives OHM\n"
         "                       within 0.01 ohm, with the Zo it gives\n"
         "  --degrees D          instead of l, the length of D degrees at fo\n"
         "  --slambda S          instead of l, the length of S wavelengths at fo\n"
         "  --json               write --report, --sweep or --microstrip as one JSON\n"
         "                       object\n"
         "  --help               show this help and exit\n"
         "  --version            show the version and exit\n"
         "\n"
         "Examples:\n"
         "  tunex --report --set Cv2=15 --json\n"
         "  tunex --sweep --points 1001 --cv 40:5 > curve.csv\n"
         "  tunex --sweep --volts 1,4,8 --plot curve.png > curve.csv\n"
         "  tunex --microstrip --set Er=4.5 --set h=1.6 --set t=35 --set fo=1000 \\\n"
         "        --zo 50 --degrees 90\n"
         "                       50 ohm on 1.6 mm FR-4: w 2.9701 mm, and a quarter wave\n"
         "                       at 1 GHz: l 40.697044 mm\n"
         "\n"
         "Exit status: 0 after F7 or a used-up key script, 130 after Ctrl+C at a\n"
         "prompt, 1 when a batch calculation fails or a setting or point does not\n"
         "converge (or a screenshot or plot could not be written, or no width in the\n"
         "search range reaches the --zo impedance), 2 for a bad command line, font or\n"
         "display, or voltages that no junction model fits.\n";
}

}  // namespace tunex
