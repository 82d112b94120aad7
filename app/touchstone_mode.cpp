// tunex touchstone: S11 of the tank's node impedance as a one-port
// Touchstone 1.1 file.
#include <string>

#include "app/batch_modes.h"
#include "core/decimal_text.h"
#include "core/tank_text.h"
#include "core/touchstone_run.h"

namespace tunex {

namespace {

// Every number with 17 significant digits, enough for a reader to get
// Znode back near a high-impedance peak, where 1 - S11 is small.
constexpr int kFractionDigits = 16;

std::string number(double value) { return scientificText(value, kFractionDigits); }

void writeTouchstone(std::ostream& out, const TouchstoneResult& r) {
  out << "! TUNEX tank: S11 of Znode, the impedance between the resonator node and ground\n";
  out << "! (the line side in parallel with the capacitive side)\n";
  for (const std::string& line : circuitLines(r.params)) out << "! " << line << '\n';
  out << "! losses: " << lossesText(r.losses, r.lineFromMicrostrip) << '\n';
  out << "! " << r.name;
  if (r.tank.fresMHz)
    out << ": fres " << shortestText(static_cast<float>(*r.tank.fresMHz)) << " MHz without losses";
  if (r.tank.f0MHz) out << ", f0 " << shortestText(*r.tank.f0MHz) << " MHz with them";
  if (r.tank.qu) out << ", Qu " << shortestText(*r.tank.qu);
  out << '\n';
  out << "! " << r.fMHz.size() << " points from " << shortestText(r.fMHz.front()) << " to "
      << shortestText(r.fMHz.back()) << " MHz, S11 against " << shortestText(r.ref) << " ohm\n";
  out << "# MHZ S RI R " << shortestText(r.ref) << '\n';
  for (std::size_t i = 0; i < r.fMHz.size(); ++i)
    out << number(r.fMHz[i]) << ' ' << number(r.s11[i].real()) << ' ' << number(r.s11[i].imag())
        << '\n';
}

}  // namespace

ExitStatus runTouchstone(BatchContext& context) {
  const TouchstoneCommand& cl = context.request<TouchstoneCommand>();
  const TouchstoneResult r = computeTouchstone(context.params(), cl.touchstone,
                                               context.lossesOf(cl.losses, cl.touchstone.varactor));
  if (r.notes.refused()) return context.refuse(r.notes);
  context.tell(r.notes);
  if (!r.fMHz.empty() && !r.notes.failure) writeTouchstone(context.out(), r);
  return context.finish(r.notes.status());
}

}  // namespace tunex
