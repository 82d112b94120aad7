// tunex spice: the tank as an ngspice netlist, the subcircuit TUNEX_TANK
// with its parts at f0 and a test bench that prints f0 and Qu.
#include "app/batch_modes.h"
#include "core/spice_deck.h"
#include "core/spice_run.h"

namespace tunex {

ExitStatus runSpice(BatchContext& context) {
  const SpiceCommand& cl = context.request<SpiceCommand>();
  const SpiceResult r =
      computeSpice(context.params(), cl.spice, context.lossesOf(cl.losses, cl.spice.varactor));
  if (r.notes.refused()) return context.refuse(r.notes);
  context.tell(r.notes);
  if (!r.points.empty()) context.out() << spiceDeck(r);
  return context.finish(r.notes.status());
}

}  // namespace tunex
