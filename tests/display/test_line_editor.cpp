#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "display/line_editor.h"

namespace tunex {
namespace {

// Keys written as text: plain characters stand for themselves, names in
// angle brackets for the editing keys.
std::vector<KeyEvent> keys(const std::string& script) {
  static const std::map<std::string, KeyEvent> kNamed = {
      {"Left", KeyEvent::extended(ScanCode::Left)},
      {"Right", KeyEvent::extended(ScanCode::Right)},
      {"Home", KeyEvent::extended(ScanCode::Home)},
      {"End", KeyEvent::extended(ScanCode::End)},
      {"Ins", KeyEvent::extended(ScanCode::Ins)},
      {"Del", KeyEvent::extended(ScanCode::Del)},
      {"Up", KeyEvent::extended(ScanCode::Up)},
      {"Down", KeyEvent::extended(ScanCode::Down)},
      {"PgDn", KeyEvent::extended(ScanCode::PgDn)},
      {"F1", KeyEvent::extended(ScanCode::F1)},
      {"F10", KeyEvent::extended(ScanCode::F10)},
      {"F12", KeyEvent::extended(ScanCode::F12)},
      {"CtrlLeft", KeyEvent::extended(ScanCode::CtrlLeft)},
      {"CtrlRight", KeyEvent::extended(ScanCode::CtrlRight)},
      {"CtrlEnd", KeyEvent::extended(ScanCode::CtrlEnd)},
      {"BS", KeyEvent::character(KeyChar::Backspace)},
      {"Tab", KeyEvent::character(KeyChar::Tab)},
      {"Esc", KeyEvent::character(KeyChar::Esc)},
      {"CtrlU", KeyEvent::character(KeyChar::CtrlU)},
  };
  std::vector<KeyEvent> out;
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (script[i] == '<') {
      const std::size_t close = script.find('>', i);
      out.push_back(kNamed.at(script.substr(i + 1, close - i - 1)));
      i = close;
    } else {
      out.push_back(KeyEvent::character(static_cast<std::uint8_t>(script[i])));
    }
  }
  return out;
}

struct EditCase {
  std::string keys;
  std::string text;
  std::size_t position;
  bool insertMode;
};

const EditCase kEdits[] = {
    // Typing overwrites at first; Ins switches to inserting and back.
    {"123", "123", 3, false},
    {"123<Home>9", "923", 1, false},
    {"123<Home><Ins>9", "9123", 1, true},
    {"123<Home><Ins><Ins>9", "923", 1, false},
    {"12<Left><Left>345", "345", 3, false},
    // Deleting.
    {"123<BS>", "12", 2, false},
    {"123<Left><BS>", "13", 1, false},
    {"<BS>", "", 0, false},
    {"123<Home><Del>", "23", 0, false},
    {"123<Del>", "123", 3, false},
    {"12345<Left><Left><Left><CtrlEnd>", "12", 2, false},
    {"123<Esc>", "", 0, false},
    {"123<Left><CtrlU>4", "4", 1, false},
    // Moving: Right at the end appends a space, Left stops at the start.
    {"1<Right><Right>2", "1  2", 4, false},
    {"1<Left><Left><Left>2", "2", 1, false},
    {"123<Home><End>", "123", 3, false},
    {"123<Home><Right>", "123", 1, false},
    // Words are runs of letters and digits.
    {"12.5 e3<CtrlLeft>", "12.5 e3", 5, false},
    {"12.5 e3<CtrlLeft><CtrlLeft>", "12.5 e3", 3, false},
    {"12.5 e3<CtrlLeft><CtrlLeft><CtrlLeft><CtrlLeft>", "12.5 e3", 0, false},
    {"12.5 e3<Home><CtrlRight>", "12.5 e3", 3, false},
    {"12.5 e3<Home><CtrlRight><CtrlRight>", "12.5 e3", 5, false},
    {"12.5 e3<Home><CtrlRight><CtrlRight><CtrlRight>", "12.5 e3", 7, false},
    {"  x<Home><CtrlRight>", "  x", 2, false},
    // Tab inserts spaces up to the next multiple of 8.
    {"<Tab>1", "        1", 9, false},
    {"123<Tab>4", "123     4", 9, false},
    {"12345678<Tab>", "12345678        ", 16, false},
    {"12<Home><Tab>", "        12", 8, false},
    // Function keys and refused keys change nothing.
    {"1<F1><F10><F12>2", "12", 2, false},
    {"1<Up><Down><PgDn>\x01\x0a\x7f"
     "2",
     "12", 2, false},
};

TEST(LineEditor, EditsTheLineAsTheKeysSay) {
  for (const EditCase& c : kEdits) {
    SCOPED_TRACE(c.keys);
    LineEditor editor;
    for (const KeyEvent& k : keys(c.keys)) editor.apply(k);
    EXPECT_EQ(editor.text(), c.text);
    EXPECT_EQ(editor.position(), c.position);
    EXPECT_EQ(editor.insertMode(), c.insertMode);
  }
}

TEST(LineEditor, MovingAndClearingKeysEndInsertMode) {
  for (const std::string key : {"<Left>", "<Right>", "<Home>", "<End>", "<CtrlLeft>", "<CtrlRight>",
                                "<CtrlEnd>", "<Esc>", "<CtrlU>"}) {
    SCOPED_TRACE(key);
    LineEditor editor;
    for (const KeyEvent& k : keys("ab<Left><Ins>" + key)) editor.apply(k);
    EXPECT_FALSE(editor.insertMode());
  }
  // Deleting and tabbing keep it.
  for (const std::string key : {"<BS>", "<Del>", "<Tab>", "x", "<F1>", "<Up>"}) {
    SCOPED_TRACE(key);
    LineEditor editor;
    for (const KeyEvent& k : keys("ab<Left><Ins>" + key)) editor.apply(k);
    EXPECT_TRUE(editor.insertMode());
  }
}

TEST(LineEditor, TellsTheEndOfTheEntryBreakAndRefusedKeys) {
  using O = LineEditor::Outcome;
  const struct {
    KeyEvent key;
    O outcome;
  } cases[] = {
      {KeyEvent::character('5'), O::Continue},
      {KeyEvent::character(KeyChar::Enter), O::Done},
      {KeyEvent::character(KeyChar::CtrlC), O::Break},
      {KeyEvent::extended(ScanCode::F1), O::Continue},
      {KeyEvent::extended(ScanCode::F11), O::Continue},
      {KeyEvent::extended(ScanCode::Up), O::Beep},
      {KeyEvent::extended(ScanCode::Down), O::Beep},
      {KeyEvent::extended(ScanCode::PgUp), O::Beep},
      {KeyEvent::character(1), O::Beep},
      {KeyEvent::character(10), O::Beep},
      // Extended codes are not characters: Enter's and ";"'s numbers as
      // extended keys are refused.
      {KeyEvent::extended(13), O::Beep},
      {KeyEvent::character(59), O::Continue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.key.kind) << ':' << int(c.key.code));
    LineEditor editor;
    EXPECT_EQ(editor.apply(c.key), c.outcome);
  }
}

