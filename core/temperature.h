#pragma once
// The tuning band over temperature, in double precision beside the Enter
// run, which it leaves as it is. Every part moves linearly from its value at
// the reference of 25 degC: a value x is x (1 + tc (T - 25)) with tc in
// ppm/degC, the fixed capacitors C1 C2 C3 Cs Ct by one tc, the inductors L1
// L2 L3 Ls Lt Lv by another, and the varactor at its own voltage as
// C(V, T) = C(V) (1 + tc(V) (T - 25)), tc(V) from its table or one tc for
// the three settings. The board's Er moves by its tc too, and with it Zo and
// sLambda, as ratios of the panel's model: Zo(T) = Zo Z(Er(T)) / Z(Er(25)),
// sLambda likewise, so that at 25 degC the record's own line is used; a line
// typed as Zo and sLambda has no board to move. The frequencies are the
// lossless resonance of each setting in double, the root the lossy tank
// finds with no loss, so that a drift of a few ppm/degC is not lost in the
// Enter run's tolerance of 1e-5. The scaled parts are kept as the record
// keeps them, singles (the varactor as a double), which moves a frequency by
// less than 1e-7 of itself.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/batch_result.h"
#include "core/resonator_params.h"
#include "core/varactor_curve.h"

namespace tunex {

inline constexpr double kReferenceTemperature = 25;  // degC
inline constexpr double kPerPpm = 1e-6;
// The temperatures a run may take, and its range when none is asked, degC.
inline constexpr double kLowestTemperature = -60, kHighestTemperature = 200;
inline constexpr double kDefaultLowTemperature = -40, kDefaultHighTemperature = 85;

// ppm/degC: the fixed capacitors, the inductors, the varactor where its
// table has no column, the board's permittivity.
struct TemperatureCoefficients {
  double C = 0, L = 0, Cv = 0, Er = 0;

  friend bool operator==(const TemperatureCoefficients&, const TemperatureCoefficients&) = default;
};

// 1 + tc (T - 25) for tc in ppm/degC.
double temperatureFactor(double tcPpm, double tempC);

// The varactor from its table, at the voltages of Cv1, Cv2, Cv3.
struct VaractorTuning {
  std::shared_ptr<const VaractorCurve> curve;
  std::array<double, 3> volts{};
};

// The channel the band must cover, MHz.
struct Channel {
  double flo = 0, fhi = 0;
};

struct TemperatureRequest {
  ResonatorParams params;
  TemperatureCoefficients tc;
  double tmin = kDefaultLowTemperature, tmax = kDefaultHighTemperature;
  std::optional<Channel> require;
  std::optional<VaractorTuning> varactor;
};

// Which value a problem is about, and which rule it breaks.
enum class TemperatureInput { TcC, TcL, TcCv, TcEr, TableTc, Range, TuningVolts, Channel };
enum class TemperatureRule {
  TcOutOfRange,         // |tc| above kMaxTcPpm; value: the tc
  OutsideTemperatures,  // a temperature beyond kLowest/kHighestTemperature; value: it
  RangeNotIncreasing,   // TMIN not below TMAX; value: TMIN, other: TMAX
  FactorNotPositive,    // 1 + tc (T - 25) <= 0; value: the tc, other: the temperature
  ErWithoutBoard,       // Er's tc on a line typed as Zo and sLambda; value: the tc
  VoltageOutsideTable,  // value: the voltage, other: the setting (1 to 3)
  ChannelNotIncreasing  // FLO not below FHI, or not above 0; value: FLO, other: FHI
};

struct TemperatureProblem {
  TemperatureInput input = TemperatureInput::Range;
  TemperatureRule rule = TemperatureRule::TcOutOfRange;
  double value = 0, other = 0;

  friend bool operator==(const TemperatureProblem&, const TemperatureProblem&) = default;
};

// The first problem of a request, checked once where it is built.
std::optional<TemperatureProblem> temperatureProblem(const TemperatureRequest& request);
// The same for the circuit at one temperature (a tank's, an oscillator's):
// the parts' rules at tempC alone, the request's range not used.
std::optional<TemperatureProblem> temperatureProblemAt(const TemperatureRequest& request,
                                                       double tempC);

// The circuit at one temperature: the record's parts and line scaled (Cv1,
// Cv2, Cv3 there as singles, where the Enter iteration starts), and the
// varactor of each setting in double.
struct CircuitAtTemperature {
  ResonatorParams params;
  std::array<double, 3> Cv{};
};

// The panel's model may fail on the scaled board (Failure).
CircuitAtTemperature circuitAt(const TemperatureRequest& request, double tempC);

// The lossless resonance for varactor Cv (pF) in double, refined from a
// frequency near it (the Enter run's), or none where no resonance lies near.
std::optional<double> losslessResonance(const ResonatorParams& p, double Cv, double nearMHz);

// The three settings' lossless roots at one temperature (MHz), none where
// the Enter run did not converge or reach a setting, or no root lies near
// its frequency; with the Enter run's failure, where it had one. What a
// spread over temperature takes of each sample.
struct BandAtTemperature {
  std::array<std::optional<double>, 3> fres;
  std::optional<FailureReport> failure;
};

BandAtTemperature bandAt(const TemperatureRequest& request, double tempC);
// The same for a circuit already at its temperature: bandAt is
// bandOf(circuitAt(request, tempC)).
BandAtTemperature bandOf(const CircuitAtTemperature& circuit);

struct TemperaturePoint {
  double tempC = 0;
  // MHz, the lossless roots; none where the setting did not converge.
  std::array<std::optional<double>, 3> fres;
  std::optional<double> center, total;  // (f1 + f3) / 2, f3 - f1
  // With a channel: [FLO - min(f1, f3), max(f1, f3) - FHI], positive meaning
  // spare, and whether both are >= 0 there.
  std::optional<std::array<double, 2>> marginMHz;
  bool covers = false;
  // With a table and a channel: the voltage putting setting 1 on FLO and the
  // one putting setting 3 on FHI, and the table's volts left below the first
  // and above the second; none where the table does not reach it.
  std::optional<double> voltsFlo, voltsFhi, headroomBelow, headroomAbove;
};

enum class TemperatureWarningKind {
  TableTcOverridesCv,  // the table's column wins over the varactor's tc
  FloOutsideTable,     // no voltage of the table puts setting 1 on FLO at tempC
  FhiOutsideTable,     // no voltage of the table puts setting 3 on FHI at tempC
};

struct TemperatureWarning {
  TemperatureWarningKind kind = TemperatureWarningKind::TableTcOverridesCv;
  double tempC = 0;

  friend bool operator==(const TemperatureWarning&, const TemperatureWarning&) = default;
};

struct TemperatureRun {
  bool boardLine = false;  // the line moved with its board's Er
  // TMIN, 25 degC and TMAX, ascending, each once.
  std::vector<TemperaturePoint> points;
  // (f(TMAX) - f(TMIN)) / ((TMAX - TMIN) f(25)) in ppm/degC, and the same
  // difference per degree in kHz/degC; none where a setting is missing.
  std::array<std::optional<double>, 3> driftPpmPerC, driftKHzPerC;
  // With a channel: the temperatures at which the band covers it (and the
  // table reaches both edges, where there is one).
  std::vector<double> coveredAt;
  std::vector<TemperatureWarning> warnings;
  // A setting did not converge at some temperature, or its iteration failed.
  bool incomplete = false;
  std::optional<FailureReport> failure;
};

// A request that temperatureProblem accepts.
TemperatureRun runTemperature(const TemperatureRequest& request);

}  // namespace tunex
