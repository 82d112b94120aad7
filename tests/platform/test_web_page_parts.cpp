// The web page's pure parts: the browser's key presses to the program's keys
// and which of them the page takes from the browser, the input items the page
// queues, the save that must reach the browser's storage, and the literals
// of the constants script the build writes for the page.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/failure.h"
#include "core/param_file.h"
#include "platform/web/dom_keys.h"
#include "platform/web/page_constants.h"
#include "platform/web/synced_save.h"
#include "platform/web/web_input.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

using test::readFile;
using test::TempDir;
using test::writeFile;

constexpr unsigned kCtrl = DomModifier::Ctrl, kAlt = DomModifier::Alt, kShift = DomModifier::Shift,
                   kMeta = DomModifier::Meta;

struct DomCase {
  const char* key;
  unsigned modifiers;
  std::optional<KeyEvent> expected;
  bool taken;
};

TEST(WebKeys, KeyPressesBecomeTheProgramsKeys) {
  const auto chr = [](std::uint8_t c) { return std::optional(KeyEvent::character(c)); };
  const auto ext = [](std::uint8_t s) { return std::optional(KeyEvent::extended(s)); };
  const DomCase cases[] = {
      // Keys the program uses and the browser would act on are taken.
      {"F1", 0, ext(ScanCode::F1), true},
      {"F5", 0, ext(ScanCode::F5), true},
      {"F6", 0, ext(ScanCode::F6), true},
      {"F7", 0, ext(ScanCode::F7), true},
      {"F9", 0, ext(ScanCode::F9), true},
      {"c", kCtrl, chr(KeyChar::CtrlC), true},
      {"C", kCtrl | kShift, chr(KeyChar::CtrlC), true},
      {"u", kCtrl, chr(KeyChar::CtrlU), true},
      {"Backspace", 0, chr(KeyChar::Backspace), true},
      {"Escape", 0, chr(KeyChar::Esc), true},
      {"Enter", 0, chr(KeyChar::Enter), true},
      {" ", 0, chr(KeyChar::Space), true},
      {"PageDown", 0, ext(ScanCode::PgDn), true},
      {"ArrowLeft", kCtrl, ext(ScanCode::CtrlLeft), true},
      {"ArrowRight", kCtrl, ext(ScanCode::CtrlRight), true},
      {"End", kCtrl, ext(ScanCode::CtrlEnd), true},
      {"Home", 0, ext(ScanCode::Home), true},
      // The others reach the program and keep their browser meaning.
      {"Insert", 0, ext(ScanCode::Ins), false},
      {"Delete", 0, ext(ScanCode::Del), false},
      {"F11", 0, ext(ScanCode::F11), false},
      {"F12", 0, ext(ScanCode::F12), false},
      {"r", kCtrl, chr(18), false},
      {"a", 0, chr('a'), false},
      {"A", kShift, chr('A'), false},
      {"7", 0, chr('7'), false},
      {"\xC2\xB5", 0, chr(230), false},          // the micro sign
      {"\xCE\xBC", 0, chr(230), false},          // Greek mu, typed as the micro sign
      {"\xE2\x82\xAC", 0, std::nullopt, false},  // the euro sign: not in code page 437
      {"@", kCtrl | kAlt, chr('@'), false},      // AltGr on some systems
      // Modifier keys alone, key names without a character, system shortcuts.
      {"Shift", kShift, std::nullopt, false},
      {"Control", kCtrl, std::nullopt, false},
      {"Alt", kAlt, std::nullopt, false},
      {"AltGraph", 0, std::nullopt, false},
      {"Meta", kMeta, std::nullopt, false},
      {"CapsLock", 0, std::nullopt, false},
      {"Dead", 0, std::nullopt, false},
      {"Unidentified", 0, std::nullopt, false},
      {"c", kMeta, std::nullopt, false},
      {"F5", kMeta, std::nullopt, false},
      {"", 0, std::nullopt, false},
      {"ab", 0, std::nullopt, false},
  };
  for (const DomCase& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " modifiers " + std::to_string(c.modifiers));
    const DomKeyResult r = keyFromDom(c.key, c.modifiers);
    EXPECT_EQ(r.key, c.expected);
    EXPECT_EQ(r.takeFromBrowser, c.taken);
    EXPECT_EQ(r.command, WindowCommand::None);
  }
}

TEST(WebKeys, PrintScreenAndAltEnterAreThePagesOwn) {
  const DomKeyResult shot = keyFromDom("PrintScreen", 0);
  EXPECT_EQ(shot.command, WindowCommand::SaveScreenshot);
  EXPECT_FALSE(shot.key);
  const DomKeyResult full = keyFromDom("Enter", kAlt);
  EXPECT_EQ(full.command, WindowCommand::ToggleFullscreen);
  EXPECT_FALSE(full.key);
}

