#include "app/option_table.h"

#include "core/design_search.h"
#include "core/line_run.h"
#include "core/microstrip_hj.h"
#include "core/microstrip_hj_constants.h"
#include "core/param_fields.h"
#include "core/standard_series.h"
#include "core/substrate_presets.h"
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

void dataFileOperand(CommandLine& c, const std::string& file) { c.input.dataFile = file; }
void exampleOperand(CommandLine& c, const std::string& name) { c.examples.name = name; }

constexpr std::string_view kBatchStatus =
    "0 when the results are complete; 1 when the calculation failed (with what was being "
    "computed on standard error) or did not converge, or an output could not be written; 2 for "
    "a bad command line or a data file named on it that cannot be read.";

const CommandRow kCommands[] = {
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
     "instead: params (the 22 values by name), line (board when Zo and sLambda are what the "
     "microstrip panel computes from the board, else electrical), settings (for Cv1, Cv2, Cv3: "
     "cv_pF, cp_pF, "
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
     "(cj0_pF, vj_V, m, with --volts), summary and warnings. With the tank's losses (--ql, "
     "--qc, --rs, --line-loss, as tunex tank takes them) every point also has f0_MHz and qu, the "
     "lossy resonance near its fres and its unloaded Q, and with --leeson "
     "phase_noise_100k_dBc_per_Hz, Leeson's estimate at 100 kHz from the carrier; the summary "
     "gives the range of Qu (qu_min, qu_max), and the JSON the losses and leeson as tunex tank "
     "writes them.",
     kSweepExamples,
     "0 when every point converged; 1 when some did not (one line says how many), when a "
     "calculation failure stopped the sweep (the rows before it are written, and standard error "
     "names the point), when Leeson's estimate is no finite number or when an output could not "
     "be written; 2 for a bad command line, a data "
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
     "warnings. With --model hj the line as it is built instead: the Hammerstad-Jensen line "
     "with its dispersion and its losses in double precision at fo, and with --freqs over "
     "frequency.",
     kMicrostripExamples,
     "0 when the line was written (also with a warning); 1 when the calculation fails (a "
     "negative h or t, say; standard error names the input) or no width in the search range "
     "reaches the impedance of --zo, or the output could not be written; 2 for a bad command "
     "line or a data file named on it that cannot be read."},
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
    {C::Design, "design", "", "[DATAFILE]", dataFileOperand,
     "the values of one or two parts that give a target band",
     "Finds the values of one or two parts that give the Enter calculation a target, starting "
     "from the values of DATAFILE (default tunex1.dat) after --set. With --band F1:F3 --vary A,B "
     "the values of A and B for which the resonance is F1 MHz at Cv1 and F3 MHz at Cv3 (the "
     "larger Cv gives the lower frequency, so a band ordered against Cv1 and Cv3 is refused, "
     "status 2); with --center F --vary A the value of A for which the band's centre, "
     "(fres1 + fres3) / 2, is F MHz. A and B are any of C1 C2 C3 Ct Cs L1 L2 L3 Lt Lv Ls Zo "
     "sLambda, and on a board-described line (Zo and sLambda as the microstrip panel computes "
     "them from Er, h, t, w and l) also Er h w l (mm), where sLambda is found as the length l "
     "and Zo as the width w, so that the record keeps its band when the panel is opened and "
     "closed. The search is a damped Gauss-Newton (Levenberg-Marquardt) iteration in the "
     "logarithms of the values, from their start values; where several solutions exist it "
     "gives the one it reaches. The answer is what the Enter calculation gives: the found "
     "values, as the single-precision values the program keeps and as F7 saves them with seven "
     "digits (and then the panel, on a board-described line), give the targets within 0.01 %. "
     "Written: the varied values before and after, the "
     "three settings (Cv, Cp, Xp, fres and steps) and the band of the Enter run with the found "
     "values, and the --set arguments that give them from the data file. With --json one object "
     "instead: params (all 22 after the design), line (board or electrical), varied (each name "
     "with from, its start value, "
     "and to, the found one), target (fres1_MHz and fres3_MHz, or center_MHz), settings and "
     "band as tunex report --json writes them, snapped with --snap, and warnings.",
     kDesignExamples,
     "0 when values were found; 1 when no positive values reach the target (standard error "
     "says why and gives the nearest band the search reached, with which values), when the "
     "Enter run of the start values does not converge, or when an output could not be written; "
     "2 for a bad command line, a data file named on it that cannot be read, a band ordered "
     "against Cv1 and Cv3, a varied value that is 0 at the start, or values that cannot move "
     "the targets (one that moves no target, or two that move both in the same proportion); "
     "nothing is written then."},
    {C::Tolerance, "tolerance", "", "[DATAFILE]", dataFileOperand,
     "the spread of the band under the parts' tolerances (Monte Carlo)",
     "Draws the toleranced values of the circuit of DATAFILE (default tunex1.dat, after --set) "
     "for each of many samples, each value on its own as value x (1 + d): d uniform in +-PCT % "
     "(--dist uniform) or normal with PCT as three standard deviations, a draw beyond them "
     "drawn again (--dist normal). Each sample's values are rounded to single and run through "
     "exactly the Enter calculation (the three settings from 100 MHz), so that tunex report "
     "--set with a sample's values gives its numbers bit for bit. Written: a table of fres1, "
     "fres2, fres3, the band's centre and its total width in MHz and in per cent, each with "
     "the mean, the standard deviation (divisor n - 1), the smallest value, the 1st "
     "percentile, the median, the 99th percentile and the largest value over the samples whose "
     "three settings converged (percentiles interpolate linearly between the sorted values); "
     "the number of samples that did not converge; and with --require the yield, the share of "
     "all samples that cover the required band, with its 95 % Wilson score interval. The "
     "nominal circuit's band is given above the table. The draws come from the counter-based "
     "generator Philox4x32-10 (see --seed): a sample's draws depend only on the seed, its "
     "number and the parameter. With --json one object instead: "
     "params, line (board or electrical), tolerances (each with name and pct, as given), dist, "
     "seed, samples, failed, stats "
     "(fres1_MHz, fres2_MHz, fres3_MHz, center_MHz, total_MHz and total_pct, each with mean, "
     "std, min, p1, p50, p99 and max), with --require also require (low_MHz, high_MHz) and "
     "yield (covered, value, lo95, hi95), and warnings. No times or dates: the same command "
     "gives the same bytes, on any number of threads.",
     kToleranceExamples,
     "0 when the nominal circuit converges (samples that do not are counted in the output); 1 "
     "when the nominal circuit itself does not converge or fails, or an output (-o, "
     "--samples-csv, --plot) could not be written; 2 for a bad command line or a data file "
     "named on it that cannot be read; nothing is written then."},
    {C::Tank, "tank", "", "[DATAFILE]", dataFileOperand,
     "the tank with its losses: f0, unloaded Q and a phase-noise estimate of each setting",
     "Gives the tank of DATAFILE (default tunex1.dat) its losses and calculates it in double "
     "precision beside the Enter run, which stays as it is: a quality factor for the inductors "
     "(--ql) and one for the fixed capacitors (--qc), each constant over frequency, the "
     "varactor's series resistance (--rs), and the line's conductor and dielectric losses "
     "(--line-loss); at least one must be given. For each setting Cv1, Cv2 and Cv3 it gives the "
     "Enter run's fres; the lossy resonance f0, where the reactance of the loop round the two "
     "sides rises through zero, nearest fres; the unloaded Q, Qu = f0 (dX/df) / (2 R) of the "
     "loop's impedance R + jX at f0; R there; and |Znode|, the impedance between the resonator "
     "node and ground that the active device sees. With --leeson also Leeson's estimate of the "
     "phase noise at 1 kHz, 10 kHz, 100 kHz and 1 MHz from the carrier. The text table has a "
     "column for each setting. With --json one object instead: params, losses (ql, qc, rs_ohm, "
     "line_loss_c_dB, line_loss_d_dB; null where not given), settings (cv_pF, fres_MHz, f0_MHz, "
     "qu, r_ohm, znode_ohm and phase_noise_dBc_per_Hz keyed by the offset in Hz: \"1000\", "
     "\"10000\", \"100000\", \"1000000\"), leeson (nf_dB, p_dBm, fc_Hz, ratio) and warnings; a "
     "value that was not reached is null. A setting whose loop no loss reaches (a Q given for "
     "parts it does not have) has no Qu, which a warning says. The phase noise is an estimate "
     "in the form of Leeson's 1966 paper: L(fm) = 10 log10[F k T / (2 Ps) (1 + (f0 / (2 QL "
     "fm))^2) (1 + fc / fm)] in dBc/Hz, with T = 290 K, F the active device's noise factor, Ps "
     "the signal power at its input, fc its flicker corner and QL the loaded Q, Qu times the "
     "ratio. Some texts write 2 F k T / Ps, 6 dB higher, or take the power in the tank for Ps.",
     kTankExamples,
     "0 when every setting has its f0, also when one has no Qu (with a warning); 1 when a "
     "setting did not converge or has no lossy resonance near fres, when Leeson's estimate is "
     "no finite number, when the calculation failed or the output could not be written; 2 for a "
     "bad command line (no loss, a Q of 0 or below, "
     "a negative resistance or loss, a bad --leeson), a data file named on it that cannot be "
     "read, or --line-loss microstrip on a line of no length."},
    {C::Spice, "spice", "", "[DATAFILE]", dataFileOperand,
     "the tank as an ngspice netlist, with a test bench that prints its f0 and Qu",
     "Writes the tank of DATAFILE with its losses as an ngspice netlist: the subcircuit .subckt "
     "TUNEX_TANK CAP LINE, whose terminal CAP is the end of the capacitive side and LINE the "
     "line's input, both sides returning to ground 0 (joining CAP and LINE forms the resonator "
     "node), and after it a test bench, so that ngspice -b FILE runs as written and prints f0 "
     "and Qu. The tank is that of --setting (default 2) or of the varactor value of --cv. Its "
     "losses are resistors with their values at f0 of the setting: a constant-Q part's "
     "resistance follows the frequency, and fixed ones miss that law by about 0.6/Qu^2 in Qu, "
     "as a comment says. The line is ngspice's lossless T without a line loss, the lossy line "
     "LTRA with a conductor loss alone, and with a dielectric loss a ladder of symmetric RLGC "
     "sections, as many as it takes to move f0 by less than 1e-8 and Qu by less than 1e-6 "
     "(relative; a comment gives the figures). Nodes that only capacitors hold get a DC path "
     "of 1 ohm and 1 MH to ground, which the AC analysis does not see. With --volts the "
     "varactor is the junction diode D(CJO VJ M) fitted to the three settings, biased through "
     "1 MH chokes from a source of the subcircuit's parameter VTUNE, and the test bench runs "
     "the three bias points, each with the resistances of its own setting. Where the fit gives "
     "a grading coefficient M above 0.9 or a VJ above 2 V (1/FC), which ngspice's diode clamps, "
     "or a voltage below 0 V, where the junction conducts, the varactor is a behavioural "
     "capacitance of the same C(V), and the netlist says so.",
     kSpiceExamples,
     "0 when the netlist was written; 1 when the setting (with --volts, a setting) did not "
     "converge or has no lossy resonance, when the calculation failed or the output could not "
     "be written (with --volts the bias points that have a resonance are written); 2 for a bad "
     "command line, a data file named on it that cannot be read, voltages that no junction model "
     "fits, or a line that a simulator cannot take (a negative sLambda, a Zo of 0 or below)."},
    {C::Touchstone, "touchstone", "", "[DATAFILE]", dataFileOperand,
     "S11 of the tank's node impedance over frequency, as a Touchstone file",
     "Writes S11 of Znode, the impedance between the resonator node and ground (the line side "
     "in parallel with the capacitive side, with the losses given; without any it is the "
     "lossless tank), as a one-port Touchstone 1.1 file with the option line # MHZ S RI R 50: "
     "the frequency in MHz, the real and the imaginary part of S11, each with 17 significant "
     "digits. The band is that of --freqs (default f0 of the setting -5 % to +5 %) in --points "
     "points, the tank that of --setting (default 2) or of the varactor value of --cv, S11 "
     "against the reference impedance of --ref. Comment lines name the circuit, the losses and "
     "the setting.",
     kTouchstoneExamples,
     "0 when the file was written; 1 when the setting did not converge or has no lossy "
     "resonance (with --freqs the file is written all the same), when the calculation failed or "
     "the output could not be written; 2 for a bad command line or a data file named on it that "
     "cannot be read."},
};

