#include "app/batch_json.h"

#include "app/result_schema.h"
#include "core/board_line.h"
#include "core/param_fields.h"

namespace tunex {

nlohmann::ordered_json paramsJson(const ResonatorParams& p) {
  nlohmann::ordered_json params;
  for (const NamedField& f : kParamFields) params[std::string(f.name)] = jsonSingle(p.*f.field);
  return params;
}

nlohmann::ordered_json lineJson(const ResonatorParams& p) {
  return lineDescribedByBoard(p) ? "board" : "electrical";
}

namespace {

struct LossesRow {
  const TankLosses& l;
};

const Column<LossesRow> kLossColumns[] = {
    {{"ql", ""}, [](const LossesRow& r) { return Cell::real(r.l.QL); }},
    {{"qc", ""}, [](const LossesRow& r) { return Cell::real(r.l.QC); }},
    {{"rs", "ohm"}, [](const LossesRow& r) { return Cell::real(r.l.Rs); }},
    {{"line_loss_c", "dB"}, [](const LossesRow& r) { return Cell::real(r.l.Lc); }},
    {{"line_loss_d", "dB"}, [](const LossesRow& r) { return Cell::real(r.l.Ld); }},
};

const Column<LeesonInputs> kLeesonColumns[] = {
    {{"nf", "dB"}, [](const LeesonInputs& in) { return Cell::real(in.NFdB); }},
    {{"p", "dBm"}, [](const LeesonInputs& in) { return Cell::real(in.PdBm); }},
    {{"fc", "Hz"}, [](const LeesonInputs& in) { return Cell::real(in.fcHz); }},
    {{"ratio", ""}, [](const LeesonInputs& in) { return Cell::real(in.ratio); }},
};

}  // namespace

nlohmann::ordered_json lossesJson(const TankLosses& losses) {
  return jsonObject<LossesRow>(kLossColumns, {losses});
}

nlohmann::ordered_json leesonJson(const std::optional<LeesonInputs>& inputs) {
  return inputs ? jsonObject<LeesonInputs>(kLeesonColumns, *inputs) : nlohmann::ordered_json();
}

void addNotes(nlohmann::ordered_json& doc, const std::vector<std::string>& warnings,
              const BatchNotes& notes) {
  doc["warnings"] = warnings;
  if (notes.failure) {
    nlohmann::ordered_json& failure = doc["failure"];
    failure["context"] = notes.failure->context;
    failure["message"] = notes.failure->operation;
  }
}

}  // namespace tunex
