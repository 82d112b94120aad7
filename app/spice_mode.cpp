// tunex spice: the tank as an ngspice netlist, the subcircuit TUNEX_TANK
// with its parts at f0 and a test bench that prints f0 and Qu.
#include "app/batch_modes.h"
#include "core/spice_deck.h"
#include "core/spice_run.h"

namespace tunex {

ExitStatus runSpice(BatchContext& context) {
  const SpiceCommand& cl = context.request<SpiceCommand>();
  const std::optional<LoadedVaractor>& table = context.varactor();
  const bool oneSetting = cl.spice.varactor.setting || cl.spice.varactor.cv;
  const SpiceResult r =
      table ? computeSpice(context.params(), cl.spice,
                           oneSetting ? context.lossesOf(cl.losses, cl.spice.varactor)
                                      : context.losses(cl.losses),
                           table->curve.get(), &*cl.tuning)
            : computeSpice(context.params(), cl.spice, cl.losses);
  if (r.notes.refused()) return context.refuse(r.notes);
  context.tell(r.notes);
  if (!r.points.empty()) context.out() << spiceDeck(r);
  return context.finish(r.notes.status());
}

}  // namespace tunex
