#include "core/varactor_tables.h"

namespace tunex {

const BuiltInTable* findBuiltInVaractorTable(std::string_view name) {
  for (const BuiltInTable& t : builtInVaractorTables())
    if (t.name == name) return &t;
  return nullptr;
}

}  // namespace tunex
