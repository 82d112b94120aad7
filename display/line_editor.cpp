#include "display/line_editor.h"
// placeholder: to be implemented
namespace tunex {
LineEditor::Outcome LineEditor::apply(const KeyEvent&) { return Outcome::Done; }
}  // namespace tunex
