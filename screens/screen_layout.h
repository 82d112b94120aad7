#pragma once
// Where the main screen's shared places are and which colours its texts are
// written in: the menu prompt line, the entry line, the results table and
// the tuning band. The places that one screen alone uses stay with that
// screen; this header draws nothing.

namespace tunex::layout {

// Text colours (palette attributes; the main screen's palette gives them
// their colours).
inline constexpr int kBackgroundColor = 0;  // writing in it erases a cell
inline constexpr int kTitleColor = 3;       // schematic, names, titles, legend, menu questions
inline constexpr int kTextColor = 7;        // values, results, units, prompts, help text
inline constexpr int kRuleColor = 14;       // the frame's shading and rule, the w/h message box

// The menus' question stands on the prompt line, which the loop entry and
// the microstrip panel blank.
inline constexpr int kPromptRow = 23;
inline constexpr int kPromptColumn = 5;

// A menu value is typed on the entry line below the schematic.
inline constexpr int kEntryRow = 25;
inline constexpr int kEntryColumn = 15;

// The results table: one column per varactor setting, 9 text columns apart;
// the fields of setting i (0, 1, 2) end in column 57 + 9 i, under that
// setting's Cv value and its heading 1, 2 or 3.
inline constexpr int kResultsHeadingRow = 20;
inline constexpr int kResultsHeadingColumn = 56;
inline constexpr int kResultsLabelColumn = 45;
inline constexpr int kResultsUnitColumn = 77;
inline constexpr int kCvRow = 22;
inline constexpr int kCpRow = 24;
inline constexpr int kXpRow = 25;
inline constexpr int kFresRow = 27;
inline constexpr int kSettingPitch = 9;
inline constexpr int kCpFirstColumn = 52;
inline constexpr int kXpFirstColumn = 49;
inline constexpr int kFresFirstColumn = 49;
// The loop entry blanks the table's three result rows from here on.
inline constexpr int kResultsBlankColumn = 52;

// The tuning band: its title and labels from kBandColumn, its values from
// kBandValueColumn, where the loop entry blanks them.
inline constexpr int kBandColumn = 50;
inline constexpr int kBandValueColumn = 59;
inline constexpr int kBandTitleRow = 3;
inline constexpr int kBandCenterRow = 5;
inline constexpr int kBandTotalRow = 7;
inline constexpr int kBandUpperRow = 9;
inline constexpr int kBandLowerRow = 10;

}  // namespace tunex::layout
