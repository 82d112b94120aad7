// tunex spice: the tank as an ngspice netlist, the subcircuit TUNEX_TANK
// with its parts at f0 and a test bench that prints f0 and Qu; with the
// Colpitts device, the tank at fosc and the oscillator's transient bench.
#include "app/batch_modes.h"
#include "core/spice_deck.h"
#include "core/spice_run.h"

namespace tunex {

ExitStatus runSpice(BatchContext& context) {
  const SpiceCommand& cl = context.request<SpiceCommand>();
  const std::optional<DeviceRequest> device = cl.device();
  const std::optional<LoadedVaractor>& table = context.varactor();
  const bool oneSetting = cl.spice.varactor.setting || cl.spice.varactor.cv;
  // The oscillator's bench is of one setting: with a table, that setting's
  // own Rs.
  const SpiceResult r =
      device ? computeOscillatorSpice(
                   context.params(), cl.spice,
                   table ? context.lossesOf(cl.losses, cl.spice.varactor) : cl.losses, *device)
      : table ? computeSpice(context.params(), cl.spice,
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
