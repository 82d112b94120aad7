#include "app/option_table.h"

#include "app/option_binding.h"
#include "core/decimal_text.h"
#include "core/design_search.h"
#include "core/leeson.h"
#include "core/line_run.h"
#include "core/microstrip_hj.h"
#include "core/microstrip_hj_constants.h"
#include "core/oscillator_constants.h"
#include "core/param_fields.h"
#include "core/standard_series.h"
#include "core/substrate_presets.h"
#include "core/temperature.h"
#include "core/tolerance_spread.h"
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
    "tunex sweep --ql 80 --rs 0.6 --leeson 6,0,10000 --plot qu.png -o curve.csv|the tuning "
    "curve with the unloaded Q and Leeson's estimate of the phase noise at 100 kHz at each point, "
    "and a picture of f and Qu",
    "tunex sweep --volts 1,4,8 --plot curve.png -o curve.csv|the curve against the tuning "
    "voltage, Cv1, Cv2 and Cv3 having been measured at 1, 4 and 8 V, with Kvco and a picture of "
    "it",
};
constexpr std::string_view kMicrostripExamples[] = {
    "tunex microstrip --set Er=4.5 --set h=1.6 --set t=35 --set fo=1000 --zo 50 --degrees 90|50 "
    "ohm on 1.6 mm FR-4 with 35 um copper: w 2.9701 mm (49.999607 ohm), and the quarter wave at "
    "1 GHz on it: l 40.697044 mm",
    "tunex microstrip --model hj --substrate ro4350b --set h=0.508 --set t=35 --set fo=2400 "
    "--rough 1 --zo 50 --degrees 90|the same on 0.508 mm RO4350B at 2.4 GHz by the line as it "
    "is built, with its dispersion and its losses: w 1.0728 mm, l 18.617191 mm, Q 108",
    "tunex microstrip --model hj --substrate fr4 --freqs 10:6000 --points 600 > line.csv|Zo, "
    "eeff, the losses and Q of the data file's line on FR-4 from 10 MHz to 6 GHz",
    "tunex microstrip --substrates|the substrate presets with their Er and tan delta",
};

constexpr std::string_view kExamplesExamples[] = {
    "tunex examples|lists the examples with the band of each",
    "tunex examples wlan-2g4|writes the 2.4 GHz tank as tunex1.dat in the current folder, to "
    "open with tunex",
    "tunex sweep --example 2m-band --plot curve.png|the tuning curve of the 2 m band tank, "
    "without a data file",
};

constexpr std::string_view kDesignExamples[] = {
    "tunex design --example wlan-2g4 --band 2380:2520 --vary sLambda,Cs --write wlan.dat|the "
    "length of the 2.4 GHz example's line and the value of Cs that tune it from 2380 to 2520 "
    "MHz, 20 MHz beyond the WLAN band on each side (sLambda 0.08786175 by l 6.551499 mm, Cs "
    "1.1928774 pF), and the record with them as wlan.dat",
    "tunex design --example line-76 --center 76 --vary Lt --snap E24|the coil that centres the "
    "76 MHz example on 76 MHz (101.364876 nH), and the nearest E24 coil, 100 nH, with its band "
    "0.549 % off",
    "tunex design --example 2m-band --varactor example:abrupt-junction --tuning 1,4,10 --band "
    "144:148 --vary C1,Cs --write 2m.dat|C1 and Cs that tune the 2 m band tank from 144 to 148 "
    "MHz on the abrupt-junction table between 1 and 10 V (C1 32.308384 pF, Cs 36.579285 pF), "
    "and the record with the table's Cv1..Cv3 as 2m.dat",
};
constexpr std::string_view kToleranceExamples[] = {
    "tunex tolerance wlan.dat --tol L=5,C=5 --tol Cv=10 --require 2400:2483.5|the spread of "
    "that design's band with the coil and the capacitors within 5 % and the varactor's curve "
    "within 10 %: 78.68 % of 10000 boards cover the WLAN band (95 % interval 77.87 % to 79.47 "
    "%)",
    "tunex tolerance --example wlan-2g4 --tol Lv=2,Cs=5,Cv=5 --dist normal --json|the "
    "example's spread with normal tolerances (PCT as 3 sigma), the statistics as JSON",
    "tunex tolerance wlan.dat --tol L=5,C=5,Cv=10 --samples-csv rows.csv --plot spread.png|"
    "every sample's values and band in rows.csv, and the histograms of the band's edges",
    "tunex tolerance wlan.dat --tol L=2,C=2,Cv=5 --require 2400:2483.5 --tc C=30,L=50,Cv=300|"
    "the boards that cover the WLAN band at both -40 and 85 degC, their parts drifting 30, 50 "
    "and 300 ppm/degC: 97.55 % (at 25 degC alone 99.61 %)",
};

