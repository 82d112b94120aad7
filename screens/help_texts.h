#pragma once
// The fixed texts of the four help pages: for each page the rows that hold
// text, with the colour each is printed in. Rows not listed print empty.
// The texts stand as the program has always shown them, spelling included.

#include <array>
#include <span>
#include <string_view>

#include "screens/screen_layout.h"

namespace tunex {

struct HelpLine {
  int row;
  int color;
  std::string_view text;
};

inline constexpr int kHeadingColor = layout::kTitleColor;
inline constexpr int kBodyColor = layout::kTextColor;

inline constexpr std::string_view kCreditLine =
    "    TUNEX 1.00, 2026, written by the TUNEX developers";

inline constexpr HelpLine kHelpPage1[] = {
    {2, kHeadingColor, "    ****     TUNEX  1.00      ****"},
    {3, kHeadingColor, kCreditLine},
    {5, kBodyColor, "    This program is for calculating VCO's frequency tuning range."},
    {6, kBodyColor, "    The capacitance of the varactor diode is known at  min, middle and max"},
    {7, kBodyColor, "    tuning voltage: Cv1, Cv2, Cv3."},
    {9, kBodyColor, "    For the inductive component a combination of LC and a transmission line "},
    {10, kBodyColor, "    can be given: Lt, Ct, TL."},
    {11, kBodyColor, "    The transmission line can be specified by Zo and s/lambda at a given"},
    {12, kBodyColor, "    frequency."},
    {14, kBodyColor, "    If the line is microstrip, also mechanical dimensions can be given,"},
    {15, kBodyColor, "    and the electrical parameters are calculated."},
    {18, kBodyColor, "    Keys:   F5  :  report to lpt1       F6  :  form feed "},
    {19, kBodyColor, "            F7  :  exit"},
    {20, kBodyColor, "            F9  :  turns backgroung black for screendumping (graphics)"},
    {21, kBodyColor, "            esc :  returns normal screen"},
    {22, kBodyColor, " "},
    {23, kBodyColor, "    Stroking c, l or t allows inputting component values for capacitors"},
    {24, kBodyColor, "    inductors and the transmission line."},
    {25, kBodyColor, "    Each branches to a submenu, in which the specific component can be "},
    {26, kBodyColor, "    pointed by its index, a number or a letter."},
    {27, kBodyColor, "    To give mechanical values for the microstrip stroke m, or directly the"},
    {28, kBodyColor, "    the parameter in case at TL-menu level."},
    {29, kBodyColor, "                                                  (esc. out, spacebar more)"},
};

inline constexpr HelpLine kHelpPage2[] = {
    {2, kHeadingColor, "    Keys:"},
    {4, kBodyColor, "    Main menu level:"},
    {6, kBodyColor, "    <c>  to C-menu"},
    {7, kBodyColor, "    <l>  to L-menu"},
    {8, kBodyColor, "    <t>  to TL-menu         "},
    {9, kBodyColor, "    <m>  to microstrip calculation"},
    {12, kBodyColor, "    C-menu:"},
    {14, kBodyColor, "    <n>  to specify component, n = 1, 2, 3, t, s, v"},
    {15, kBodyColor, "         v branches to varactor capacitance submenu"},
    {18, kBodyColor, "    L-menu:"},
    {20, kBodyColor, "    <n>  to specify component, n = 1, 2, 3, t, s, v"},
    {23, kBodyColor, "    TL-menu:"},
    {25, kBodyColor, "    <z>  Zo"},
    {26, kBodyColor, "    <s>  line lenght / lambda"},
    {27, kBodyColor, "    <f>  lambda definition frequency"},
    {28, kBodyColor, "    <m>  to microstrip calculation"},
    {29, kBodyColor, "                                             (esc. out, spacebar more)"},
};

inline constexpr HelpLine kHelpPage3[] = {
    {3, kBodyColor,
     "    For a new transmission line give fo first and then s/lambda, because if fo"},
    {4, kBodyColor, "    is changed, a new s/lambda value is calculated to keep the physical line"},
    {5, kBodyColor, "    length the same."},
    {8, kBodyColor, "    Varactor capacitances:"},
    {10, kBodyColor, "    Cv1  at the low end of the tuning voltage"},
    {11, kBodyColor, "    Cv2  at the middle of the tuning voltage"},
    {12, kBodyColor, "    Cv3  at the high end of the tuning voltage"},
    {15, kBodyColor, "    Microstrip calculation  "},
    {17, kBodyColor, "    Hammerstad's equations used;  OK for 20 > w/h > .05"},
    {19, kBodyColor, "    Pc-materials:        h               Er"},
    {20, kBodyColor, "    "},
    {21, kBodyColor, "    Perstorp FR-4/2      1.6 +- 0.12     4.50 / 100 MHz"},
    {22, kBodyColor, "                                         4.45 / 1 GHz"},
    {23, kBodyColor, "    "},
    {24, kBodyColor, "    "},
    {25, kBodyColor, "    F5 prints the calculation via LPT1. Two cases / A4."},
    {26, kBodyColor, "    F6 sends EOF mark to printer; by stroking it the sheet is"},
    {27, kBodyColor, "    printed out"},
    {29, kBodyColor,
     "                                                (esc. out     spacebar more)"},
};

inline constexpr HelpLine kHelpPage4[] = {
    {2, kBodyColor, "             ****         A note to the user           ****"},
    {4, kBodyColor, "    The model takes the branches and the line as lossless: no resistance."},
    {6, kBodyColor,
     "    Cv1, Cv2 and Cv3 are the varactor's capacitances measured at the low end,"},
    {7, kBodyColor, "    the middle and the high end of the tuning voltage."},
    {9, kBodyColor, "    Enter finds each resonance by iteration, starting from 100 MHz, until"},
    {10, kBodyColor, "    the reactances of the capacitive and the inductive side cancel."},
    {11, kBodyColor, "    A setting that does not settle within 10,000 steps shows \" no conv.\""},
    {12, kBodyColor, "    in its fres field, and the tuning band is then not computed."},
    {13, kBodyColor, "    Check the component values and press Enter again."},
    {15, kBodyColor, "    The microstrip equations are valid for 20 > w/h > .05 only; outside"},
    {16, kBodyColor, "    that range the Zo and s/lambda they give are less accurate."},
    {17, kBodyColor, "    The line's dimensions Er, h, t, w and l are kept with the circuit."},
    {18, kBodyColor, "    Units: pF, nH, MHz and ohm; the microstrip's sizes in mm and um."},
    {20, kBodyColor, "    F7 keeps all values in the file tunex1.dat in the current directory;"},
    {21, kBodyColor, "    they are read back at the next start. Esc and Del only redraw the"},
    {22, kBodyColor, "    screen, and Ctrl+C at a value prompt ends the program without saving."},
    {24, kBodyColor, "    Check the results against a measurement before the board is made."},
    {26, kBodyColor, "                                        (esc. out   spacebar back)"},
};

// The ring of pages in the order the space bar shows them.
inline constexpr std::array<std::span<const HelpLine>, 4> kHelpPages = {kHelpPage1, kHelpPage2,
                                                                        kHelpPage3, kHelpPage4};

}  // namespace tunex
