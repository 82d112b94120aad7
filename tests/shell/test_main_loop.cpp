// The key loop as the user meets it: start-up, the dispatch of each key and
// where the loop goes on after it, saving on F7 and on a closed window, the
// one failure path, and the ways the program ends without saving.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <vector>

#include "core/param_file.h"
#include "display/format_using.h"
#include "system/data_file.h"
#include "tests/shell/shell_fixture.h"

namespace tunex::test {
namespace {

// Zo, sLambda and fo of the main screen, and the 14 component fields.
struct FieldText {
  int row, column;
  const char* text;
};
constexpr FieldText kDefaultFields[] = {
    {4, 5, "   100.0 ohm"}, {5, 5, "  0.2500 "}, {6, 5, "  144.00 MHz"}, {15, 5, "   0.0"},
    {3, 30, "   0.0"},      {15, 41, "   0.0"},  {7, 25, "   0.0"},      {15, 25, "   0.0"},
    {22, 52, "   0.0"},     {22, 61, "   0.0"},  {22, 70, "   0.0"},     {16, 5, "   0.0"},
    {4, 30, "   0.0"},      {16, 41, "   0.0"},  {8, 25, "   0.0"},      {16, 25, "   0.0"},
    {10, 41, "   0.0"},
};

// The Cp, Xp and fres rows and the band values that Enter fills.
::testing::AssertionResult resultsShown(const Program& p) {
  for (int row : {24, 25, 27})
    if (p.blankAt(row, 52, 24)) return ::testing::AssertionFailure() << "row " << row << " blank";
  for (int row : {5, 7, 9, 10})
    if (p.blankAt(row, 59, 19))
      return ::testing::AssertionFailure() << "band row " << row << " blank";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult resultsBlank(const Program& p) {
  for (int row : {24, 25, 27})
    if (!p.blankAt(row, 52, 24))
      return ::testing::AssertionFailure() << "row " << row << ": " << p.screen.rowText(row);
  for (int row : {5, 7, 9, 10})
    if (!p.blankAt(row, 59, 19))
      return ::testing::AssertionFailure() << "band row " << row << ": " << p.screen.rowText(row);
  return ::testing::AssertionSuccess();
}

// The main screen as start-up draws it for the same data file.
struct Picture {
  std::vector<std::uint8_t> raster;
  std::array<Rgb6, kPaletteSize> palette;
  friend bool operator==(const Picture&, const Picture&) = default;
};
Picture pictureOf(const Screen& s) { return {s.raster(), s.palette()}; }

Picture freshMainScreen(const std::string& file) {
  Program fresh;
  writeFile(fresh.dataFile, file);
  fresh.run();
  return pictureOf(fresh.screen);
}

TEST(MainLoop, StartWithoutDataFileShowsTheLoadDefaultsInTheirFields) {
  Program p;
  EXPECT_EQ(p.run(), 0);
  for (const FieldText& f : kDefaultFields)
    EXPECT_EQ(p.textAt(f.row, f.column, static_cast<int>(std::string(f.text).size())), f.text)
        << "row " << f.row << " column " << f.column;
  for (const FieldText& f : kDefaultFields) {
    const int digit = f.column + static_cast<int>(std::string(f.text).find_first_not_of(' '));
    EXPECT_EQ(p.screen.charColorAt(f.row, digit), 7) << "row " << f.row << " column " << digit;
  }
  EXPECT_EQ(p.screen.textTop(), 1);
  EXPECT_EQ(p.screen.textBottom(), 28);
  EXPECT_EQ(p.screen.textColor(), 3);
  EXPECT_FALSE(std::filesystem::exists(p.dataFile)) << "nothing is saved without F7";
}

TEST(MainLoop, StartUpReadsTheDataFile) {
  Program p;
  writeFile(p.dataFile, kCircuitFile);
  p.run();
  EXPECT_EQ(p.params().Zo, 50);
  EXPECT_EQ(p.params().Ct, 1000000);
  EXPECT_EQ(p.textAt(4, 5, 12), "    50.0 ohm");
  EXPECT_EQ(p.textAt(22, 52, 6), "  30.0");
  EXPECT_EQ(p.loop->band(), BandResult{});
}

TEST(MainLoop, F7SavesTheRecordAndEndsWithZero) {
  Program p;
  p.keys << fkey(ScanCode::F7) << "c";
  EXPECT_EQ(p.run(), 0);
  EXPECT_EQ(readFile(p.dataFile), "4.5,1.6,30,1,0,144,.25,100,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
  EXPECT_EQ(p.keys.remaining(), 1u) << "no key is read after F7";
}

TEST(MainLoop, EndingWithoutF7SavesNothing) {
  struct Case {
    const char* name;
    std::function<void(Script&)> play;
    int status;
  };
  const Case cases[] = {
      {"script used up in the main loop",
       [](Script& s) {
         s << "c1"
           << "5\r" << kEsc;
       },
       0},
      {"script used up at a prompt",
       [](Script& s) {
         s << "c1"
           << "5";
       },
       0},
      {"Ctrl+C at a prompt",
       [](Script& s) {
         s << "c1"
           << "5" << ch(KeyChar::CtrlC) << "x";
       },
       130},
  };
  for (const Case& c : cases) {
    Program p;
    writeFile(p.dataFile, kCircuitFile);
    c.play(p.keys);
    EXPECT_EQ(p.run(), c.status) << c.name;
    EXPECT_EQ(readFile(p.dataFile), kCircuitFile) << c.name;
  }
}

TEST(MainLoop, LetterCommandsOpenTheirMenusAndThePanel) {
  struct Case {
    char key;
    int row, column;
    const char* text;
  };
  const Case cases[] = {
      {'c', 23, 5, "Which capacitor to change ?"},   {'C', 23, 5, "Which capacitor to change ?"},
      {'l', 23, 5, "Which inductor to change ?"},    {'L', 23, 5, "Which inductor to change ?"},
      {'t', 23, 5, "Select what to change in TL ?"}, {'T', 23, 5, "Select what to change in TL ?"},
      {'m', 22, 15, " Change: l, w, h, t, Er ?"},
  };
  for (const Case& c : cases) {
    Program p;
    p.keys << std::string(1, c.key);
    p.run();
    EXPECT_EQ(p.textAt(c.row, c.column, static_cast<int>(std::string(c.text).size())), c.text)
        << c.key;
  }
}

// A menu asks its question in the colour the last command left: 3 on a
// freshly drawn main screen and after commands that print nothing on it,
// 7 after an earlier menu, the panel, the solver or the dump mode.
TEST(MainLoop, TheMenuQuestionTakesTheColourTheLastCommandLeft) {
  struct Case {
    const char* name;
    std::vector<KeyEvent> before;
    int colour;
  };
  const Case cases[] = {
      {"start-up", {}, 3},
      {"redraw", {kEsc}, 3},
      {"help pages", {fkey(ScanCode::F1), kEsc}, 3},
      {"report", {fkey(ScanCode::F5)}, 3},
      {"form feed", {fkey(ScanCode::F6)}, 3},
      {"solver", {kEnter}, 7},
      {"solver, then form feed", {kEnter, fkey(ScanCode::F6)}, 7},
      {"menu", {ch('l'), kEsc}, 7},
      {"panel", {ch('m'), kEsc}, 7},
      {"dump mode", {fkey(ScanCode::F9)}, 7},
      {"solver, then redraw", {kEnter, kEsc}, 3},
  };
  for (const Case& c : cases) {
    Program p;
    writeFile(p.dataFile, kCircuitFile);
    for (KeyEvent key : c.before) p.keys << key;
    p.keys << "c";
    p.run();
    EXPECT_EQ(p.textAt(23, 5, 27), "Which capacitor to change ?") << c.name;
    EXPECT_EQ(p.screen.charColorAt(23, 5), c.colour) << c.name;
  }
}

TEST(MainLoop, KeysWithoutACommandChangeNothing) {
  // The plain characters whose codes are those of F7, F1, F5, F6, Del and
  // Right, and the extended keys whose codes are those of Enter, Esc and the
  // letter commands.
  const KeyEvent keys[] = {ch('A'),
                           ch(';'),
                           ch('?'),
                           ch('@'),
                           ch('S'),
                           ch('M'),
                           ch('x'),
                           fkey(13),
                           fkey(27),
                           fkey('c'),
                           fkey('m'),
                           fkey(ScanCode::F2),
                           fkey(ScanCode::PgDn),
                           KeyEvent::none()};
  Program before;
  writeFile(before.dataFile, kCircuitFile);
  before.keys << kEnter;
  before.run();
  for (KeyEvent key : keys) {
    Program p;
    writeFile(p.dataFile, kCircuitFile);
    p.keys << kEnter << key;
    EXPECT_EQ(p.run(), 0);
    EXPECT_TRUE(pictureOf(p.screen) == pictureOf(before.screen))
        << int(key.kind) << " " << int(key.code);
    EXPECT_EQ(readFile(p.dataFile), kCircuitFile);
    EXPECT_EQ(p.device.bytes, "");
    EXPECT_EQ(p.params(), before.params());
  }
}

TEST(MainLoop, ResultsStayUntilACommandBlanksThem) {
  Program kept;
  writeFile(kept.dataFile, kCircuitFile);
  kept.keys << kEnter << fkey(ScanCode::F6);
  kept.run();
  EXPECT_TRUE(resultsShown(kept));
  EXPECT_EQ(kept.textAt(27, 49, 27), "   104.32   109.60   114.08");
  EXPECT_EQ(kept.device.bytes, "\x0c\r\n");

  Program menu;
  writeFile(menu.dataFile, kCircuitFile);
  menu.keys << kEnter << "c" << kEsc;
  menu.run();
  EXPECT_TRUE(resultsBlank(menu));
  EXPECT_EQ(menu.textAt(5, 50, 7), "Center:") << "the labels stay";
  EXPECT_EQ(menu.textAt(10, 50, 6), "Lower:");
  EXPECT_TRUE(menu.blankAt(23, 5, 39)) << "the menu question is blanked";
  EXPECT_NE(menu.loop->band(), BandResult{}) << "the results are kept for the report";

  Program report;
  writeFile(report.dataFile, kCircuitFile);
  report.keys << kEnter << fkey(ScanCode::F5);
  report.run();
  EXPECT_TRUE(resultsBlank(report));
  EXPECT_NE(report.device.bytes.find("2026-12-22"), std::string::npos) << "dated today";
}

TEST(MainLoop, EscAndDelRedrawTheMainScreenAsStartUpDrawsIt) {
  const Picture fresh = freshMainScreen(kCircuitFile);
  for (KeyEvent redraw : {kEsc, fkey(ScanCode::Del)}) {
    Program p;
    writeFile(p.dataFile, kCircuitFile);
    p.keys << kEnter << fkey(ScanCode::F9) << redraw;
    p.run();
    EXPECT_TRUE(pictureOf(p.screen) == fresh) << int(redraw.code);
    EXPECT_EQ(p.screen.textTop(), 1);
    EXPECT_EQ(p.screen.textBottom(), 28);
  }
}

TEST(MainLoop, F9TurnsTheBackgroundBlackForADump) {
  Program p;
  writeFile(p.dataFile, kCircuitFile);
  p.keys << fkey(ScanCode::F9);
  p.run();
  const Picture fresh = freshMainScreen(kCircuitFile);
  EXPECT_NE(fresh.palette[0], (Rgb6{0, 0, 0}));
  EXPECT_EQ(p.screen.palette()[0], (Rgb6{0, 0, 0}));
  EXPECT_EQ(p.textAt(21, 1, 35), " VCO Resonance Circuit Calculation:");
}

TEST(MainLoop, HelpPagesReturnToAFreshMainScreen) {
  Program p;
  writeFile(p.dataFile, kCircuitFile);
  p.keys << kEnter << fkey(ScanCode::F1) << kEsc;
  p.run();
  EXPECT_TRUE(pictureOf(p.screen) == freshMainScreen(kCircuitFile));
}

TEST(MainLoop, APrinterFailureRedrawsTheMainScreenAndKeepsTheParameters) {
  struct Case {
    const char* name;
    bool failOpen;
    FailureCode code;
    KeyEvent key;
  };
  const Case cases[] = {
      {"report, printer missing", true, FailureCode::DeviceUnavailable, fkey(ScanCode::F5)},
      {"report, printer fault", false, FailureCode::DeviceIoError, fkey(ScanCode::F5)},
      {"form feed, printer missing", true, FailureCode::DeviceUnavailable, fkey(ScanCode::F6)},
  };
  for (const Case& c : cases) {
    Program p;
    writeFile(p.dataFile, kCircuitFile);
    (c.failOpen ? p.device.failOpen : p.device.failWrite) = c.code;
    ResonatorParams seen{};
    p.keys << "c1"
           << "47\r" << kEsc << kEnter << fkey(ScanCode::F9) << c.key << c.key;  // the same again
    p.keys.then([&] {
      seen = p.loop->params();
      EXPECT_TRUE(resultsBlank(p)) << c.name;
      EXPECT_NE(p.screen.palette()[0], (Rgb6{0, 0, 0})) << c.name << ": palette set up again";
    });
    p.keys << fkey(ScanCode::F7);
    EXPECT_EQ(p.run(), 0) << c.name;
    EXPECT_EQ(seen.C1, 47) << c.name;
    EXPECT_EQ(seen.Zo, 50) << c.name << ": no load defaults after a failure";
    EXPECT_TRUE(p.keys.usedUp()) << c.name;
    ResonatorParams saved{};
    EXPECT_TRUE(loadDataFile(saved, p.dataFile));
    EXPECT_EQ(saved.C1, 47) << c.name;
  }
}

// The hook sees the screen as the failed command left it: the dump's black
// background is still there, the main screen not yet drawn again.
TEST(MainLoop, TheFailureHookHearsEachFailureBeforeTheScreenIsSetUpAgain) {
  Program p;
  writeFile(p.dataFile, kCircuitFile);
  p.device.failOpen = FailureCode::DeviceUnavailable;
  struct Heard {
    FailureCode code;
    Rgb6 background;
  };
  std::vector<Heard> heard;
  p.onFailure = [&](const Failure& f) { heard.push_back({f.code(), p.screen.palette()[0]}); };
  p.keys << kEnter << fkey(ScanCode::F9) << fkey(ScanCode::F5);
  p.keys.then([&] {
    std::filesystem::remove(p.dataFile);
    std::filesystem::create_directory(p.dataFile);  // every save fails
  });
  p.keys << fkey(ScanCode::F9);
  p.keys.close();
  p.keys.then([&] { std::filesystem::remove(p.dataFile); });
  p.keys << fkey(ScanCode::F7);
  EXPECT_EQ(p.run(), 0);

  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].code, FailureCode::DeviceUnavailable);
  EXPECT_EQ(heard[0].background, (Rgb6{0, 0, 0}));
  EXPECT_EQ(heard[1].code, FailureCode::PathFileAccessError);  // the closing's save
  EXPECT_EQ(heard[1].background, (Rgb6{0, 0, 0}));
  EXPECT_NE(p.screen.palette()[0], (Rgb6{0, 0, 0}));
}

TEST(MainLoop, AFailedRescalingKeepsWhatWasStoredAndTheProgramAnswers) {
  Program p;
  // fo = 0 makes sLambda 0; the next fo divides by the old fo of 0.
  p.keys << "tf"
         << "0\r"
         << "f"
         << "100\r"
         << "xyz";
  p.keys.then([&] {
    EXPECT_EQ(p.loop->params().fo, 100);
    EXPECT_EQ(p.loop->params().sLambda, 0);
    EXPECT_EQ(p.textAt(6, 5, 12), "  100.00 MHz");
    EXPECT_TRUE(p.blankAt(23, 5, 39)) << "the menu is gone";
  });
  p.keys << "l1"
         << "5\r" << kEsc << fkey(ScanCode::F7);
  EXPECT_EQ(p.run(), 0);
  EXPECT_EQ(p.params().L1, 5);
  ResonatorParams saved{};
  loadDataFile(saved, p.dataFile);
  EXPECT_EQ(saved.fo, 100);
  EXPECT_EQ(saved.sLambda, 0);
}

TEST(MainLoop, AFailedLineCalculationLeavesThePanelForAFreshMainScreen) {
  Program p;
  p.keys << "m"
         << "t"
         << "-30\r" << kEsc;  // a negative thickness has no logarithm
  p.keys.then([&] {
    EXPECT_EQ(p.screen.textBottom(), 28) << "the panel's region is gone";
    EXPECT_TRUE(p.blankAt(22, 5, 37)) << "the panel is gone";
    EXPECT_EQ(p.textAt(4, 5, 12), "   100.0 ohm");
  });
  p.keys << fkey(ScanCode::F7);
  EXPECT_EQ(p.run(), 0);
  EXPECT_EQ(p.params().t, -30) << "the entered value stays";
  EXPECT_EQ(p.params().Zo, 100);
  EXPECT_EQ(p.params().sLambda, 0.25f);
}

TEST(MainLoop, TheRatioWarningIsAcknowledgedAndTheMainScreenRedrawn) {
  Program p;
  p.keys << "m"
         << "w"
         << "40\r" << kEsc;
  p.keys.then([&] { EXPECT_EQ(p.textAt(12, 30, 17), "w/h alue ylitetty"); });
  p.keys << "x";
  p.keys.then([&] {
    EXPECT_TRUE(p.blankAt(12, 30, 17));
    EXPECT_EQ(p.textAt(4, 5, 12), formatUsing("######.# ohm", {p.loop->params().Zo}));
    EXPECT_NE(p.loop->params().Zo, 100);
  });
  p.keys << "c";
  p.run();
  EXPECT_EQ(p.textAt(23, 5, 27), "Which capacitor to change ?") << "the loop answers keys";
}

TEST(MainLoop, AFailedSaveKeepsTheProgramRunningUntilASaveSucceeds) {
  struct Case {
    const char* name;
    std::function<std::filesystem::path(const TempDir&)> block;  // returns the data file
    std::function<void(const TempDir&)> unblock;
  };
  const Case cases[] = {
      {"folder in place of the data file",
       [](const TempDir& d) {
         std::filesystem::create_directory(d / kDataFileName);
         return d / kDataFileName;
       },
       [](const TempDir& d) { std::filesystem::remove(d / kDataFileName); }},
      {"data file in a path through a regular file",
       [](const TempDir& d) {
         writeFile(d / "sub", "not a folder");
         return d / "sub" / kDataFileName;
       },
       [](const TempDir& d) {
         std::filesystem::remove(d / "sub");
         std::filesystem::create_directory(d / "sub");
       }},
  };
  for (const Case& c : cases) {
    Program p;
    p.dataFile = c.block(p.dir);
    p.keys << "c2"
           << "3.3\r" << kEsc << fkey(ScanCode::F7);
    p.keys.then([&] {
      EXPECT_EQ(p.loop->params().C2, 3.3f) << c.name;
      EXPECT_EQ(p.textAt(3, 30, 6), "   3.3") << c.name << ": main screen drawn again";
      EXPECT_EQ(p.screen.textBottom(), 28) << c.name;
    });
    p.keys << fkey(ScanCode::F7);  // fails again
    p.keys.then([&] { c.unblock(p.dir); });
    p.keys << fkey(ScanCode::F7) << "c";
    EXPECT_EQ(p.run(), 0) << c.name;
    EXPECT_EQ(p.keys.remaining(), 1u) << c.name;
    ResonatorParams saved{};
    EXPECT_TRUE(loadDataFile(saved, p.dataFile)) << c.name;
    EXPECT_EQ(saved.C2, 3.3f) << c.name;
  }
}

TEST(MainLoop, ClosingTheWindowSavesFromAnyScreen) {
  struct Case {
    const char* name;
    std::function<void(Script&)> play;
    float C1;
  };
  const Case cases[] = {
      {"main screen",
       [](Script& s) {
         s << "c1"
           << "2\r" << kEsc;
       },
       2},
      {"menu",
       [](Script& s) {
         s << "c1"
           << "2\r";
       },
       2},
      {"prompt",
       [](Script& s) {
         s << "c1"
           << "2\r"
           << "1"
           << "9";
       },
       2},
      {"panel",
       [](Script& s) {
         s << "c1"
           << "2\r" << kEsc << "m";
       },
       2},
      {"help pages",
       [](Script& s) {
         s << "c1"
           << "2\r" << kEsc << fkey(ScanCode::F1);
       },
       2},
  };
  for (const Case& c : cases) {
    Program p;
    c.play(p.keys);
    p.keys.close() << "c";
    EXPECT_EQ(p.run(), 0) << c.name;
    EXPECT_EQ(p.keys.remaining(), 1u) << c.name;
    ResonatorParams saved{};
    EXPECT_TRUE(loadDataFile(saved, p.dataFile)) << c.name;
    EXPECT_EQ(saved.C1, c.C1) << c.name;
  }
}

TEST(MainLoop, ClosingTheWindowWhenTheSaveFailsKeepsTheProgramRunning) {
  Program p;
  std::filesystem::create_directory(p.dataFile);
  p.keys << "c1"
         << "2\r";
  p.keys.close();
  p.keys.then([&] {
    EXPECT_TRUE(p.blankAt(23, 5, 39)) << "back at the main screen";
    EXPECT_EQ(p.textAt(15, 25, 6), "   2.0");
    std::filesystem::remove(p.dataFile);
  });
  p.keys << fkey(ScanCode::F7);
  EXPECT_EQ(p.run(), 0);
  ResonatorParams saved{};
  EXPECT_TRUE(loadDataFile(saved, p.dataFile));
  EXPECT_EQ(saved.C1, 2);
}

TEST(MainLoop, ScriptsCanSetAllParametersAndF7SavesThem) {
  Program p;
  // The panel first: closing it computes Zo and sLambda, typed after it.
  p.keys << "m"
         << "e"
         << "3.5\r"
         << "h"
         << "0.8\r"
         << "t"
         << "35\r"
         << "w"
         << "1.5\r"
         << "l"
         << "12\r" << kEsc;
  p.keys << "c"
         << "1"
         << "1.5\r"
         << "2"
         << "2.5\r"
         << "3"
         << "3.5\r"
         << "s"
         << "4.5\r"
         << "t"
         << "5.5\r"
         << "v"
         << "1"
         << "6.5\r"
         << "2"
         << "7.5\r"
         << "3"
         << "8.5\r" << kEsc;
  p.keys << "l"
         << "1"
         << "11\r"
         << "2"
         << "12\r"
         << "3"
         << "13\r"
         << "s"
         << "14\r"
         << "t"
         << "15\r"
         << "v"
         << "16\r" << kEsc;
  p.keys << "t"
         << "f"
         << "433.92\r"
         << "z"
         << "75\r"
         << "s"
         << "0.3\r" << kEsc;
  p.keys << fkey(ScanCode::F7);
  EXPECT_EQ(p.run(), 0);

  ResonatorParams expected;
  expected.C1 = 1.5f, expected.C2 = 2.5f, expected.C3 = 3.5f, expected.Cs = 4.5f;
  expected.Ct = 5.5f, expected.Cv1 = 6.5f, expected.Cv2 = 7.5f, expected.Cv3 = 8.5f;
  expected.L1 = 11, expected.L2 = 12, expected.L3 = 13, expected.Ls = 14, expected.Lt = 15;
  expected.Lv = 16, expected.Zo = 75, expected.sLambda = 0.3f, expected.fo = 433.92f;
  expected.Er = 3.5f, expected.h = 0.8f, expected.t = 35, expected.w = 1.5f, expected.l = 12;
  EXPECT_EQ(p.params(), expected);
  EXPECT_EQ(readFile(p.dataFile), ParamFile::formatLine(expected));
}

}  // namespace
}  // namespace tunex::test
