#pragma once
// A request that cannot be computed, as data: which of its inputs is at
// fault, which rule it breaks, and the names and numbers concerned. The
// calculations judge their requests and hand these back; the frontend that
// took the inputs words them in its own terms (an option's name on the
// command line, a keyword in a script), so the model never names one.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tunex {

// The inputs of the batch requests that the model itself judges.
enum class RequestInput {
  Band,      // the design's target band F1:F3 (MHz)
  Center,    // the design's target centre (MHz)
  Vary,      // the values a design varies
  Tol,       // the tolerance list NAME=PCT
  Samples,   // the spread's sample count
  Threads,   // the spread's thread count
  Require,   // the band every sample must cover
  LineLoss,  // how the line's loss is given (the microstrip model's)
  QL,        // the inductors' Q
  QC,        // the fixed capacitors' Q
  Rs,        // the varactor's series resistance
  Lc,        // the line's conductor loss at fo
  Ld,        // the line's dielectric loss at fo
  // Leeson's inputs: the device's noise figure, its signal power, its
  // flicker corner, the loaded Q ratio; Leeson stands for the estimate as
  // a whole.
  LeesonNF,
  LeesonPower,
  LeesonCorner,
  LeesonRatio,
  Leeson,
  // Where a share of a spread starts: a script's, which the command's
  // options do not set.
  FirstSample,
};

enum class InputRule {
  NotPositive,            // value: the input must be above 0 (and finite)
  Negative,               // value: the input must be 0 or more (and finite)
  NotFinite,              // value: the input must be a finite number
  OutOfRange,             // value outside [low, high] (or (low, high] where said)
  Malformed,              // text: no NAME=PCT list, say
  Missing,                // no entry given where one is needed
  VariedCount,            // the target takes low values to vary (one or two)
  UnknownName,            // name is no parameter (nor group)
  NotAllowed,             // name is a parameter this input does not take
  NamedTwice,             // name given twice; other: the group that names it too
  ZeroStart,              // name is 0 at the start: the search has no scale
  NotPositiveStart,       // name starts at value, not above 0
  MovesNoEdge,            // a change of name moves neither fres1 nor fres3
  MovesNoCentre,          // a change of name does not move the centre
  SameProportion,         // name and other move fres1 and fres3 alike
  AgainstVaractor,        // the band F1:F3 (low, high) is ordered against Cv1, Cv3 (value, second)
  LineLengthNotPositive,  // value: the record's l, over which the model's loss is taken
  NotFiniteResult,        // the estimate of these inputs is no finite number
  ElectricalLine,         // name is of the board, but the record's line is Zo and sLambda alone
  OneLineQuantity,        // name and other set the same quantity of the line
};

struct InputProblem {
  InputProblem() = default;
  InputProblem(RequestInput in, InputRule broken, std::string named = {},
               std::string otherName = {})
      : input(in), rule(broken), name(std::move(named)), other(std::move(otherName)) {}

  RequestInput input = RequestInput::Band;
  InputRule rule = InputRule::Malformed;
  std::string name;          // the parameter (or group) concerned, or the text read
  std::string other;         // a second parameter, or the group that names one
  double value = 0;          // the number judged
  double second = 0;         // a second number judged with it
  double low = 0, high = 0;  // the bounds a number breaks, or the pair judged
  // The names the input takes, and the groups among them.
  std::vector<std::string_view> allowed, groups;

  friend bool operator==(const InputProblem&, const InputProblem&) = default;
};

// A problem with one number judged, as most bounds give it.
inline InputProblem problemOf(RequestInput input, InputRule rule, double value) {
  InputProblem problem{input, rule};
  problem.value = value;
  return problem;
}

}  // namespace tunex
