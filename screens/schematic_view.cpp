#include "screens/schematic_view.h"
// placeholder: to be implemented
namespace tunex {
void SchematicView::setPalette(Screen&) {}
void SchematicView::draw(Screen&) {}
void SchematicView::capacitorVertical(Screen&, int, int, int, int) {}
void SchematicView::capacitorHorizontal(Screen&, int, int, int, int) {}
void SchematicView::varactor(Screen&, int, int, int, int) {}
void SchematicView::groundBar(Screen&, int, int, int, int) {}
void SchematicView::lineBox(Screen&, int, int, int, int) {}
void SchematicView::cpArrow(Screen&, int, int, int, int) {}
void SchematicView::junction(Screen&, int, int, int, int) {}
void SchematicView::wire(Screen&, int, int, int, int, int, int) {}
}  // namespace tunex
