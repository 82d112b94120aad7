#pragma once
// The varactor as its datasheet gives it: a table of capacitance against
// reverse voltage, with the Q at a test frequency (or the series resistance)
// and the capacitance's temperature coefficient where the datasheet has them.
// The table arrives as text (the caller reads the file): one header line of
// column names in any order, comma-separated rows, CRLF or LF, "#" comments
// and blank lines anywhere. Columns:
//   V             volts, at least 3 rows, strictly increasing, >= 0
//   C_pF          pF, > 0, strictly decreasing
//   Q, f_MHz      the Q at its test frequency (both or neither), > 0
//   Rs_ohm        the series resistance instead of Q, > 0
//   tc_ppm_per_C  the capacitance's temperature coefficient, ppm/degC
// Each optional column is given on every data row, or on the first data row
// only, for all of them. A table that breaks a rule is a problem as data:
// the line, the rule and the value; nothing is worded here.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tunex {

// The table's columns, as the header names them.
enum class TableColumn { V, C_pF, Q, f_MHz, Rs_ohm, tc_ppm_per_C };

std::string_view columnName(TableColumn column);

// One data row, with the series resistance worked out from Q where the table
// gives Q: Rs = 1 / (2 pi f C Q).
struct VaractorPoint {
  double V = 0;                // V
  double C = 0;                // pF
  std::optional<double> Rs;    // ohm
  std::optional<double> tc;    // ppm/degC
  std::optional<double> Q;     // as given (the first row's where only it has one)
  std::optional<double> fMHz;  // the frequency of that Q
};

struct VaractorTable {
  std::vector<VaractorPoint> points;  // in the table's order: V ascending
  bool hasRs = false;                 // every point has Rs (from Q or Rs_ohm)
  bool hasTc = false;                 // every point has tc
};

// What is wrong with a table.
enum class TableRule {
  NoHeader,                  // nothing but comments and blank lines
  UnknownColumn,             // value: the name
  RepeatedColumn,            // value: the name
  MissingColumn,             // value: V or C_pF; the header's line
  QWithoutFrequency,         // Q without f_MHz, or f_MHz without Q; the header's line
  QAndRs,                    // both Q and Rs_ohm; the header's line
  TooManyFields,             // a row with more fields than the header names
  MissingValue,              // value: the column (V or C_pF, or a later row's only)
  NotANumber,                // value: the field's text
  NegativeVoltage,           // value: V
  VoltageNotIncreasing,      // value: V; the later row's line
  CapacitanceNotPositive,    // value: C_pF
  CapacitanceNotDecreasing,  // value: C_pF; the later row's line
  NotPositive,               // Q, f_MHz or Rs_ohm not above 0; value: the column
  TcOutOfRange,              // |tc| above kMaxTcPpm; value: tc
  PartlyGiven,               // an optional column on the first row and some later ones only
  TooFewRows,                // value: the count; the last line
};

// A temperature coefficient in ppm/degC is taken within this magnitude.
inline constexpr double kMaxTcPpm = 5000;

inline constexpr int kMinTableRows = 3;

struct TableProblem {
  int line = 0;  // 1-based, in the text
  TableRule rule = TableRule::NoHeader;
  std::string value;  // the offending text, column name or number, as given

  friend bool operator==(const TableProblem&, const TableProblem&) = default;
};

using TableParse = std::variant<VaractorTable, TableProblem>;

TableParse parseVaractorTable(std::string_view text);

}  // namespace tunex
