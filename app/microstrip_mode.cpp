// tunex microstrip: the line of the data file by the panel's equations, or
// the width and length for targets, as a small table or one JSON object.
#include <nlohmann/json.hpp>

#include "app/batch_json.h"
#include "app/batch_modes.h"
#include "app/result_schema.h"
#include "core/line_run.h"

namespace tunex {

namespace {

constexpr std::size_t kLabelWidth = 9;

Cell single(float v) { return Cell::single(v); }

// The table's rows and the JSON's keys: the line's values by their names.
const Column<LineResult> kLineColumns[] = {
    {{"Er", "", {}, false}, [](const LineResult& o) { return single(o.line.used.Er); }},
    {{"h", "mm", {}, false}, [](const LineResult& o) { return single(o.line.used.h); }},
    {{"t", "um", {}, false}, [](const LineResult& o) { return single(o.line.used.t); }},
    {{"w", "mm", {}, false},
     [](const LineResult& o) { return Cell::single(o.line.used.w, o.wDecimals); }},
    {{"l", "mm", {}, false}, [](const LineResult& o) { return Cell::single(o.l, o.lDecimals); }},
    {{"fo", "MHz", {}, false}, [](const LineResult& o) { return single(o.fo); }},
    {{"Zo", "ohm", {}, false}, [](const LineResult& o) { return single(o.line.Zo); }},
    {{"eeff", "", {}, false},
     [](const LineResult& o) { return single(o.line.effectivePermittivity); }},
    {{"vf", "", {}, false}, [](const LineResult& o) { return single(o.line.velocityFactor); }},
    {{"wh", "", "w/h", false}, [](const LineResult& o) { return single(o.line.widthRatio); }},
    {{"sLambda", "", {}, false}, [](const LineResult& o) { return single(o.sLambda); }},
    {{"degrees", "", {}, false}, [](const LineResult& o) { return single(o.degrees); }},
};

nlohmann::ordered_json lineJson(const ResonatorParams& params, const LineResult& o,
                                const std::vector<std::string>& warnings) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  if (o.computed) {
    j = jsonObject<LineResult>(kLineColumns, o);
    j["valid"] = o.valid;
  }
  if (o.targets.zo) j["targetZo"] = jsonSingle(*o.targets.zo);
  if (o.targets.degrees) j["targetDegrees"] = jsonSingle(*o.targets.degrees);
  if (o.targets.sLambda) j["targetSLambda"] = jsonSingle(*o.targets.sLambda);
  j["params"] = paramsJson(params);
  addNotes(j, warnings, o.notes);
  return j;
}

}  // namespace

ExitStatus runMicrostrip(BatchContext& context) {
  if (context.request<MicrostripCommand>().line.model == LineModel::HammerstadJensen)
    return runMicrostripHj(context);
  const LineResult o = computeLine(context.params(), context.request<MicrostripCommand>().line);
  context.present(
      o.notes, [&](const std::vector<std::string>& w) { return lineJson(context.params(), o, w); },
      [&](std::ostream& out) { writeTextRows<LineResult>(out, kLineColumns, o, kLabelWidth); },
      o.computed);
  return context.finish(o.notes.status());
}

}  // namespace tunex
