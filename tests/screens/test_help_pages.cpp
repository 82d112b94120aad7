#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/failure.h"
#include "screens/help_pages.h"
#include "screens/help_texts.h"
#include "tests/screens/screen_fixture.h"
#include "tests/support/scripted_keys.h"

namespace tunex {
namespace {

using test::kBlankRow;

const KeyEvent kSpace = KeyEvent::character(KeyChar::Space);
const KeyEvent kEsc = KeyEvent::character(KeyChar::Esc);
const KeyEvent kF7 = KeyEvent::extended(ScanCode::F7);
const KeyEvent kPgDn = KeyEvent::extended(ScanCode::PgDn);

// Row 2 of each page tells the pages apart.
const std::string kPageHeads[] = {
    "    ****     TUNEX  1.00      ****",
    "    Keys:",
    "",
    "             ****         A note to the user           ****",
};

std::string padded(std::string_view text) {
  std::string row(text);
  row.resize(80, ' ');
  return row;
}

// The main screen, then the help pages with these keys until the keys run
// out while a page waits for the next key.
Screen pagesAfter(const std::vector<KeyEvent>& keys) {
  Screen s = test::startupScreen();
  test::drawFixedMainScreen(s);
  test::ScriptedKeys source(keys);
  EXPECT_THROW(HelpPages::show(s, source), ProgramEnd) << "the keys left the pages";
  return s;
}

// Which page (0-based) the screen shows, by its row 2 and 3.
int shownPage(const Screen& s) {
  for (int page = 0; page < 4; ++page)
    if (s.rowText(2) == padded(kPageHeads[page]) &&
        (page != 2 || s.rowText(3) == padded(kHelpPage3[0].text)))
      return page;
  return -1;
}

TEST(HelpPages, EveryPageShowsItsLinesAtTheirRowsInTheirColours) {
  const std::vector<std::vector<KeyEvent>> toPage = {
      {}, {kSpace}, {kSpace, kSpace}, {kSpace, kSpace, kSpace}};
  for (std::size_t page = 0; page < 4; ++page) {
    SCOPED_TRACE(page + 1);
    const Screen s = pagesAfter(toPage[page]);
    std::vector<const HelpLine*> byRow(31, nullptr);
    for (const HelpLine& line : kHelpPages[page]) byRow.at(line.row) = &line;
    for (int row = 1; row <= 30; ++row) {
      SCOPED_TRACE(row);
      const HelpLine* line = byRow[row];
      EXPECT_EQ(s.rowText(row), line ? padded(line->text) : kBlankRow);
      if (!line) {
        EXPECT_TRUE(test::rowIsBackground(s, row)) << "the main screen is cleared away";
        continue;
      }
      EXPECT_LE(line->text.size(), 80u);
      for (int column = 1; column <= int(line->text.size()); ++column)
        if (line->text[column - 1] != ' ') {
          EXPECT_EQ(s.charColorAt(row, column), line->color);
        }
    }
    EXPECT_EQ(s.textTop(), 1);
    EXPECT_EQ(s.textBottom(), 30);
  }
}

// The pages' own texts, misspellings and trailing blanks as the user knows
// them.
TEST(HelpPages, KeepTheirTextsCharacterForCharacter) {
  struct Case {
    std::size_t page;
    int row, color;
    const char* text;
  };
  const Case cases[] = {
      {0, 2, 3, "    ****     TUNEX  1.00      ****"},
      {0, 3, 3, "    TUNEX 1.00, 2026, written by the TUNEX developers"},
      {0, 9, 7, "    For the inductive component a combination of LC and a transmission line "},
      {0, 18, 7, "    Keys:   F5  :  report to lpt1       F6  :  form feed "},
      {0, 20, 7, "            F9  :  turns backgroung black for screendumping (graphics)"},
      {0, 22, 7, " "},
      {0, 29, 7, "                                                  (esc. out, spacebar more)"},
      {1, 8, 7, "    <t>  to TL-menu         "},
      {1, 26, 7, "    <s>  line lenght / lambda"},
      {1, 29, 7, "                                             (esc. out, spacebar more)"},
      {2, 3, 7, "    For a new transmission line give fo first and then s/lambda, because if fo"},
      {2, 15, 7, "    Microstrip calculation  "},
      {2, 17, 7, "    Hammerstad's equations used;  OK for 20 > w/h > .05"},
      {2, 20, 7, "    "},
      {2, 29, 7, "                                                (esc. out     spacebar more)"},
      {3, 2, 7, "             ****         A note to the user           ****"},
      {3, 26, 7, "                                        (esc. out   spacebar back)"},
  };
  for (const Case& c : cases) {
    const HelpLine* found = nullptr;
    for (const HelpLine& line : kHelpPages[c.page])
      if (line.row == c.row) found = &line;
    ASSERT_NE(found, nullptr) << "page " << c.page + 1 << " row " << c.row;
    EXPECT_EQ(found->text, c.text) << "page " << c.page + 1 << " row " << c.row;
    EXPECT_EQ(found->color, c.color) << "page " << c.page + 1 << " row " << c.row;
  }
}

TEST(HelpPages, NoteToTheUserKeepsItsEmptyRowsAndSaysWhatTheModelAssumes) {
  std::string note;
  for (const HelpLine& line : kHelpPage4) {
    for (int empty : {3, 5, 8, 14, 19, 23, 25}) EXPECT_NE(line.row, empty);
    if (line.row >= 4 && line.row <= 24) note += std::string(line.text) + "\n";
  }
  for (const char* term : {"lossless", "Cv1", "low end", "middle", "high end", "100 MHz", "10,000",
                           "\" no conv.\"", "fres", "band", "20 > w/h > .05", "tunex1.dat", "F7"})
    EXPECT_NE(note.find(term), std::string::npos) << term;
}

TEST(HelpPages, PageKeysTurnTheRingAndOtherKeysDoNothing) {
  struct Case {
    const char* name;
    std::vector<KeyEvent> keys;
    int page;
  };
  const Case cases[] = {
      {"first page at start", {}, 0},
      {"space to page 2", {kSpace}, 1},
      {"PgDn does nothing on page 1", {kPgDn}, 0},
      {"PgDn on page 2", {kSpace, kPgDn}, 2},
      {"PgDn on page 3", {kSpace, kPgDn, kPgDn}, 3},
      {"PgDn on page 4 leads back", {kSpace, kPgDn, kPgDn, kPgDn}, 0},
      {"space on page 4 leads back", {kSpace, kSpace, kSpace, kSpace}, 0},
      {"letters, Enter and other keys",
       {KeyEvent::character('A'), KeyEvent::character('Q'), KeyEvent::character(KeyChar::Enter),
        KeyEvent::extended(ScanCode::F1), KeyEvent::extended(ScanCode::PgUp), KeyEvent::none(),
        KeyEvent::character(ScanCode::F7), KeyEvent::extended(KeyChar::Esc),
        KeyEvent::extended(KeyChar::Space)},
       0},
      {"no key between keys", {KeyEvent::none(), kSpace, KeyEvent::none(), kSpace}, 2},
      {"plain Q, the number of PgDn, on page 2", {kSpace, KeyEvent::character('Q')}, 1},
      {"plain A, the number of F7, on page 3", {kSpace, kSpace, KeyEvent::character('A')}, 2},
  };
  for (const Case& c : cases) {
    const Screen s = pagesAfter(c.keys);
    EXPECT_EQ(shownPage(s), c.page) << c.name;
  }
}

TEST(HelpPages, EscOrF7LeaveFromAnyPageOnAClearedScreenWithoutEndingTheProgram) {
  for (const KeyEvent& leave : {kEsc, kF7}) {
    for (int page = 0; page < 4; ++page) {
      std::vector<KeyEvent> keys(page, kSpace);
      keys.push_back(leave);
      keys.push_back(KeyEvent::character('c'));  // the main loop's next key
      Screen s = test::startupScreen();
      test::drawFixedMainScreen(s);
      test::ScriptedKeys source(keys);
      EXPECT_EQ(HelpPages::show(s, source), NextStep::MainScreen) << "page " << page + 1;
      EXPECT_EQ(source.remaining(), 1u) << "page " << page + 1;
      for (int row = 1; row <= 30; ++row) {
        EXPECT_EQ(s.rowText(row), kBlankRow) << "row " << row;
        EXPECT_TRUE(test::rowIsBackground(s, row)) << "row " << row;
      }
      EXPECT_EQ(s.textBottom(), 30);
    }
  }
}

// The next main screen after the pages still has its key legend.
TEST(HelpPages, MainScreenDrawnAfterThePagesIsComplete) {
  Screen s = test::startupScreen();
  test::drawFixedMainScreen(s);
  const Screen first = s;
  test::ScriptedKeys source({kSpace, kEsc});
  HelpPages::show(s, source);
  test::drawFixedMainScreen(s);
  for (int row = 1; row <= 30; ++row) EXPECT_EQ(s.rowText(row), first.rowText(row)) << row;
  EXPECT_EQ(s.raster(), first.raster());
}

}  // namespace
}  // namespace tunex
