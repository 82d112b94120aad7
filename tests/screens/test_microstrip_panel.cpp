// The microstrip panel: its layout, the field keys and the quick edit, the
// prompt area, closing with Zo and sLambda, the checked quotient behind
// sLambda, the warning for a w/h ratio outside the equations' range, and a
// designed record that keeps its band when the panel is opened and closed.

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/design_search.h"
#include "core/enter_run.h"
#include "core/example_resonators.h"
#include "core/failure.h"
#include "core/param_file.h"
#include "core/single_quotient.h"
#include "display/key_event.h"
#include "display/screen.h"
#include "screens/microstrip_panel.h"
#include "screens/wh_message.h"
#include "tests/support/scripted_keys.h"
#include "tests/support/test_support.h"

namespace tunex::test {
namespace {

std::vector<KeyEvent> typed(std::string_view text) {
  std::vector<KeyEvent> keys;
  for (char c : text) keys.push_back(KeyEvent::character(static_cast<std::uint8_t>(c)));
  return keys;
}
constexpr char kEsc = 27;

// The default line data, l = 10 mm, on a screen set up as the main loop
// leaves it with the line menu's question on row 23.
struct PanelBench {
  Screen screen{consoleFont()};
  ResonatorParams p;
  std::optional<NextStep> result;  // empty when the keys ran out in the panel
  std::size_t keysLeft = 0;

  PanelBench() {
    screen.open();
    screen.setTextRegion(1, 28);
    ParamFile::setLoadDefaults(p);
    p.l = 10;
    screen.setTextColor(3);
    screen.locate(23, 5);
    screen.printText("Select what to change in TL ?");
    screen.endLine();
  }
  void open(std::string_view keys) { play(keys, std::nullopt); }
  void openAt(MicrostripField field, std::string_view keys) { play(keys, field); }
  std::string textAt(int row, int column, int length) const {
    return screen.rowText(row).substr(static_cast<std::size_t>(column - 1),
                                      static_cast<std::size_t>(length));
  }
  bool blankAt(int row, int column, int length) const {
    return textAt(row, column, length).find_first_not_of(' ') == std::string::npos;
  }

