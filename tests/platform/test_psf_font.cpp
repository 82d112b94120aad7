// Console fonts: both PSF versions, plain and gzip-compressed, fonts of the
// wrong shape or cut short refused, and the glyphs the screens rely on.

#include <gtest/gtest.h>
#include <zlib.h>

#include <bit>
#include <stdexcept>
#include <vector>

#include "platform/desktop/psf_file.h"
#include "platform/psf_font.h"
#include "tests/support/test_support.h"

namespace tunex {
namespace {

constexpr int kGlyphBytes = 16;

// Glyph c of the made-up fonts has every row equal to c.
void appendGlyphs(std::vector<std::uint8_t>& bytes, int count, int glyphBytes = kGlyphBytes) {
  for (int c = 0; c < count; ++c)
    for (int r = 0; r < glyphBytes; ++r) bytes.push_back(std::uint8_t(c));
}

std::vector<std::uint8_t> psf1(int mode = 0, int height = kGlyphBytes, int glyphs = 256) {
  std::vector<std::uint8_t> bytes = {0x36, 0x04, std::uint8_t(mode), std::uint8_t(height)};
  appendGlyphs(bytes, glyphs, height);
  return bytes;
}

void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}

std::vector<std::uint8_t> psf2(std::uint32_t glyphs = 256, std::uint32_t width = 8,
                               std::uint32_t height = 16, std::uint32_t headerSize = 32) {
  std::vector<std::uint8_t> bytes;
  for (std::uint32_t v : {0x864ab572u, 0u, headerSize, 0u, glyphs, height, height, width})
    put32(bytes, v);
  bytes.resize(headerSize, 0xEE);
  appendGlyphs(bytes, int(glyphs));
  return bytes;
}

void expectMadeUpGlyphs(const Font& font) {
  for (int c : {0, 1, 132, 176, 255})
    for (int r : {0, 15}) EXPECT_EQ(font.glyphs[c][r], c) << "glyph " << c << " row " << r;
}

TEST(PsfFont, ReadsTheGlyphsOfBothVersions) {
  expectMadeUpGlyphs(parsePsfFont(psf1()));
  expectMadeUpGlyphs(parsePsfFont(psf1(0x01, kGlyphBytes, 512)));  // 512 glyphs, first 256 kept
  expectMadeUpGlyphs(parsePsfFont(psf2()));
  expectMadeUpGlyphs(parsePsfFont(psf2(512, 8, 16, 40)));  // a longer header is skipped
}

TEST(PsfFont, RefusesFontsOfTheWrongShapeOrCutShort) {
  std::vector<std::uint8_t> shortPsf1 = psf1(), shortPsf2 = psf2(), psf2Header = psf2();
  shortPsf1.pop_back();
  shortPsf2.resize(shortPsf2.size() - kGlyphBytes);
  psf2Header.resize(20);
  const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
      {"empty", {}},
      {"not a font", {'h', 'e', 'l', 'l', 'o'}},
      {"PSF1 header only", {0x36, 0x04, 0, 16}},
      {"PSF1 cut short", shortPsf1},
      {"PSF1 8x8", psf1(0, 8)},
      {"PSF2 header cut", psf2Header},
      {"PSF2 cut short", shortPsf2},
      {"PSF2 128 glyphs", psf2(128)},
      {"PSF2 9 wide", psf2(256, 9)},
      {"PSF2 8x14", psf2(256, 8, 14)},
  };
  for (const auto& [name, bytes] : cases)
    EXPECT_THROW(parsePsfFont(bytes), std::runtime_error) << name;
}

TEST(PsfFont, LoadsPlainAndCompressedFilesAndNamesAMissingOne) {
  test::TempDir dir;
  const std::vector<std::uint8_t> bytes = psf2();
  test::writeFile(dir / "plain.psf", std::string(bytes.begin(), bytes.end()));
  gzFile gz = gzopen((dir / "packed.psf.gz").c_str(), "wb");
  ASSERT_NE(gz, nullptr);
  ASSERT_EQ(gzwrite(gz, bytes.data(), unsigned(bytes.size())), int(bytes.size()));
  ASSERT_EQ(gzclose(gz), Z_OK);

  expectMadeUpGlyphs(loadPsfFont(dir / "plain.psf"));
  expectMadeUpGlyphs(loadPsfFont(dir / "packed.psf.gz"));
  try {
    loadPsfFont(dir / "missing.psf");
    ADD_FAILURE() << "a missing font was read";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("missing.psf"), std::string::npos) << e.what();
  }
}

bool blank(const Font& font, int glyph) {
  for (std::uint8_t row : font.glyphs[glyph])
    if (row) return false;
  return true;
}

TEST(PsfFont, TheConsoleFontHasTheGlyphsTheScreensUse) {
  const Font font = loadPsfFont(kDefaultFontPath);
  for (int glyph : {int('0'), int('A'), int('_'), int('#'), 132, 176})
    EXPECT_FALSE(blank(font, glyph)) << glyph;
  EXPECT_TRUE(blank(font, ' '));
  // The light shade is a sparse dot pattern, not a full block.
  int lit = 0;
  for (std::uint8_t row : font.glyphs[176]) lit += std::popcount(row);
  EXPECT_GT(lit, 0);
  EXPECT_LT(lit, 8 * 16 / 2);
}

}  // namespace
}  // namespace tunex
