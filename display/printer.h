#pragma once
// The line printer: a print column, the 80-column line rule, and the device
// the bytes go to, opened at the first byte and kept open. Where the device
// is (a file, a port, a pipe) is the platform's business.

#include <initializer_list>
#include <span>
#include <string_view>

namespace tunex {

// Where printed bytes go. open() and write() throw Failure(DeviceUnavailable)
// or Failure(DeviceIoError).
class PrinterDevice {
 public:
  virtual ~PrinterDevice() = default;
  virtual void open() = 0;
  virtual void write(std::string_view bytes) = 0;
};

class Printer {
 public:
  static constexpr int kLineWidth = 80;

  explicit Printer(PrinterDevice& device) : device_(device) {}

  void printText(std::string_view text);
  void printUsing(std::string_view tmpl, std::span<const float> values);
  void printUsing(std::string_view tmpl, std::initializer_list<float> values) {
    printUsing(tmpl, std::span<const float>(values.begin(), values.size()));
  }
  void tab(int column);
  void endLine();

  int column() const { return column_; }
  bool isOpen() const { return open_; }

 private:
  PrinterDevice& device_;
  int column_ = 1;
  bool open_ = false;
};

}  // namespace tunex
