#pragma once
// The parts every batch subcommand's JSON object shares: the 22 values of
// the record, the warnings it printed, and the failure that stopped it.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/batch_result.h"
#include "core/resonator_params.h"

namespace tunex {

// The 22 values by their data-file names, in file order.
nlohmann::ordered_json paramsJson(const ResonatorParams& p);

// Adds "warnings" and, after a failure, "failure" ({"context", "message"}).
void addNotes(nlohmann::ordered_json& doc, const std::vector<std::string>& warnings,
              const BatchNotes& notes);

}  // namespace tunex
