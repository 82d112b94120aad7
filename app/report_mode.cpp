// tunex report: the printed report of one Enter run, or its results as JSON.
#include <nlohmann/json.hpp>

#include "app/batch_json.h"
#include "app/batch_modes.h"
#include "app/enter_run_schema.h"
#include "core/failure.h"
#include "core/report_run.h"
#include "display/printer.h"
#include "screens/report_printer.h"

namespace tunex {

namespace {

// The printer of a batch run: the bytes go to a stream as they come.
class StreamPrinterDevice : public PrinterDevice {
 public:
  explicit StreamPrinterDevice(std::ostream& out) : out_(out) {}
  void open() override {}
  void write(std::string_view bytes) override {
    out_.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out_) fail(FailureCode::DeviceIoError);
  }

 private:
  std::ostream& out_;
};

nlohmann::ordered_json reportJson(const ReportResult& r, const std::vector<std::string>& warnings) {
  nlohmann::ordered_json doc;
  doc["params"] = paramsJson(r.params);
  doc["line"] = lineJson(r.params);
  doc["settings"] = settingsJson(r.run);
  doc["band"] = bandJson(r.run);
  addNotes(doc, warnings, r.notes);
  return doc;
}

}  // namespace

ExitStatus runReport(BatchContext& context, const CalendarDate& today) {
  const ReportResult r = computeReport(context.params());
  context.present(
      r.notes,
      [&](const std::vector<std::string>& w) { return context.withVaractor(reportJson(r, w)); },
      [&](std::ostream& out) {
        StreamPrinterDevice device(out);
        Printer printer(device);
        try {
          ReportPrinter::printReport(r.params, r.run.band, printer, today);
        } catch (const Failure&) {
          // The stream's state says so; finish() reports it.
        }
      },
      !r.notes.failure);
  return context.finish(r.notes.status());
}

}  // namespace tunex
