#pragma once
// The parts every batch subcommand's JSON object shares: the 22 values of
// the record, the warnings it printed, and the failure that stopped it.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/batch_result.h"
#include "core/leeson.h"
#include "core/resonator_params.h"
#include "core/tank_losses.h"

namespace tunex {

// The 22 values by their data-file names, in file order.
nlohmann::ordered_json paramsJson(const ResonatorParams& p);
// "board" when the record's Zo and sLambda are what the microstrip panel
// computes from its board, else "electrical".
nlohmann::ordered_json lineJson(const ResonatorParams& p);

// The tank's losses: ql, qc, rs_ohm, line_loss_c_dB, line_loss_d_dB, null
// where not given.
nlohmann::ordered_json lossesJson(const TankLosses& losses);
// Leeson's inputs: nf_dB, p_dBm, fc_Hz, ratio; null without them.
nlohmann::ordered_json leesonJson(const std::optional<LeesonInputs>& inputs);

// Adds "warnings" and, after a failure, "failure" ({"context", "message"}).
void addNotes(nlohmann::ordered_json& doc, const std::vector<std::string>& warnings,
              const BatchNotes& notes);

}  // namespace tunex
