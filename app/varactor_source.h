#pragma once
// The varactor from its datasheet's table (--varactor FILE, --tuning
// V1,V2,V3): the table read and checked once, before anything is computed,
// and the record's Cv1, Cv2, Cv3 taken as the curve's capacitance at the
// three voltages. Files are read here, in app; core only parses the text.

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "core/junction_fit.h"
#include "core/resonator_params.h"
#include "core/varactor_curve.h"
#include "core/varactor_table.h"

namespace tunex {

// --varactor example:NAME names a table that comes with the program.
inline constexpr std::string_view kBuiltInPrefix = "example:";

struct LoadedVaractor {
  std::string file;  // as named on the command line
  std::shared_ptr<const VaractorCurve> curve;
  std::array<double, 3> volts{};
  std::optional<FittedJunction> fit;  // none where no junction describes the table
};

// One line, without the program's name, naming the file, the line and the
// reason: "diode.csv:7: C_pF does not fall: 12.5 after 12.4".
std::string tableProblemText(const std::string& file, const TableProblem& problem);

// Reads and checks the table and the voltages; a table that cannot be read
// or breaks a rule, or a voltage outside it, is a UsageError.
LoadedVaractor loadVaractor(const std::string& file, const std::array<float, 3>& tuning);

// Cv1, Cv2, Cv3 as the curve gives them at the three voltages.
void applyVaractor(const LoadedVaractor& varactor, ResonatorParams& p);

// The note that says where Cv1..Cv3 came from.
std::string varactorNote(const LoadedVaractor& varactor, const ResonatorParams& p);

// JSON "varactor": the file, its points and the junction fitted to them
// (null where none describes the table).
nlohmann::ordered_json varactorJson(const LoadedVaractor& varactor);

}  // namespace tunex
