#pragma once
// The oscillator round the tank: a bipolar transistor in the common-collector
// Colpitts arrangement, its base at the tank's node N (optionally through a
// coupling capacitor Cc), CA from base to emitter, CB from emitter to ground,
// the collector at AC ground and the emitter fed by an ideal current source
// IE. The transistor is the hybrid-pi model alone:
//   IC = IE beta / (beta + 1), gm = IC / VT, VT = k T / q, rpi = beta / gm,
// and the device seen from N is
//   Zpi  = rpi / (1 + j w CA rpi),
//   Zdev = Zpi + (1 + gm Zpi) / (j w CB) + 1 / (j w Cc).
// Against the lossy tank's Znode at N, for each varactor setting: where it
// oscillates (fosc, the zero of Im(Znode + Zdev) rising with f, nearest
// below the tank's f0), whether it starts there (the margin
// -Re Zdev / Re Znode above 1), the least bias that starts it, the operating
// Q, and an estimate of the steady state from the describing function of the
// exponential junction: the large-signal transconductance
// Gm = gm 2 I1(x) / (x I0(x)) at a base-emitter amplitude x VT, the amplitude,
// the powers, the frequency it settles at and Leeson's phase noise.
// Double precision beside the Enter run, which it leaves as it is.
//
// Frequencies in MHz, capacitances in pF, the bias in mA, temperatures in
// degC, impedances in ohm, amplitudes in V, powers in dBm.

#include <array>
#include <complex>
#include <optional>
#include <vector>

#include "core/dual.h"
#include "core/exit_status.h"
#include "core/oscillator_constants.h"
#include "core/resonator_params.h"
#include "core/sweep_run.h"
#include "core/tank_constants.h"
#include "core/tank_losses.h"
#include "core/tank_run.h"

namespace tunex {

// The active device as the designer gives it.
struct DeviceRequest {
  double CA = 0, CB = 0;                            // pF
  double IE = 0;                                    // mA
  double beta = oscillator::kDefaultBeta;           // current gain
  std::optional<double> Cc;                         // pF; none: the base sits at N
  double tempC = oscillator::kDefaultTemperatureC;  // the device's temperature

  friend bool operator==(const DeviceRequest&, const DeviceRequest&) = default;
};

// The device's noise for the phase-noise estimate: its noise figure in dB
// and its flicker (1/f) corner in Hz.
struct DeviceNoise {
  double NFdB = 0;
  double fcHz = 0;

  friend bool operator==(const DeviceNoise&, const DeviceNoise&) = default;
};

struct OscillatorRequest {
  DeviceRequest device;
  std::optional<DeviceNoise> noise;

  friend bool operator==(const OscillatorRequest&, const OscillatorRequest&) = default;
};

// A request the model refuses, as data: the input, the rule and the value.
enum class OscillatorInput { CA, CB, IE, Beta, Cc, Temperature, NoiseFigure, FlickerCorner };
enum class OscillatorRule {
  OutOfRange,  // value not within [low, high] (a value that is no number is not)
  Negative,    // value must be a finite number of 0 or more
};

struct OscillatorProblem {
  OscillatorInput input = OscillatorInput::CA;
  OscillatorRule rule = OscillatorRule::OutOfRange;
  double value = 0;
  double low = 0, high = 0;  // the bounds of OutOfRange

