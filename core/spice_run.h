#pragma once
// The tank for a circuit simulator, as data: every part at the lossy
// resonance f0 of the chosen setting (or of each of the three bias points
// of the tuning voltages), how the line is to be written, and the varactor
// as the fitted junction diode or a capacitance of the same C(V). The
// netlist's text is written from it (spice_deck.h).

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/batch_result.h"
#include "core/junction_fit.h"
#include "core/lossy_tank.h"
#include "core/oscillator.h"
#include "core/resonator_params.h"
#include "core/tank_run.h"
#include "core/tuning_sweep.h"
#include "core/varactor_curve.h"

namespace tunex::spice {

// ngspice's junction diode clamps these, with only a warning: the grading
// coefficient M to 0.9, and VJ to 1/FC (ngspice's manual, diode model; its
// default FC of 0.5, which the netlist writes out).
inline constexpr double kMostGrading = 0.9;
inline constexpr double kDepletionFactor = 0.5;
// A varactor's table is written as ngspice's diode (with its case
// capacitance CP beside it) where the junction fitted to it is within this
// of the table at every point (relative) and inside ngspice's limits;
// otherwise as the capacitance of the curve itself.
inline constexpr double kDiodeFitAccuracy = 0.01;

// The bias network's chokes and the DC paths of nodes that only capacitors
// hold, in H: at 1 MHz their admittance is 1.6e-13 S, which moves f0 by
// less than 1e-6 (relative) for any node below 6 Mohm; a DC path has 1 ohm
// in series with its choke, so that no loop of chokes and sources is left
// for the operating point.
inline constexpr double kChokeHenry = 1e6;
inline constexpr double kDcPathOhm = 1;

// The ladder of a line with shunt loss: sections from the fewest, doubling,
// until it moves f0 by less than kLadderF0Accuracy and Qu by less than
// kLadderQuAccuracy (relative, at f0), up to the most.
inline constexpr int kFewestSections = 8;
inline constexpr int kMostSections = 4096;
inline constexpr double kLadderF0Accuracy = 1e-8;
inline constexpr double kLadderQuAccuracy = 1e-6;

// The test bench's AC analysis: a window of f0 (1 +- kBenchHalfWidth)
// in kBenchPoints points, f0 from the rising zero of Im Z by linear
// interpolation, its slope from the bracketing points.
inline constexpr double kBenchHalfWidth = 5e-4;
inline constexpr int kBenchPoints = 1001;

// The oscillator's transient bench. Its nodes that only capacitors hold
// take their DC through kOscillatorDcOhm and the base through kBaseBiasOhm
// from a source that makes up for the base current's drop: 1 MH chokes
// would stall ngspice's time step, and resistors this large move fosc by
// less than 1e-6 (relative) on a node below 100 kohm. The collector sits on
// kSupplyVolt; the transistor is ngspice's bipolar model with nothing but
// its junctions (saturation current kSaturationAmpere, BF = beta), which is
// the hybrid-pi at its operating point. A current pulse kKickWidth of a
// period wide puts kKickFraction of the expected |VN| on N; the run lasts
// kBenchCycles periods in kStepsPerCycle steps each, and the fundamental is
// taken over whole periods of its last kMeasuredFraction.
inline constexpr double kOscillatorDcOhm = 1e9;
inline constexpr double kBaseBiasOhm = 1e8;
inline constexpr double kSupplyVolt = 5;
inline constexpr double kSaturationAmpere = 1e-15;
inline constexpr double kKickWidth = 1.0 / 20;
inline constexpr double kKickFraction = 0.1;
// Without loss there is no expected amplitude: the kick aims at this.
inline constexpr double kLosslessKickVolt = 0.01;
inline constexpr double kBenchCycles = 5000;
inline constexpr double kStepsPerCycle = 40;
inline constexpr double kMeasuredFraction = 0.2;
inline constexpr double kSettledChange = 0.01;
// The run ends early where the amplitude at N has fallen below this part of
// the kick's: the oscillator does not start.
inline constexpr double kDiedAwayFraction = 0.01;
inline constexpr double kMostBenchCycles = 40000;

}  // namespace tunex::spice

namespace tunex {

// Which of ngspice's diode limits a fitted junction is above: ngspice
// clamps it there, with only a warning.
struct DiodeLimits {
  bool grading = false;    // M above kMostGrading
  bool potential = false;  // VJ above 1 / kDepletionFactor

