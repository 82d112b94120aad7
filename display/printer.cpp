#include "display/printer.h"
// placeholder: to be implemented
namespace tunex {
void Printer::printText(std::string_view) {}
void Printer::printUsing(std::string_view, std::span<const float>) {}
void Printer::tab(int) {}
void Printer::endLine() {}
}  // namespace tunex
