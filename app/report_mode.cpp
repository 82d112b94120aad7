// tunex report: the printed report of one Enter run, or its results as JSON.
#include <array>
#include <nlohmann/json.hpp>

#include "app/batch_json.h"
#include "app/batch_modes.h"
#include "app/result_schema.h"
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

struct SettingRow {
  const SettingOutcome& s;
  float Cp, Xp;
};

const Column<SettingRow> kSettingColumns[] = {
    {{"cv", "pF"}, [](const SettingRow& r) { return Cell::single(r.s.Cv); }},
    {{"cp", "pF"},
     [](const SettingRow& r) { return r.s.converged ? Cell::single(r.Cp) : Cell::null(); }},
    {{"xp", "ohm"},
     [](const SettingRow& r) { return r.s.converged ? Cell::single(r.Xp) : Cell::null(); }},
    {{"fres", "MHz"},
     [](const SettingRow& r) {
       return r.s.converged ? Cell::single(r.s.resonance.f) : Cell::null();
     }},
    {{"steps", ""},
     [](const SettingRow& r) {
       return r.s.reached ? Cell::integer(r.s.resonance.steps) : Cell::null();
     }},
};

// The band is null unless all three settings converged.
struct BandRow {
  const EnterRun& run;
  Cell of(float value) const { return run.bandComputed ? Cell::single(value) : Cell::null(); }
};

const Column<BandRow> kBandColumns[] = {
    {{"center", "MHz"}, [](const BandRow& b) { return b.of(b.run.band.center); }},
    {{"total", "MHz"}, [](const BandRow& b) { return b.of(b.run.band.total); }},
    {{"total", "%"}, [](const BandRow& b) { return b.of(b.run.band.totalPct); }},
    {{"upper", "MHz"}, [](const BandRow& b) { return b.of(b.run.band.upper); }},
    {{"upper", "%"}, [](const BandRow& b) { return b.of(b.run.band.upperPct); }},
    {{"lower", "MHz"}, [](const BandRow& b) { return b.of(b.run.band.lower); }},
    {{"lower", "%"}, [](const BandRow& b) { return b.of(b.run.band.lowerPct); }},
};

nlohmann::ordered_json reportJson(const ReportResult& r, const std::vector<std::string>& warnings) {
  nlohmann::ordered_json doc;
  doc["params"] = paramsJson(r.params);
  doc["settings"] = nlohmann::ordered_json::array();
  for (int i = 0; i < 3; ++i)
    doc["settings"].push_back(jsonObject<SettingRow>(
        kSettingColumns, {r.run.settings[i], r.run.band.Cp[i], r.run.band.Xp[i]}));
  doc["band"] = jsonObject<BandRow>(kBandColumns, {r.run});
  addNotes(doc, warnings, r.notes);
  return doc;
}

}  // namespace

ExitStatus runReport(BatchContext& context, const CalendarDate& today) {
  const ReportResult r = computeReport(context.params());
  context.tell(r.notes);
  if (context.commandLine().input.json) {
    context.out() << reportJson(r, context.warningsWith(r.notes)).dump(2) << '\n';
  } else if (!r.notes.failure) {
    StreamPrinterDevice device(context.out());
    Printer printer(device);
    try {
      ReportPrinter::printReport(r.params, r.run.band, printer, today);
    } catch (const Failure&) {
      // The stream's state says so; finish() reports it.
    }
  }
  return context.finish(r.notes.status());
}

}  // namespace tunex
