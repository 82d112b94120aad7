#pragma once
// Where a plot's bytes go: a file that is written whole or not at all, an
// earlier one replaced only by a complete new one. The one place in plot/
// that writes a file.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace tunex {

// Takes the next bytes of the file; false when they could not be written.
using PlotBytes = std::function<bool(const unsigned char* data, std::size_t size)>;

// Runs `produce` with a sink into the file; produce returns the reason it
// could not make the picture, or an empty string. Throws
// FileFailure (a std::runtime_error) with a one-line reason that names the file when the
// picture or the file could not be made; the file is then as it was.
void writePlotFile(const std::filesystem::path& file,
                   const std::function<std::string(const PlotBytes&)>& produce);

}  // namespace tunex
