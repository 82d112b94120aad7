#pragma once
// The fixed texts of the four help pages: for each page the rows that hold
// text, with the colour each is printed in. Rows not listed print empty.
// The texts stand as the program has always shown them, spelling included.

#include <array>
#include <span>
#include <string_view>

namespace tunex {

struct HelpLine {
  int row;
  int color;
  std::string_view text;
};

inline constexpr std::string_view kCreditLine =
    "    TUNEX 1.00, 2026, written by the TUNEX developers";

inline constexpr HelpLine kHelpPage1[] = {
    {2, 3, "    ****     TUNEX  1.00      ****"},
    {3, 3, kCreditLine},
    {5, 7, "    This program is for calculating VCO's frequency tuning range."},
    {6, 7, "    The capacitance of the varactor diode is known at  min, middle and max"},
    {7, 7, "    tuning voltage: Cv1, Cv2, Cv3."},
    {9, 7, "    For the inductive component a combination of LC and a transmission line "},
    {10, 7, "    can be given: Lt, Ct, TL."},
    {11, 7, "    The transmission line can be specified by Zo and s/lambda at a given"},
    {12, 7, "    frequency."},
    {14, 7, "    If the line is microstrip, also mechanical dimensions can be given,"},
    {15, 7, "    and the electrical parameters are calculated."},
    {18, 7, "    Keys:   F5  :  report to lpt1       F6  :  form feed "},
    {19, 7, "            F7  :  exit"},
    {20, 7, "            F9  :  turns backgroung black for screendumping (graphics)"},
    {21, 7, "            esc :  returns normal screen"},
    {22, 7, " "},
    {23, 7, "    Stroking c, l or t allows inputting component values for capacitors"},
    {24, 7, "    inductors and the transmission line."},
    {25, 7, "    Each branches to a submenu, in which the specific component can be "},
    {26, 7, "    pointed by its index, a number or a letter."},
    {27, 7, "    To give mechanical values for the microstrip stroke m, or directly the"},
    {28, 7, "    the parameter in case at TL-menu level."},
    {29, 7, "                                                  (esc. out, spacebar more)"},
};

inline constexpr HelpLine kHelpPage2[] = {
    {2, 3, "    Keys:"},
    {4, 7, "    Main menu level:"},
    {6, 7, "    <c>  to C-menu"},
    {7, 7, "    <l>  to L-menu"},
    {8, 7, "    <t>  to TL-menu         "},
    {9, 7, "    <m>  to microstrip calculation"},
    {12, 7, "    C-menu:"},
    {14, 7, "    <n>  to specify component, n = 1, 2, 3, t, s, v"},
    {15, 7, "         v branches to varactor capacitance submenu"},
    {18, 7, "    L-menu:"},
    {20, 7, "    <n>  to specify component, n = 1, 2, 3, t, s, v"},
    {23, 7, "    TL-menu:"},
    {25, 7, "    <z>  Zo"},
    {26, 7, "    <s>  line lenght / lambda"},
    {27, 7, "    <f>  lambda definition frequency"},
    {28, 7, "    <m>  to microstrip calculation"},
    {29, 7, "                                             (esc. out, spacebar more)"},
};

inline constexpr HelpLine kHelpPage3[] = {
    {3, 7, "    For a new transmission line give fo first and then s/lambda, because if fo"},
    {4, 7, "    is changed, a new s/lambda value is calculated to keep the physical line"},
    {5, 7, "    length the same."},
    {8, 7, "    Varactor capacitances:"},
    {10, 7, "    Cv1  at the low end of the tuning voltage"},
    {11, 7, "    Cv2  at the middle of the tuning voltage"},
    {12, 7, "    Cv3  at the high end of the tuning voltage"},
    {15, 7, "    Microstrip calculation  "},
    {17, 7, "    Hammerstad's equations used;  OK for 20 > w/h > .05"},
    {19, 7, "    Pc-materials:        h               Er"},
    {20, 7, "    "},
    {21, 7, "    Perstorp FR-4/2      1.6 +- 0.12     4.50 / 100 MHz"},
    {22, 7, "                                         4.45 / 1 GHz"},
    {23, 7, "    "},
    {24, 7, "    "},
    {25, 7, "    F5 prints the calculation via LPT1. Two cases / A4."},
    {26, 7, "    F6 sends EOF mark to printer; by stroking it the sheet is"},
    {27, 7, "    printed out"},
    {29, 7, "                                                (esc. out     spacebar more)"},
};

inline constexpr HelpLine kHelpPage4[] = {
    {2, 7, "             ****         A note to the user           ****"},
    {4, 7, "    The model takes the branches and the line as lossless: no resistance."},
    {6, 7, "    Cv1, Cv2 and Cv3 are the varactor's capacitances measured at the low end,"},
    {7, 7, "    the middle and the high end of the tuning voltage."},
    {9, 7, "    Enter finds each resonance by iteration, starting from 100 MHz, until"},
    {10, 7, "    the reactances of the capacitive and the inductive side cancel."},
    {11, 7, "    A setting that does not settle within 10,000 steps shows \" no conv.\""},
    {12, 7, "    in its fres field, and the tuning band is then not computed."},
    {13, 7, "    Check the component values and press Enter again."},
    {15, 7, "    The microstrip equations are valid for 20 > w/h > .05 only; outside"},
    {16, 7, "    that range the Zo and s/lambda they give are less accurate."},
    {17, 7, "    The line's dimensions Er, h, t, w and l are kept with the circuit."},
    {18, 7, "    Units: pF, nH, MHz and ohm; the microstrip's sizes in mm and um."},
    {20, 7, "    F7 keeps all values in the file tunex1.dat in the current directory;"},
    {21, 7, "    they are read back at the next start. Esc and Del only redraw the"},
    {22, 7, "    screen, and Ctrl+C at a value prompt ends the program without saving."},
    {24, 7, "    Check the results against a measurement before the board is made."},
    {26, 7, "                                        (esc. out   spacebar back)"},
};

// The ring of pages in the order the space bar shows them.
inline constexpr std::array<std::span<const HelpLine>, 4> kHelpPages = {kHelpPage1, kHelpPage2,
                                                                        kHelpPage3, kHelpPage4};

}  // namespace tunex
