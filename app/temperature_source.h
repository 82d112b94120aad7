#pragma once
// The circuit at a temperature on the command line: the record's parts, and
// the varactor's table where there is one, moved from 25 degC by the
// coefficients of --tc, for the tank and the oscillator at their --temp and
// for the band over temperature.

#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "app/batch_context.h"
#include "core/temperature.h"

namespace tunex {

// The loaded table as the temperature's request takes it.
std::optional<VaractorTuning> varactorTuning(const std::optional<LoadedVaractor>& table);

// The circuit the tank or the oscillator computes on: the record itself
// without --tc; with it, its parts at tempC (circuitAt), or the words of the
// problem core finds in the coefficients there.
struct CircuitAtTemperatureOrProblem {
  ResonatorParams params;
  std::optional<std::string> problem;
};

CircuitAtTemperatureOrProblem circuitOfCommand(const BatchContext& context,
                                               const std::optional<TemperatureCoefficients>& tc,
                                               double tempC);

// "C 30, L 50, Cv 400, Er 0 ppm/degC": the coefficients as the text gives them;
// "Cv the table's" where the varactor's table gives its own at each voltage.
std::string coefficientsText(const TemperatureCoefficients& tc, bool tableTc = false);
// The varactor's table has a tc_ppm_per_C column, which wins over --tc Cv.
bool tableGivesTc(const std::optional<LoadedVaractor>& varactor);
// {"C": 30, "L": 50, "Cv": 400, "Er": 0}, in ppm/degC.
nlohmann::ordered_json coefficientsJson(const TemperatureCoefficients& tc);

// With --tc: the line "temperature: 85 degC, tc C 30, ..." before a tank's
// or an oscillator's table, and its JSON's "temperature" {temp_C, tc}.
void writeTemperatureLine(std::ostream& out, const std::optional<TemperatureCoefficients>& tc,
                          double tempC, bool tableTc = false);
nlohmann::ordered_json withTemperature(nlohmann::ordered_json doc,
                                       const std::optional<TemperatureCoefficients>& tc,
                                       double tempC);

}  // namespace tunex
