#include "app/batch_report.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string>

#include "app/batch_support.h"
#include "core/band_result.h"
#include "core/failure.h"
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

nlohmann::ordered_json reportJson(const ResonatorParams& params, const BandResult& band,
                                  const EnterRunRecorder& recorder) {
  nlohmann::ordered_json doc;
  doc["params"] = paramsJson(params);
  const std::array<float, 3> varactor = {params.Cv1, params.Cv2, params.Cv3};
  bool allConverged = true;
  doc["settings"] = nlohmann::ordered_json::array();
  for (int i = 0; i < 3; ++i) {
    const EnterRunRecorder::Setting& s = recorder.settings[i];
    nlohmann::ordered_json setting;
    setting["cv_pF"] = jsonSingle(varactor[i]);
    setting["cp_pF"] = s.converged ? jsonSingle(band.Cp[i]) : nullptr;
    setting["xp_ohm"] = s.converged ? jsonSingle(band.Xp[i]) : nullptr;
    setting["fres_MHz"] = s.converged ? jsonSingle(band.fres[i]) : nullptr;
    setting["steps"] = s.reached ? nlohmann::ordered_json(s.resonance.steps) : nullptr;
    doc["settings"].push_back(setting);
    allConverged = allConverged && s.converged;
  }
  auto bandValue = [&](float value) { return allConverged ? jsonSingle(value) : nullptr; };
  doc["band"] = {
      {"center_MHz", bandValue(band.center)},  {"total_MHz", bandValue(band.total)},
      {"total_pct", bandValue(band.totalPct)}, {"upper_MHz", bandValue(band.upper)},
      {"upper_pct", bandValue(band.upperPct)}, {"lower_MHz", bandValue(band.lower)},
      {"lower_pct", bandValue(band.lowerPct)},
  };
  return doc;
}

}  // namespace

int runBatchReport(const std::filesystem::path& dataFile, std::ostream& out, std::ostream& err,
                   const CalendarDate& date, const BatchReportOptions& options) {
  const ResonatorParams params = loadBatchRecord(dataFile, options.sets, err);

  BandResult band{};
  TuningSolver::Outcome outcome;
  EnterRunRecorder recorder;
  try {
    outcome = TuningSolver::run(params, band, &recorder);
  } catch (const Failure& failure) {
    err << "tunex: calculation failed: " << failure.what() << '\n';
    return kBatchFailed;
  }

  StreamPrinterDevice device(out);
  Printer printer(device);
  try {
    if (options.json)
      out << reportJson(params, band, recorder).dump(2) << '\n';
    else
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