// The lossy tank and its exports.
constexpr std::string_view kTankExamples[] = {
    "tunex tank --example 2m-band --ql 80 --qc 400 --rs 0.6|f0, Qu and |Znode| of the 2 m band "
    "tank at Cv1, Cv2 and Cv3, with coils of Q 80, capacitors of Q 400 and 0.6 ohm in the "
    "varactor",
    "tunex tank --example 2m-band --ql 80 --rs 0.6 --line-loss microstrip --tand 0.02 --leeson "
    "6,0,10000 --json|the same with the losses of its printed track on FR-4 (tan delta 0.02) and "
    "Leeson's estimate of the phase noise for a device of 6 dB noise figure, 0 dBm at its input "
    "and a 10 kHz flicker corner, as JSON",
    "tunex tank --example 2m-band --ql 80 --rs 0.6 --tc C=30,L=50,Cv=400 --temp 85|the 2 m band "
    "tank at 85 degC, its capacitors moved by 30, its coils by 50 and its varactor by 400 "
    "ppm/degC from 25 degC: f0 of Cv1 139.92462 MHz against 140.32602 MHz at 25 degC",
};
constexpr std::string_view kSpiceExamples[] = {
    "tunex spice --example 2m-band --ql 80 --rs 0.6 -o tank.cir|the middle setting of the 2 m "
    "band tank as a netlist; ngspice -b tank.cir prints its f0 and Qu",
    "tunex spice --example 2m-band --ql 80 --rs 0.6 --volts 2,13.5,25 -o tank.cir|the varactor as "
    "the junction fitted to Cv1, Cv2 and Cv3 at 2, 13.5 and 25 V, biased from the parameter "
    "VTUNE, and a test bench that runs the three bias points",
};
constexpr std::string_view kTouchstoneExamples[] = {
    "tunex touchstone --example 2m-band --ql 80 --rs 0.6 --setting 3 -o tank.s1p|S11 of the node "
    "impedance of the 2 m band tank at Cv3, over f0 -5 % to +5 % in 1001 points",
};

constexpr std::string_view kOscillatorExamples[] = {
    "tunex oscillator --example 2m-band --ql 80 --rs 0.6 --colpitts 10,22 --bias 2|where a "
    "transistor with 10 pF base to emitter and 22 pF emitter to ground, fed 2 mA, oscillates "
    "on the 2 m band tank at Cv1, Cv2 and Cv3, whether it starts and its amplitude",
    "tunex oscillator --example 2m-band --ql 80 --rs 0.6 --colpitts 10,22 --bias 2 --noise "
    "6,10000 --json|the same with the phase noise of a device of 6 dB noise figure and a 10 "
    "kHz flicker corner, as JSON",
    "tunex oscillator --example 70cm-band --ql 80 --colpitts 2.2,4.7 --bias 3|the 70 cm band "
    "tank on its varactor's table, abrupt-junction at 1, 4 and 15 V, each setting with the "
    "table's Rs at its voltage",
};

// The band over temperature.
constexpr std::string_view kTemperatureExamples[] = {
    "tunex temperature --example 2m-band --tc C=30,L=50,Cv=400|the 2 m band tank from -40 to 85 "
    "degC with capacitors of 30, coils of 50 and a varactor of 400 ppm/degC: fres1 falls from "
    "140.76669 to 139.92426 MHz, -48.0 ppm/degC (-6.74 kHz/degC)",
    "tunex temperature --example 2m-band --varactor example:abrupt-junction --tuning 1,8,30 --tc "
    "C=30,L=50 --require 144:148|the same tank on the abrupt junction's table with its own tc at "
    "each voltage: 144 to 148 MHz covered at -40 and 25 degC, not at 85 degC, where no voltage of "
    "the table puts fres3 on 148 MHz",
};

using binding::choice;
using binding::member;
using binding::replacing;

constexpr OptionBinder kDataFileOperand = member<&RecordSource::dataFile>();

// One line each: the help prints it after the status word.
constexpr std::string_view kBatchStatus =
    "0 complete; 1 failed or not written; 2 bad command line or data file";

const CommandRow kCommands[] = {
    {C::Interactive,
     "",
     "",
     "",
     {},
     "the interactive program: the main screen in a window, driven by single keys",
     kInteractiveExamples,
     "0 done; 1 no screenshot; 2 bad command line, keys, font, no display; 130, 143"},
    {C::Report, "report", "--report", "[DATAFILE]", kDataFileOperand,
     "the report of the data file after one calculation", kReportExamples, kBatchStatus},
    {C::Sweep, "sweep", "--sweep", "[DATAFILE]", kDataFileOperand,
     "the tuning curve as CSV, with a summary on standard error", kSweepExamples,
     "0 all converged; 1 some did not, failed, not written; 2 bad line, Cv <= 0 pF"},
    {C::Microstrip, "microstrip", "--microstrip", "[DATAFILE]", kDataFileOperand,
     "the microstrip line of the data file: impedance, permittivity, electrical length",
     kMicrostripExamples,
     "0 written; 1 failed, no width for --zo, not written; 2 bad line or data file"},
    {C::Examples, "examples", "", "[NAME]", member<&ExamplesCommand::name>(),
     "the example resonators: list them, or write one as a data file", kExamplesExamples,
     "0 written (JSON with --json); 1 not written; 2 bad line or name, file there"},
    {C::Design, "design", "", "[DATAFILE]", kDataFileOperand,
     "the values of one or two parts that give a target band", kDesignExamples,
     "0 found; 1 not reached or not written; 2 bad line, data file or values"},
    {C::Tolerance, "tolerance", "", "[DATAFILE]", kDataFileOperand,
     "the spread of the band under the parts' tolerances (Monte Carlo)", kToleranceExamples,
     "0 the nominal converged; 1 it did not, not written; 2 bad line or data file"},
    {C::Tank, "tank", "", "[DATAFILE]", kDataFileOperand,
     "the tank with its losses: f0, unloaded Q and a phase-noise estimate of each setting",
     kTankExamples, "0 every f0 found; 1 no f0, failed, not written; 2 bad line or data file"},
    {C::Spice, "spice", "", "[DATAFILE]", kDataFileOperand,
     "the tank as an ngspice netlist, with a test bench that prints its f0 and Qu", kSpiceExamples,
     "0 written; 1 no f0, failed, not written; 2 bad line, data file, volts, line"},
    {C::Touchstone, "touchstone", "", "[DATAFILE]", kDataFileOperand,
     "S11 of the tank's node impedance over frequency, as a Touchstone file", kTouchstoneExamples,
     "0 written; 1 no f0, failed, not written; 2 bad line, --freqs, data file"},
    {C::Oscillator, "oscillator", "", "[DATAFILE]", kDataFileOperand,
     "a Colpitts transistor on the tank: where it oscillates, whether it starts",
     kOscillatorExamples,
     "0 every setting oscillates; 1 one does not, failed, not written; 2 bad line"},
    {C::Temperature, "temperature", "", "[DATAFILE]", kDataFileOperand,
     "the tuning band at TMIN, 25 degC and TMAX: its drift and the channel it covers",
     kTemperatureExamples,
     "0 every setting converged; 1 one did not, failed, not written; 2 bad line"},
};