TEST(WebInput, EveryKeyAndTheScreenshotSurviveThePagesQueue) {
  for (int code = 0; code < 256; ++code) {
    for (const KeyEvent key : {KeyEvent::character(static_cast<std::uint8_t>(code)),
                               KeyEvent::extended(static_cast<std::uint8_t>(code))}) {
      const int coded = web_input::encode({key, true, WindowCommand::None});
      EXPECT_EQ(web_input::keyOf(coded & web_input::kQueued), key);
      EXPECT_FALSE(web_input::isScreenshot(coded));
      EXPECT_NE(coded & web_input::kTakeFromBrowser, 0);
    }
  }
  const int shot = web_input::encode({std::nullopt, false, WindowCommand::SaveScreenshot});
  EXPECT_TRUE(web_input::isScreenshot(shot));
  EXPECT_FALSE(web_input::keyOf(shot));
  EXPECT_EQ(web_input::encode({}), 0);  // nothing for the page to queue
}

// The page reads a data file's bytes back one character each (charCodeAt);
// a description keeps its UTF-8. Either stays one literal on one line,
// whatever it holds.
TEST(WebPageConstants, ALiteralHoldsTextAsItIsAndBytesOneCharacterEach) {
  struct LiteralCase {
    std::string_view in;
    const char* asText;
    const char* asBytes;
  };
  const LiteralCase cases[] = {
      {"line-76", "'line-76'", "'line-76'"},
      {"it's C:\\tunex", R"('it\'s C:\\tunex')", R"('it\'s C:\\tunex')"},
      {"4.39,1.6\r\n", R"('4.39,1.6\x0D\x0A')", R"('4.39,1.6\x0D\x0A')"},
      {"a\nb\x7F", R"('a\x0Ab\x7F')", R"('a\x0Ab\x7F')"},
      {std::string_view("\0x", 2), R"('\x00x')", R"('\x00x')"},
      {"35 \xC2\xB5m", "'35 \xC2\xB5m'", R"('35 \xC2\xB5m')"},
  };
  for (const LiteralCase& c : cases) {
    EXPECT_EQ(page::page_constants_detail::quoted(c.in), c.asText) << c.asText;
    EXPECT_EQ(page::page_constants_detail::byteString(c.in), c.asBytes) << c.asBytes;
  }
}

class SyncedSave : public ::testing::Test {
 protected:
  std::filesystem::path data() const { return dir_ / kDataFileName; }
  static ResonatorParams record(float c1) {
    ResonatorParams p{};
    ParamFile::setLoadDefaults(p);
    p.C1 = c1;
    return p;
  }
  TempDir dir_;
};

TEST_F(SyncedSave, ASyncedSaveLeavesTheNewLine) {
  writeFile(data(), ParamFile::formatLine(record(1)));
  int syncs = 0;
  saveAndSync(record(47), data(), [&] { return ++syncs > 0; });
  EXPECT_EQ(syncs, 1);
  EXPECT_EQ(readFile(data()), ParamFile::formatLine(record(47)));
}

TEST_F(SyncedSave, ARefusedSyncFailsTheSaveAndPutsTheOldFileBack) {
  const std::string old = ParamFile::formatLine(record(1));
  writeFile(data(), old);
  try {
    saveAndSync(record(47), data(), [] { return false; });
    FAIL() << "the save succeeded";
  } catch (const Failure& f) {
    EXPECT_EQ(f.code(), FailureCode::DeviceIoError);
  }
  EXPECT_EQ(readFile(data()), old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), 1);
}

TEST_F(SyncedSave, ARefusedFirstSaveLeavesNoFile) {
  EXPECT_THROW(saveAndSync(record(47), data(), [] { return false; }), Failure);
  EXPECT_FALSE(std::filesystem::exists(data()));
}

TEST_F(SyncedSave, AFailedWriteIsTheSavesOwnFailureAndNeedsNoSync) {
  bool synced = false;
  const std::filesystem::path nowhere = dir_ / "missing" / kDataFileName;
  try {
    saveAndSync(record(47), nowhere, [&] { return synced = true; });
    FAIL() << "the save succeeded";
  } catch (const Failure& f) {
    EXPECT_EQ(f.code(), FailureCode::PathFileAccessError);
  }
  EXPECT_FALSE(synced);
}

}  // namespace
}  // namespace tunex
