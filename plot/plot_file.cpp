#include "plot/plot_file.h"

#include <stdexcept>

#include "plot/replacing_file.h"

namespace tunex {

void writePlotFile(const std::filesystem::path& file,
                   const std::function<std::string(const PlotBytes&)>& produce) {
  ReplacingFile out(file);
  const std::string reason = produce(
      [&out](const unsigned char* data, std::size_t size) { return out.write(data, size); });
  // A write error of the file itself is the better reason than the
  // producer's; commit() gives it.
  if (!reason.empty() && out.writeError().empty())
    throw std::runtime_error("cannot write " + file.string() + ": " + reason);
  out.commit();
}

}  // namespace tunex
