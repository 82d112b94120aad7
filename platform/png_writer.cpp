#include "platform/png_writer.h"
// placeholder: to be implemented
namespace tunex {
void writeScreenPng(const Screen&, const std::filesystem::path&) {}
}  // namespace tunex
