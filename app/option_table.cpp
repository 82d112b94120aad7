#include "app/option_table.h"

#include "core/param_fields.h"
#include "core/tuning_sweep.h"

namespace tunex {

namespace {

using C = Command;

constexpr int kMinScale = 1, kMaxScale = 8;

// --- Commands ---------------------------------------------------------------

constexpr std::string_view kInteractiveExamples[] = {
    "tunex --headless --keys 'c147{Enter}{Esc}{Enter}{shot:result.png}{F7}'|sets C1 to 47 pF "
    "without a window, calculates, saves a picture of the screen and the data file",
};
constexpr std::string_view kReportExamples[] = {
    "tunex report --set Cv2=15 --json|the results of the data file with Cv2 changed to 15 pF, "
    "as JSON",
    "tunex report design.dat -o design.txt|the printed report of design.dat, into design.txt",
};
constexpr std::string_view kSweepExamples[] = {
    "tunex sweep --points 1001 --cv 40:5 > curve.csv|the tuning curve from 40 pF down to 5 pF "
    "in 1001 points",
    "tunex sweep --volts 1,4,8 --plot curve.png -o curve.csv|the curve against the tuning "
    "voltage, Cv1, Cv2 and Cv3 having been measured at 1, 4 and 8 V, with Kvco and a picture of "
    "it",
};
constexpr std::string_view kMicrostripExamples[] = {
    "tunex microstrip --set Er=4.5 --set h=1.6 --set t=35 --set fo=1000 --zo 50 --degrees 90|50 "
    "ohm on 1.6 mm FR-4 with 35 um copper: w 2.9701 mm (49.999607 ohm), and the quarter wave at "
    "1 GHz on it: l 40.697044 mm",
};

constexpr std::string_view kExamplesExamples[] = {
    "tunex examples|lists the examples with the band of each",
    "tunex examples wlan-2g4|writes the 2.4 GHz tank as tunex1.dat in the current folder, to "
    "open with tunex",
    "tunex sweep --example 2m-band --plot curve.png|the tuning curve of the 2 m band tank, "
    "without a data file",
};

void dataFileOperand(CommandLine& c, const std::string& file) { c.input.dataFile = file; }
void exampleOperand(CommandLine& c, const std::string& name) { c.examples.name = name; }

constexpr std::string_view kBatchStatus =
    "0 when the results are complete; 1 when the calculation failed (with what was being "
    "computed on standard error) or did not converge, or an output could not be written; 2 for "
    "a bad command line or a data file named on it that cannot be read.";

const CommandSpec kCommands[] = {
    {C::Interactive, "", "", "", nullptr,
     "the interactive program: the main screen in a window, driven by single keys",
     "Resonator calculator for voltage-controlled oscillators: finds the resonance of a VCO "
     "resonator for the three varactor settings Cv1, Cv2 and Cv3 and the tuning band. It keeps "
     "its 22 parameters in tunex1.dat in the current folder, read at start and written by F7.",
     kInteractiveExamples,
     "0 after F7, a closed window or a used-up key script; 1 when a screenshot asked for could "
     "not be written; 2 for a bad command line, key script or font, or no display to open a "
     "window on; 130 after Ctrl+C at a value prompt or SIGINT; 143 after SIGTERM."},
    {C::Report, "report", "--report", "[DATAFILE]", dataFileOperand,
     "the report of the data file after one calculation",
     "Calculates once with the parameters of DATAFILE (default tunex1.dat) and writes the "
     "33-line report, as the printer gets it, to standard output. With --json one JSON object "
     "instead: params (the 22 values by name), settings (for Cv1, Cv2, Cv3: cv_pF, cp_pF, "
     "xp_ohm, fres_MHz, steps), band (center_MHz, total_MHz, total_pct, upper_MHz, upper_pct, "
     "lower_MHz, lower_pct) and warnings; a value that was not reached is null.",
     kReportExamples, kBatchStatus},
    {C::Sweep, "sweep", "--sweep", "[DATAFILE]", dataFileOperand,
     "the tuning curve as CSV, with a summary on standard error",
     "Finds the resonance over the whole tuning curve and writes it as CSV, with LF line ends "
     "and a point as the decimal sign: cv_pF,fres_MHz,cp_pF,xp_ohm,dfdcv_MHz_per_pF,steps, one "
     "row a point. Each point starts from the frequency of the point before (the first, and any "
     "after a point that did not settle, at 100 MHz), exactly as Enter goes from one setting to "
     "the next, so three points from Cv1 to Cv3 give the Enter results. The slope df/dCv is "
     "that of the resonance itself, not a difference of the iteration's rounded frequencies. A "
     "point that does not converge within 10000 steps has empty fres, Cp, Xp and slope fields. "
     "A summary goes to standard error: the range covered, the slope at both ends and the ratio "
     "of its largest to its smallest value, and the linearity (the largest deviation from the "
     "least-squares straight line, in MHz and in per cent of the range). With --json one object "
     "instead: params, points (the CSV's columns as keys, null for an empty field), model "
     "(cj0_pF, vj_V, m, with --volts), summary and warnings.",
     kSweepExamples,
     "0 when every point converged; 1 when some did not (one line says how many), when a "
     "calculation failure stopped the sweep (the rows before it are written, and standard error "
     "names the point) or when an output could not be written; 2 for a bad command line, a data "
     "file named on it that cannot be read, or voltages that no junction model fits."},
    {C::Microstrip, "microstrip", "--microstrip", "[DATAFILE]", dataFileOperand,
     "the microstrip line of the data file: impedance, permittivity, electrical length",
     "Puts the microstrip line of DATAFILE (default tunex1.dat) through the microstrip panel's "
     "equations, in single precision as the panel computes it: from Er, h (mm), t (um), w (mm), "
     "l (mm) and fo (MHz) as used (a zero h, t or w counts as 0.0001, as in the panel) the "
     "impedance Zo, the effective permittivity eeff, the velocity factor vf, w/h, and the "
     "electrical length of l at fo in wavelengths (sLambda, as the panel stores it) and in "
     "degrees, as a small table. The equations are stated for 0.05 < w/h < 20; outside that "
     "range the numbers are still given, with a warning. With --json one object instead, with "
     "the keys Er, h, t, w, l, fo, Zo, eeff, vf, wh, sLambda, degrees, valid (false outside the "
     "range), targetZo, targetDegrees or targetSLambda for the targets given, params and "
     "warnings.",
     kMicrostripExamples,
     "0 when the line was written (also with a warning); 1 when the calculation fails (a "
     "negative h or t, say) or no width in the search range reaches the impedance of --zo, or "
     "the output could not be written; 2 for a bad command line or a data file named on it that "
     "cannot be read."},
    {C::Examples, "examples", "", "[NAME]", exampleOperand,
     "the example resonators: list them, or write one as a data file",
     "Without NAME, lists the example resonators that come with the program, one a line: its "
     "name, what it is, and the resonance at Cv1, Cv2 and Cv3 by the Enter calculation. With "
     "--json one object instead: examples (each with name, description and fres_MHz, the three "
     "settings) and warnings. With NAME, writes that example as tunex1.dat in the current "
     "folder (or as the file of -o), to start the program on; a data file that is already there "
     "is kept, and the run refused, unless --force is given. The batch subcommands take "
     "--example NAME in place of a data file.",
     kExamplesExamples,
     "0 when the list or the file was written; 1 when it could not be written; 2 for a bad "
     "command line, an unknown example, or a data file that is there without --force."},
};

// --- Options ----------------------------------------------------------------

constexpr CommandSet kBatch = CommandSet::batch();
constexpr CommandSet kCircuit = CommandSet::circuit();
constexpr CommandSet kOnCircuits = kCircuit | CommandSet{C::Interactive};
constexpr CommandSet kAll = CommandSet::all();

// Each entry names only the fields it sets; the others keep their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
const OptionSpec kOptions[] = {
    // The interactive start.
    {.name = "--headless",
     .kind = ValueKind::Flag,
     .commands = {C::Interactive},
     .help = "run without a window; keys come only from the key script, and the program ends "
             "without saving when the script is used up",
     .apply = [](CommandLine& c, const OptionValue&) { c.interactive.headless = true; }},
    {.name = "--keys",
     .value = "SCRIPT",
     .kind = ValueKind::KeyScript,
     .commands = {C::Interactive},
     .help =
         "play a key script before the keyboard: characters stand for themselves, {Enter}, "
         "{Esc}, {F7}, {Left}, {Ctrl+C} ... are named keys, {{ is \"{\", and {shot:FILE} writes "
         "a PNG of the screen when the program next waits for a key",
     .manual =
         "Play a key script before the keyboard takes over. Characters stand for themselves; "
         "{Enter}, {Esc}, {Tab}, {Backspace}, {Space}, {Del}, {Ins}, {Home}, {End}, {PgUp}, "
         "{PgDn}, {Up}, {Down}, {Left}, {Right}, {F1} to {F12}, {Ctrl+Left}, {Ctrl+Right}, "
         "{Ctrl+End}, {Ctrl+C} and {Ctrl+U} are named keys (any case), {{ is a plain {, and "
         "{shot:FILE} writes a PNG picture of the screen when the program next waits for a key. "
         "Several --keys and --keys-file are played in the order given.",
     .repeatable = true,
     .apply = [](CommandLine& c, const OptionValue& v) { c.interactive.keys += v.text; }},
    {.name = "--keys-file",
     .value = "FILE",
     .kind = ValueKind::Text,
     .commands = {C::Interactive},
     .help = "play the key script in FILE (line breaks are ignored)",
     .repeatable = true,
     .apply = [](CommandLine& c,
                 const OptionValue& v) { c.interactive.keys += keyFileText(v.text); }},
    {.name = "--screenshot",
     .value = "FILE",
     .kind = ValueKind::Text,
     .commands = {C::Interactive},
     .help = "write a PNG of the screen when the program ends",
     .apply = [](CommandLine& c, const OptionValue& v) { c.interactive.screenshot = v.text; }},
    {.name = "--font",
     .value = "FILE",
     .kind = ValueKind::Text,
     .commands = {C::Interactive},
     .help = "draw with this 8x16 PSF console font",
     .manual = "Draw with this 8 x 16 PSF console font instead of "
               "/usr/share/consolefonts/default8x16.psf.gz "
               "(code page 437).",
     .apply = [](CommandLine& c, const OptionValue& v) { c.interactive.font = v.text; }},
    {.name = "--printer",
     .value = "TARGET",
     .kind = ValueKind::Text,
     .commands = {C::Interactive},
     .help = "where printed reports go: a file (appended to; default tunex1.prn), - for standard "
             "output, or "
             "|COMMAND",
     .manual =
         "Where printed reports go: a file or a port such as /dev/usb/lp0, appended to (default "
         "tunex1.prn, with CR LF line ends and form feeds between sheets); - for standard "
         "output; |COMMAND to pipe each sheet, up to the form feed of F6, to one run of /bin/sh "
         "-c COMMAND (|lpr, say).",
     .apply = [](CommandLine& c, const OptionValue& v) { c.interactive.printer = v.text; }},
    {.name = "--scale",
     .value = "N",
     .kind = ValueKind::Count,
     .commands = {C::Interactive},
     .help = "enlarge the window N times (1 to 8)",
     .min = kMinScale,
     .max = kMaxScale,
     .apply = [](CommandLine& c,
                 const OptionValue& v) { c.interactive.scale = static_cast<int>(v.count); }},
    {.name = "--fullscreen",
     .kind = ValueKind::Flag,
     .commands = {C::Interactive},
     .help = "fill the screen with the window",
     .apply = [](CommandLine& c, const OptionValue&) { c.interactive.fullscreen = true; }},
    // Every command.
    {.name = "--set",
     .value = "NAME=VALUE",
     .kind = ValueKind::Setting,
     .commands = kOnCircuits,
     .help = "set one parameter after loading, by its data file name, the value typed as at a "
             "prompt; repeatable",
     .manual =
         "Set one parameter after the data file is read, by its name in the data file (the case "
         "counts), the value written as at a value prompt (47, 4.7e1, 1D3, &H2F). May be given "
         "several times. At an interactive start the main screen shows the values and F7 saves "
         "them; a batch subcommand writes the data file only where it is asked to.",
     .repeatable = true,
     .apply = [](CommandLine& c, const OptionValue& v) { c.sets.push_back(v.setting); }},
    // The batch subcommands.
    {.name = "--output",
     .shortName = "-o",
     .value = "FILE",
     .kind = ValueKind::Text,
     .commands = kBatch,
     .help = "write the main output into FILE instead of standard output (examples NAME: "
             "the data file to write instead of tunex1.dat)",
     .manual =
         "Write the main output (the report, the CSV, the table or the JSON) into FILE instead "
         "of standard output. FILE is replaced only when it is complete: a failed write leaves "
         "an earlier FILE as it was.",
     .apply = [](CommandLine& c, const OptionValue& v) { c.input.output = v.text; }},
    {.name = "--json",
     .kind = ValueKind::Flag,
     .commands = kBatch,
     .help = "write the results as one JSON object (on status 0 and 1, never on 2)",
     .apply = [](CommandLine& c, const OptionValue&) { c.input.json = true; }},
    {.name = "--example",
     .value = "NAME",
     .kind = ValueKind::Text,
     .commands = kCircuit,
     .help = "compute on the built-in example NAME instead of a data file (tunex examples "
             "lists them)",
     .apply = [](CommandLine& c, const OptionValue& v) { c.input.example = v.text; }},

    // The examples.
    {.name = "--force",
     .kind = ValueKind::Flag,
     .commands = {C::Examples},
     .help = "write the example over a data file that is there",
     .apply = [](CommandLine& c, const OptionValue&) { c.examples.force = true; }},

    // The sweep.
    {.name = "--points",
     .value = "N",
     .kind = ValueKind::Count,
     .commands = {C::Sweep},
     .help =
         "points of the sweep, 2 to 100000, evenly spaced with both ends included (default 101)",
     .min = kMinSweepPoints,
     .max = kMaxSweepPoints,
     .apply = [](CommandLine& c,
                 const OptionValue& v) { c.sweep.points = static_cast<int>(v.count); }},
    {.name = "--cv",
     .value = "FROM:TO",
     .kind = ValueKind::Range,
     .commands = {C::Sweep},
     .help = "sweep the varactor from FROM to TO pF (default Cv1:Cv3)",
     .excludes = "--volts",
     .apply =
         [](CommandLine& c, const OptionValue& v) {
           c.sweep.cv = std::pair{v.numbers[0], v.numbers[1]};
         }},
    {.name = "--volts",
     .value = "V1,V2,V3",
     .kind = ValueKind::Triple,
     .commands = {C::Sweep},
     .help = "the tuning voltages of Cv1, Cv2, Cv3: fit the junction model C(V) = CJ0/(1+V/VJ)^M "
             "through them, sweep V from V1 to V3 with Kvco in MHz/V, and print the model as a "
             "SPICE .model line on standard error",
     .manual =
         "The tuning voltages at which Cv1, Cv2 and Cv3 were measured. The junction model C(V) "
         "= CJ0 / (1 + V/VJ)^M is fitted exactly through the three points, the sweep runs over "
         "V from V1 to V3 and the columns become "
         "volts,cv_pF,fres_MHz,cp_pF,xp_ohm,kvco_MHz_per_V,steps, with the tuning sensitivity "
         "Kvco = df/dV. The model is printed on standard error as a SPICE line, for instance "
         ".model VARACTOR D(CJO=40p VJ=0.7 M=0.5). Voltages that no model with CJ0, VJ and M "
         "all positive fits (a capacitance that does not fall as the voltage rises, say) are "
         "refused with status 2.",
     .apply = [](CommandLine& c, const OptionValue& v) { c.sweep.volts = v.numbers; }},
    {.name = "--plot",
     .value = "FILE",
     .kind = ValueKind::FigureFile,
     .commands = {C::Sweep},
     .help = "also draw the curve into FILE (.png or .svg)",
     .manual =
         "Also draw the curve into FILE, a PNG or an SVG picture by its extension: the "
         "frequency against Cv (or against V, with Kvco on a second axis), the three settings "
         "of the data file marked with their frequencies, and the main circuit values in a "
         "caption.",
     .apply = [](CommandLine& c, const OptionValue& v) { c.input.plot = v.text; }},
    // The microstrip line.
    {.name = "--zo",
     .value = "OHM",
     .kind = ValueKind::Positive,
     .commands = {C::Microstrip},
     .help =
         "instead of w, the width for this impedance (searched over w/h 0.001 to 1000); printed "
         "so that it gives OHM within 0.01 ohm, with the Zo it gives",
     .manual =
         "Instead of the data file's w, find the strip width for the impedance OHM on its "
         "substrate (Er, h, t). The search runs over w/h from 0.001 to 1000, within the part of "
         "that range where the equations are defined (a strip much narrower than its thickness "
         "has none). The width is printed with at least 4 decimals of a mm, and with as many "
         "more as it takes for the printed width, read back, to give OHM within 0.01 ohm; Zo is "
         "then the impedance of the printed width. At w/h = 1 the narrow-strip and the "
         "wide-strip equations differ by a few tenths of an ohm: a target in that step gets the "
         "nearer width and a warning. A target that no width in the search range reaches is "
         "status 1, with the range that the substrate reaches on standard error.",
     .apply = [](CommandLine& c, const OptionValue& v) { c.microstrip.targets.zo = v.number; }},
    {.name = "--degrees",
     .value = "D",
     .kind = ValueKind::Positive,
     .commands = {C::Microstrip},
     .help = "instead of l, the length of D degrees at fo",
     .manual = "Instead of the data file's l, the length that is D degrees long at fo, with the "
               "velocity factor of the given or the found width.",
     .excludes = "--slambda",
     .apply = [](CommandLine& c,
                 const OptionValue& v) { c.microstrip.targets.degrees = v.number; }},
    {.name = "--slambda",
     .value = "S",
     .kind = ValueKind::Positive,
     .commands = {C::Microstrip},
     .help = "instead of l, the length of S wavelengths at fo",
     .apply = [](CommandLine& c,
                 const OptionValue& v) { c.microstrip.targets.sLambda = v.number; }},
    // Help and version.
    {.name = "--help",
     .shortName = "-h",
     .kind = ValueKind::Flag,
     .commands = kAll,
     .help = "show this help and exit",
     .apply = [](CommandLine& c, const OptionValue&) { c.help = true; }},
    {.name = "--version",
     .kind = ValueKind::Flag,
     .commands = {C::Interactive},
     .help = "show the version and exit",
     .apply = [](CommandLine& c, const OptionValue&) { c.version = true; }},
};
#pragma GCC diagnostic pop

}  // namespace

std::span<const CommandSpec> commandSpecs() { return kCommands; }
std::span<const OptionSpec> optionSpecs() { return kOptions; }

const CommandSpec& commandSpec(Command c) {
  for (const CommandSpec& spec : kCommands)
    if (spec.command == c) return spec;
  return kCommands[0];
}

std::vector<const OptionSpec*> optionsOf(Command c) {
  std::vector<const OptionSpec*> options;
  for (const OptionSpec& o : kOptions)
    if (o.commands.has(c)) options.push_back(&o);
  return options;
}

std::string parameterNames() {
  std::string names;
  for (const NamedField& f : kParamFields) {
    if (!names.empty()) names += ' ';
    names += f.name;
  }
  return names;
}

}  // namespace tunex
