// The values for a target band: the Enter run of the found values meets
// the targets within 0.01 %, also after the data file's seven digits; a
// target out of reach gives the nearest band; the requests the search
// cannot take are refused with a line that names the value; the standard
// series give the best band of the neighbouring standard values.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/board_line.h"
#include "core/decimal_text.h"
#include "core/design_search.h"
#include "core/enter_run.h"
#include "core/example_resonators.h"
#include "core/microstrip.h"
#include "core/param_fields.h"
#include "core/param_file.h"
#include "core/parse_number.h"
#include "core/tuning_solver.h"
#include "tests/support/reference_circuit.h"

namespace tunex {
namespace {

using test::referenceCircuit;

// A resonator of the 2.4 GHz class: a varactor of a few pF with 0.5 nH of
// leads, fixed capacitors of a pF or two, Lt of 2 nH and a short line.
ResonatorParams microwaveCircuit() {
  ResonatorParams p;
  p.C1 = 1, p.C2 = 1, p.C3 = 2, p.Cs = 10;
  p.Cv1 = 3, p.Cv2 = 1.5f, p.Cv3 = 0.8f, p.Lv = 0.5f;
  p.Ct = 1000, p.Lt = 2;
  p.Zo = 50, p.sLambda = 0.1f, p.fo = 2400;
  p.Er = 4.5f, p.h = 1.6f, p.t = 30, p.w = 1;
  return p;
}

// The 2.4 GHz example: a shorted stub whose Zo and sLambda the microstrip
// panel computes from its board.
ResonatorParams boardCircuit() { return findExampleResonator("wlan-2g4")->params; }

struct Case {
  const char* name;
  std::function<ResonatorParams()> start;
  DesignGoal goal;
  double f1, f3, center;
  std::vector<std::string> vary;
};

DesignRequest requestOf(const Case& c) {
  DesignRequest r;
  r.start = c.start();
  r.goal = c.goal;
  r.f1 = c.f1, r.f3 = c.f3, r.center = c.center;
  r.vary = c.vary;
  return r;
}

// Largest relative error of the targets in the Enter run of p, run here.
double enterRunError(const DesignRequest& r, const ResonatorParams& p) {
  BandResult band;
  if (TuningSolver::run(p, band).unconvergedSetting != 0)
    return std::numeric_limits<double>::infinity();
  if (r.goal == DesignGoal::Center) return std::fabs(band.center / r.center - 1);
  return std::max(std::fabs(band.fres[0] / r.f1 - 1), std::fabs(band.fres[2] / r.f3 - 1));
}

bool varied(const DesignRequest& r, std::string_view name) {
  return std::find(r.vary.begin(), r.vary.end(), name) != r.vary.end();
}

const Case kReachable[] = {
    {"reference, a band close by", referenceCircuit, DesignGoal::Band, 105, 114, 0, {"Lt", "Cs"}},
    {"reference, a band three times as high",
     referenceCircuit,
     DesignGoal::Band,
     300,
     320,
     0,
     {"Lt", "Cs"}},
    {"reference, a band three times as low",
     referenceCircuit,
     DesignGoal::Band,
     30,
     32,
     0,
     {"Cs", "Lt"}},
    {"reference, Lt and C2", referenceCircuit, DesignGoal::Band, 300, 330, 0, {"Lt", "C2"}},
    {"2.4 GHz class, the line and C3",
     microwaveCircuit,
     DesignGoal::Band,
     2400,
     2500,
     0,
     {"sLambda", "C3"}},
    {"2.4 GHz class, Lt and Zo", microwaveCircuit, DesignGoal::Band, 2400, 2500, 0, {"Lt", "Zo"}},
    {"varactor the other way round, fres1 above fres3",
     [] {
       ResonatorParams p = referenceCircuit();
       p.Cv1 = 8, p.Cv3 = 30;
       return p;
     },
     DesignGoal::Band,
     114,
     105,
     0,
     {"Lt", "Cs"}},
    {"start values finer than the data file's seven digits",
     [] {
       ResonatorParams p = referenceCircuit();
       p.C1 = 10.0001234f, p.C2 = 9.87654321f, p.Lt = 100.000123f;
       return p;
     },
     DesignGoal::Band,
     105,
     114,
     0,
     {"Lt", "Cs"}},
    {"reference, the centre by Lt", referenceCircuit, DesignGoal::Center, 0, 0, 150, {"Lt"}},
    {"reference, the centre by C3", referenceCircuit, DesignGoal::Center, 0, 0, 150, {"C3"}},
    {"2.4 GHz class, the centre by Ct", microwaveCircuit, DesignGoal::Center, 0, 0, 2450, {"Ct"}},
};

TEST(DesignSearch, TheEnterRunOfTheFoundValuesMeetsTheTargetsWithinATenthOfAPermille) {
  for (const Case& c : kReachable) {
    SCOPED_TRACE(c.name);
    const DesignRequest request = requestOf(c);
    const DesignResult r = designValues(request);
    ASSERT_EQ(r.outcome, DesignOutcome::Found) << r.message;
    EXPECT_EQ(designExitStatus(r.outcome), ExitStatus::Done);
    EXPECT_TRUE(r.message.empty());

    EXPECT_LE(enterRunError(request, r.params), kDesignTolerance);
    EXPECT_EQ(r.check.run.band, [&] {
      BandResult band;
      TuningSolver::run(r.params, band);
      return band;
    }());
    // Only the varied values changed, and each is positive.
    for (const NamedField& f : kParamFields) {
      if (varied(request, f.name))
        EXPECT_GT(r.params.*f.field, 0) << f.name;
      else
        EXPECT_EQ(r.params.*f.field, request.start.*f.field) << f.name;
    }
    ASSERT_EQ(r.varied.size(), request.vary.size());
    for (std::size_t j = 0; j < r.varied.size(); ++j) {
      EXPECT_EQ(r.varied[j].name, request.vary[j]);
      EXPECT_EQ(r.varied[j].from, request.start.*r.varied[j].field);
      EXPECT_EQ(r.varied[j].to, r.params.*r.varied[j].field);
    }
  }
}

TEST(DesignSearch, TheRecordAsTheDataFileKeepsItStillMeetsTheTargets) {
  for (const Case& c : kReachable) {
    SCOPED_TRACE(c.name);
    const DesignRequest request = requestOf(c);
    const DesignResult r = designValues(request);
    ASSERT_EQ(r.outcome, DesignOutcome::Found) << r.message;
    ResonatorParams reread;
    ASSERT_TRUE(ParamFile::parse(reread, ParamFile::formatLine(r.params)));
    EXPECT_EQ(r.saved, reread);
    EXPECT_LE(enterRunError(request, reread), kDesignTolerance);
    EXPECT_EQ(r.savedCheck.run.band.fres, [&] {
      BandResult band;
      TuningSolver::run(reread, band);
      return band.fres;
    }());
  }
}

TEST(DesignSearch, TheSetArgumentsTypeInTheFoundSinglesExactly) {
  for (const Case& c : kReachable) {
    SCOPED_TRACE(c.name);
    const DesignResult r = designValues(requestOf(c));
    ASSERT_EQ(r.outcome, DesignOutcome::Found) << r.message;
    ASSERT_EQ(r.setArguments.size(), c.vary.size());
    for (std::size_t j = 0; j < c.vary.size(); ++j) {
      const std::string& argument = r.setArguments[j];
      const auto eq = argument.find('=');
      ASSERT_NE(eq, std::string::npos) << argument;
      EXPECT_EQ(argument.substr(0, eq), c.vary[j]);
      const Entry typed = readEntry(argument.substr(eq + 1));
      ASSERT_EQ(typed.kind, EntryKind::Number) << argument;
      EXPECT_EQ(typed.value, r.params.**paramFieldNamed(c.vary[j])) << argument;
      // The shortest such text: one digit fewer no longer reads back.
      EXPECT_EQ(argument.substr(eq + 1), shortestText(typed.value));
    }
  }
}

TEST(DesignSearch, ABandBeyondTheVaractorsReachGivesTheNearestBandAndItsValues) {
  // The reference varactor tunes fres3 / fres1 by about 1.094 with Cs as
  // good as a short; a ratio of 2 is out of reach of any Lt and Cs.
  DesignRequest request;
  request.start = referenceCircuit();
  request.f1 = 100, request.f3 = 200;
  request.vary = {"Lt", "Cs"};
  const DesignResult r = designValues(request);
  ASSERT_EQ(r.outcome, DesignOutcome::Unreachable);
  EXPECT_EQ(designExitStatus(r.outcome), ExitStatus::Failed);

  // The nearest band is the Enter run of the values given with it, and it
  // lies nearer than the start's band.
  const double nearest = enterRunError(request, r.params);
  EXPECT_EQ(r.check.worstError, nearest);
  EXPECT_GT(nearest, kDesignTolerance);
  EXPECT_LT(nearest, enterRunError(request, request.start));
  BandResult band;
  ASSERT_EQ(TuningSolver::run(r.params, band).unconvergedSetting, 0);
  EXPECT_LT(band.fres[2] / band.fres[0], 1.1);
  for (const char* part : {"100 MHz", "200 MHz", "nearest", "Lt=", "Cs="})
    EXPECT_NE(r.message.find(part), std::string::npos) << part << " in: " << r.message;
  EXPECT_NE(r.message.find("Lt=" + shortestText(r.params.Lt)), std::string::npos) << r.message;
  EXPECT_NE(r.message.find(shortestText(band.fres[0]) + " MHz"), std::string::npos) << r.message;
}

// A band wider than the varied values can tune says why: the varactor's
// own ratio sqrt(Cv1/Cv3), and the widest fres3/fres1 the varied values
// reach with the rest fixed, at values given, which the Enter run
// confirms, and which is no narrower than the nearest band's.
TEST(DesignSearch, ABandWiderThanTheVariedValuesTuneSaysBothRatios) {
  DesignRequest request;
  request.start = findExampleResonator("vhf-lumped")->params;
  request.f1 = 60, request.f3 = 200;
  request.vary = {"Lt", "C3"};
  const DesignResult r = designValues(request);
  ASSERT_EQ(r.outcome, DesignOutcome::Unreachable);
  const std::string& m = r.message;
  const double varactor = std::sqrt(double{request.start.Cv1} / request.start.Cv3);
  EXPECT_NE(m.find("sqrt(Cv1/Cv3) = " + significantText(varactor, 4)), std::string::npos) << m;
  EXPECT_NE(m.find("fres3/fres1 = 3.333"), std::string::npos) << m;

  const std::string said = "with the other values fixed is fres3/fres1 = ";
  const std::size_t at = m.find(said), lt = m.find("(at Lt="), c3 = m.find(" C3=", lt);
  ASSERT_NE(at, std::string::npos) << m;
  ASSERT_NE(lt, std::string::npos) << m;
  const double claimed = std::stod(m.substr(at + said.size()));
  ResonatorParams widest = request.start;
  widest.Lt = std::stof(m.substr(lt + 7));
  widest.C3 = std::stof(m.substr(c3 + 4));
  BandResult band;
  ASSERT_EQ(TuningSolver::run(widest, band).unconvergedSetting, 0) << m;
  const double reached = double{band.fres[2]} / band.fres[0];
  EXPECT_NEAR(reached, claimed, 1e-3 * claimed);
  EXPECT_LT(reached, 200.0 / 60);
  ASSERT_TRUE(r.check.run.bandComputed);
  EXPECT_GE(reached, double{r.check.run.band.fres[2]} / r.check.run.band.fres[0]);
}

// A refusal names the input, the rule and the value at fault; a start the
// search cannot take says why in its line.
struct Refusal {
  const char* name;
  std::function<void(DesignRequest&)> change;
  DesignOutcome outcome;
  const char* says;  // the value named, or for StartFails a part of the line
  RequestInput input = RequestInput::Vary;
  InputRule rule = InputRule::Malformed;
};

TEST(DesignSearch, RequestsTheSearchCannotTakeAreRefusedNamingTheInputAndTheValue) {
  const Refusal refusals[] = {
      {"a varied value that is 0",
       [](DesignRequest& r) {
         r.vary = {"Lt", "L1"};
       },
       DesignOutcome::ZeroStart, "L1", RequestInput::Vary, InputRule::ZeroStart},
      {"a varied value that is negative",
       [](DesignRequest& r) {
         r.start.Cs = -5, r.vary = {"Lt", "Cs"};
       },
       DesignOutcome::ZeroStart, "Cs", RequestInput::Vary, InputRule::NotPositiveStart},
      {"a line of no length has no impedance to vary",
       [](DesignRequest& r) {
         r.vary = {"Lt", "Zo"};
       },
       DesignOutcome::Insensitive, "Zo", RequestInput::Vary, InputRule::MovesNoEdge},
      {"nor for the centre",
       [](DesignRequest& r) { r.goal = DesignGoal::Center, r.center = 120, r.vary = {"Zo"}; },
       DesignOutcome::Insensitive, "Zo", RequestInput::Vary, InputRule::MovesNoCentre},
      {"two inductors in one branch act as their sum",
       [](DesignRequest& r) {
         r.start.Ls = 2, r.vary = {"Lv", "Ls"};
       },
       DesignOutcome::SingularPair, "Lv", RequestInput::Vary, InputRule::SameProportion},
      {"a varactor value",
       [](DesignRequest& r) {
         r.vary = {"Cv1", "Lt"};
       },
       DesignOutcome::BadRequest, "Cv1", RequestInput::Vary, InputRule::NotAllowed},
      {"fo",
       [](DesignRequest& r) {
         r.vary = {"Lt", "fo"};
       },
       DesignOutcome::BadRequest, "fo", RequestInput::Vary, InputRule::NotAllowed},
      {"a board value on a line typed as Zo and sLambda",
       [](DesignRequest& r) {
         r.vary = {"w", "Lt"};
       },
       DesignOutcome::BadRequest, "w", RequestInput::Vary, InputRule::ElectricalLine},
      {"the strip's thickness, which no design sets",
       [](DesignRequest& r) {
         r.start = boardCircuit();
         r.vary = {"t", "Cs"};
       },
       DesignOutcome::BadRequest, "t", RequestInput::Vary, InputRule::NotAllowed},
      {"Zo and the width that sets it",
       [](DesignRequest& r) {
         r.vary = {"Zo", "w"};
       },
       DesignOutcome::BadRequest, "Zo", RequestInput::Vary, InputRule::OneLineQuantity},
      {"the length and sLambda on a board",
       [](DesignRequest& r) {
         r.start = boardCircuit();
         r.vary = {"l", "sLambda"};
       },
       DesignOutcome::BadRequest, "l", RequestInput::Vary, InputRule::OneLineQuantity},
      {"no such parameter",
       [](DesignRequest& r) {
         r.vary = {"Lt", "Lx"};
       },
       DesignOutcome::BadRequest, "Lx", RequestInput::Vary, InputRule::UnknownName},
      {"a name that breaks the line",
       [](DesignRequest& r) {
         r.vary = {"Lt\nCs", "Cs"};
       },
       DesignOutcome::BadRequest, "Lt\nCs", RequestInput::Vary, InputRule::UnknownName},
      {"a name in the wrong case",
       [](DesignRequest& r) {
         r.vary = {"lt", "Cs"};
       },
       DesignOutcome::BadRequest, "lt", RequestInput::Vary, InputRule::UnknownName},
      {"a value named twice",
       [](DesignRequest& r) {
         r.vary = {"Lt", "Lt"};
       },
       DesignOutcome::BadRequest, "Lt", RequestInput::Vary, InputRule::NamedTwice},
      {"one value for a band", [](DesignRequest& r) { r.vary = {"Lt"}; }, DesignOutcome::BadRequest,
       "", RequestInput::Band, InputRule::VariedCount},
      {"three values for a band",
       [](DesignRequest& r) {
         r.vary = {"Lt", "Cs", "C1"};
       },
       DesignOutcome::BadRequest, "", RequestInput::Band, InputRule::VariedCount},
      {"two values for a centre",
       [](DesignRequest& r) { r.goal = DesignGoal::Center, r.center = 120; },
       DesignOutcome::BadRequest, "", RequestInput::Center, InputRule::VariedCount},
      {"a band edge at 0 MHz", [](DesignRequest& r) { r.f1 = 0; }, DesignOutcome::BadRequest, "",
       RequestInput::Band, InputRule::NotPositive},
      {"a negative band edge", [](DesignRequest& r) { r.f3 = -114; }, DesignOutcome::BadRequest, "",
       RequestInput::Band, InputRule::NotPositive},
      {"a band edge that is no number",
       [](DesignRequest& r) { r.f1 = std::numeric_limits<double>::quiet_NaN(); },
       DesignOutcome::BadRequest, "", RequestInput::Band, InputRule::NotPositive},
      {"an infinite centre",
       [](DesignRequest& r) {
         r.goal = DesignGoal::Center, r.vary = {"Lt"};
         r.center = std::numeric_limits<double>::infinity();
       },
       DesignOutcome::BadRequest, "", RequestInput::Center, InputRule::NotPositive},
      {"a band ordered against the varactor: Cv1 is the larger, so fres1 the lower",
       [](DesignRequest& r) { r.f1 = 114, r.f3 = 105; }, DesignOutcome::BadRequest, "",
       RequestInput::Band, InputRule::AgainstVaractor},
      {"a start whose Enter run never settles",
       [](DesignRequest& r) {
         r.start.Lv = 0, r.start.Lt = 0, r.start.Ct = 10;
         r.vary = {"C1", "C2"};
       },
       DesignOutcome::StartFails, "does not converge"},
      {"a start whose Enter run divides by zero", [](DesignRequest& r) { r.start.fo = 0; },
       DesignOutcome::StartFails, "fails: division by zero"},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    DesignRequest request;
    request.start = referenceCircuit();
    request.f1 = 105, request.f3 = 114;
    request.vary = {"Lt", "Cs"};
    refusal.change(request);
    const DesignResult r = designValues(request);
    EXPECT_EQ(r.outcome, refusal.outcome) << r.message;
    EXPECT_EQ(designExitStatus(r.outcome), refusal.outcome == DesignOutcome::StartFails
                                               ? ExitStatus::Failed
                                               : ExitStatus::Usage);
    if (refusal.outcome == DesignOutcome::StartFails) {
      EXPECT_FALSE(r.problem);
      EXPECT_NE(r.message.find(refusal.says), std::string::npos) << r.message;
      EXPECT_EQ(r.message.find('\n'), std::string::npos) << "one line";
    } else {
      ASSERT_TRUE(r.problem);
      EXPECT_EQ(r.problem->input, refusal.input);
      EXPECT_EQ(r.problem->rule, refusal.rule);
      EXPECT_EQ(r.problem->name, refusal.says);
    }
    EXPECT_TRUE(r.setArguments.empty());
  }
}

// E12 as IEC 60063 lists it, written out here.
const float kE12[] = {1.0f, 1.2f, 1.5f, 1.8f, 2.2f, 2.7f, 3.3f, 3.9f, 4.7f, 5.6f, 6.8f, 8.2f};

// The E12 values next to v, from the list above.
std::vector<float> e12Neighbours(float v) {
  float below = 0, above = std::numeric_limits<float>::infinity();
  for (double decade = 1e-3; decade <= 1e6; decade *= 10) {
    for (const float m : kE12) {
      const auto s = static_cast<float>(m * decade);
      if (s <= v) below = std::max(below, s);
      if (s >= v) above = std::min(above, s);
    }
  }
  if (below == above) return {below};
  return {below, above};
}

bool nearlyEqual(float a, float b) { return std::fabs(a - b) <= 1e-6f * std::fabs(b); }

TEST(DesignSearch, SnappingKeepsTheBestBandOfTheNeighbouringStandardValues) {
  DesignRequest request;
  request.start = referenceCircuit();
  request.f1 = 105, request.f3 = 114;
  request.vary = {"Lt", "Cs"};
  request.snap = StandardSeries::E12;
  const DesignResult r = designValues(request);
  ASSERT_EQ(r.outcome, DesignOutcome::Found) << r.message;
  ASSERT_TRUE(r.snapped);
  EXPECT_EQ(r.snapped->series, StandardSeries::E12);

  // Every pair of neighbours, tried here: none gives a smaller largest error.
  double best = std::numeric_limits<double>::infinity();
  ResonatorParams bestParams;
  for (const float lt : e12Neighbours(r.params.Lt)) {
    for (const float cs : e12Neighbours(r.params.Cs)) {
      ResonatorParams p = r.params;
      p.Lt = lt, p.Cs = cs;
      const double error = enterRunError(request, p);
      if (error < best) best = error, bestParams = p;
    }
  }
  EXPECT_TRUE(nearlyEqual(r.snapped->params.Lt, bestParams.Lt)) << r.snapped->params.Lt;
  EXPECT_TRUE(nearlyEqual(r.snapped->params.Cs, bestParams.Cs)) << r.snapped->params.Cs;
  EXPECT_NEAR(r.snapped->check.worstError, best, 1e-6);
  EXPECT_EQ(r.snapped->check.worstError, enterRunError(request, r.snapped->params));
  ASSERT_EQ(r.snapped->varied.size(), 2u);
  EXPECT_EQ(r.snapped->varied[0].from, r.params.Lt);
  EXPECT_EQ(r.snapped->varied[0].to, r.snapped->params.Lt);
}

TEST(DesignSearch, SnappingLeavesTheLineAsFound) {
  DesignRequest request;
  request.start = microwaveCircuit();
  request.f1 = 2400, request.f3 = 2500;
  request.vary = {"sLambda", "C3"};
  request.snap = StandardSeries::E24;
  const DesignResult r = designValues(request);
  ASSERT_EQ(r.outcome, DesignOutcome::Found) << r.message;
  ASSERT_TRUE(r.snapped);
  EXPECT_EQ(r.snapped->params.sLambda, r.params.sLambda);
  const StandardNeighbours n = standardNeighbours(r.params.C3, StandardSeries::E24);
  EXPECT_TRUE(r.snapped->params.C3 == n.below || r.snapped->params.C3 == n.above);
}

// The record as the designer meets it after the design: written by F7,
// read back, the microstrip panel opened and closed on it.
ResonatorParams afterThePanel(const ResonatorParams& p) {
  ResonatorParams read;
  ParamFile::parse(read, ParamFile::formatLine(p));
  recomputeLineFromBoard(read);
  return read;
}

TEST(DesignSearch, OnABoardTheFoundRecordKeepsItsBandThroughThePanel) {
  struct BoardCase {
    const char* name;
    std::vector<std::string> vary;
    // The board's value the search sets, beside the one asked for.
    const char* board;
  };
  const BoardCase cases[] = {
      {"sLambda, set by the length", {"sLambda", "Cs"}, "l"},
      {"Zo, set by the width", {"Zo", "Cs"}, "w"},
      {"the length itself", {"l", "Cs"}, nullptr},
      {"the width itself", {"Cs", "w"}, nullptr},
      {"the board's permittivity", {"Er", "Cs"}, nullptr},
      {"the board's height", {"h", "Cs"}, nullptr},
  };
  for (const BoardCase& c : cases) {
    SCOPED_TRACE(c.name);
    DesignRequest request;
    request.start = boardCircuit();
    ASSERT_TRUE(lineDescribedByBoard(request.start));
    request.f1 = 2380, request.f3 = 2520;
    request.vary = c.vary;
    const DesignResult r = designValues(request);
    ASSERT_EQ(r.outcome, DesignOutcome::Found) << r.message;
    EXPECT_TRUE(r.warnings.empty());
    EXPECT_TRUE(lineDescribedByBoard(r.params));
    EXPECT_LE(enterRunError(request, r.params), kDesignTolerance);
    EXPECT_LE(enterRunError(request, afterThePanel(r.params)), kDesignTolerance);
    std::vector<std::string_view> names;
    for (const VariedValue& v : r.varied) names.push_back(v.name);
    if (c.board) {
      EXPECT_EQ(names, (std::vector<std::string_view>{c.vary[0], c.board, c.vary[1]}));
      EXPECT_NE(r.varied[1].to, r.varied[1].from);
    }
    // The --set arguments give the record from the start, the panel's line
    // with them.
    ResonatorParams typed = request.start;
    for (const std::string& a : r.setArguments) {
      const std::size_t eq = a.find('=');
      typed.**paramFieldNamed(a.substr(0, eq)) = readEntry(a.substr(eq + 1)).value;
    }
    EXPECT_EQ(ParamFile::formatLine(typed), ParamFile::formatLine(r.params));
  }
}

TEST(DesignSearch, OnALineTypedAsZoAndSLambdaTheBoardStaysAndAWarningSaysSo) {
  DesignRequest request;
  request.start = boardCircuit();
  request.start.Zo = 50;
  ASSERT_FALSE(lineDescribedByBoard(request.start));
  request.f1 = 2380, request.f3 = 2520;
  request.vary = {"sLambda", "Cs"};
  const DesignResult r = designValues(request);
  ASSERT_EQ(r.outcome, DesignOutcome::Found) << r.message;
  EXPECT_EQ(r.params.l, request.start.l);
  EXPECT_EQ(r.varied.size(), 2u);
  ASSERT_EQ(r.warnings.size(), 1u);
  EXPECT_NE(r.warnings[0].find("microstrip panel would replace the found sLambda"),
            std::string::npos)
      << r.warnings[0];
}

// A centre between those of the two sides of the panel's step of Zo at
// w/h = 1 has no width: the nearer side is given, with a warning that says
// the step.
TEST(DesignSearch, ACentreInThePanelsStepAtARatioOfOneGetsTheNearerWidth) {
  ResonatorParams narrow = boardCircuit();
  narrow.w = narrow.h;
  recomputeLineFromBoard(narrow);
  ResonatorParams wide = narrow;
  wide.w = std::nextafter(narrow.h, 1.0f);
  recomputeLineFromBoard(wide);
  ASSERT_NE(narrow.Zo, wide.Zo);
  const double narrowCentre = runEnter(narrow).band.center, wideCentre = runEnter(wide).band.center;
  ASSERT_GT(std::fabs(wideCentre / narrowCentre - 1), 2 * kDesignTolerance);

  DesignRequest request;
  request.start = boardCircuit();
  request.goal = DesignGoal::Center;
  request.center = narrowCentre + (wideCentre - narrowCentre) * 0.4;  // the narrow side nearer
  request.vary = {"w"};
  const DesignResult r = designValues(request);
  ASSERT_EQ(r.outcome, DesignOutcome::Found) << r.message;
  ASSERT_EQ(r.warnings.size(), 1u);
  EXPECT_NE(r.warnings[0].find("step from " + shortestText(narrow.Zo) + " to " +
                               shortestText(wide.Zo) + " ohm at w/h = 1"),
            std::string::npos)
      << r.warnings[0];
  EXPECT_LE(r.params.w, narrow.h);
  EXPECT_NEAR(r.params.w / narrow.h, 1, 1e-3);
  EXPECT_TRUE(lineDescribedByBoard(r.params));
}

TEST(DesignSearch, SnappingLeavesTheBoardAsFound) {
  DesignRequest request;
  request.start = boardCircuit();
  request.f1 = 2380, request.f3 = 2520;
  request.vary = {"sLambda", "Cs"};
  request.snap = StandardSeries::E24;
  const DesignResult r = designValues(request);
  ASSERT_EQ(r.outcome, DesignOutcome::Found) << r.message;
  ASSERT_TRUE(r.snapped);
  EXPECT_EQ(r.snapped->params.l, r.params.l);
  EXPECT_EQ(r.snapped->params.sLambda, r.params.sLambda);
  EXPECT_NE(r.snapped->params.Cs, r.params.Cs);
}

}  // namespace
}  // namespace tunex
