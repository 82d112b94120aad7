// Any bytes as a varactor's table: the parse never throws, and either names
// a line of the text with its rule or gives a table whose curve is exact at
// its points, positive and falling between them, with its series resistance
// and tc within their points' range; the fit ends with finite parameters or
// none, and the netlist's expression is written for every table.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/junction_fit.h"
#include "core/varactor_curve.h"
#include "core/varactor_expression.h"
#include "core/varactor_table.h"

namespace {

using tunex::VaractorPoint;

void require(bool condition) {
  if (!condition) std::abort();
}

// Between two points' values, with a few units of rounding.
bool between(double y, double a, double b) {
  const double slack = 1e-12 * std::max(std::fabs(a), std::fabs(b));
  return y >= std::min(a, b) - slack && y <= std::max(a, b) + slack;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const tunex::TableParse parse = tunex::parseVaractorTable(text);
  if (const auto* problem = std::get_if<tunex::TableProblem>(&parse)) {
    const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
    require(problem->line >= 1 && problem->line <= lines);
    return 0;
  }
  const tunex::VaractorTable& table = std::get<tunex::VaractorTable>(parse);
  require(table.points.size() >= tunex::kMinTableRows);
  const tunex::VaractorCurve curve(table);
  const std::vector<VaractorPoint>& p = table.points;
  for (std::size_t k = 0; k < p.size(); ++k) {
    require(curve.capacitance(p[k].V) == p[k].C);
    if (k + 1 == p.size()) break;
    for (const double share : {0.25, 0.5, 0.75}) {
      const double V = p[k].V + (p[k + 1].V - p[k].V) * share;
      if (!(V > p[k].V && V < p[k + 1].V)) continue;
      const double C = curve.capacitance(V);
      require(C > 0 && between(C, p[k].C, p[k + 1].C));
      if (table.hasRs) require(between(*curve.seriesResistance(V), *p[k].Rs, *p[k + 1].Rs));
      if (table.hasTc) require(between(*curve.temperatureCoefficient(V), *p[k].tc, *p[k + 1].tc));
    }
  }
  if (const auto fit = tunex::fitJunction(table))
    require(std::isfinite(fit->junction.cj0) && fit->junction.vj > 0 && fit->junction.m > 0 &&
            fit->cp >= 0 && std::isfinite(fit->worstError));
  require(!tunex::capacitanceExpression(curve, "v(n,s)").empty());
  return 0;
}
