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
  const SpiceResult r = device
                            ? computeOscillatorSpice(context.params(), cl.spice, cl.losses, *device)
                            : computeSpice(context.params(), cl.spice, cl.losses);
  if (r.notes.refused()) return context.refuse(r.notes);
  context.tell(r.notes);
  if (!r.points.empty()) context.out() << spiceDeck(r);
  return context.finish(r.notes.status());
}

}  // namespace tunex
