#include "display/screen.h"
// placeholder: to be implemented
namespace tunex {
Screen::Screen(const Font& font) : font_(font), raster_(kScreenWidth * kScreenHeight, 0),
  cellChars_(kTextRows * kTextColumns, ' '), cellColors_(kTextRows * kTextColumns, 0) {}
void Screen::open() {}
void Screen::setPalette(int, std::int32_t) {}
void Screen::setGraphicsViewport(int, int, int, int, std::optional<int>, std::optional<int>) {}
void Screen::setWorldWindow(float, float, float, float) {}
void Screen::clearScreen() {}
void Screen::clearGraphicsViewport() {}
void Screen::setTextRegion(int, int) {}
void Screen::locate(int, int) {}
void Screen::setTextColor(int a) { textColor_ = a; }
void Screen::printText(std::string_view) {}
void Screen::printUsing(std::string_view, std::span<const float>) {}
void Screen::endLine() {}
void Screen::writeChar(std::uint8_t) {}
void Screen::markCell(int, int, bool) {}
void Screen::restoreCell(int, int) {}
void Screen::plotBackground(WorldPos) {}
void Screen::drawLine(WorldPos, WorldPos, std::optional<int>) {}
void Screen::drawCircle(WorldPos, float, std::optional<int>) {}
void Screen::paint(WorldPos, std::optional<int>, std::optional<int>) {}
void Screen::drawPixelLine(PixelPos, PixelPos, int) {}
std::uint8_t Screen::charAt(int, int) const { return ' '; }
int Screen::charColorAt(int, int) const { return 0; }
std::string Screen::rowText(int) const { return std::string(80, ' '); }
}  // namespace tunex
