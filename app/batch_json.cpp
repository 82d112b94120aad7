#include "app/batch_json.h"

#include "app/result_schema.h"
#include "core/param_fields.h"

namespace tunex {

nlohmann::ordered_json paramsJson(const ResonatorParams& p) {
  nlohmann::ordered_json params;
  for (const NamedField& f : kParamFields) params[std::string(f.name)] = jsonSingle(p.*f.field);
  return params;
}

void addNotes(nlohmann::ordered_json& doc, const std::vector<std::string>& warnings,
              const BatchNotes& notes) {
  doc["warnings"] = warnings;
  if (notes.failure) {
    nlohmann::ordered_json& failure = doc["failure"];
    failure["context"] = notes.failure->context;
    failure["message"] = notes.failure->operation;
  }
}

}  // namespace tunex
