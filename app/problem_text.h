#pragma once
// The command line's words for a problem the model found in a request: the
// option that gave the input, and what it needs.

#include <string>
#include <string_view>

#include "core/input_problem.h"
#include "core/oscillator.h"
#include "core/temperature.h"

namespace tunex {

// The option of the command line that gives the input ("--band").
std::string_view optionOf(RequestInput input);

// One line, without the program's name: "--vary: Lt is named twice".
std::string problemText(const InputProblem& problem);

// "--bias: the emitter current needs 0.001 to 1000, not 2000".
std::string oscillatorProblemText(const OscillatorProblem& problem);

// "--range needs TMIN below TMAX, not 85:-40".
std::string temperatureProblemText(const TemperatureProblem& problem);

}  // namespace tunex
