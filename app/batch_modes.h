#pragma once
// The batch subcommands, one function each: compute the result of the
// request below the command line, render it as text, CSV, JSON or a figure,
// and return the status derived from it.

#include "app/batch_context.h"
#include "core/exit_status.h"
#include "display/calendar_date.h"

namespace tunex {

ExitStatus runReport(BatchContext& context, const CalendarDate& today);
ExitStatus runSweep(BatchContext& context);
ExitStatus runMicrostrip(BatchContext& context);
ExitStatus runTank(BatchContext& context);
ExitStatus runSpice(BatchContext& context);
ExitStatus runTouchstone(BatchContext& context);
ExitStatus runOscillator(BatchContext& context);
// tunex temperature: the band at TMIN, 25 degC and TMAX.
ExitStatus runBandOverTemperature(BatchContext& context);
// tunex microstrip --model hj: the line as it is built, at fo or over --freqs.
ExitStatus runMicrostripHj(BatchContext& context);
// tunex microstrip --substrates: the presets, without a data file.
ExitStatus runSubstrates(BatchOutput& output);
ExitStatus runDesign(BatchContext& context);
ExitStatus runTolerance(BatchContext& context);
// The list of examples goes to the main output; with a NAME the -o file is
// the data file written, not an output stream.
ExitStatus runExamples(BatchOutput& output);

}  // namespace tunex
