#include "plot/plot_file.h"

#include "system/file_failure.h"
#include "system/replacing_file.h"

namespace tunex {

void writePlotFile(const std::filesystem::path& file,
                   const std::function<std::string(const PlotBytes&)>& produce) {
  ReplacingFile out(file, ExistingFile::ReplaceOrWriteInto);
  const std::string reason = produce(
      [&out](const unsigned char* data, std::size_t size) { return out.tryWrite(data, size); });
  // A write error of the file itself is the better reason than the
  // producer's; commit() gives it.
  if (!reason.empty() && !out.failed()) throw FileFailure(FailureCode::DeviceIoError, file, reason);
  out.commit();
}

}  // namespace tunex
