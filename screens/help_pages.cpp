#include "screens/help_pages.h"

#include <cstddef>

#include "display/key_event.h"
#include "display/screen.h"
#include "screens/help_texts.h"

namespace tunex {

namespace {

// The pages print down to row 29, so the whole screen is the text region
// while they are shown: a line end on row 29 then does not scroll.
constexpr int kPageRegionTop = 1;
constexpr int kPageRegionBottom = 30;
constexpr int kFirstPageRow = 2;

enum class PageKey { Ignored, NextPage, Leave };

// What a key does on a page (0-based); PgDn turns the pages only from the
// second page on.
PageKey pageKey(std::size_t page, const KeyEvent& key) {
  if (key.isChar(KeyChar::Esc) || key.isExtended(ScanCode::F7)) return PageKey::Leave;
  if (key.isChar(KeyChar::Space)) return PageKey::NextPage;
  if (key.isExtended(ScanCode::PgDn) && page > 0) return PageKey::NextPage;
  return PageKey::Ignored;
}

void showPage(Screen& screen, std::span<const HelpLine> lines) {
  screen.clearGraphicsViewport();
  screen.locate(kFirstPageRow, 1);
  int row = kFirstPageRow;
  for (const HelpLine& line : lines) {
    for (; row < line.row; ++row) screen.endLine();
    screen.setTextColor(line.color);
    screen.printText(line.text);
    screen.endLine();
    ++row;
  }
}

}  // namespace

NextStep HelpPages::show(Screen& screen, KeySource& keys) {
  screen.setTextRegion(kPageRegionTop, kPageRegionBottom);
  std::size_t page = 0;
  showPage(screen, kHelpPages[page]);
  for (;;) {
    switch (pageKey(page, keys.pollKey())) {
      case PageKey::Ignored: break;
      case PageKey::NextPage:
        page = (page + 1) % kHelpPages.size();
        showPage(screen, kHelpPages[page]);
        break;
      case PageKey::Leave: screen.clearGraphicsViewport(); return NextStep::MainScreen;
    }
  }
}

}  // namespace tunex