// --- Options ----------------------------------------------------------------

constexpr CommandSet kBatch = CommandSet::batch();
constexpr CommandSet kCircuit = CommandSet::circuit();
constexpr CommandSet kOnCircuits = kCircuit | CommandSet{C::Interactive};
constexpr CommandSet kAll = CommandSet::all();
// The commands that take the tank's losses, and the exports of one setting.
constexpr CommandSet kLossy = CommandSet::tanks() | CommandSet{C::Sweep, C::Oscillator};
// The commands that take the Colpitts device round the tank.
constexpr CommandSet kDevice = {C::Oscillator, C::Sweep, C::Spice};

// The device's values and their bounds, as core holds them.
namespace osc = oscillator;
constexpr InputBound kColpittsInputs[] = {
    {"CA_PF", "the base-emitter capacitance", osc::kMinCapacitance, osc::kMaxCapacitance},
    {"CB_PF", "the emitter-ground capacitance", osc::kMinCapacitance, osc::kMaxCapacitance}};
constexpr InputBound kBiasInputs[] = {
    {"IE_MA", "the emitter current", osc::kMinBias, osc::kMaxBias}};
constexpr InputBound kBetaInputs[] = {{"B", "the current gain", osc::kMinBeta, osc::kMaxBeta}};
constexpr InputBound kCouplingInputs[] = {
    {"CC_PF", "the coupling capacitance", osc::kMinCapacitance, osc::kMaxCapacitance}};
constexpr InputBound kTemperatureInputs[] = {
    {"DEG_C", "the temperature", osc::kMinTemperatureC, osc::kMaxTemperatureC}};
// The device's noise for Leeson's form: the bounds of --leeson's.
constexpr InputBound kNoiseInputs[] = {{"NF_DB", "the noise figure", 0, 30},
                                       {"FC_HZ", "the flicker corner", 0, 1e9}};
// The commands whose varactor may come from its table.
constexpr CommandSet kVaractors =
    CommandSet::tanks() |
    CommandSet{C::Sweep, C::Report, C::Design, C::Tolerance, C::Temperature, C::Oscillator};

// One temperature of the tank, within the range a band over temperature takes.
constexpr InputBound kTankTemperatureInputs[] = {
    {"DEG_C", "the temperature", kLowestTemperature, kHighestTemperature}};

// Leeson's inputs and the range in which the estimate is one: a device's
// noise figure up to 30 dB, a signal from -50 to +40 dBm at its input, a
// flicker corner up to 1 GHz, and a loaded Q at most the unloaded one.
constexpr InputBound kLeesonInputs[] = {{"NF_DB", "the noise figure", 0, 30},
                                        {"P_DBM", "the signal power", -50, 40},
                                        {"FC_HZ", "the flicker corner", 0, 1e9},
                                        {"RATIO", "the loaded Q ratio", 0, 1, true}};

// The microstrip line's and the tank's line-model options: one help each.
constexpr std::string_view kTandHelp = "the loss tangent (default 0, or the preset's)";
constexpr std::string_view kRhoHelp = "the conductor's resistivity (default 1.72e-8, copper)";
constexpr std::string_view kRoughHelp = "the strip's rms roughness in um (default 0, smooth)";
constexpr std::string_view kSettingHelp = "the tank at setting N: Cv1, Cv2, Cv3 (default 2)";
constexpr std::string_view kExportCvHelp = "the tank with the varactor at PF pF, from 100 MHz";

using Tank = LossInputs;
using Line = LineRequest;

