#pragma once
// The varactor tables that come with the program (data/examples/*.csv),
// built in when the program is built: the text of each, by its name, for
// --varactor example:NAME and the example resonators that use them.

#include <span>
#include <string_view>

namespace tunex {

struct BuiltInTable {
  std::string_view name;  // the file's name without .csv
  std::string_view text;  // the table as the file holds it
};

std::span<const BuiltInTable> builtInVaractorTables();

// The table of that name (exact case), or null.
const BuiltInTable* findBuiltInVaractorTable(std::string_view name);

}  // namespace tunex
