// The component menus on their own: each menu's keys, prompts and fields,
// the entry line, the varactor submenu, the rescaling of sLambda for a new
// fo, and the hand-over of the line menu to the microstrip panel.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "shell/component_menus.h"
#include "tests/shell/shell_fixture.h"

namespace tunex::test {
namespace {

using MenuRun = NextStep (*)(ResonatorParams&, Screen&, KeySource&);

// A menu opened on a screen set up as the main loop leaves it.
struct MenuBench {
  Screen screen{consoleFont()};
  Script keys;
  ResonatorParams p;
  std::optional<NextStep> result;  // empty when the script ran out in the menu

  MenuBench() {
    screen.open();
    screen.setTextRegion(1, 28);
    screen.setTextColor(3);
    ParamFile::setLoadDefaults(p);
  }
  void run(MenuRun menu) {
    try {
      result = menu(p, screen, keys);
    } catch (const ProgramEnd&) {
      result.reset();
    }
  }
  std::string textAt(int row, int column, int length) const {
    return screen.rowText(row).substr(static_cast<std::size_t>(column - 1),
                                      static_cast<std::size_t>(length));
  }
};

struct ValueEntry {
  const char* menu;
  MenuRun run;
  const char* keys;  // the selection, with the submenu's key before it
  const char* prompt;
  ParamField field;
  int row, column;  // the value field
};

const ValueEntry kValueEntries[] = {
    {"capacitor", ComponentMenus::runCapacitorMenu, "1", "C1 / pF :", &ResonatorParams::C1, 15, 25},
    {"capacitor", ComponentMenus::runCapacitorMenu, "2", "C2 / pF :", &ResonatorParams::C2, 3, 30},
    {"capacitor", ComponentMenus::runCapacitorMenu, "3", "C3 / pF :", &ResonatorParams::C3, 15, 41},
    {"capacitor", ComponentMenus::runCapacitorMenu, "s", "Cs / pF :", &ResonatorParams::Cs, 7, 25},
    {"capacitor", ComponentMenus::runCapacitorMenu, "t", "Ct / pF :", &ResonatorParams::Ct, 15, 5},
    {"capacitor", ComponentMenus::runCapacitorMenu, "v1", "Cv1 / pF :", &ResonatorParams::Cv1, 22,
     52},
    {"capacitor", ComponentMenus::runCapacitorMenu, "v2", "Cv2 / pF :", &ResonatorParams::Cv2, 22,
     61},
    {"capacitor", ComponentMenus::runCapacitorMenu, "v3", "Cv3 / pF :", &ResonatorParams::Cv3, 22,
     70},
    {"varactor", ComponentMenus::runVaractorMenu, "2", "Cv2 / pF :", &ResonatorParams::Cv2, 22, 61},
    {"inductor", ComponentMenus::runInductorMenu, "1", "L1 / nH :", &ResonatorParams::L1, 16, 25},
    {"inductor", ComponentMenus::runInductorMenu, "2", "L2 / nH :", &ResonatorParams::L2, 4, 30},
    {"inductor", ComponentMenus::runInductorMenu, "3", "L3 / nH :", &ResonatorParams::L3, 16, 41},
    {"inductor", ComponentMenus::runInductorMenu, "s", "Ls / nH :", &ResonatorParams::Ls, 8, 25},
    {"inductor", ComponentMenus::runInductorMenu, "t", "Lt / nH :", &ResonatorParams::Lt, 16, 5},
    {"inductor", ComponentMenus::runInductorMenu, "v", "Lv / nH :", &ResonatorParams::Lv, 10, 41},
    {"line", ComponentMenus::runLineMenu, "z", "Zo / ohm :", &ResonatorParams::Zo, 4, 5},
    {"line", ComponentMenus::runLineMenu, "o", "Zo / ohm :", &ResonatorParams::Zo, 4, 5},
    {"line", ComponentMenus::runLineMenu, "s", "s /lambda :", &ResonatorParams::sLambda, 5, 5},
};

TEST(ComponentMenus, EachKeyAsksForItsValueOnTheEntryLine) {
  for (const ValueEntry& e : kValueEntries) {
    MenuBench b;
    b.keys << e.keys << "12";
    b.run(e.run);
    const std::string shown = std::string(e.prompt) + "? 12";
    EXPECT_EQ(b.textAt(25, 15, static_cast<int>(shown.size())), shown) << e.menu << " " << e.keys;
  }
}

TEST(ComponentMenus, AnEntryIsStoredAndShownInItsFieldInColourSeven) {
  for (const ValueEntry& e : kValueEntries) {
    MenuBench b;
    b.keys << e.keys << "12.5\r" << KeyEvent::none();
    b.run(e.run);
    EXPECT_EQ(b.p.*e.field, 12.5f) << e.menu << " " << e.keys;
    const bool wide = e.field == &ResonatorParams::Zo || e.field == &ResonatorParams::sLambda;
    const std::string field = e.field == &ResonatorParams::Zo        ? "    12.5 ohm"
                              : e.field == &ResonatorParams::sLambda ? " 12.5000 "
                                                                     : "  12.5";
    EXPECT_EQ(b.textAt(e.row, e.column, static_cast<int>(field.size())), field)
        << e.menu << " " << e.keys;
    EXPECT_EQ(b.screen.charColorAt(e.row, e.column + (wide ? 6 : 4)), 7) << e.menu << e.keys;
    EXPECT_TRUE(b.textAt(25, 15, 25).find_first_not_of(' ') == std::string::npos)
        << "the entry line is blanked on the next pass";
  }
}

TEST(ComponentMenus, AnEmptyEntryStoresZero) {
  MenuBench b;
  b.p.C3 = 8;
  b.keys << "3\r" << kEsc;
  b.run(ComponentMenus::runCapacitorMenu);
  EXPECT_EQ(b.p.C3, 0);
  EXPECT_EQ(b.textAt(15, 41, 6), "   0.0");
}

TEST(ComponentMenus, TheQuestionIsPrintedInTheColourThenCurrent) {
  struct Case {
    MenuRun run;
    const char* question;
  };
  const Case cases[] = {
      {ComponentMenus::runCapacitorMenu, "Which capacitor to change ?"},
      {ComponentMenus::runVaractorMenu, "Varactor capacitance; 1, 2, 3 ?"},
      {ComponentMenus::runInductorMenu, "Which inductor to change ?"},
      {ComponentMenus::runLineMenu, "Select what to change in TL ?"},
  };
  for (const Case& c : cases) {
    for (int colour : {3, 7}) {
      MenuBench b;
      b.screen.setTextColor(colour);
      b.run(c.run);
      EXPECT_EQ(b.textAt(23, 5, static_cast<int>(std::string(c.question).size())), c.question);
      EXPECT_EQ(b.screen.charColorAt(23, 5), colour) << c.question;
    }
  }
}

TEST(ComponentMenus, EveryPassBlanksColumns15To39OfTheEntryLine) {
  // With no key, and also for the Esc that leaves the menu.
  for (KeyEvent key : {KeyEvent::none(), kEsc}) {
    MenuBench b;
    b.screen.locate(25, 1);
    b.screen.printText(std::string(80, 'X'));
    b.keys << key;
    b.run(ComponentMenus::runInductorMenu);
    EXPECT_EQ(b.textAt(25, 1, 14), std::string(14, 'X')) << int(key.code);
    EXPECT_EQ(b.textAt(25, 15, 25), std::string(25, ' ')) << int(key.code);
    EXPECT_EQ(b.textAt(25, 40, 41), std::string(41, 'X')) << int(key.code);
    EXPECT_EQ(b.screen.textColor(), 7) << int(key.code);
  }
}

TEST(ComponentMenus, KeysOutsideTheTableDoNothingUntilEsc) {
  struct Case {
    MenuRun run;
    const char* keys;
  };
  const Case cases[] = {
      {ComponentMenus::runCapacitorMenu, "STV456789cmf\r"},
      {ComponentMenus::runVaractorMenu, "0456vsV\r"},
      {ComponentMenus::runInductorMenu, "STV4cfz\r"},
      {ComponentMenus::runLineMenu, "HZOFSMTWL1cx"},
  };
  for (const Case& c : cases) {
    MenuBench b;
    const ResonatorParams before = b.p;
    b.keys << c.keys << fkey(ScanCode::F1) << fkey(ScanCode::F7) << fkey('f') << kEsc << "1";
    b.run(c.run);
    EXPECT_EQ(b.result, NextStep::LoopEntry) << c.keys;
    EXPECT_EQ(b.p, before) << c.keys;
    EXPECT_EQ(b.keys.remaining(), 1u) << c.keys << ": Esc leaves the menu";
  }
}

TEST(ComponentMenus, SeveralEntriesInOneVisit) {
  MenuBench b;
  b.keys << "1"
         << "5\r"
         << "2"
         << "6\r" << kEsc;
  b.run(ComponentMenus::runInductorMenu);
  EXPECT_EQ(b.result, NextStep::LoopEntry);
  EXPECT_EQ(b.p.L1, 5);
  EXPECT_EQ(b.p.L2, 6);
  EXPECT_EQ(b.textAt(16, 25, 6), "   5.0");
  EXPECT_EQ(b.textAt(4, 30, 6), "   6.0");
}

TEST(ComponentMenus, TheVaractorSubmenuCoversTheQuestionAndEndsAtTheMainLoop) {
  MenuBench b;
  b.keys << "v"
         << "1"
         << "9\r" << kEsc << "1";
  b.run(ComponentMenus::runCapacitorMenu);
  EXPECT_EQ(b.textAt(23, 5, 31), "Varactor capacitance; 1, 2, 3 ?");
  EXPECT_EQ(b.screen.charColorAt(23, 5), 7) << "the capacitor menu's pass has set colour 7";
  EXPECT_EQ(b.result, NextStep::LoopEntry);
  EXPECT_EQ(b.p.Cv1, 9);
  EXPECT_EQ(b.p.C1, 0);
  EXPECT_EQ(b.keys.remaining(), 1u) << "the capacitor menu is not resumed";
}

TEST(ComponentMenus, ANewFoRescalesSLambdaSoTheLineKeepsItsLength) {
  struct Case {
    const char* keys;
    float fo, sLambda;
    const char* sLambdaShown;
  };
  const Case cases[] = {
      {"f288\r", 288, 0.5f, "  0.5000 "},
      {"f288\rf144\r", 144, 0.25f, "  0.2500 "},
      {"f144\r", 144, 0.25f, "  0.2500 "},
      {"s1\rf72\r", 72, 0.5f, "  0.5000 "},  // the value just typed is rescaled
      {"f0\r", 0, 0, "  0.0000 "},
      {"f-144\r", -144, -0.25f, " -0.2500 "},
      {"f433.92\r", 433.92f, static_cast<float>(433.92f * 0.25 / 144), "  0.7533 "},
  };
  for (const Case& c : cases) {
    MenuBench b;
    b.keys << c.keys << kEsc;
    b.run(ComponentMenus::runLineMenu);
    EXPECT_EQ(b.result, NextStep::LoopEntry) << c.keys;
    EXPECT_EQ(b.p.fo, c.fo) << c.keys;
    EXPECT_EQ(b.p.sLambda, c.sLambda) << c.keys;
    EXPECT_EQ(b.textAt(5, 5, 9), c.sLambdaShown) << c.keys;
  }
}

TEST(ComponentMenus, ARescalingThatCannotBeStoredFailsWithFoAlreadyNew) {
  struct Case {
    const char* name;
    float oldFo, sLambda;
    const char* keys;
    float newFo;
    FailureCode code;
  };
  const Case cases[] = {
      {"old fo of 0", 0, 0.25f, "f100\r", 100, FailureCode::DivisionByZero},
      {"beyond a single", 1e-30f, 1e30f, "f1e30\r", 1e30f, FailureCode::Overflow},
  };
  for (const Case& c : cases) {
    MenuBench b;
    b.p.fo = c.oldFo;
    b.p.sLambda = c.sLambda;
    b.keys << c.keys << kEsc;
    try {
      b.run(ComponentMenus::runLineMenu);
      ADD_FAILURE() << c.name << ": no failure";
    } catch (const Failure& f) {
      EXPECT_EQ(f.code(), c.code) << c.name;
    }
    EXPECT_EQ(b.p.fo, c.newFo) << c.name;
    EXPECT_EQ(b.p.sLambda, c.sLambda) << c.name;
  }
}

TEST(ComponentMenus, TheLineMenuHandsOverToTheMicrostripPanel) {
  struct Case {
    char key;
    int row, column;
    const char* text;  // what the panel shows while it waits
  };
  const Case cases[] = {
      {'m', 22, 15, " Change: l, w, h, t, Er ?"},
      {'\r', 22, 15, " Change: l, w, h, t, Er ?"},
      {'e', 24, 25, "Er :? "},
      {'E', 24, 25, "Er :? "},
      {'r', 24, 25, "Er :? "},
      {'h', 24, 25, "h /mm :? "},
      {'t', 24, 25, "t /um :? "},
      {'w', 24, 25, "w /mm :? "},
      {'l', 24, 25, "l /mm :? "},
  };
  for (const Case& c : cases) {
    MenuBench b;
    b.keys << std::string(1, c.key);
    b.run(ComponentMenus::runLineMenu);
    EXPECT_EQ(b.textAt(c.row, c.column, static_cast<int>(std::string(c.text).size())), c.text)
        << c.key;
    EXPECT_EQ(b.screen.textBottom(), 30) << c.key;
  }
}

TEST(ComponentMenus, AHandOverEndsAtTheMainLoopAfterThePanelCloses) {
  MenuBench b;
  b.keys << "l"
         << "10\r" << kEsc << "f";
  b.run(ComponentMenus::runLineMenu);
  EXPECT_EQ(b.result, NextStep::LoopEntry);
  EXPECT_EQ(b.p.l, 10);
  EXPECT_EQ(b.textAt(4, 5, 12), "    84.8 ohm");
  EXPECT_EQ(b.keys.remaining(), 1u) << "the line menu is not resumed";
  EXPECT_EQ(b.textAt(23, 5, 29), "Select what to change in TL ?") << "kept until the loop entry";
}

}  // namespace
}  // namespace tunex::test