  friend bool operator==(const OscillatorProblem&, const OscillatorProblem&) = default;
};

// The first input the model refuses, in the order of OscillatorInput, or
// none.
std::optional<OscillatorProblem> oscillatorProblem(const OscillatorRequest& request);

// The small-signal device at its bias and temperature.
struct DeviceBias {
  double VT = 0;   // V
  double gm = 0;   // S
  double rpi = 0;  // ohm
};

DeviceBias deviceBias(const DeviceRequest& device);

// Zdev at f (MHz) for a transconductance gm (S) and an input resistance rpi
// (ohm): the small-signal device with deviceBias's, the steady state's with
// its own; and with its exact derivative d Zdev/df (ohm per MHz).
std::complex<double> deviceImpedance(const DeviceRequest& device, double gm, double rpi,
                                     double fMHz);
Dual<std::complex<double>> deviceImpedanceSlope(const DeviceRequest& device, double gm, double rpi,
                                                double fMHz);

// The estimate of the steady state, for a setting that starts (with loss).
struct SteadyState {
  double gm = 0;     // S: the large-signal Gm at fosc
  double rpi = 0;    // ohm: beta / Gm
  double v1 = 0;     // V: the base-emitter amplitude x VT
  double vnode = 0;  // V: |VN| at fosc
  double pDBm = 0;   // the power in the tank, |VN|^2 Re(1 / Znode) / 2
  double psDBm = 0;  // the power into the device's input, V1^2 / (2 rpi)
  // The frequency at which Re and Im of Znode + Zdev(Gm) vanish together
  // (with rpi at its small-signal value), near fosc; none where no such
  // point lies within half of f0 with Gm in (0, gm].
  std::optional<double> fssMHz;
};

enum class SettingFailure {
  NoTank,         // the tank has no f0 at this setting (see the tank's notes)
  NoOscillation,  // no rising zero of Im(Znode + Zdev) within half of f0 below it
};

struct OscillatorSetting {
  double cvPF = 0;
  std::optional<double> f0MHz, qu;  // the tank's
  std::optional<double> foscMHz;
  std::optional<double> pullKHz;  // fosc - f0
  // -Re Zdev / Re Znode at fosc; none without loss at the node, where it is
  // unbounded and of the sign of beta CA / CB - 1.
  std::optional<double> margin;
  bool starts = false;
  std::optional<double> ieMinMA;  // the least bias that starts it; none without loss
  // fosc (d Im(Znode + Zdev) / df) / (2 Re Znode) at fosc, small-signal;
  // none without loss.
  std::optional<double> qop;
  std::optional<SteadyState> steady;  // where it starts, with loss
  // L(fm) in dBc/Hz at tank::kLeesonOffsetsHz, with the device's noise, where
  // it has a steady state.
  std::optional<std::array<double, tank::kLeesonOffsetsHz.size()>> phaseNoise;
  std::optional<SettingFailure> failure;
};

enum class OscillatorWarningKind {
  LowMargin,        // settings: the one whose margin is below 2; margin: its margin
  MarginUnbounded,  // settings: those whose node has no loss
  DoesNotStart,     // settings: those that do not start
};

struct OscillatorWarning {
  OscillatorWarningKind kind = OscillatorWarningKind::LowMargin;
  std::vector<int> settings;  // 0 for Cv1, 1 for Cv2, 2 for Cv3
  double margin = 0;

  friend bool operator==(const OscillatorWarning&, const OscillatorWarning&) = default;
};

struct OscillatorResult {
  OscillatorRequest request;
  // The request refused: nothing else was calculated.
  std::optional<OscillatorProblem> problem;
  DeviceBias bias;
  // The tank of the three settings, with its losses and its notes (a
  // refusal of the losses, the Enter run's failure, settings it lacks).
  TankRunResult tank;
  std::array<OscillatorSetting, 3> settings;
  std::vector<OscillatorWarning> warnings;

  // Every setting has its fosc.
  bool complete() const;
  // A refused request or losses: Usage; the tank's failure, a setting it
  // lacks or one without fosc: Failed.
  ExitStatus status() const;
};

// The oscillator on the tank of the record with the losses asked
// (computeTank's), at each varactor setting.
OscillatorResult computeOscillator(const ResonatorParams& params, const LossRequest& losses,
                                   const OscillatorRequest& request);

// One setting on the tank's f0 (and Qu, absent without loss) for Cv.
OscillatorSetting oscillatorSetting(const ResonatorParams& params, const TankLosses& losses,
                                    const OscillatorRequest& request, double Cv, double f0MHz,
                                    std::optional<double> qu);

// One point of a tuning sweep: fosc and the margin alone.
struct OscillatorPoint {
  std::optional<double> foscMHz, margin;
  bool starts = false;

  friend bool operator==(const OscillatorPoint&, const OscillatorPoint&) = default;
};

OscillatorPoint oscillatorPoint(const ResonatorParams& params, const TankLosses& losses,
                                const DeviceRequest& device, double Cv, double f0MHz,
                                std::optional<double> qu);

// A stretch of a sweep's axis (Cv in pF, or the tuning voltage) from one
// point to another, both included.
struct AxisStretch {
  double from = 0, to = 0;

  friend bool operator==(const AxisStretch&, const AxisStretch&) = default;
};

// The oscillator over a tuning sweep: fosc and the margin at each point on
// its lossy resonance (on the lossless tank's where the sweep has no
// losses), and the stretches of points that do not start, among the points
// whose tank has a resonance.
struct OscillatorSweep {
  std::vector<OscillatorPoint> points;  // beside the sweep's points
  std::vector<AxisStretch> notStarting;
};

OscillatorSweep oscillatorSweep(const SweepResult& sweep, const DeviceRequest& device);

}  // namespace tunex
