#pragma once
// The Enter run on the main screen: the resonance calculation for Cv1, Cv2,
// Cv3 with a view that writes Cp, Xp and fres into the result table as the
// steps go, " no conv." for a setting that reaches the step limit, and the
// band block at the end. The calculation itself lives below the screen; this
// only shows it.

#include "core/band_result.h"
#include "core/next_step.h"
#include "core/resonator_params.h"
#include "core/tuning_solver.h"

namespace tunex {

class Screen;

namespace TuningView {

// Runs the calculation with its view in text colour 7 and returns
// NextStep::Poll, so that the results stay on the screen.
NextStep run(const ResonatorParams& p, BandResult& band, Screen& screen,
             TuningSolver::Outcome* outcome = nullptr);

}  // namespace TuningView

}  // namespace tunex
