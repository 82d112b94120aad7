#pragma once
// The small command language that draws symbol outlines with the pen of the
// screen: U D L R E F G H n, M x,y, the B prefix, C n and "C=" with a value
// supplied by the caller. Blanks are ignored, letters in either case.
// It moves the pen only: the last world point is not changed.
// A malformed text throws Failure(IllegalFunctionCall).

#include <optional>
#include <string_view>

namespace tunex {

class Screen;

class DrawMacro {
 public:
  // colorValue is the number that a "C=" command refers to.
  static void run(Screen& screen, std::string_view commands, std::optional<int> colorValue = {});
};

}  // namespace tunex
