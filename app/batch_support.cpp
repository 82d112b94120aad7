#include "app/batch_support.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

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

std::string singleText(float value) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  if (error != std::errc()) return "nan";
  return {text, end};
}

nlohmann::ordered_json jsonSingle(float value) {
  if (!std::isfinite(value)) return nullptr;
  // The double nearest the single's shortest text prints as that text.
  const std::string text = singleText(value);
  double shortest = 0;
  std::from_chars(text.data(), text.data() + text.size(), shortest);
  return shortest;
}

nlohmann::ordered_json paramsJson(const ResonatorParams& p) {
  nlohmann::ordered_json params;
  for (const NamedField& f : kParamFields) params[std::string(f.name)] = jsonSingle(p.*f.field);
  return params;
}

}  // namespace tunex