// Each entry names only the fields it sets; the others keep their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
const OptionRow kOptions[] = {
    // The interactive start.
    {.name = "--headless",
     .kind = ValueKind::Flag,
     .commands = {C::Interactive},
     .help = "no window: keys from the key script alone, up to its end",
     .bind = member<&InteractiveRequest::headless>()},
    {.name = "--keys",
     .value = "SCRIPT",
     .kind = ValueKind::KeyScript,
     .commands = {C::Interactive},
     .help = "play keys first: c1{Enter}{F7}, {shot:FILE} a picture",
     .repeatable = true,
     .bind = member<&InteractiveRequest::keys>(),
     .sample = "c1{Enter}"},
    {.name = "--keys-file",
     .value = "FILE",
     .kind = ValueKind::KeyFile,
     .commands = {C::Interactive},
     .help = "play the key script in FILE (a file or pipe, up to 1 MB)",
     .repeatable = true,
     .bind = member<&InteractiveRequest::keys>(),
     .sample = "{F7}"},
    {.name = "--screenshot",
     .value = "FILE",
     .kind = ValueKind::Text,
     .commands = {C::Interactive},
     .help = "write a PNG of the screen when the program ends",
     .bind = member<&InteractiveRequest::screenshot>(),
     .sample = "end.png"},
    {.name = "--font",
     .value = "FILE",
     .kind = ValueKind::Text,
     .commands = {C::Interactive},
     .help = "draw with this 8x16 PSF console font",
     .bind = member<&InteractiveRequest::font>(),
     .sample = "f.psf"},
    {.name = "--printer",
     .value = "TARGET",
     .kind = ValueKind::Text,
     .commands = {C::Interactive},
     .help = "reports into a file (default tunex1.prn), - or |COMMAND",
     .bind = member<&InteractiveRequest::printer>(),
     .sample = "|lpr"},
    {.name = "--scale",
     .value = "N",
     .kind = ValueKind::Count,
     .commands = {C::Interactive},
     .help = "enlarge the window N times",
     .min = kMinScale,
     .max = kMaxScale,
     .bind = member<&InteractiveRequest::scale>(),
     .sample = "3"},
    {.name = "--fullscreen",
     .kind = ValueKind::Flag,
     .commands = {C::Interactive},
     .help = "fill the screen with the window",
     .bind = member<&InteractiveRequest::fullscreen>()},
    // Every command.
    {.name = "--set",
     .value = "NAME=VALUE",
     .kind = ValueKind::Setting,
     .commands = kOnCircuits,
     .help = "set one parameter after loading, as typed; repeatable",
     .repeatable = true,
     .bind = member<&RecordSettings::sets>(),
     .sample = "C1=47"},
    // The batch subcommands.
    {.name = "--output",
     .shortName = "-o",
     .value = "FILE",
     .kind = ValueKind::Text,
     .commands = kBatch,
     .help = "the main output into FILE, not standard output",
     .bind = member<&MainOutput::output>(),
     .sample = "out.txt"},
    {.name = "--json",
     .kind = ValueKind::Flag,
     .commands = kBatch.without(CommandSet::exports()),
     .help = "the results as one JSON object (on status 0 and 1)",
     .bind = member<&JsonOutput::json>()},
    {.name = "--example",
     .value = "NAME",
     .kind = ValueKind::Text,
     .commands = kCircuit,
     .help = "the built-in example NAME instead of a data file",
     .bind = member<&RecordSource::example>(),
     .sample = "2m-band"},

    // The examples.
    {.name = "--varactor",
     .value = "FILE",
     .kind = ValueKind::Text,
     .commands = kVaractors,
     .help = "the varactor's C(V) table (CSV); needs --tuning",
     .bind = member<&VaractorInputs::varactor>(),
     .sample = "diode.csv"},
    {.name = "--tuning",
     .value = "V1,V2,V3",
     .kind = ValueKind::Triple,
     .commands = kVaractors,
     .help = "the voltages of Cv1..Cv3 on the --varactor table",
     .bind = member<&VaractorInputs::tuning>(),
     .sample = "1,4,8"},

    {.name = "--force",
     .kind = ValueKind::Flag,
     .commands = {C::Examples},
     .help = "write the example over a data file that is there",
     .bind = member<&ExamplesCommand::force>()},

    // The sweep.
    {.name = "--points",
     .value = "N",
     .kind = ValueKind::Count,
     .commands = {C::Sweep},
     .help = "points, both ends included (default 101)",
     .min = kMinSweepPoints,
     .max = kMaxSweepPoints,
     .bind = member<&SweepCommand::sweep, &SweepRequest::points>(),
     .sample = "11"},
    {.name = "--cv",
     .value = "FROM:TO",
     .kind = ValueKind::CvRange,
     .commands = {C::Sweep},
     .help = "sweep the varactor from FROM to TO pF (default Cv1:Cv3)",
     .excludes = "--volts",
     .bind = member<&SweepCommand::sweep, &SweepRequest::cv>(),
     .sample = "40:5"},
    {.name = "--volts",
     .value = "V1,V2,V3",
     .kind = ValueKind::Triple,
     .commands = {C::Sweep},
     .help = "the voltages of Cv1..Cv3: sweep V by the fitted junction",
     .bind = member<&SweepCommand::sweep, &SweepRequest::volts>(),
     .sample = "1,4,8"},
    {.name = "--vsweep",
     .value = "FROM:TO",
     .kind = ValueKind::Range,
     .commands = {C::Sweep},
     .help = "sweep V on the --varactor table (default all of it)",
     .excludes = "--cv",
     .bind = member<&SweepCommand::sweep, &SweepRequest::vsweep>(),
     .sample = "0:30"},
    {.name = "--plot",
     .value = "FILE",
     .kind = ValueKind::FigureFile,
     .commands = {C::Sweep},
     .help = "also draw the curve into FILE (.png or .svg)",
     .bind = member<&FigureOutput::plot>(),
     .sample = "curve.png"},
    // The microstrip line.
    {.name = "--zo",
     .value = "OHM",
     .kind = ValueKind::Positive,
     .commands = {C::Microstrip},
     .help = "instead of w, the width for this impedance",
     .bind = member<&MicrostripCommand::line, &Line::targets, &LineTargets::zo>(),
     .sample = "50"},
    {.name = "--degrees",
     .value = "D",
     .kind = ValueKind::Positive,
     .commands = {C::Microstrip},
     .help = "instead of l, the length of D degrees at fo",
     .excludes = "--slambda",
     .bind = member<&MicrostripCommand::line, &Line::targets, &LineTargets::degrees>(),
     .sample = "90"},
    {.name = "--slambda",
     .value = "S",
     .kind = ValueKind::Positive,
     .commands = {C::Microstrip},
     .help = "instead of l, the length of S wavelengths at fo",
     .bind = member<&MicrostripCommand::line, &Line::targets, &LineTargets::sLambda>(),
     .sample = "0.25"},
    // The lossy tank: tank, sweep and the exports.
    {.name = "--ql",
     .value = "Q",
     .kind = ValueKind::PositiveAmount,
     .commands = kLossy,
     .help = "the inductors' quality factor, constant over frequency",
     .bind = member<&Tank::losses, &LossRequest::QL>(),
     .sample = "80"},
    {.name = "--qc",
     .value = "Q",
     .kind = ValueKind::PositiveAmount,
     .commands = kLossy,
     .help = "the fixed capacitors' quality factor, constant",
     .bind = member<&Tank::losses, &LossRequest::QC>(),
     .sample = "400"},
    {.name = "--rs",
     .value = "OHM",
     .kind = ValueKind::Amount,
     .commands = kLossy,
     .help = "the varactor's series resistance, constant",
     .bind = member<&Tank::losses, &LossRequest::Rs>(),
     .sample = "0.6"},
    {.name = "--line-loss",
     .value = "LC_DB[,LD_DB]|microstrip",
     .kind = ValueKind::LineLoss,
     .commands = kLossy,
     .help = "the line's losses at fo in dB",
     .bind = member<&Tank::losses, &LossRequest::line>(),
     .sample = "0.1,0.2"},
    {.name = "--leeson",
     .value = "NF_DB,P_DBM,FC_HZ[,RATIO]",
     .kind = ValueKind::Inputs,
     .commands = {C::Tank, C::Sweep},
     .help = "also Leeson's phase noise (RATIO 0.5)",
     .min = 3,
     .max = 4,
     .inputs = kLeesonInputs,
     .bind = member<&Tank::losses, &LossRequest::leeson>(),
     .sample = "6,0,10000"},
    // The Colpitts device: tunex oscillator, the sweep's oscillator columns and
    // the netlist's transient bench.
    {.name = "--colpitts",
     .value = "CA_PF,CB_PF",
     .kind = ValueKind::Inputs,
     .commands = kDevice,
     .help = "CA base to emitter, CB emitter to ground (needed)",
     .min = 2,
     .max = 2,
     .inputs = kColpittsInputs,
     .bind = member<&DeviceInputs::colpitts>(),
     .sample = "10,22"},
    {.name = "--bias",
     .value = "IE_MA",
     .kind = ValueKind::Inputs,
     .commands = kDevice,
     .help = "the emitter's bias current in mA (needed)",
     .min = 1,
     .max = 1,
     .inputs = kBiasInputs,
     .bind = member<&DeviceInputs::bias>(),
     .sample = "2"},
    {.name = "--beta",
     .value = "B",
     .kind = ValueKind::Inputs,
     .commands = kDevice,
     .help = "the transistor's current gain (default 100)",
     .min = 1,
     .max = 1,
     .inputs = kBetaInputs,
     .bind = member<&DeviceInputs::beta>(),
     .sample = "50"},
    {.name = "--coupling",
     .value = "CC_PF",
     .kind = ValueKind::Inputs,
     .commands = kDevice,
     .help = "a coupling capacitor from the tank's node to the base",
     .min = 1,
     .max = 1,
     .inputs = kCouplingInputs,
     .bind = member<&DeviceInputs::coupling>(),
     .sample = "4.7"},
    {.name = "--temp",
     .value = "DEG_C",
     .kind = ValueKind::Inputs,
     .commands = kDevice,
     .help = "the transistor's temperature (default 25)",
     .min = 1,
     .max = 1,
     .inputs = kTemperatureInputs,
     .bind = member<&DeviceInputs::tempC>(),
     .sample = "85"},
    {.name = "--noise",
     .value = "NF_DB,FC_HZ",
     .kind = ValueKind::Inputs,
     .commands = {C::Oscillator},
     .help = "also the phase noise, with QL the operating Q",
     .min = 2,
     .max = 2,
     .inputs = kNoiseInputs,
     .bind = member<&OscillatorCommand::noise>(),
     .sample = "6,10000"},
    {.name = "--setting",
     .value = "N",
     .kind = ValueKind::Count,
     .commands = {C::Spice},
     .help = kSettingHelp,
     .min = 1,
     .max = 3,
     .excludes = "--cv",
     .bind = member<&SpiceCommand::spice, &SpiceRequest::varactor, &VaractorChoice::setting>(),
     .sample = "3"},
    {.name = "--setting",
     .value = "N",
     .kind = ValueKind::Count,
     .commands = {C::Touchstone},
     .help = kSettingHelp,
     .min = 1,
     .max = 3,
     .excludes = "--cv",
     .bind = member<&TouchstoneCommand::touchstone, &TouchstoneRequest::varactor,
                    &VaractorChoice::setting>(),
     .sample = "3"},
    {.name = "--cv",
     .value = "PF",
     .kind = ValueKind::Positive,
     .commands = {C::Spice},
     .help = kExportCvHelp,
     .excludes = "--volts",
     .bind = member<&SpiceCommand::spice, &SpiceRequest::varactor, &VaractorChoice::cv>(),
     .sample = "15"},
    {.name = "--cv",
     .value = "PF",
     .kind = ValueKind::Positive,
     .commands = {C::Touchstone},
     .help = kExportCvHelp,
     .bind = member<&TouchstoneCommand::touchstone, &TouchstoneRequest::varactor,
                    &VaractorChoice::cv>(),
     .sample = "15"},
    {.name = "--volts",
     .value = "V1,V2,V3",
     .kind = ValueKind::Triple,
     .commands = {C::Spice},
     .help = "the voltages of Cv1..Cv3: the fitted diode",
     .excludes = "--setting",
     .bind = member<&SpiceCommand::spice, &SpiceRequest::volts>(),
     .sample = "2,13.5,25"},
    {.name = "--volts",
     .value = "V1,V2,V3",
     .kind = ValueKind::Triple,
     .commands = {C::Tank},
     .help = "the voltages of Cv1..Cv3: Kvco by the fitted junction",
     .bind = member<&TankCommand::tank, &TankRequest::volts>(),
     .sample = "2,13.5,25"},
    {.name = "--freqs",
     .value = "FROM:TO",
     .kind = ValueKind::FrequencyRange,
     .commands = {C::Touchstone},
     .help = "the band in MHz (default f0 of the setting -5 % to +5 %)",
     .bind = member<&TouchstoneCommand::touchstone, &TouchstoneRequest::freqs>(),
     .sample = "140:150"},
    {.name = "--points",
     .value = "N",
     .kind = ValueKind::Count,
     .commands = {C::Touchstone},
     .help = "frequencies (default 1001)",
     .min = kMinSweepPoints,
     .max = kMaxSweepPoints,
     .bind = member<&TouchstoneCommand::touchstone, &TouchstoneRequest::points>(),
     .sample = "11"},
    {.name = "--ref",
     .value = "OHM",
     .kind = ValueKind::PositiveAmount,
     .commands = {C::Touchstone},
     .help = "the reference impedance of S11 (default 50)",
     .bind = member<&TouchstoneCommand::touchstone, &TouchstoneRequest::ref>(),
     .sample = "75"},
    // The microstrip line as it is built.
    {.name = "--model",
     .value = "hj|classic",
     .kind = ValueKind::Choice,
     .commands = {C::Microstrip},
     .help = "classic (the panel's) or hj (with dispersion and losses)",
     .choices = lineModelNames,
     .bind = choice<&lineModelNamed, &MicrostripCommand::line, &Line::model>(),
     .sample = "hj"},
    {.name = "--substrate",
     .value = "NAME",
     .kind = ValueKind::Choice,
     .commands = {C::Microstrip},
     .help = "Er and tan delta of a preset; --set Er= and --tand win",
     .choices = substrateNames,
     .bind = choice<&substrateNamed, &MicrostripCommand::line, &Line::substrate>(),
     .sample = "fr4"},
    {.name = "--substrates",
     .kind = ValueKind::Flag,
     .commands = {C::Microstrip},
     .help = "list the substrate presets (needs no data file)",
     .bind = member<&MicrostripCommand::line, &Line::listSubstrates>()},
    {.name = "--tand",
     .value = "X",
     .kind = ValueKind::Amount,
     .commands = {C::Microstrip},
     .help = kTandHelp,
     .bind = member<&MicrostripCommand::line, &Line::tanDelta>(),
     .sample = "0.02"},
    {.name = "--tand",
     .value = "X",
     .kind = ValueKind::Amount,
     .commands = kLossy,
     .help = kTandHelp,
     .bind = member<&Tank::losses, &LossRequest::line, &LineLossRequest::tanDelta>(),
     .sample = "0.02"},
    {.name = "--rho",
     .value = "OHM_M",
     .kind = ValueKind::PositiveAmount,
     .commands = {C::Microstrip},
     .help = kRhoHelp,
     .bind = member<&MicrostripCommand::line, &Line::rho>(),
     .sample = "2.44e-8"},
    {.name = "--rho",
     .value = "OHM_M",
     .kind = ValueKind::PositiveAmount,
     .commands = kLossy,
     .help = kRhoHelp,
     .bind = member<&Tank::losses, &LossRequest::line, &LineLossRequest::rho>(),
     .sample = "2.44e-8"},
    {.name = "--rough",
     .value = "UM",
     .kind = ValueKind::Amount,
     .commands = {C::Microstrip},
     .help = kRoughHelp,
     .bind = member<&MicrostripCommand::line, &Line::roughness>(),
     .sample = "1"},
    {.name = "--rough",
     .value = "UM",
     .kind = ValueKind::Amount,
     .commands = kLossy,
     .help = kRoughHelp,
     .bind = member<&Tank::losses, &LossRequest::line, &LineLossRequest::roughness>(),
     .sample = "1"},
    {.name = "--dispersion",
     .value = "kj|hj|none",
     .kind = ValueKind::Choice,
     .commands = {C::Microstrip},
     .help = "the line's dispersion (default kj)",
     .choices = dispersionNames,
     .bind = choice<&dispersionNamed, &MicrostripCommand::line, &Line::dispersion>(),
     .sample = "none"},
    {.name = "--freqs",
     .value = "FROM:TO",
     .kind = ValueKind::FrequencyRange,
     .commands = {C::Microstrip},
     .help = "the line from FROM to TO MHz, as CSV",
     .bind = member<&MicrostripCommand::line, &Line::freqs>(),
     .sample = "10:6000"},
    {.name = "--points",
     .value = "N",
     .kind = ValueKind::Count,
     .commands = {C::Microstrip},
     .help = "points of --freqs (default 101)",
     .min = hj::kFewestSweepPoints,
     .max = hj::kMostSweepPoints,
     .bind = member<&MicrostripCommand::line, &Line::points>(),
     .sample = "11"},
    {.name = "--plot",
     .value = "FILE",
     .kind = ValueKind::FigureFile,
     .commands = {C::Microstrip},
     .help = "also draw the line over --freqs into FILE (.png or .svg)",
     .bind = member<&FigureOutput::plot>(),
     .sample = "line.svg"},
    // The design for a target.
    {.name = "--band",
     .value = "F1:F3",
     .kind = ValueKind::Range,
     .commands = {C::Design},
     .help = "the target: F1 MHz at Cv1 and F3 MHz at Cv3",
     .excludes = "--center",
     .bind = member<&DesignCommand::band>(),
     .sample = "2380:2520"},
    {.name = "--center",
     .value = "F",
     .kind = ValueKind::Positive,
     .commands = {C::Design},
     .help = "the target: the band's centre at F MHz",
     .bind = member<&DesignCommand::center>(),
     .sample = "76"},
    {.name = "--vary",
     .value = "A[,B]",
     .kind = ValueKind::NameList,
     .commands = {C::Design},
     .help = "the values to find: two for --band, one for --center",
     .bind = member<&DesignCommand::vary>(),
     .sample = "sLambda,Cs"},
    {.name = "--snap",
     .value = "E12|E24|E96",
     .kind = ValueKind::Choice,
     .commands = {C::Design},
     .help = "also the nearest standard values and their band",
     .choices = standardSeriesNames,
     .bind = choice<&standardSeriesNamed, &DesignCommand::snap>(),
     .sample = "E24"},
    {.name = "--write",
     .value = "FILE",
     .kind = ValueKind::Text,
     .commands = {C::Design},
     .help = "also the found record into FILE (the data file read too)",
     .bind = member<&DesignCommand::write>(),
     .sample = "found.dat"},

    // The tolerance spread.
    {.name = "--tol",
     .value = "NAME=PCT[,...]",
     .kind = ValueKind::ToleranceList,
     .commands = {C::Tolerance},
     .help = "+-PCT % on NAME or the group C, L, Cv or board",
     .repeatable = true,
     .bind = member<&ToleranceCommand::request, &ToleranceRequest::tolerances>(),
     .sample = "L=5,Cv=10"},
    {.name = "--dist",
     .value = "uniform|normal",
     .kind = ValueKind::Choice,
     .commands = {C::Tolerance},
     .help = "uniform in +-PCT % (default), or normal, PCT 3 sigma",
     .choices = spreadDistributionNames,
     .bind =
         choice<&spreadDistributionNamed, &ToleranceCommand::request, &ToleranceRequest::dist>(),
     .sample = "normal"},
    {.name = "--samples",
     .value = "N",
     .kind = ValueKind::Count,
     .commands = {C::Tolerance},
     .help = "samples to draw (default 10000)",
     .min = kMinSamples,
     .max = kMaxSamples,
     .bind = member<&ToleranceCommand::request, &ToleranceRequest::samples>(),
     .sample = "100"},
    {.name = "--seed",
     .value = "S",
     .kind = ValueKind::Seed,
     .commands = {C::Tolerance},
     .help = "the generator's seed, 0 to 2^64 - 1 (default 1)",
     .bind = member<&ToleranceCommand::request, &ToleranceRequest::seed>(),
     .sample = "18446744073709551615"},
    {.name = "--threads",
     .value = "N",
     .kind = ValueKind::Count,
     .commands = {C::Tolerance},
     .help = "threads (default: one a processor), same bytes",
     .min = 1,
     .max = kMostThreads,
     .bind = member<&ToleranceCommand::request, &ToleranceRequest::threads>(),
     .sample = "2"},
    {.name = "--require",
     .value = "FLO:FHI",
     .kind = ValueKind::Range,
     .commands = {C::Tolerance},
     .help = "the band every board must cover: the yield",
     .bind = member<&ToleranceCommand::request, &ToleranceRequest::require>(),
     .sample = "2400:2483.5"},
    {.name = "--range",
     .value = "TMIN:TMAX",
     .kind = ValueKind::TemperatureRange,
     .commands = {C::Tolerance},
     .help = "the yield at TMIN and at TMAX degC (-40:85 with --tc)",
     .bind = member<&ToleranceCommand::range>(),
     .sample = "-40:85"},
    {.name = "--samples-csv",
     .value = "FILE",
     .kind = ValueKind::Text,
     .commands = {C::Tolerance},
     .help = "also every sample as a CSV row into FILE",
     .bind = member<&ToleranceCommand::samplesCsv>(),
     .sample = "rows.csv"},
    {.name = "--plot",
     .value = "FILE",
     .kind = ValueKind::FigureFile,
     .commands = {C::Tolerance},
     .help = "also the histograms of the band's edges into FILE",
     .bind = member<&FigureOutput::plot>(),
     .sample = "spread.png"},
    // The band over temperature, and the tank and the oscillator at one
    // temperature.
    {.name = "--tc",
     .value = "NAME=PPM[,...]",
     .kind = ValueKind::TemperatureCoefficients,
     .commands = {C::Temperature, C::Tank, C::Oscillator, C::Tolerance},
     .help = "ppm/degC of C, L, Cv and Er from 25 degC (default 0)",
     .bind = member<&TemperatureInputs::tc>(),
     .sample = "C=30,L=50,Cv=400"},
    {.name = "--range",
     .value = "TMIN:TMAX",
     .kind = ValueKind::TemperatureRange,
     .commands = {C::Temperature},
     .help = "the extremes in degC (default -40:85)",
     .bind = member<&TemperatureCommand::range>(),
     .sample = "-20:70"},
    {.name = "--require",
     .value = "FLO:FHI",
     .kind = ValueKind::FrequencyRange,
     .commands = {C::Temperature},
     .help = "the channel the band must cover at both extremes",
     .bind = member<&TemperatureCommand::require>(),
     .sample = "144:146"},
    {.name = "--temp",
     .value = "DEG_C",
     .kind = ValueKind::Inputs,
     .commands = {C::Tank},
     .help = "the tank's temperature by --tc (default 25)",
     .min = 1,
     .max = 1,
     .inputs = kTankTemperatureInputs,
     .bind = member<&TankCommand::tempC>(),
     .sample = "85"},
    // Help and version.
    {.name = "--help",
     .shortName = "-h",
     .kind = ValueKind::Help,
     .commands = kAll,
     .help = "show this help and exit",
     .bind = replacing<HelpRequest>()},
    {.name = "--version",
     .kind = ValueKind::Version,
     .commands = {C::Interactive},
     .help = "show the version and exit",
     .bind = replacing<VersionRequest>()},
};
#pragma GCC diagnostic pop