 private:
  void play(std::string_view text, std::optional<MicrostripField> field) {
    test::ScriptedKeys keys(typed(text));
    try {
      result = field ? MicrostripPanel::openAtField(p, screen, keys, *field)
                     : MicrostripPanel::open(p, screen, keys);
    } catch (const ProgramEnd&) {
      result.reset();
    }
    keysLeft = keys.remaining();
  }
};

struct Shown {
  int row, column;
  const char* text;
};

TEST(MicrostripPanel, OpeningShowsTheFiveFieldsInColourSevenWithoutScrolling) {
  PanelBench b;
  b.screen.locate(2, 1);
  b.screen.printText("above the panel");
  b.open("");
  const Shown layout[] = {
      {22, 5, "Now:"},          {22, 15, " Change: l, w, h, t, Er ?"},
      {24, 5, "Er :   4.5"},    {25, 5, "t  :  30.0 um"},
      {26, 5, "w  :  1.00 mm"}, {26, 25, " esc: OK           "},
      {27, 5, "h  :  1.60 mm"}, {28, 5, "l  :  10.0 mm"},
  };
  for (const Shown& s : layout)
    EXPECT_EQ(b.textAt(s.row, s.column, static_cast<int>(std::string(s.text).size())), s.text);
  EXPECT_TRUE(b.blankAt(23, 5, 29)) << "the menu question is erased";
  EXPECT_EQ(b.textAt(2, 1, 15), "above the panel") << "nothing scrolled";
  EXPECT_EQ(b.screen.charColorAt(28, 5), 7);
  EXPECT_EQ(b.screen.charColorAt(22, 5), 7);
  EXPECT_EQ(b.screen.textTop(), 1);
  EXPECT_EQ(b.screen.textBottom(), 30);
}

TEST(MicrostripPanel, FieldKeysAskForTheirValueAndShowTheFieldAgain) {
  struct Case {
    char key;
    const char* prompt;
    ParamField field;
    int row;
    const char* line;  // after entering 2
  };
  const Case cases[] = {
      {'e', "Er :? ", &ResonatorParams::Er, 24, "Er :   2.0"},
      {'E', "Er :? ", &ResonatorParams::Er, 24, "Er :   2.0"},
      {'r', "Er :? ", &ResonatorParams::Er, 24, "Er :   2.0"},
      {'h', "h /mm :? ", &ResonatorParams::h, 27, "h  :  2.00 mm"},
      {'t', "t /um :? ", &ResonatorParams::t, 25, "t  :   2.0 um"},
      {'w', "w /mm :? ", &ResonatorParams::w, 26, "w  :  2.00 mm"},
      {'l', "l /mm :? ", &ResonatorParams::l, 28, "l  :   2.0 mm"},
  };
  for (const Case& c : cases) {
    PanelBench asking;
    asking.open(std::string(1, c.key) + "2");
    const std::string prompt = std::string(c.prompt) + "2";
    EXPECT_EQ(asking.textAt(24, 25, static_cast<int>(prompt.size())), prompt) << c.key;

    PanelBench entered;
    entered.open(std::string(1, c.key) + "2\r");
    EXPECT_EQ(entered.p.*c.field, 2) << c.key;
    EXPECT_EQ(entered.textAt(c.row, 5, static_cast<int>(std::string(c.line).size())), c.line)
        << c.key;
    EXPECT_TRUE(entered.blankAt(24, 25, 19)) << c.key << ": the prompt area is blanked";
  }
}

TEST(MicrostripPanel, OtherKeysDoNothingUntilEsc) {
  PanelBench b;
  const ResonatorParams before = b.p;
  b.open("HTWLRcmfz1\r");
  EXPECT_FALSE(b.result);
  ResonatorParams after = b.p;
  EXPECT_EQ(after, before);
  EXPECT_TRUE(b.blankAt(24, 25, 19));
}

TEST(MicrostripPanel, EveryPassBlanksThePromptArea) {
  PanelBench b;
  b.screen.locate(24, 1);
  b.screen.printText(std::string(79, 'X'));
  b.openAt(MicrostripField::w, "\r");
  EXPECT_EQ(b.textAt(24, 25, 19), std::string(19, ' '));
  EXPECT_EQ(b.textAt(24, 44, 36), std::string(36, 'X'));
}

TEST(MicrostripPanel, ClosingComputesZoAndSLambdaFromTheLine) {
  PanelBench b;
  b.p.Zo = 50;
  b.p.sLambda = 0.25f;
  b.open(std::string(1, kEsc) + "x");
  EXPECT_EQ(b.result, NextStep::LoopEntry);
  EXPECT_NEAR(b.p.Zo, 84.761f, 0.001f);
  EXPECT_NEAR(b.p.sLambda, 0.008529f, 0.000001f);
  EXPECT_EQ(b.textAt(4, 5, 12), "    84.8 ohm");
  EXPECT_EQ(b.textAt(5, 5, 9), "  0.0085 ");
  EXPECT_EQ(b.screen.charColorAt(4, 9), 7);
  EXPECT_EQ(b.keysLeft, 1u);
  for (int row : {22, 24, 26}) EXPECT_TRUE(b.blankAt(row, 5, 37)) << row;
  for (int row : {25, 27, 28}) EXPECT_TRUE(b.blankAt(row, 5, 13)) << row;
  EXPECT_EQ(b.textAt(26, 42, 2), "  ") << "the hint ends at column 43";
  EXPECT_EQ(b.screen.textBottom(), 30) << "the region stays 1..30";
}

TEST(MicrostripPanel, SLambdaIsTheLengthInWavelengthsOnTheLine) {
  struct Case {
    float fo, l, Er;
    double sLambda;
  };
  const Case cases[] = {
      {144, 10, 1, 10.0 * 144 / 300000},  // air: the velocity factor is 1
      {144, 0, 4.5f, 0},
      {0, 10, 4.5f, 0},
      {1000, 75, 1, 0.25},
  };
  for (const Case& c : cases) {
    PanelBench b;
    b.p.fo = c.fo;
    b.p.l = c.l;
    b.p.Er = c.Er;
    b.open(std::string(1, kEsc));
    EXPECT_FLOAT_EQ(b.p.sLambda, static_cast<float>(c.sLambda)) << c.fo << " " << c.l;
  }
}

TEST(MicrostripPanel, TheQuickEditAsksAtOnceWithoutDrawingThePanel) {
  PanelBench b;
  b.screen.locate(2, 1);
  b.screen.printText("above the panel");
  b.openAt(MicrostripField::l, "25\r");
  EXPECT_EQ(b.textAt(28, 5, 13), "l  :  25.0 mm");
  EXPECT_TRUE(b.blankAt(22, 1, 80)) << "no title";
  EXPECT_TRUE(b.blankAt(27, 1, 80)) << "no other field";
  EXPECT_EQ(b.textAt(23, 5, 29), "Select what to change in TL ?");
  EXPECT_EQ(b.textAt(2, 1, 15), "above the panel") << "nothing scrolled";
  EXPECT_TRUE(b.blankAt(24, 25, 19));

  PanelBench closed;
  closed.openAt(MicrostripField::l, "25\r" + std::string(1, kEsc));
  EXPECT_EQ(closed.result, NextStep::LoopEntry);
  EXPECT_TRUE(closed.blankAt(28, 5, 13));
  EXPECT_NEAR(closed.p.sLambda, 0.008529f * 2.5f, 0.000002f);
}

TEST(MicrostripPanel, AFailedCalculationKeepsZoAndSLambdaAndTheEnteredValues) {
  PanelBench b;
  b.p.Zo = 50;
  b.p.sLambda = 0.25f;
  test::ScriptedKeys keys(typed("t-30\r" + std::string(1, kEsc)));
  EXPECT_THROW(MicrostripPanel::open(b.p, b.screen, keys), Failure);
  EXPECT_EQ(b.p.t, -30);
  EXPECT_EQ(b.p.Zo, 50);
  EXPECT_EQ(b.p.sLambda, 0.25f);
}

TEST(MicrostripPanel, AnOutOfRangeRatioIsShownAfterZoAndWaitsForAKey) {
  PanelBench b;
  b.p.h = 0;  // replaced by 0.0001 mm: w/h far above 20
  b.open(std::string(1, kEsc) + "xy");
  EXPECT_EQ(b.result, NextStep::MainScreen);
  EXPECT_EQ(b.p.h, 0.0001f) << "the replacement is kept";
  EXPECT_NE(b.p.Zo, 100) << "Zo is computed before the message";
  EXPECT_EQ(b.keysLeft, 1u) << "one key acknowledges the message";
  EXPECT_EQ(b.textAt(12, 30, 17), "w/h alue ylitetty");
  EXPECT_EQ(b.textAt(13, 30, 28), "kuittaa jollakin n\x84pp\x84imell\x84");
  EXPECT_EQ(b.screen.charColorAt(12, 30), 14);
  EXPECT_TRUE(b.blankAt(4, 1, 80)) << "the screen was cleared";
  for (PixelPos corner : {PixelPos{310, 170}, PixelPos{111, 70}, PixelPos{509, 270},
                          PixelPos{111, 270}, PixelPos{509, 70}, PixelPos{200, 100}})
    EXPECT_EQ(b.screen.pixel(corner.x, corner.y), 14) << corner.x << "," << corner.y;
  for (PixelPos outside :
       {PixelPos{110, 170}, PixelPos{510, 170}, PixelPos{310, 69}, PixelPos{310, 271}})
    EXPECT_EQ(b.screen.pixel(outside.x, outside.y), 0) << outside.x << "," << outside.y;
}

TEST(MicrostripPanel, TheRatioIsCheckedAgainstTheEquationsRange) {
  struct Case {
    float w, h;
    bool inRange;
  };
  const Case cases[] = {
      {1, 1.6f, true}, {0.1f, 1, true},   {19, 1, true},  {0.04f, 1, false},
      {25, 1, false},  {1, -1.6f, false}, {-1, 1, false}, {0.0001f, 1.6f, false},
  };
  for (const Case& c : cases) {
    ResonatorParams p;
    p.w = c.w;
    p.h = c.h;
    EXPECT_EQ(widthRatioInRange(p), c.inRange) << c.w << "/" << c.h;
  }
}

// The 2.4 GHz example designed for 2380 to 2520 MHz by its line and Cs,
// written as F7 writes it, read back, the panel opened and closed with Esc,
// and F7 again: the Enter run still gives the designed band. A design that
// set sLambda alone would be back at about 2476 to 2627 MHz here, the band
// of the example's unchanged length.
TEST(MicrostripPanel, ADesignedRecordKeepsItsBandWhenThePanelIsOpenedAndClosed) {
  DesignRequest request;
  request.start = findExampleResonator("wlan-2g4")->params;
  request.f1 = 2380, request.f3 = 2520;
  request.vary = {"sLambda", "Cs"};
  const DesignResult design = designValues(request);
  ASSERT_EQ(design.outcome, DesignOutcome::Found) << design.message;

  PanelBench b;
  ParamFile::parse(b.p, ParamFile::formatLine(design.params));
  b.open("\x1b");
  ASSERT_EQ(b.result, NextStep::LoopEntry);
  ResonatorParams saved;
  ParamFile::parse(saved, ParamFile::formatLine(b.p));
  const EnterRun run = runEnter(saved);
  ASSERT_TRUE(run.bandComputed);
  EXPECT_NEAR(run.band.fres[0] / 2380, 1, kDesignTolerance);
  EXPECT_NEAR(run.band.fres[2] / 2520, 1, kDesignTolerance);
}

TEST(PanelQuotient, StoresTheQuotientAsASingleOrFails) {
  const float most = std::numeric_limits<float>::max();
  EXPECT_EQ(singleQuotient(1, 4), 0.25f);
  EXPECT_EQ(singleQuotient(1440.0 * 0.25, 1440), 0.25f);
  EXPECT_EQ(singleQuotient(0, -3), 0.0f);
  EXPECT_EQ(singleQuotient(static_cast<double>(most), 1), most);
  EXPECT_EQ(singleQuotient(-static_cast<double>(most), 1), -most);
  struct Case {
    double numerator, divisor;
    FailureCode code;
  };
  const Case failing[] = {
      {1, 0, FailureCode::DivisionByZero}, {0, 0, FailureCode::DivisionByZero},
      {1e39, 1, FailureCode::Overflow},    {-1e39, 1, FailureCode::Overflow},
      {1, 1e-40, FailureCode::Overflow},
  };
  for (const Case& c : failing) {
    try {
      singleQuotient(c.numerator, c.divisor);
      ADD_FAILURE() << c.numerator << "/" << c.divisor << ": no failure";
    } catch (const Failure& f) {
      EXPECT_EQ(f.code(), c.code) << c.numerator << "/" << c.divisor;
    }
  }
}

}  // namespace
}  // namespace tunex::test
