#pragma once
// The lossy tank of the command line as data: the losses as the designer
// gives them (the line's taken from the microstrip model where asked), the
// three settings with their lossy resonance, unloaded Q and phase-noise
// estimate, and the one varactor value an export is made for.

#include <array>
#include <optional>
#include <string>

#include "core/batch_result.h"
#include "core/decimal_text.h"
#include "core/enter_run.h"
#include "core/leeson.h"
#include "core/lossy_tank.h"
#include "core/microstrip_hj.h"
#include "core/resonator_params.h"
#include "core/tank_losses.h"
#include "core/tuning_sweep.h"

namespace tunex {

// How the line's loss is given: its two figures in dB, or the microstrip
// model's losses of the record's line (Er, h, t, w over l at fo) with the
// model's options.
struct LineLossRequest {
  std::optional<double> Lc, Ld;  // dB over the line at fo
  bool microstrip = false;
  std::optional<double> tanDelta;   // the model's defaults where absent
  std::optional<double> rho;        // ohm m
  std::optional<double> roughness;  // um rms

  bool given() const { return Lc.has_value() || microstrip; }
  bool modelOptionsGiven() const { return tanDelta || rho || roughness; }
  HjLineOptions modelOptions() const;

  friend bool operator==(const LineLossRequest&, const LineLossRequest&) = default;
};

// The losses and the phase-noise inputs, as asked; what is absent is
// lossless.
struct LossRequest {
  std::optional<double> QL, QC, Rs;
  // The varactor's own series resistance at Cv1, Cv2, Cv3 (from its table),
  // instead of one Rs for all three.
  std::optional<std::array<double, 3>> RsOfSetting;
  LineLossRequest line;
  std::optional<LeesonInputs> leeson;

  bool anyLoss() const { return QL || QC || Rs || RsOfSetting || line.given(); }

  friend bool operator==(const LossRequest&, const LossRequest&) = default;
};

// The record's Zo and the microstrip model's may differ by this much
// (relative) before a warning says that the tank's line is not the line
// whose losses it takes.
inline constexpr double kLineZoTolerance = 0.01;

// The losses as the tank takes them. The notes hold the microstrip model's
// warnings and the Zo comparison; a refusal for a line of no length, or for
// values that lossesProblem, leesonProblem or the model's optionsError
// refuse; a failure of the model's calculation (a zero height, say).
struct ResolvedLosses {
  TankLosses losses;
  bool lineFromMicrostrip = false;
  BatchNotes notes;
};

ResolvedLosses resolveLosses(const ResonatorParams& params, const LossRequest& request);

// tunex tank: the three settings.
struct TankRunResult {
  ResonatorParams params;
  TankLosses losses;
  // The varactor's own Rs at Cv1, Cv2, Cv3, where its table gives them.
  std::optional<std::array<double, 3>> RsOfSetting;
  bool lineFromMicrostrip = false;
  std::optional<LeesonInputs> leeson;
  // With the tuning voltages of Cv1, Cv2, Cv3: the varactor's model fitted
  // through them, from which each setting's Kvco is taken.
  std::optional<std::array<float, 3>> volts;
  std::optional<JunctionModel> model;
  // Cv of each setting always; the rest for the settings the Enter run
  // converged at (see TankSetting).
  std::array<TankSetting, 3> settings;
  BatchNotes notes;
};

// What tunex tank takes beside the losses.
struct TankRequest {
  std::optional<std::array<float, 3>> volts;  // the tuning voltages of Cv1, Cv2, Cv3

  friend bool operator==(const TankRequest&, const TankRequest&) = default;
};

// A setting that did not converge, or has no lossy resonance, is status 1;
// one whose loop no loss reaches has no Qu and gives a warning. Tuning
// voltages that no junction model fits through the settings' capacitances
// are refused, as the sweep refuses them; with a model each converged
// setting has its Kvco at its voltage, as a sweep's point there has it.
TankRunResult computeTank(const ResonatorParams& params, const LossRequest& request,
                          const std::optional<std::array<float, 3>>& volts = std::nullopt);

// The losses of setting i (0-based) of a run: the varactor's own Rs there,
// where the request has one for each setting.
TankLosses lossesOfSetting(TankLosses losses, const LossRequest& request, int i);

// The varactor value of an export: a setting of the record (default the
// middle one) or a capacitance of its own.
inline constexpr int kDefaultSetting = 2;

struct VaractorChoice {
  std::optional<int> setting;  // 1 to 3
  std::optional<float> cv;     // pF

  friend bool operator==(const VaractorChoice&, const VaractorChoice&) = default;
};

// The tank at the chosen varactor value. fres is the Enter run's for a
// setting (each setting starts from the one before), and for a value of its
// own the iteration from the Enter run's start frequency, as a sweep's first
// point.
struct ChosenTank {
  std::string name;  // "setting 2 (Cv2 = 19 pF)" or "Cv = 12 pF"
  TankSetting tank;  // cvPF always; fresMHz when it converged
  // Did not converge, was not reached, has no lossy resonance (incomplete),
  // has no Qu (a warning), or the iteration failed.
  BatchNotes notes;
};

ChosenTank chooseTank(const ResonatorParams& params, const TankLosses& losses,
                      const VaractorChoice& choice);

// Notes for a tank setting as the commands give them: did not converge or
// no lossy resonance (incomplete), and where losses were given but none
// reaches the loop, a warning.
void noteSetting(BatchNotes& notes, const std::string& name, const TankSetting& setting,
                 const TankLosses& losses);

}  // namespace tunex
