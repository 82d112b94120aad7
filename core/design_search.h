#pragma once
// The values for a target band: which values of one or two parts give the
// Enter run a wanted fres1 and fres3 (or a wanted centre). A damped
// Gauss-Newton search (Levenberg-Marquardt) in the logarithms of the varied
// values drives the resonator's one wiring (resonator_topology.h) in a
// smooth double arithmetic with the Enter run's constants and guards; the
// answer is what the Enter run itself gives on the found values rounded to
// single, and on the record as the data file keeps it.
// It prints and writes nothing: the result is data, with the line to show
// when the search refuses or misses.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/enter_run.h"
#include "core/exit_status.h"
#include "core/input_problem.h"
#include "core/param_fields.h"
#include "core/resonator_params.h"
#include "core/standard_series.h"

namespace tunex {

enum class DesignGoal {
  Band,    // fres1 = f1 at Cv1 and fres3 = f3 at Cv3; two values varied
  Center,  // (fres1 + fres3) / 2 = center; one value varied
};

struct DesignRequest {
  ResonatorParams start;  // the data file's record with the --set values
  DesignGoal goal = DesignGoal::Band;
  // MHz, for Band: fres1 at Cv1 and fres3 at Cv3, so the larger Cv's
  // frequency is the lower.
  double f1 = 0, f3 = 0;
  double center = 0;              // MHz, for Center
  std::vector<std::string> vary;  // data-file names, as given
  std::optional<StandardSeries> snap;

  friend bool operator==(const DesignRequest&, const DesignRequest&) = default;
};

// The parts and line values a design may vary: not the varactor, which is
// the given, and not fo, which only says where sLambda is measured. The
// board's Er, h, w and l (mm) reach the circuit through the Zo and sLambda
// the microstrip panel computes from them, so they are varied only on a
// board-described line (core/board_line.h); on such a line sLambda is set
// by l and Zo by w, so that closing the panel keeps the band.
inline constexpr std::array<std::string_view, 4> kDesignBoardNames = {"Er", "h", "w", "l"};
inline constexpr auto kDesignNames = [] {
  constexpr auto parts =
      paramNamesOf<ParamKind::Capacitor, ParamKind::Inductor, ParamKind::Line>();
  std::array<std::string_view, parts.size() + kDesignBoardNames.size()> names{};
  std::size_t i = 0;
  for (const std::string_view name : parts) names[i++] = name;
  for (const std::string_view name : kDesignBoardNames) names[i++] = name;
  return names;
}();

// The Enter run of the found values must give each target within this
// relative error (0.01 %).
inline constexpr double kDesignTolerance = 1e-4;

enum class DesignOutcome {
  Found,
  BadRequest,    // a name, a count or a target the search cannot take, or a band
                 // ordered against the varactor
  ZeroStart,     // a varied value is 0 (or negative) at the start: no scale
  Insensitive,   // a varied value moves no target
  SingularPair,  // the two values move the targets in the same proportion
  StartFails,    // the Enter run of the start values does not converge or fails
  // The search ends away from the targets: the values give the nearest
  // band it reached (the smallest largest relative error). A nearest band
  // whose Enter run comes within the tolerance is an answer, Found.
  Unreachable,
  EnterRunMisses,  // the model met the targets, but no single near it does on the Enter run
};

// 2 for a request refused before the search, 1 for a search that found no
// answer, 0 for an answer.
ExitStatus designExitStatus(DesignOutcome outcome);

struct VariedValue {
  std::string_view name;
  ParamField field = nullptr;
  float from = 0, to = 0;
};

// The Enter run of one record, measured against the targets.
struct DesignCheck {
  EnterRun run;
  // Largest |achieved / target - 1| over the targets; infinite when the run
  // did not converge.
  double worstError = 0;
  bool withinTolerance = false;
};

struct SnappedDesign {
  StandardSeries series;
  // from: the found value; to: the standard value. Zo and sLambda are no
  // parts one buys; they keep the found value.
  std::vector<VariedValue> varied;
  ResonatorParams params;
  DesignCheck check;
};

struct DesignResult {
  DesignOutcome outcome = DesignOutcome::BadRequest;
  // What is wrong with a request refused before the search (status 2).
  std::optional<InputProblem> problem;
  // The line for standard error when the search found no answer (status 1).
  std::string message;
  // Lines for standard error beside an answer.
  std::vector<std::string> warnings;
  // Found, but the targets lie in the microstrip panel's step of Zo at
  // w/h = 1: the nearer width, outside the tolerance (a warning says so).
  bool inWidthStep = false;
  // from: the start value; to: the found one (Unreachable: the one of the
  // nearest band reached; EnterRunMisses: the nearest single tried). On a
  // board-described line sLambda comes with l and Zo with w.
  std::vector<VariedValue> varied;
  ResonatorParams params;  // all 22 after the design
  DesignCheck check;       // the Enter run of params
  // params as F7 saves them (seven significant digits) and a load reads
  // them back, with its own Enter run; for a board-described line also the
  // Enter run after the microstrip panel has been opened and closed on it.
  ResonatorParams saved;
  DesignCheck savedCheck;
  std::optional<DesignCheck> panelCheck;
  // NAME=VALUE for each varied value, the single's shortest exact text: the
  // --set arguments that give params from the start record.
  std::vector<std::string> setArguments;
  std::optional<SnappedDesign> snapped;  // with a series, after Found
  int iterations = 0;                    // steps of the search
};

DesignResult designValues(const DesignRequest& request);

}  // namespace tunex
