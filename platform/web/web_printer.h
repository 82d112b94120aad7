#pragma once
// The web page's printer: every byte goes to the page's printer pane, which
// shows the sheets and offers them as tunex1.prn. Never fails.

#include <string_view>

#include "display/printer.h"
#include "platform/web/page_bridge.h"

namespace tunex {

class WebPrinterDevice final : public PrinterDevice {
 public:
  void open() override {}
  void write(std::string_view bytes) override { page::printerWrite(bytes.data(), bytes.size()); }
};

}  // namespace tunex