  bool exceeded() const { return grading || potential; }
};

DiodeLimits ngspiceDiodeLimits(const JunctionModel& model);

// The junction as ngspice's diode takes it: M and VJ held to its limits.
JunctionModel ngspiceClamped(const JunctionModel& model);

struct SpiceRequest {
  VaractorChoice varactor;
  // The tuning voltages of Cv1, Cv2, Cv3: the varactor becomes the fitted
  // junction, and the deck runs all three bias points.
  std::optional<std::array<float, 3>> volts;

  friend bool operator==(const SpiceRequest&, const SpiceRequest&) = default;
};

// How the netlist writes the line.
enum class SpiceLine {
  None,              // no electrical length and no loss: branch t at the line's input
  Lossless,          // ngspice's lossless line T
  Ltra,              // a series loss only: the lossy line LTRA (it takes no G' beside R')
  Ladder,            // a shunt loss: a ladder of symmetric RLGC sections
  SeriesResistance,  // a conductor loss on a line of no electrical length: R' alone
};

// What the ladder's sections miss of the line at f0, relative.
struct LadderAccuracy {
  double f0 = 0;  // the shift of f0
  double qu = 0;  // the change of Re Z, and so of Qu
};

// One AC run of the deck.
struct SpicePoint {
  std::string name;            // "setting 2 (Cv2 = 19 pF)"
  std::optional<float> volts;  // the bias point's tuning voltage
  TankSetting tank;            // fres, f0, Qu
  TankElements elements;       // at f0 (when there is one)
  TankImpedance impedance;     // at f0
  LadderAccuracy ladder;       // with the sections chosen
};

// The oscillator round the tank of the chosen setting: its tank written at
// fosc, where the constant-Q parts are to hold their losses.
struct OscillatorBench {
  DeviceRequest device;
  OscillatorSetting setting;
  double kickCoulomb = 0;  // the charge of the start-up pulse into N
  double kickVolt = 0;     // the amplitude it puts on N
};

struct SpiceResult {
  ResonatorParams params;
  TankLosses losses;
  // The varactor's own Rs at the three bias points, where its table gives
  // them.
  std::optional<std::array<double, 3>> RsOfSetting;
  bool lineFromMicrostrip = false;
  SpiceLine line = SpiceLine::None;
  int ladderSections = 0;
  // The points that have a resonance: one, or the bias points of the
  // voltages that have.
  std::vector<SpicePoint> points;
  std::optional<JunctionModel> junction;  // with volts
  // Why the varactor is a behavioural capacitance, not ngspice's diode.
  std::optional<std::string> behavioural;
  // With the device: the transient bench in place of the AC one.
  std::optional<OscillatorBench> oscillator;
  // The varactor's table: the varactor is the capacitance of its curve at
  // its own voltage, biased as the junction is; or, where `tableDiode` is
  // given, the junction fitted to the table as ngspice's diode.
  std::shared_ptr<const VaractorCurve> curve;
  std::optional<FittedJunction> tableDiode;
  BatchNotes notes;
};

// With `table` (the varactor's curve and the voltages of Cv1, Cv2, Cv3) and
// no setting or Cv asked, the deck runs the three bias points on the curve,
// each with the varactor's own Rs of losses.RsOfSetting where it has one.
SpiceResult computeSpice(const ResonatorParams& params, const SpiceRequest& request,
                         const LossRequest& losses, const VaractorCurve* table = nullptr,
                         const std::array<float, 3>* tableVolts = nullptr);

// The oscillator with `device` on the chosen setting's tank, as a transient
// bench: the tank's parts at fosc. Without fosc the result has no point and
// says why.
SpiceResult computeOscillatorSpice(const ResonatorParams& params, const SpiceRequest& request,
                                   const LossRequest& losses, const DeviceRequest& device);

// The impedance seen into a ladder of `sections` symmetric sections (half
// the series part, the shunt part, half the series part) of the line of e at
// e.fMHz, with its R' and G' there, closed by Zt. The exact line is the
// tank's own (TankImpedance::Zin).
Complex ladderInputImpedance(const TankElements& e, Complex Zt, int sections);

// Branch t's impedance of e at e.fMHz, its resistances included.
Complex branchImpedance(const BranchParts& b, double fMHz);

}  // namespace tunex
