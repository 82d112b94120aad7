#include "app/batch_report.h"

#include <array>
#include <string>

#include "core/band_result.h"
#include "core/failure.h"
#include "core/param_file.h"
#include "core/resonator_params.h"
#include "core/tuning_solver.h"
#include "display/printer.h"
#include "screens/report_printer.h"

namespace tunex {

namespace {

constexpr std::array<const char*, 3> kSettingNames = {"Cv1", "Cv2", "Cv3"};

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

}  // namespace

int runBatchReport(const std::filesystem::path& dataFile, std::ostream& out, std::ostream& err,
                   const CalendarDate& date) {
  ResonatorParams params{};
  if (!ParamFile::load(params, dataFile))
    err << "tunex: cannot read the 22 numbers of " << dataFile.string()
        << "; using the load defaults\n";

  BandResult band{};
  TuningSolver::Outcome outcome;
  try {
    outcome = TuningSolver::run(params, band);
  } catch (const Failure& failure) {
    err << "tunex: calculation failed: " << failure.what() << '\n';
    return kBatchFailed;
  }

  StreamPrinterDevice device(out);
  Printer printer(device);
  try {
    ReportPrinter::printReport(params, band, printer, date);
    out.flush();
    if (!out) fail(FailureCode::DeviceIoError);
  } catch (const Failure& failure) {
    err << "tunex: cannot write the report: " << failure.what() << '\n';
    return kBatchFailed;
  }

  const int setting = outcome.unconvergedSetting;
  if (setting >= 1 && setting <= int(kSettingNames.size())) {
    err << "tunex: setting " << setting << " (" << kSettingNames[setting - 1]
        << ") did not converge\n";
    return kBatchFailed;
  }
  return kBatchDone;
}

}  // namespace tunex
