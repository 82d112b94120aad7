#pragma once
// One whole Enter run of a record, as the batch calculations need it: the
// three settings from 100 MHz with continuation, exactly TuningSolver::run,
// with what became of each setting and the failure, if one stopped the run,
// as data instead of an exception.

#include <array>

#include "core/band_result.h"
#include "core/resonator_params.h"
#include "core/tuning_solver.h"

namespace tunex {

struct EnterRun {
  // Every setting converged and the band was computed.
  bool converged = false;
  // The setting (1, 2, 3) at the step limit, or 0.
  int unconvergedSetting = 0;
  // What a Failure said, when one ended the run (a string literal); null
  // otherwise.
  const char* failure = nullptr;
  BandResult band;
  // Each setting the run got to: its resonance (steps at the limit when it
  // did not converge).
  std::array<Resonance, 3> settings{};
  std::array<bool, 3> reached{};
};

EnterRun runEnter(const ResonatorParams& p);

}  // namespace tunex
