/*
 * Moves a circuit's parts from 25 degC to a given temperature when coefficients were typed, and
 * hands the record through unchanged when they were not. circuitOfCommand gathers the record, the
 * coefficients and the varactor's table into one request, checks it, and only then computes. The
 * line of text and the JSON member test the same optional coefficients, so a run without them
 * mentions no temperature in either output.
 */
#include "app/temperature_source.h"

#include "app/problem_text.h"
#include "core/decimal_text.h"

namespace tunex {

std::optional<VaractorTuning> varactorTuning(const std::optional<LoadedVaractor>& table) {
  if (!table) return std::nullopt;
  return VaractorTuning{table->curve, table->volts};
}

// With a problem, params holds the record unmoved, so a caller has to test problem before
// computing on it.
CircuitAtTemperatureOrProblem circuitOfCommand(const BatchContext& context,
                                               const std::optional<TemperatureCoefficients>& tc,
                                               double tempC) {
  if (!tc) return {context.params(), std::nullopt};
  TemperatureRequest request;
  request.params = context.params();
  request.tc = *tc;
  request.varactor = varactorTuning(context.varactor());
  // The check comes before circuitAt, so coefficients that core rejects at tempC never reach the
  // computation.
  if (const auto problem = temperatureProblemAt(request, tempC))
    return {context.params(), temperatureProblemText(*problem)};
  return {circuitAt(request, tempC).params, std::nullopt};
}

std::string coefficientsText(const TemperatureCoefficients& tc, bool tableTc) {
  return "C " + shortestText(tc.C) + ", L " + shortestText(tc.L) + ", Cv " +
         (tableTc ? std::string("the table's") : shortestText(tc.Cv)) + ", Er " +
         shortestText(tc.Er) + " ppm/degC";
}

bool tableGivesTc(const std::optional<LoadedVaractor>& varactor) {
  return varactor && varactor->curve->table().hasTc;
}

nlohmann::ordered_json coefficientsJson(const TemperatureCoefficients& tc) {
  return {{"C", tc.C}, {"L", tc.L}, {"Cv", tc.Cv}, {"Er", tc.Er}};
}

void writeTemperatureLine(std::ostream& out, const std::optional<TemperatureCoefficients>& tc,
                          double tempC, bool tableTc) {
  if (tc)
    out << "temperature: " << shortestText(tempC) << " degC, tc " << coefficientsText(*tc, tableTc)
        << " from 25 degC\n";
}

nlohmann::ordered_json withTemperature(nlohmann::ordered_json doc,
                                       const std::optional<TemperatureCoefficients>& tc,
                                       double tempC) {
  if (tc) doc["temperature"] = {{"temp_C", tempC}, {"tc", coefficientsJson(*tc)}};
  return doc;
}

}  // namespace tunex
