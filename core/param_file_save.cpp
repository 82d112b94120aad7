// Saving the data file atomically: the line goes to a temporary file beside
// the data file, which replaces the old one only once it is complete and on
// the disk. Until then the old file stays exactly as it was, so a full disk
// or a size limit never costs the user the circuit saved last time.
#include "core/param_file.h"
#include "core/replacing_file.h"

namespace tunex {

void ParamFile::save(const ResonatorParams& p, const std::filesystem::path& file) {
  replaceFile(file, formatLine(p), kNewDataFileMode);
}

}  // namespace tunex
