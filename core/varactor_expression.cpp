#include "core/varactor_expression.h"

#include <initializer_list>

#include "core/decimal_text.h"

namespace tunex {

namespace {

// The expression's values are in pF, as the table's.
constexpr std::string_view kFaradPerPicofarad = "1e-12";

std::string number(double x) { return shortestText(x); }

void append(std::string& out, std::initializer_list<std::string_view> pieces) {
  for (const std::string_view piece : pieces) out += piece;
}

}  // namespace

std::string capacitanceExpression(const VaractorCurve& curve, std::string_view volts) {
  const Pchip& p = curve.logCapacitance();
  const std::span<const double> x = p.x(), y = p.y(), d = p.slopes();
  const std::size_t n = x.size();
  const std::string v(volts), scale(kFaradPerPicofarad);
  auto end = [&](std::size_t k) {
    std::string text;
    append(text, {scale, "*", number(curve.table().points[k].C)});
    return text;
  };
  std::string out;
  append(out, {"(", v, " <= ", number(x[0]), ") ? ", end(0)});
  // On [x_k, x_k+1], with u = V - x_k, the cubic through ln C as a
  // polynomial a0 + u (a1 + u (a2 + u a3)) from the two values and slopes.
  for (std::size_t k = 0; k + 1 < n; ++k) {
    const double h = x[k + 1] - x[k], s = (y[k + 1] - y[k]) / h;
    const double a2 = (3 * s - 2 * d[k] - d[k + 1]) / h, a3 = (d[k] + d[k + 1] - 2 * s) / (h * h);
    std::string u;
    append(u, {"(", v, "-", number(x[k]), ")"});
    // Every coefficient opens a bracket of its own, so that a negative one
    // never follows an operator.
    append(out, {" : ((", v, " < ", number(x[k + 1]), ") ? ", scale, "*exp(", number(y[k]),
                 "+",     u, "*(",  number(d[k]),     "+",    u,     "*(",    number(a2),
                 "+",     u, "*(",  number(a3),       "))))"});
  }
  append(out, {" : ", end(n - 1)});
  out += std::string(n - 1, ')');
  return out;
}

}  // namespace tunex
