#pragma once
// What a batch computation tells besides its numbers: the warnings it had,
// the failure that stopped it with what was being computed, and whether its
// input could be computed at all. Pure data: the command line prints it and
// derives the exit status from it, in one place.

#include <optional>
#include <string>
#include <vector>

#include "core/exit_status.h"
#include "core/input_problem.h"

namespace tunex {

class Failure;

// "sweep point 37 (Cv 12.5 pF)" and "division by zero".
struct FailureReport {
  std::string context;
  std::string operation;

  std::string text() const { return context + ": " + operation; }
};

FailureReport reportFailure(std::string context, const Failure& failure);

struct BatchNotes {
  // Lines for standard error, and the JSON's "warnings".
  std::vector<std::string> warnings;
  // A calculation that failed: status 1, with what came before it kept.
  std::optional<FailureReport> failure;
  // Results that are missing without a failure (a setting or point that
  // did not converge, a target out of reach): status 1.
  bool incomplete = false;
  // The input cannot be computed at all (voltages that no junction model
  // fits): status 2, and nothing is written.
  std::optional<std::string> refusal;
  // The same for a request whose input the model judged: which input, which
  // rule, the values, for the frontend to word.
  std::optional<InputProblem> problem;

  bool refused() const { return refusal || problem; }

  ExitStatus status() const {
    if (refused()) return ExitStatus::Usage;
    if (failure || incomplete) return ExitStatus::Failed;
    return ExitStatus::Done;
  }
};

}  // namespace tunex
