# Writes the C++ table of the varactor tables that come with the program,
# from data/examples/*.csv: each file's name without .csv and its text, so
# that --varactor example:NAME needs no file at run time.
#   cmake -DEXAMPLES_DIR=... -DOUTPUT=... -P generate_varactor_tables.cmake
file(GLOB _tables RELATIVE ${EXAMPLES_DIR} ${EXAMPLES_DIR}/*.csv)
list(SORT _tables)
set(_body "")
foreach(_file IN LISTS _tables)
  string(REGEX REPLACE "\\.csv$" "" _name "${_file}")
  file(READ ${EXAMPLES_DIR}/${_file} _text)
  string(FIND "${_text}" ")tunex\"" _clash)
  if(NOT _clash EQUAL -1)
    message(FATAL_ERROR "${EXAMPLES_DIR}/${_file} holds the literal's end marker")
  endif()
  string(APPEND _body "    {\"${_name}\", R\"tunex(${_text})tunex\"},\n")
endforeach()
set(_out "// Generated from data/examples/*.csv by cmake/generate_varactor_tables.cmake.\n")
string(APPEND _out "#include \"core/varactor_tables.h\"\n\nnamespace tunex {\n\n")
string(APPEND _out "std::span<const BuiltInTable> builtInVaractorTables() {\n")
string(APPEND _out "  static constexpr BuiltInTable kTables[] = {\n${_body}  };\n  return kTables;\n}\n\n")
string(APPEND _out "}  // namespace tunex\n")
file(WRITE ${OUTPUT}.tmp "${_out}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
