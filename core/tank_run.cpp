#include "core/tank_run.h"

#include <cmath>

#include "core/circuit_constants.h"
#include "core/decimal_text.h"
#include "core/failure.h"
#include "core/microstrip_hj_run.h"
#include "core/sweep_run.h"
#include "core/tuning_solver.h"

namespace tunex {

namespace {

constexpr double kPercent = 100;

std::string settingLabel(int i, float cv) {
  return "setting " + std::to_string(i + 1) + " (" + settingName(i) + " = " + shortestText(cv) +
         " pF)";
}

// The line's losses from the microstrip model, with its warnings and the
// comparison of its Zo with the record's.
void takeMicrostripLoss(const ResonatorParams& params, const LineLossRequest& request,
                        ResolvedLosses& out) {
  if (!(params.l > 0)) {
    out.notes.problem = InputProblem{RequestInput::LineLoss, InputRule::LineLengthNotPositive};
    out.notes.problem->value = params.l;
    return;
  }
  const HjLineOptions options = request.modelOptions();
  try {
    const HjMicrostripResult line = runHjMicrostrip(hjRequestFor(params, options));
    const LineLossDb loss = recordLineLoss(params, options);
    out.losses.Lc = loss.conductor;
    out.losses.Ld = loss.dielectric;
    out.lineFromMicrostrip = true;
    for (const std::string& w : line.warnings)
      out.notes.warnings.push_back("microstrip line: " + w);
    const double recordZo = params.Zo;
    if (!(std::fabs(recordZo - line.Zo) <= kLineZoTolerance * std::fabs(line.Zo)))
      out.notes.warnings.push_back(
          "the record's Zo " + significantText(recordZo, kMessageDigits) + " ohm differs by " +
          significantText((recordZo - line.Zo) / line.Zo * kPercent, kMessageDigits) +
          " % from the microstrip model's Zo of its line at fo, " +
          significantText(line.Zo, kMessageDigits) +
          " ohm: the tank's line is the record's Zo and sLambda, its losses those of the line "
          "of Er, h, t, w and l");
  } catch (const Failure& f) {
    out.notes.failure = reportFailure("the line's losses (microstrip model)", f);
  }
}

// "setting 2 (Cv2)"
std::string settingText(int i) {
  return "setting " + std::to_string(i + 1) + " (" + settingName(i) + ")";
}

// An estimate that is no finite number (inputs at the ends of the double
// range overflow it) is no figure to print: the setting has none, and says
// so.
void dropUnboundedEstimate(BatchNotes& notes, const std::string& name, TankSetting& s) {
  if (!s.phaseNoise) return;
  for (const double dBc : *s.phaseNoise) {
    if (std::isfinite(dBc)) continue;
    s.phaseNoise.reset();
    notes.warnings.push_back(name +
                             ": Leeson's estimate of the phase noise is no finite number with the "
                             "noise figure, signal power and flicker corner given");
    notes.incomplete = true;
    return;
  }
}

}  // namespace

HjLineOptions LineLossRequest::modelOptions() const {
  HjLineOptions options;
  if (tanDelta) options.tanDelta = *tanDelta;
  if (rho) options.rho = *rho;
  if (roughness) options.roughness = *roughness;
  return options;
}

ResolvedLosses resolveLosses(const ResonatorParams& params, const LossRequest& request) {
  ResolvedLosses out;
  out.losses.QL = request.QL;
  out.losses.QC = request.QC;
  out.losses.Rs = request.Rs;
  if (request.line.microstrip) {
    const std::optional<std::string> options = optionsError(request.line.modelOptions());
    if (options) {
      out.notes.refusal = *options;
      return out;
    }
    takeMicrostripLoss(params, request.line, out);
  } else {
    out.losses.Lc = request.line.Lc;
    out.losses.Ld = request.line.Ld;
  }
  // The one judge of the losses and of Leeson's inputs, for every command
  // that takes them.
  if (auto problem = lossesProblem(out.losses)) out.notes.problem = std::move(problem);
  if (request.leeson) {
    if (auto problem = leesonProblem(*request.leeson)) out.notes.problem = std::move(problem);
    if (auto caution = leesonCaution(*request.leeson)) out.notes.warnings.push_back(*caution);
  }
  return out;
}

void noteSetting(BatchNotes& notes, const std::string& name, const TankSetting& s,
                 const TankLosses& losses) {
  if (!s.fresMHz) {
    notes.warnings.push_back(name + " did not converge");
    notes.incomplete = true;
  } else if (!s.f0MHz) {
    notes.warnings.push_back(name + ": the lossy tank has no resonance within half of fres " +
                             significantText(*s.fresMHz, kMessageDigits) + " MHz on either side");
    notes.incomplete = true;
  } else if (!s.qu && losses.any()) {
    notes.warnings.push_back(name + ": no loss reaches the loop (Re Z at f0 is " +
                             significantText(s.R.value_or(0), kMessageDigits) +
                             " ohm), so it has no Qu");
  }
}

TankLosses lossesOfSetting(TankLosses losses, const LossRequest& request, int i) {
  if (request.RsOfSetting) losses.Rs = (*request.RsOfSetting)[static_cast<std::size_t>(i)];
  return losses;
}

TankRunResult computeTank(const ResonatorParams& params, const LossRequest& request,
                          const std::optional<std::array<float, 3>>& volts) {
  TankRunResult result;
  result.params = params;
  result.leeson = request.leeson;
  result.volts = volts;
  ResolvedLosses resolved = resolveLosses(params, request);
  result.losses = resolved.losses;
  result.RsOfSetting = request.RsOfSetting;
  result.lineFromMicrostrip = resolved.lineFromMicrostrip;
  result.notes = std::move(resolved.notes);
  const std::array<float, 3> cv = {params.Cv1, params.Cv2, params.Cv3};
  for (int i = 0; i < 3; ++i) result.settings[i].cvPF = cv[i];
  if (result.notes.refused() || result.notes.failure) return result;
  if (volts) {
    const std::array<float, 3>& v = *volts;
    result.model = fitJunctionModel({v[0], v[1], v[2]}, {cv[0], cv[1], cv[2]});
    if (!result.model) {
      result.notes.refusal = noJunctionModel(v, cv);
      return result;
    }
  }

  const EnterRun run = runEnter(params);
  for (int i = 0; i < 3; ++i) {
    const SettingOutcome& s = run.settings[i];
    if (!s.converged) continue;
    TankSetting& setting = result.settings[i];
    setting = tankSetting(params, lossesOfSetting(result.losses, request, i), request.leeson, cv[i],
                          s.resonance.f);
    dropUnboundedEstimate(result.notes, settingText(i), setting);
    if (result.model) {
      const double kvco = kvcoAt(params, *result.model, (*volts)[i], cv[i], s.resonance.f);
      if (std::isfinite(kvco)) setting.kvco = kvco;
    }
  }
  if (run.failure) {
    result.notes.failure = run.failure;
    return result;
  }
  for (int i = 0; i < 3; ++i) {
    if (!run.settings[i].reached) continue;
    noteSetting(result.notes, settingText(i), result.settings[i],
                lossesOfSetting(result.losses, request, i));
  }
  for (int i = 0; i < 3; ++i)
    if (!run.settings[i].reached) result.notes.incomplete = true;
  return result;
}

ChosenTank chooseTank(const ResonatorParams& params, const TankLosses& losses,
                      const VaractorChoice& choice) {
  ChosenTank chosen;
  if (choice.cv) {
    const float cv = *choice.cv;
    chosen.name = "Cv = " + shortestText(cv) + " pF";
    chosen.tank.cvPF = cv;
    try {
      const Resonance r = findResonance(params, cv, circuit::kStartFrequency);
      if (r.converged) chosen.tank = tankSetting(params, losses, std::nullopt, cv, r.f);
      noteSetting(chosen.notes, chosen.name, chosen.tank, losses);
    } catch (const Failure& f) {
      chosen.notes.failure = reportFailure(chosen.name, f);
    }
    return chosen;
  }
  const int i = choice.setting.value_or(kDefaultSetting) - 1;
  const std::array<float, 3> cv = {params.Cv1, params.Cv2, params.Cv3};
  chosen.name = settingLabel(i, cv[i]);
  chosen.tank.cvPF = cv[i];
  const EnterRun run = runEnter(params);
  const SettingOutcome& s = run.settings[i];
  if (s.converged) {
    chosen.tank = tankSetting(params, losses, std::nullopt, cv[i], s.resonance.f);
    noteSetting(chosen.notes, chosen.name, chosen.tank, losses);
  } else if (run.failure) {
    chosen.notes.failure = run.failure;
  } else if (s.reached) {
    noteSetting(chosen.notes, chosen.name, chosen.tank, losses);
  } else {
    // The Enter run ends at the first setting that does not converge.
    chosen.notes.warnings.push_back(
        chosen.name + " was not reached: setting " + std::to_string(run.unconvergedSetting()) +
        " (" + settingName(run.unconvergedSetting() - 1) + ") did not converge");
    chosen.notes.incomplete = true;
  }
  return chosen;
}

}  // namespace tunex
