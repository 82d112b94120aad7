#include "app/batch_support.h"

#include <cmath>

#include "core/decimal_text.h"
#include "core/param_fields.h"
#include "core/param_file.h"

namespace tunex {

ResonatorParams loadBatchRecord(const std::filesystem::path& dataFile,
                                const std::vector<ParamSetting>& sets, std::ostream& err) {
  ResonatorParams params{};
  if (!ParamFile::load(params, dataFile))
    err << "tunex: cannot read the 22 numbers of " << dataFile.string()
        << "; using the load defaults\n";
  applySettings(sets, params);
  return params;
}

std::string singleText(float value) { return shortestText(value); }

nlohmann::ordered_json jsonSingle(float value) {
  if (!std::isfinite(value)) return nullptr;
  return shortestDouble(value);
}

nlohmann::ordered_json paramsJson(const ResonatorParams& p) {
  nlohmann::ordered_json params;
  for (const NamedField& f : kParamFields) params[std::string(f.name)] = jsonSingle(p.*f.field);
  return params;
}

}  // namespace tunex
