// The command line's words for the problems the model finds in a request:
// the option that gave the input and what it needs, one line each, as the
// batch commands have always said them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/problem_text.h"
#include "core/design_search.h"
#include "core/example_resonators.h"
#include "core/leeson.h"
#include "core/tank_losses.h"
#include "core/tolerance_spread.h"
#include "tests/support/reference_circuit.h"

namespace tunex {
namespace {

using test::referenceCircuit;

struct BadRequest {
  const char* name;
  std::vector<ToleranceEntry> tolerances;
  std::int64_t samples;
  std::optional<BandRequirement> require;
  const char* says;
};

TEST(ProblemText, ToleranceRequestsThatCannotRunAreWordedNamingTheOption) {
  const BadRequest bad[] = {
      {"no tolerance", {}, 100, {}, "--tol needs at least one"},
      {"no such name", {{"Lx", 5}}, 100, {}, "--tol: no parameter or group is named \"Lx\""},
      {"a name in the wrong case", {{"lt", 5}}, 100, {}, "\"lt\""},
      {"a name that breaks the line", {{"Lt\n", 5}}, 100, {}, "\"Lt\\n\""},
      {"fo has no tolerance", {{"fo", 5}}, 100, {}, "fo has no tolerance"},
      {"the board of a line typed as Zo and sLambda",
       {{"Er", 5}},
       100,
       {},
       "--tol: Er is the board's, but the record's Zo and sLambda are not what the microstrip "
       "panel computes"},
      {"the board and the line together",
       {{"Zo", 1}, {"board", 2}},
       100,
       {},
       "--tol: Zo and board both spread the line"},
      {"named twice", {{"Lt", 5}, {"Lt", 3}}, 100, {}, "Lt is named twice"},
      {"named through a group", {{"Lt", 5}, {"L", 3}}, 100, {}, "Lt is named twice (the group L"},
      {"a group, then a member", {{"C", 5}, {"Cs", 3}}, 100, {}, "Cs is named twice (the group C"},
      {"the varactor twice", {{"Cv2", 5}, {"Cv", 3}}, 100, {}, "Cv2 is named twice"},
      {"a tolerance of 0", {{"Lt", 0}}, 100, {}, "--tol: Lt=0"},
      {"a negative tolerance", {{"Lt", -5}}, 100, {}, "--tol: Lt=-5"},
      {"a tolerance above 50 %", {{"Lt", 50.5}}, 100, {}, "at most 50 %"},
      {"a tolerance that is no number", {{"Lt", std::nan("")}}, 100, {}, "--tol: Lt="},
      {"no samples", {{"Lt", 5}}, 0, {}, "--samples needs a whole number from 1 to 10000000"},
      {"too many samples", {{"Lt", 5}}, 10'000'001, {}, "--samples"},
      {"a band upside down", {{"Lt", 5}}, 100, BandRequirement{112, 106}, "--require"},
      {"a band of no width", {{"Lt", 5}}, 100, BandRequirement{106, 106}, "--require"},
      {"a band from 0 MHz", {{"Lt", 5}}, 100, BandRequirement{0, 106}, "above 0 MHz"},
      {"a band edge that is no number",
       {{"Lt", 5}},
       100,
       BandRequirement{std::nan(""), 106},
       "--require"},
  };
  for (const BadRequest& b : bad) {
    SCOPED_TRACE(b.name);
    ToleranceRequest request;
    request.nominal = referenceCircuit();
    request.tolerances = b.tolerances;
    request.samples = b.samples;
    request.require = b.require;
    int rows = 0;
    const ToleranceResult r = runTolerance(request, [&rows](const SampleRow&) { ++rows; });
    ASSERT_TRUE(r.problem);
    const std::string said = problemText(*r.problem);
    EXPECT_NE(said.find(b.says), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), std::string::npos);
    EXPECT_EQ(rows, 0);
  }
  // Every allowed name and group on its own is taken, and the edges of the
  // ranges, on a board-described line.
  for (const std::string_view name : kToleranceNames) {
    ToleranceRequest request;
    request.nominal = findExampleResonator("wlan-2g4")->params;
    request.tolerances = {{std::string(name), kMaxTolerancePct}};
    request.samples = kMaxSamples;
    EXPECT_FALSE(planTolerance(request).problem) << name;
  }
}

// The lines as the batch commands have printed them, written out here.
TEST(ProblemText, EachInputAndRuleIsWordedWithItsOption) {
  auto problem = [](RequestInput in, InputRule rule, std::string name = {}, std::string other = {},
                    double value = 0) {
    InputProblem p(in, rule, std::move(name), std::move(other));
    p.value = value;
    return p;
  };
  auto withNames = [](InputProblem p, std::vector<std::string_view> names) {
    p.allowed = std::move(names);
    return p;
  };
  using In = RequestInput;
  using R = InputRule;
  const std::pair<InputProblem, std::string> cases[] = {
      {problem(In::Band, R::NotPositive), "--band needs F1:F3, two frequencies above 0 MHz"},
      {problem(In::Center, R::NotPositive), "--center needs a frequency above 0 MHz"},
      {problem(In::Band, R::VariedCount), "--band needs two values to vary, --vary A,B"},
      {problem(In::Center, R::VariedCount), "--center needs one value to vary, --vary A"},
      {withNames(problem(In::Vary, R::UnknownName, "Lx"), {"C1", "Zo"}),
       "--vary: no parameter is named \"Lx\" (C1 Zo can be varied)"},
      {withNames(problem(In::Vary, R::NotAllowed, "fo"), {"C1", "Zo"}),
       "--vary: fo cannot be varied (C1 Zo can)"},
      {problem(In::Vary, R::NamedTwice, "Lt"), "--vary: Lt is named twice"},
      {problem(In::Vary, R::ZeroStart, "L1"),
       "--vary: L1 is 0, which gives the search no scale; start it from a value with --set "
       "L1=VALUE"},
      {problem(In::Vary, R::NotPositiveStart, "Cs", {}, -5),
       "--vary: Cs is -5; the search starts from a positive value, so give one with --set "
       "Cs=VALUE"},
      {problem(In::Vary, R::MovesNoEdge, "Zo"),
       "--vary: Zo cannot set the band: a change of 10 % moves fres1 or fres3 by less than 1e-6"},
      {problem(In::Vary, R::MovesNoCentre, "Zo"),
       "--vary: Zo cannot set the band: a change of 10 % moves the centre by less than 1e-6"},
      {problem(In::Vary, R::SameProportion, "Lv", "Ls"),
       "--vary: Lv and Ls change fres1 and fres3 in the same proportion, so no pair of their "
       "values sets both; vary one of them with another value"},
      {problem(In::LineLoss, R::LineLengthNotPositive, {}, {}, 0),
       "--line-loss microstrip takes the losses of the record's microstrip line over its length "
       "l, which is 0 mm: give l (--set l=...) or the losses in dB"},
      {problem(In::LeesonNF, R::Negative, {}, {}, -1),
       "option --leeson: the noise figure must be a number of 0 dB or more"},
      {problem(In::LeesonRatio, R::OutOfRange, {}, {}, 1.5),
       "option --leeson: the loaded Q ratio must be a number above 0 and at most 1"},
      // The losses as the command line words the values it reads.
      {problem(In::QL, R::NotPositive, {}, {}, -10),
       "option --ql needs a positive number, not -10"},
      {problem(In::Rs, R::Negative, {}, {}, -0.1),
       "option --rs needs a number of 0 or more, not -0.1"},
      {problem(In::Ld, R::Negative, {}, {}, -0.5),
       "option --line-loss needs LC_DB[,LD_DB] in dB, each 0 or more, or microstrip: the line's "
       "dielectric loss is -0.5 dB"},
  };
  for (const auto& [p, text] : cases) EXPECT_EQ(problemText(p), text);
}

// The band's order is the varactor's: the line says which way round it goes.
TEST(ProblemText, ABandAgainstTheVaractorSaysTheLargerCvGivesTheLowerFrequency) {
  DesignRequest request;
  request.start = referenceCircuit();
  request.f1 = 114, request.f3 = 105;
  request.vary = {"Lt", "Cs"};
  const DesignResult r = designValues(request);
  ASSERT_TRUE(r.problem);
  EXPECT_EQ(designExitStatus(r.outcome), ExitStatus::Usage);
  const std::string said = problemText(*r.problem);
  for (const char* part :
       {"--band 114:105", "the larger Cv gives the lower frequency", "F1 below F3"})
    EXPECT_NE(said.find(part), std::string::npos) << part << " in: " << said;
}

}  // namespace
}  // namespace tunex
