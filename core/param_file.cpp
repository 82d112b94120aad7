#include "core/param_file.h"
// placeholder: to be implemented
namespace tunex {
bool ParamFile::load(ResonatorParams& p, const std::filesystem::path&) { setLoadDefaults(p); return false; }
void ParamFile::save(const ResonatorParams&, const std::filesystem::path&) {}
std::string ParamFile::formatLine(const ResonatorParams&) { return {}; }
bool ParamFile::parse(ResonatorParams& p, std::string_view) { setLoadDefaults(p); return false; }
void ParamFile::setLoadDefaults(ResonatorParams& p) {
  p.Er = 4.5f; p.h = 1.6f; p.t = 30; p.w = 1; p.fo = 144; p.Zo = 100; p.sLambda = 0.25f;
}
}  // namespace tunex
