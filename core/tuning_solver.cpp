#include "core/tuning_solver.h"
// placeholder: to be implemented
namespace tunex {
NextStep TuningSolver::run(const ResonatorParams&, BandResult&, Screen&, Outcome*) { return NextStep::Poll; }
}  // namespace tunex
