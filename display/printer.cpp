#include "display/printer.h"

#include <string>

#include "display/format_using.h"

namespace tunex {

namespace {

constexpr char kCarriageReturn = 13, kLineFeed = 10;
constexpr std::string_view kLineEnd = "\r\n";
constexpr unsigned char kFirstPrintable = 32, kRubout = 127;

// Printable bytes move the print head; control bytes (the form feed 12 among
// them) do not.
constexpr bool isPrintable(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= kFirstPrintable && byte != kRubout;
}

// The device is opened at the first byte sent and stays open; it is not
// marked open when opening fails, so a later statement tries again.
void send(PrinterDevice& device, bool& open, std::string_view bytes) {
  if (bytes.empty()) return;
  if (!open) {
    device.open();
    open = true;
  }
  device.write(bytes);
}

// Sends a text and counts its printable bytes: the printer ends a line
// itself after its 80th. The column changes only once the bytes are sent.
void sendCounted(PrinterDevice& device, bool& open, int& column, std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size() + kLineEnd.size());
  int next = column;
  for (const char c : text) {
    bytes += c;
    if (!isPrintable(c)) continue;
    if (++next > Printer::kLineWidth) {
      bytes += kCarriageReturn;
      bytes += kLineFeed;
      next = 1;
    }
  }
  send(device, open, bytes);
  column = next;
}

}  // namespace

void Printer::printText(std::string_view text) {
  // A text that does not fit in the rest of the line starts on the next one.
  const auto left = static_cast<std::size_t>(kLineWidth + 1 - column_);
  if (text.size() > left && column_ != 1) endLine();
  sendCounted(device_, open_, column_, text);
}

void Printer::printUsing(std::string_view tmpl, std::span<const float> values) {
  sendCounted(device_, open_, column_, formatUsing(tmpl, values));
}

void Printer::tab(int column) {
  int target = column > kLineWidth ? column % kLineWidth : column;
  if (target < 1) target = 1;  // column 80 * n, or a column before the first
  if (column_ > target) endLine();
  sendCounted(device_, open_, column_,
              std::string(static_cast<std::size_t>(target - column_), ' '));
}

void Printer::endLine() {
  send(device_, open_, kLineEnd);
  column_ = 1;
}

}  // namespace tunex