TEST(LineEditor, KeepsAtMost255Characters) {
  LineEditor editor;
  for (int i = 0; i < 255; ++i) {
    ASSERT_EQ(editor.apply(KeyEvent::character('7')), LineEditor::Outcome::Continue);
  }
  EXPECT_EQ(editor.apply(KeyEvent::character('8')), LineEditor::Outcome::Beep);
  EXPECT_EQ(editor.apply(KeyEvent::extended(ScanCode::Right)), LineEditor::Outcome::Beep);
  EXPECT_EQ(editor.apply(KeyEvent::character(KeyChar::Tab)), LineEditor::Outcome::Beep);
  EXPECT_EQ(editor.text(), std::string(255, '7'));
  EXPECT_EQ(editor.position(), 255u);

  // Overwriting inside a full line still works; inserting does not.
  editor.apply(KeyEvent::extended(ScanCode::Home));
  EXPECT_EQ(editor.apply(KeyEvent::character('1')), LineEditor::Outcome::Continue);
  editor.apply(KeyEvent::extended(ScanCode::Ins));
  EXPECT_EQ(editor.apply(KeyEvent::character('2')), LineEditor::Outcome::Beep);
  EXPECT_EQ(editor.text(), "1" + std::string(254, '7'));

  // A tab near the limit inserts only the spaces that fit.
  LineEditor nearFull;
  for (int i = 0; i < 250; ++i) nearFull.apply(KeyEvent::character('7'));
  nearFull.apply(KeyEvent::character(KeyChar::Tab));
  EXPECT_EQ(nearFull.text(), std::string(250, '7') + "     ");
}

}  // namespace
}  // namespace tunex
