#pragma once
// The fixed picture of the main screen: its palette, the resonator's
// schematic with every component name, the result-table headings and the
// units. Keeps no state and draws no values.

namespace tunex {

class Screen;

class SchematicView {
 public:
  static constexpr int kGridStep = 16;

  static void setPalette(Screen& screen);
  // Expects a cleared screen with the frame drawn; leaves text colour 7.
  static void draw(Screen& screen);

  static void capacitorVertical(Screen& screen, int gx, int gy, int s, int c);
  static void capacitorHorizontal(Screen& screen, int gx, int gy, int s, int c);
  static void varactor(Screen& screen, int gx, int gy, int s, int c);
  static void groundBar(Screen& screen, int gx, int gy, int s, int c);
  static void lineBox(Screen& screen, int gx, int gy, int s, int c);
  static void cpArrow(Screen& screen, int gx, int gy, int s, int c);
  static void junction(Screen& screen, int gx, int gy, int s, int c);
  static void wire(Screen& screen, int gx1, int gy1, int gx2, int gy2, int s, int c);
};

}  // namespace tunex