// A bound as the help writes it: 1e9, not 1000000000.
std::string boundText(double value) { return shortestText(value); }

}  // namespace

std::span<const CommandRow> commandRows() { return kCommands; }
std::span<const OptionRow> optionRows() { return kOptions; }

const CommandRow& commandRow(Command c) {
  for (const CommandRow& row : kCommands)
    if (row.command == c) return row;
  return kCommands[0];
}

std::vector<const OptionRow*> optionsOf(Command c) {
  std::vector<const OptionRow*> options;
  for (const OptionRow& o : kOptions)
    if (o.commands.has(c)) options.push_back(&o);
  return options;
}

std::string boundsText(const OptionRow& row) {
  if (row.kind == ValueKind::Count)
    return std::to_string(row.min) + " to " + std::to_string(row.max);
  std::string text;
  for (const InputBound& b : row.inputs)
    text += (text.empty() ? "" : ", ") + std::string(b.name) + " " + boundsText(b);
  return text;
}

std::string boundsText(const InputBound& b) {
  return (b.lowOpen ? "above " : "") + boundText(b.low) + " to " + boundText(b.high);
}

std::string manualKey(Command c, const OptionRow& row) {
  const std::string_view command = commandRow(c).name;
  return (command.empty() ? std::string("tunex") : std::string(command)) + " " +
         std::string(row.name);
}

std::string parameterNames() {
  std::string names;
  for (const NamedField& f : kParamFields) {
    if (!names.empty()) names += ' ';
    names += f.name;
  }
  return names;
}

Request defaultRequest(Command c) {
  switch (c) {
    case Command::Interactive: return InteractiveRequest{};
    case Command::Report: return ReportCommand{};
    case Command::Sweep: return SweepCommand{};
    case Command::Microstrip: return MicrostripCommand{};
    case Command::Examples: return ExamplesCommand{};
    case Command::Design: return DesignCommand{};
    case Command::Tolerance: return ToleranceCommand{};
    case Command::Tank: return TankCommand{};
    case Command::Spice: return SpiceCommand{};
    case Command::Touchstone: return TouchstoneCommand{};
    case Command::Oscillator: return OscillatorCommand{};
    case Command::Temperature: return TemperatureCommand{};
  }
  return InteractiveRequest{};
}

Command commandOf(const Request& r) {
  if (const auto* help = std::get_if<HelpRequest>(&r)) return help->command;
  if (std::holds_alternative<VersionRequest>(r)) return Command::Interactive;
  return static_cast<Command>(r.index());
}

}  // namespace tunex