// --- Options ----------------------------------------------------------------

constexpr CommandSet kBatch = CommandSet::batch();
constexpr CommandSet kCircuit = CommandSet::circuit();
constexpr CommandSet kOnCircuits = kCircuit | CommandSet{C::Interactive};
constexpr CommandSet kAll = CommandSet::all();
// The commands that take the tank's losses, and the exports of one setting.
constexpr CommandSet kLossy = CommandSet::tanks() | CommandSet{C::Sweep};
constexpr CommandSet kExports = CommandSet::exports();

// Each entry names only the fields it sets; the others keep their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
const OptionRow kOptions[] = {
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
     .help = "play the key script in FILE, a file or a pipe of at most 1 MB (line breaks are "
             "ignored)",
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
         "an earlier FILE as it was. - is standard output; a device or a FIFO is written into "
         "as it is. A FILE that is the data file read is refused.",
     .apply = [](CommandLine& c, const OptionValue& v) { c.input.output = v.text; }},
    {.name = "--json",
     .kind = ValueKind::Flag,
     .commands = kBatch.without(kExports),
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
         ".model VARACTOR D(CJO=40p VJ=0.7 M=0.5 FC=0.5). Voltages that no model with CJ0, VJ and "
         "M "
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
         "caption. With the tank's losses the second axis shows the unloaded Q instead, for Cv "
         "and for V alike, and the caption the losses.",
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
         "nearer width and a warning. With --model hj the width is the one whose impedance at "
         "fo, with the dispersion chosen, is OHM; that impedance has no step. A target that no "
         "width in the search range reaches is status 1, with the range that the substrate "
         "reaches on standard error.",
     .apply = [](CommandLine& c, const OptionValue& v) { c.microstrip.targets.zo = v.number; }},
    {.name = "--degrees",
     .value = "D",
     .kind = ValueKind::Positive,
     .commands = {C::Microstrip},
     .help = "instead of l, the length of D degrees at fo",
     .manual = "Instead of the data file's l, the length that is D degrees long at fo, with the "
               "velocity factor of the given or the found width (with --model hj, that of eeff "
               "at fo).",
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
    // The lossy tank: tank, sweep and the exports.
    {.name = "--ql",
     .value = "Q",
     .kind = ValueKind::PositiveAmount,
     .commands = kLossy,
     .help = "the inductors' quality factor: every L1 L2 L3 Ls Lt Lv gets R = wL/Q, constant Q",
     .manual = "The quality factor of every inductor (L1, L2, L3, Ls, Lt, Lv), constant over "
               "frequency: each gets the series resistance R = wL/Q. An inductance of 0 is no "
               "inductor and has none.",
     .apply = [](CommandLine& c, const OptionValue& v) { c.losses.QL = v.amount; }},
    {.name = "--qc",
     .value = "Q",
     .kind = ValueKind::PositiveAmount,
     .commands = kLossy,
     .help = "the fixed capacitors' quality factor: every C1 C2 C3 Cs Ct gets R = 1/(wCQ)",
     .manual = "The quality factor of every fixed capacitor (C1, C2, C3, Cs, Ct), constant over "
               "frequency: each gets the series resistance R = 1/(wCQ). A capacitor of 0 pF is "
               "the calculation's open branch of 1e-4 pF and stays lossless; the varactor takes "
               "--rs instead.",
     .apply = [](CommandLine& c, const OptionValue& v) { c.losses.QC = v.amount; }},
    {.name = "--rs",
     .value = "OHM",
     .kind = ValueKind::Amount,
     .commands = kLossy,
     .help = "the varactor's series resistance, constant over frequency",
     .apply = [](CommandLine& c, const OptionValue& v) { c.losses.Rs = v.amount; }},
    {.name = "--line-loss",
     .value = "LC_DB[,LD_DB]|microstrip",
     .kind = ValueKind::LineLoss,
     .commands = kLossy,
     .help = "the line's conductor and dielectric loss over its length at fo in dB, or those of "
             "the data file's microstrip line",
     .manual =
         "The line's conductor loss LC_DB and dielectric loss LD_DB (default 0) over its whole "
         "length at fo, in dB: at f the conductor's grows with sqrt(f/fo) (the skin effect) and "
         "the dielectric's with f/fo, in the exact equations of an RLGC line with R'l/Zo = 2 ac "
         "l and G'l Zo = 2 ad l. With the word microstrip, the losses of the data file's "
         "microstrip line (Er, h, t, w over its length l at fo) by the second microstrip model "
         "(Hammerstad and Jensen with Kirschning and Jansen's dispersion), with its --tand, "
         "--rho and --rough; the tank's line stays the data file's Zo and sLambda, and a "
         "warning says so where its Zo differs by more than 1 % from the model's Zo of that "
         "line. A line of no length l has no such losses: status 2.",
     .apply =
         [](CommandLine& c, const OptionValue& v) {
           LineLossRequest& line = c.losses.line;
           line.microstrip = v.reals.empty();
           line.Lc = v.reals.empty() ? std::nullopt : std::optional<double>(v.reals[0]);
           line.Ld = v.reals.size() > 1 ? std::optional<double>(v.reals[1]) : std::nullopt;
         }},
    {.name = "--leeson",
     .value = "NF_DB,P_DBM,FC_HZ[,RATIO]",
     .kind = ValueKind::Reals,
     .commands = {C::Tank, C::Sweep},
     .help = "also Leeson's estimate of the phase noise, for a device of noise figure NF_DB, "
             "signal power P_DBM at its input and flicker corner FC_HZ, the loaded Q being RATIO "
             "(default 0.5) times Qu",
     .manual =
         "Also Leeson's estimate of the single-sideband phase noise, for an active device of "
         "noise figure NF_DB (0 or more), signal power P_DBM at its input and flicker corner "
         "FC_HZ (0 or more), the loaded Q being RATIO (above 0, at most 1; default 0.5, a "
         "matched load) times Qu: L(fm) = 10 log10[F k T / (2 Ps) (1 + (f0 / (2 QL fm))^2) (1 "
         "+ fc / fm)] dBc/Hz with T = 290 K, the form of Leeson's 1966 paper. Some texts write "
         "2 F k T / Ps, which is 6 dB higher, or take the power in the tank for Ps; TUNEX takes "
         "Ps at the device's input. It is an estimate: the device's noise and its loading of "
         "the tank are what the designer gives.",
     .min = 3,
     .max = 4,
     .apply =
         [](CommandLine& c, const OptionValue& v) {
           LeesonInputs in{.NFdB = v.reals[0], .PdBm = v.reals[1], .fcHz = v.reals[2]};
           if (v.reals.size() > 3) in.ratio = v.reals[3];
           c.losses.leeson = in;
         }},
    {.name = "--setting",
     .value = "N",
     .kind = ValueKind::Count,
     .commands = kExports,
     .help = "the tank at setting N, 1 to 3 (Cv1, Cv2, Cv3; default 2)",
     .min = 1,
     .max = 3,
     .excludes = "--cv",
     .apply =
         [](CommandLine& c, const OptionValue& v) {
           c.spice.varactor.setting = c.touchstone.varactor.setting = static_cast<int>(v.count);
         }},
    {.name = "--cv",
     .value = "PF",
     .kind = ValueKind::Positive,
     .commands = kExports,
     .help = "the tank with the varactor at PF pF, its resonance found from 100 MHz as a sweep's "
             "first point",
     .excludes = "--volts",
     .apply =
         [](CommandLine& c, const OptionValue& v) {
           c.spice.varactor.cv = c.touchstone.varactor.cv = v.number;
         }},
    {.name = "--volts",
     .value = "V1,V2,V3",
     .kind = ValueKind::Triple,
     .commands = {C::Spice},
     .help = "the tuning voltages of Cv1, Cv2, Cv3: the varactor becomes the junction diode "
             "fitted to them, and the test bench runs the three bias points",
     .manual =
         "The tuning voltages at which Cv1, Cv2 and Cv3 were measured. The varactor becomes the "
         "junction diode D(CJO VJ M) fitted exactly through the three points (as tunex sweep "
         "--volts fits it), reverse-biased through 1 MH chokes from a source of the "
         "subcircuit's parameter VTUNE, and the test bench runs the three bias points, each "
         "with the resistances at its own f0. Voltages that no model with CJ0, VJ and M all "
         "positive fits are refused with status 2.",
     .excludes = "--setting",
     .apply = [](CommandLine& c, const OptionValue& v) { c.spice.volts = v.numbers; }},
    {.name = "--freqs",
     .value = "FROM:TO",
     .kind = ValueKind::FrequencyRange,
     .commands = {C::Touchstone},
     .help = "the band in MHz (default f0 of the setting -5 % to +5 %)",
     .apply =
         [](CommandLine& c, const OptionValue& v) {
           c.touchstone.freqs = std::pair{v.reals[0], v.reals[1]};
         }},
    {.name = "--points",
     .value = "N",
     .kind = ValueKind::Count,
     .commands = {C::Touchstone},
     .help = "frequencies in the band, 2 to 100000, evenly spaced with both ends included "
             "(default 1001)",
     .min = kMinSweepPoints,
     .max = kMaxSweepPoints,
     .apply = [](CommandLine& c,
                 const OptionValue& v) { c.touchstone.points = static_cast<int>(v.count); }},
    {.name = "--ref",
     .value = "OHM",
     .kind = ValueKind::PositiveAmount,
     .commands = {C::Touchstone},
     .help = "the reference impedance of S11 (default 50)",
     .apply = [](CommandLine& c, const OptionValue& v) { c.touchstone.ref = v.amount; }},
    // The microstrip line as it is built.
    {.name = "--model",
     .value = "hj|classic",
     .kind = ValueKind::Choice,
     .commands = {C::Microstrip},
     .help = "the line's equations: classic (the panel's, the default) or hj (Hammerstad-Jensen "
             "with dispersion and losses, in double precision at fo)",
     .manual =
         "The equations the line is computed with. classic, the default: the microstrip panel's, "
         "as above. hj: the line as it is built, in double precision at the record's fo: the "
         "quasi-static line of Hammerstad and Jensen (1980) with the strip thickness of their "
         "equations 6 to 9 (a strip with t = 0 has no correction; the panel's 0.0001 for a zero "
         "h, t or w belongs to the classic model only), its dispersion (see --dispersion), its "
         "conductor loss alpha_c = Rs Kr Ki / (Zo W) with the surface resistance Rs = sqrt(pi f "
         "mu0 rho), the roughness factor Kr of Hammerstad and Bekkadal (1975) and the "
         "current-distribution factor Ki = exp(-1.2 (Zo/eta0)^0.7), its dielectric loss alpha_d = "
         "(pi f / c0) (Er/(Er-1)) ((eeff-1)/sqrt(eeff)) tan delta, and the line's Q = beta / (2 "
         "alpha). The constants are c0 = 299792458 m/s, mu0 = 1.25663706212e-6 H/m (CODATA 2018) "
         "and eta0 = mu0 c0. Where the papers leave a choice, these are the conventions taken: "
         "the width in the dispersion equations is the physical one, u = W/h, as in the papers "
         "(not the thickness-corrected width); the losses take the quasi-static Zo and eeff, not "
         "those at the frequency; Ki takes the line's Zo, not the air line's; the thickness "
         "enters through equations 6 to 9 only, with no further filling-factor term; Er is real "
         "and the same at every frequency, and tan delta enters the dielectric loss only; for Er "
         "= 1 the filling factors take their limits (no dielectric loss, Zo the same at every "
         "frequency). The table gives the classic rows, with Zo and eeff (and so vf, sLambda and "
         "degrees) those at fo, and then the quasi-static Zo and eeff, alpha_c, alpha_d and their "
         "sum alpha in dB/m, the loss of l in dB, the skin depth, Q, tan delta, rho, the "
         "roughness, the model and the dispersion; the JSON object adds to the classic keys "
         "model, dispersion, Zo_static, eeff_static, alpha_c_dB_per_m, alpha_d_dB_per_m, "
         "alpha_dB_per_m, loss_dB, q_line, skin_depth_um, tand, rho_ohm_m and rough_um. Outside "
         "the ranges the papers state for the equations in use (those of a dispersion only where "
         "it is chosen: 0.01 <= w/h <= 100 and Er <= 128 for the quasi-static line, 0.1 <= w/h "
         "<= 100, Er <= 20 and h/lambda0 <= 0.13 for the dispersion of eeff, 0.1 <= w/h <= 10, Er "
         "<= 18 and h/lambda0 <= 0.1 for that of Zo, a strip of 3 skin depths or more for Ki) the "
         "numbers are still given, valid is false and standard error says which range.",
     .choices = lineModelNames,
     .apply = [](CommandLine& c,
                 const OptionValue& v) { c.microstrip.model = *lineModelNamed(v.text); }},
    {.name = "--substrate",
     .value = "NAME",
     .kind = ValueKind::Choice,
     .commands = {C::Microstrip},
     .help = "take Er and tan delta from a preset (--substrates lists them); --set Er=... and "
             "--tand win over it",
     .manual = "Take the substrate's Er (and, with --model hj, its tan delta) from the preset NAME "
               "(--substrates lists the presets with their values). A --set Er=... or a --tand "
               "given anywhere on the line wins over the "
               "preset. A preset is a starting point only: the datasheet of the laminate actually "
               "used, at the frequency of the design, wins over it (give its values with --set Er= "
               "and --tand). Where a datasheet gives a design Dk beside a process Dk, the preset "
               "takes the design Dk, which is the one for circuit design.",
     .choices = substrateNames,
     .apply = [](CommandLine& c,
                 const OptionValue& v) { c.microstrip.substrate = substrateNamed(v.text); }},
    {.name = "--substrates",
     .kind = ValueKind::Flag,
     .commands = {C::Microstrip},
     .help = "list the substrate presets with Er, tan delta and the frequency they are stated "
             "at (needs no data file)",
     .manual =
         "List the substrate presets, one a line, with Er, tan delta and the frequency they are "
         "stated at (typical where the source states none), instead of computing a line; with "
         "--json one object with substrates (name, Er, tand, stated_at) and warnings. No data "
         "file is read.",
     .apply = [](CommandLine& c, const OptionValue&) { c.microstrip.listSubstrates = true; }},
    {.name = "--tand",
     .value = "X",
     .kind = ValueKind::Amount,
     .commands = CommandSet{C::Microstrip} | kLossy,
     .help = "the substrate's loss tangent (default 0, or that of a substrate preset); needs "
             "--model hj, or --line-loss microstrip for the tank",
     .apply =
         [](CommandLine& c, const OptionValue& v) {
           (c.command == C::Microstrip ? c.microstrip.tanDelta : c.losses.line.tanDelta) = v.amount;
         }},
    {.name = "--rho",
     .value = "OHM_M",
     .kind = ValueKind::PositiveAmount,
     .commands = CommandSet{C::Microstrip} | kLossy,
     .help = "the conductor's resistivity in ohm m (default 1.72e-8, annealed copper); needs "
             "--model hj, or --line-loss microstrip for the tank",
     .apply =
         [](CommandLine& c, const OptionValue& v) {
           (c.command == C::Microstrip ? c.microstrip.rho : c.losses.line.rho) = v.amount;
         }},
    {.name = "--rough",
     .value = "UM",
     .kind = ValueKind::Amount,
     .commands = CommandSet{C::Microstrip} | kLossy,
     .help = "the strip's rms surface roughness in um (default 0, smooth); needs --model hj, or "
             "--line-loss microstrip for the tank",
     .manual = "The rms surface roughness of the strip in um (default 0, a smooth strip); it "
               "raises the conductor loss by the factor Kr = 1 + (2/pi) atan(1.4 (roughness / "
               "skin depth)^2) of Hammerstad and Bekkadal (1975). Needs --model hj, or for the "
               "tank's commands --line-loss microstrip.",
     .apply =
         [](CommandLine& c, const OptionValue& v) {
           (c.command == C::Microstrip ? c.microstrip.roughness : c.losses.line.roughness) =
               v.amount;
         }},
    {.name = "--dispersion",
     .value = "kj|hj|none",
     .kind = ValueKind::Choice,
     .commands = {C::Microstrip},
     .help = "the line's dispersion: kj (Kirschning-Jansen, the default), hj "
             "(Hammerstad-Jensen) or none (quasi-static); needs --model hj",
     .manual =
         "How Zo and eeff change with frequency. kj, the default: eeff(f) of Kirschning and "
         "Jansen (Electronics Letters 18, 1982) and Zo(f) of Jansen and Kirschning (AEU 37, "
         "1983), with the normalised frequency f h in GHz mm (the 1982 paper's coefficients, "
         "written for GHz cm, converted) and their zero-frequency values the quasi-static ones "
         "with the thickness correction. hj: the dispersion of Hammerstad and Jensen (1980), "
         "eeff(f) = Er - (Er - eeff)/(1 + G (f/fp)^2) and Zo(f) = Zo sqrt(eeff/eeff(f)) "
         "(eeff(f) - 1)/(eeff - 1). none: the quasi-static line at every frequency. Needs "
         "--model hj.",
     .choices = dispersionNames,
     .apply = [](CommandLine& c,
                 const OptionValue& v) { c.microstrip.dispersion = dispersionNamed(v.text); }},
    {.name = "--freqs",
     .value = "FROM:TO",
     .kind = ValueKind::Range,
     .commands = {C::Microstrip},
     .help = "the line over frequency, FROM to TO MHz, as CSV: "
             "freq_MHz,Zo_ohm,eeff,alpha_c_dB_per_m,alpha_d_dB_per_m,q_line; needs --model hj",
     .manual =
         "The line over frequency instead of the table: FROM to TO MHz (0 < FROM < TO) in "
         "--points points, linear, each frequency rounded to a single as fo is held, and each "
         "row the line at that frequency exactly as a run with --set fo= at it gives it. The "
         "CSV has LF line ends, a point as the decimal sign and the columns freq_MHz, Zo_ohm, "
         "eeff, alpha_c_dB_per_m, alpha_d_dB_per_m and q_line. With --json the object "
         "of the line at fo gains points, one object a frequency with the CSV's columns as keys. "
         "With --zo the width is the one for the impedance at fo. valid is then false where the "
         "line at fo or at any frequency of the sweep lies outside the papers' ranges, and each "
         "range's warning says at which frequencies. Needs --model hj.",
     .apply =
         [](CommandLine& c, const OptionValue& v) {
           c.microstrip.freqs = std::pair{v.numbers[0], v.numbers[1]};
         }},
    {.name = "--points",
     .value = "N",
     .kind = ValueKind::Count,
     .commands = {C::Microstrip},
     .help = "points of --freqs, 2 to 100000, evenly spaced with both ends included (default "
             "101)",
     .min = hj::kFewestSweepPoints,
     .max = hj::kMostSweepPoints,
     .apply = [](CommandLine& c,
                 const OptionValue& v) { c.microstrip.points = static_cast<int>(v.count); }},
    {.name = "--plot",
     .value = "FILE",
     .kind = ValueKind::FigureFile,
     .commands = {C::Microstrip},
     .help = "with --freqs, also draw Zo and eeff over frequency with the losses under them into "
             "FILE (.png or .svg)",
     .manual =
         "With --freqs, also draw the line over frequency into FILE, a PNG or an SVG picture by "
         "its extension: Zo on the left axis and eeff on the right, and under them, on the same "
         "frequency axis, the conductor and the dielectric loss and their sum in dB/m, with the "
         "substrate, the strip and the model in a caption.",
     .apply = [](CommandLine& c, const OptionValue& v) { c.input.plot = v.text; }},
    // The design for a target.
    {.name = "--band",
     .value = "F1:F3",
     .kind = ValueKind::Range,
     .commands = {C::Design},
     .help = "the target: fres = F1 MHz at Cv1 and F3 MHz at Cv3, with two values to vary",
     .excludes = "--center",
     .apply =
         [](CommandLine& c, const OptionValue& v) {
           c.design.request.goal = DesignGoal::Band;
           c.design.request.f1 = v.numbers[0];
           c.design.request.f3 = v.numbers[1];
           c.design.targetGiven = true;
         }},
    {.name = "--center",
     .value = "F",
     .kind = ValueKind::Positive,
     .commands = {C::Design},
     .help = "the target: the band's centre (fres1 + fres3) / 2 = F MHz, with one value to vary",
     .apply =
         [](CommandLine& c, const OptionValue& v) {
           c.design.request.goal = DesignGoal::Center;
           c.design.request.center = v.number;
           c.design.targetGiven = true;
         }},
    {.name = "--vary",
     .value = "A[,B]",
     .kind = ValueKind::NameList,
     .commands = {C::Design},
     .help = "the values to find: two for --band, one for --center, of C1 C2 C3 Ct Cs L1 L2 L3 "
             "Lt Lv Ls Zo sLambda, and Er h w l on a board-described line; each starts from its "
             "value, which must not be 0",
     .manual =
         "The values to find, by their names in the data file (case counts: l is the strip's "
         "length, L the inductors): two for --band, one for --center, any of C1 C2 C3 Ct Cs L1 "
         "L2 L3 Lt Lv Ls Zo sLambda (not the varactor's values and not fo). A line is "
         "board-described when its Zo and sLambda are what the microstrip panel computes from "
         "Er, h, t, w and l at fo (within 2e-6); on such a line the board's Er, h, w and l (mm) "
         "may be varied too, Zo and sLambda following as the panel computes them, and sLambda "
         "is found as the length l and Zo as the width w, so that the record opens and closes "
         "the panel without moving its band (varied names l or w beside them). On a line typed "
         "as Zo and sLambda those stay electrical, with a warning that opening the panel would "
         "replace the found value, and Er, h, w and l are refused; a line's value and its "
         "board's (Zo and w, sLambda and l) are never varied together. The search starts from each "
         "value as the data file and "
         "--set give it and keeps it positive; a value that is 0 there gives it no scale and is "
         "refused, as is a value whose change of 10 % either way moves no target by more than "
         "one part in a million (Zo of a line with sLambda 0, say) and a pair that moves fres1 "
         "and fres3 in the same proportion.",
     .apply = [](CommandLine& c, const OptionValue& v) { c.design.request.vary = v.names; }},
    {.name = "--snap",
     .value = "E12|E24|E96",
     .kind = ValueKind::Choice,
     .commands = {C::Design},
     .help = "also the nearest standard values of the varied parts in this series, and the "
             "band they give",
     .manual =
         "Also the nearest standard values of the varied parts in the series E12, E24 or E96 "
         "(IEC 60063): the standard values below and above each found value, every combination "
         "tried, the one whose band comes nearest the target kept (the smallest largest "
         "relative error); Zo and sLambda, which are not parts one buys, keep their found "
         "values. The text adds them with their settings, band and --set arguments; the JSON "
         "adds snapped: series, varied (each name with from, the found value, and to, the "
         "standard one), settings, band, and error_pct, the largest error of the targets in "
         "per cent.",
     .choices = standardSeriesNames,
     .apply = [](CommandLine& c,
                 const OptionValue& v) { c.design.request.snap = standardSeriesNamed(v.text); }},
    {.name = "--write",
     .value = "FILE",
     .kind = ValueKind::Text,
     .commands = {C::Design},
     .help = "also write the record with the found values into FILE as a data file, as F7 "
             "saves it (FILE may be the data file read)",
     .manual =
         "Also write the record with the found values (not the standard ones of --snap) into "
         "FILE as a data file, exactly as F7 saves it, when values were found. FILE may be the "
         "data file read, since the run asks for it. It is replaced only once complete: a "
         "failed write leaves an earlier FILE as it was, and is status 1. The band is checked "
         "on the values as written, after the seven digits of the data file have rounded them, "
         "and stays within 0.01 % of the target.",
     .apply = [](CommandLine& c, const OptionValue& v) { c.design.write = v.text; }},

    // The tolerance spread.
    {.name = "--tol",
     .value = "NAME=PCT[,NAME=PCT...]",
     .kind = ValueKind::ToleranceList,
     .commands = {C::Tolerance},
     .help = "a tolerance of +-PCT % (more than 0, at most 50) on each NAME: C1 C2 C3 Ct Cs L1 "
             "L2 L3 Lt Lv Ls Zo sLambda Cv1 Cv2 Cv3, the board's Er h t w l, or the groups C, L, "
             "Cv and board; repeatable, at least one",
     .manual =
         "A tolerance of +-PCT % (more than 0 and at most 50) on each NAME, one of C1 C2 C3 Ct "
         "Cs L1 L2 L3 Lt Lv Ls Zo sLambda Cv1 Cv2 Cv3, or a group: C, every fixed capacitor "
         "(C1 C2 C3 Ct Cs), and L, every inductor (L1 L2 L3 Lt Lv Ls), each drawn on its own; "
         "Cv, one factor for Cv1, Cv2 and Cv3 together, as a diode's whole curve shifts. The "
         "board's Er h t w l (and the group board, each of them drawn on its own) spread a "
         "board-described line, one whose Zo and sLambda are what the microstrip panel "
         "computes from its board: each sample's Zo and sLambda are the panel's of its drawn "
         "board, and its --samples-csv row gives them after the board's values; they are "
         "refused on a line typed as Zo and sLambda, and together with Zo or sLambda. Names "
         "are case-sensitive: l is the strip's length, L the inductors. May be given several "
         "times; a parameter named twice, directly or through a group, is refused. A value "
         "that is 0 stays 0.",
     .repeatable = true,
     .apply =
         [](CommandLine& c, const OptionValue& v) {
           auto& list = c.tolerance.request.tolerances;
           list.insert(list.end(), v.tolerances.begin(), v.tolerances.end());
         }},
    {.name = "--dist",
     .value = "uniform|normal",
     .kind = ValueKind::Choice,
     .commands = {C::Tolerance},
     .help = "how d is drawn: uniform in +-PCT % (the default), or normal with PCT as 3 sigma, "
             "drawn again beyond it",
     .choices = spreadDistributionNames,
     .apply =
         [](CommandLine& c, const OptionValue& v) {
           c.tolerance.request.dist = *spreadDistributionNamed(v.text);
         }},
    {.name = "--samples",
     .value = "N",
     .kind = ValueKind::Count,
     .commands = {C::Tolerance},
     .help = "samples to draw, 1 to 10000000 (default 10000)",
     .min = kMinSamples,
     .max = kMaxSamples,
     .apply = [](CommandLine& c, const OptionValue& v) { c.tolerance.request.samples = v.count; }},
    {.name = "--seed",
     .value = "S",
     .kind = ValueKind::Seed,
     .commands = {C::Tolerance},
     .help = "the generator's seed, a whole number from 0 to 18446744073709551615 (default 1)",
     .manual =
         "The seed, a whole number from 0 to 18446744073709551615 (2^64 - 1; default 1). The "
         "draws come from the counter-based generator Philox4x32-10 of Salmon, Moraes, Dror and "
         "Shaw (\"Parallel random numbers: as easy as 1, 2, 3\", SC11, 2011), as the "
         "Random123 library defines it: the key is the seed's two 32-bit halves, the counter "
         "the sample's number (two words), the parameter's place in the data file (Cv's one "
         "factor: 22) and the attempt (a normal draw beyond 3 sigma is drawn at the next). Two "
         "53-bit uniform numbers come from each block; a normal draw is Box and Muller's. The "
         "draws of a sample depend on nothing else, the statistics are summed in sample order, "
         "and so the same seed gives the same bytes on any number of threads.",
     .apply = [](CommandLine& c, const OptionValue& v) { c.tolerance.request.seed = v.seed; }},
    {.name = "--threads",
     .value = "N",
     .kind = ValueKind::Count,
     .commands = {C::Tolerance},
     .help = "compute the samples on N threads, 1 to 512 (default: one per processor); the "
             "results do not change",
     .min = 1,
     .max = kMostThreads,
     .apply =
         [](CommandLine& c, const OptionValue& v) {
           c.tolerance.request.threads = static_cast<int>(v.count);
         }},
    {.name = "--require",
     .value = "FLO:FHI",
     .kind = ValueKind::Range,
     .commands = {C::Tolerance},
     .help = "the band every board must cover, FLO below FHI in MHz: gives the yield, with its "
             "95 % interval",
     .manual =
         "The band every board must cover, from FLO to FHI MHz (FLO below FHI). A sample covers "
         "it when its three settings converged and its band, from the lower to the higher of "
         "fres1 and fres3, contains FLO to FHI. The yield is the share of all samples that "
         "cover it (a sample that did not converge covers nothing), given with its 95 % Wilson "
         "score interval: the range in which the yield of the whole production lies with 95 % "
         "confidence, as far as the tolerances are right.",
     .apply =
         [](CommandLine& c, const OptionValue& v) {
           c.tolerance.request.require = BandRequirement{v.numbers[0], v.numbers[1]};
         }},
    {.name = "--samples-csv",
     .value = "FILE",
     .kind = ValueKind::Text,
     .commands = {C::Tolerance},
     .help = "also write every sample as a CSV row into FILE: sample, the drawn values, "
             "fres1_MHz, fres2_MHz, fres3_MHz, covered",
     .manual =
         "Also write every sample as a row of CSV into FILE, in sample order as the samples "
         "run (they are not held in memory), with LF line ends: sample (1 to N), the drawn "
         "values of the toleranced parameters by their names, in the data file's order (Cv as "
         "Cv1, Cv2 and Cv3; a drawn board's values first, then the Zo and sLambda the "
         "microstrip panel computes from them), fres1_MHz, fres2_MHz and fres3_MHz (empty for a "
         "sample that did "
         "not converge), and covered (1 when it covers the band of --require, else 0). Each "
         "value is the shortest text that reads back to the same single: tunex report --set "
         "NAME=VALUE with a row's values gives its fres exactly. FILE is replaced only once "
         "complete.",
     .apply = [](CommandLine& c, const OptionValue& v) { c.tolerance.samplesCsv = v.text; }},
    {.name = "--plot",
     .value = "FILE",
     .kind = ValueKind::FigureFile,
     .commands = {C::Tolerance},
     .help = "also draw the histograms of the band's edges into FILE (.png or .svg)",
     .manual =
         "Also draw the spread into FILE, a PNG or an SVG picture by its extension: the "
         "histograms of the band's lower edge, min(fres1, fres3), and upper edge, max(fres1, "
         "fres3), over the samples that converged, in bins of one width; the nominal "
         "circuit's edges as dashed lines; the band of --require shaded; and the tolerances, "
         "the nominal band, the yield with its interval and the samples that did not converge "
         "in a caption.",
     .apply = [](CommandLine& c, const OptionValue& v) { c.input.plot = v.text; }},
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

std::string parameterNames() {
  std::string names;
  for (const NamedField& f : kParamFields) {
    if (!names.empty()) names += ' ';
    names += f.name;
  }
  return names;
}

}  // namespace tunex
