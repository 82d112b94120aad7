# Writes the C++ table of the example resonators from data/examples: the
# index (index.json) and one data file NAME.dat for each of its entries.
# Run as a script at build time:
#   cmake -DEXAMPLES_DIR=<data/examples> -DOUTPUT=<file.cpp> -P generate_examples.cmake
# Each record goes in twice: as the data file's bytes, which the program
# writes out unchanged, and as its 22 numbers as float literals, so that the
# table is constant data. The tests hold the two to each other and to the
# program's own reader and writer.
cmake_minimum_required(VERSION 3.25)

if(NOT EXAMPLES_DIR OR NOT OUTPUT)
  message(FATAL_ERROR "generate_examples.cmake needs EXAMPLES_DIR and OUTPUT")
endif()

set(_index_file "${EXAMPLES_DIR}/index.json")
file(READ "${_index_file}" _index)
string(JSON _count ERROR_VARIABLE _error LENGTH "${_index}" examples)
if(_error)
  message(FATAL_ERROR "${_index_file}: ${_error}")
endif()
if(_count EQUAL 0)
  message(FATAL_ERROR "${_index_file}: no examples")
endif()

# Texts go into raw string literals: one line of printable ASCII, which
# every terminal, the JSON output and the page show alike.
set(_raw_delimiter "tunex")
function(_example_text out index member)
  string(JSON _text ERROR_VARIABLE _error GET "${_index}" examples ${index} ${member})
  if(_error OR _text STREQUAL "")
    message(FATAL_ERROR "${_index_file}: example ${index} has no ${member}")
  endif()
  if(NOT _text MATCHES "^[ -~]+$")
    message(FATAL_ERROR "${_index_file}: the ${member} of example ${index} is not one line of printable ASCII")
  endif()
  string(FIND "${_text}" ")${_raw_delimiter}\"" _clash)
  if(NOT _clash EQUAL -1)
    message(FATAL_ERROR "${_index_file}: the ${member} of example ${index} contains )${_raw_delimiter}\"")
  endif()
  set(${out} "R\"${_raw_delimiter}(${_text})${_raw_delimiter}\"" PARENT_SCOPE)
endfunction()

# A number of the data file or the index as a float literal: 144 -> 144.0f,
# .25 -> .25f, 1.753919E-02 -> 1.753919E-02f.
function(_float_literal out text)
  if(NOT text MATCHES "^-?([0-9]+|[0-9]*\\.[0-9]+)([eE][-+]?[0-9]+)?$")
    message(FATAL_ERROR "not a number: \"${text}\"")
  endif()
  if(text MATCHES "[.eE]")
    set(${out} "${text}f" PARENT_SCOPE)
  else()
    set(${out} "${text}.0f" PARENT_SCOPE)
  endif()
endfunction()

# An optional list of numbers (band_MHz, tuning_V): null or exactly `size` of them.
function(_optional_numbers out index member size type)
  string(JSON _kind ERROR_VARIABLE _error TYPE "${_index}" examples ${index} ${member})
  if(_error OR _kind STREQUAL "NULL")
    set(${out} "std::nullopt" PARENT_SCOPE)
    return()
  endif()
  string(JSON _length LENGTH "${_index}" examples ${index} ${member})
  if(NOT _kind STREQUAL "ARRAY" OR NOT _length EQUAL size)
    message(FATAL_ERROR "${_index_file}: ${member} of example ${index} is not null or ${size} numbers")
  endif()
  set(_literals)
  math(EXPR _last "${size} - 1")
  foreach(_i RANGE ${_last})
    string(JSON _number GET "${_index}" examples ${index} ${member} ${_i})
    _float_literal(_literal "${_number}")
    list(APPEND _literals ${_literal})
  endforeach()
  list(JOIN _literals ", " _joined)
  set(${out} "${type}{${_joined}}" PARENT_SCOPE)
endfunction()

# The varactor table an example takes its Cv1..Cv3 from, by the name of a
# table in the folder (NAME.csv); none where the key is absent or null. A
# table needs the voltages at which the settings are read on it.
function(_optional_table out index)
  string(JSON _kind ERROR_VARIABLE _error TYPE "${_index}" examples ${index} varactor)
  if(_error OR _kind STREQUAL "NULL")
    set(${out} "std::nullopt" PARENT_SCOPE)
    return()
  endif()
  string(JSON _table GET "${_index}" examples ${index} varactor)
  if(NOT _kind STREQUAL "STRING" OR NOT EXISTS "${EXAMPLES_DIR}/${_table}.csv")
    message(FATAL_ERROR "${_index_file}: the varactor of example ${index} is not a table of ${EXAMPLES_DIR}")
  endif()
  string(JSON _volts_kind ERROR_VARIABLE _error TYPE "${_index}" examples ${index} tuning_V)
  if(_error OR NOT _volts_kind STREQUAL "ARRAY")
    message(FATAL_ERROR "${_index_file}: example ${index} has a varactor table but no tuning_V")
  endif()
  set(${out} "std::string_view(\"${_table}\")" PARENT_SCOPE)
endfunction()

set(_entries)
set(_names)
math(EXPR _last "${_count} - 1")
foreach(_i RANGE ${_last})
  string(JSON _name ERROR_VARIABLE _error GET "${_index}" examples ${_i} name)
  # A name is a command argument and a file name: lower-case words of
  # letters and digits joined by single hyphens.
  if(_error OR NOT _name MATCHES "^[a-z0-9]+(-[a-z0-9]+)*$")
    message(FATAL_ERROR "${_index_file}: example ${_i} has no usable name (\"${_name}\")")
  endif()
  if(_name IN_LIST _names)
    message(FATAL_ERROR "${_index_file}: the name ${_name} is used twice")
  endif()
  list(APPEND _names ${_name})
  _example_text(_description ${_i} description)
  _example_text(_parts ${_i} parts)
  _optional_numbers(_band ${_i} band_MHz 2 "FrequencyBand")
  _optional_numbers(_volts ${_i} tuning_V 3 "std::array<float, 3>")
  _optional_table(_table ${_i})

  set(_data_file "${EXAMPLES_DIR}/${_name}.dat")
  if(NOT EXISTS "${_data_file}")
    message(FATAL_ERROR "${_index_file}: ${_name}.dat is missing")
  endif()
  # Exactly one line of 22 numbers as F7 writes it, ended by CR LF. Read as
  # hex, since a text read does not keep the carriage return.
  file(READ "${_data_file}" _hex HEX)
  string(REGEX REPLACE "0d0a$" "" _line_hex "${_hex}")
  file(STRINGS "${_data_file}" _line LIMIT_COUNT 1)
  string(HEX "${_line}" _expected_hex)
  if(NOT _hex MATCHES "0d0a$" OR NOT _line_hex STREQUAL _expected_hex
     OR NOT _line MATCHES "^[-+.0-9E,]+$")
    message(FATAL_ERROR "${_data_file}: not one data-file line ended by CR LF")
  endif()
  string(REPLACE "," ";" _fields "${_line}")
  list(LENGTH _fields _field_count)
  if(NOT _field_count EQUAL 22)
    message(FATAL_ERROR "${_data_file}: ${_field_count} numbers, not 22")
  endif()
  set(_values)
  foreach(_field IN LISTS _fields)
    _float_literal(_literal "${_field}")
    list(APPEND _values ${_literal})
  endforeach()
  list(JOIN _values ", " _values)

  string(APPEND _entries
         "    {\"${_name}\",\n"
         "     ${_description},\n"
         "     ${_parts},\n"
         "     ${_band},\n"
         "     ${_volts},\n"
         "     ${_table},\n"
         "     recordInFileOrder({${_values}}),\n"
         "     \"${_line}\\r\\n\"},\n")
endforeach()

# Every data file in the folder is an example: the package installs the
# folder as it is, so a file the index does not name would be a stray.
file(GLOB _data_files RELATIVE "${EXAMPLES_DIR}" "${EXAMPLES_DIR}/*.dat")
foreach(_file IN LISTS _data_files)
  string(REGEX REPLACE "\\.dat$" "" _stem "${_file}")
  if(NOT _stem IN_LIST _names)
    message(FATAL_ERROR "${EXAMPLES_DIR}/${_file} is not in index.json")
  endif()
endforeach()

set(_source "// Generated by cmake/generate_examples.cmake from data/examples; do not edit.
#include \"core/example_resonators.h\"

#include <array>
#include <optional>

#include \"core/param_fields.h\"

namespace tunex {
namespace {

constexpr std::array<ExampleResonator, ${_count}> kExamples = {{
${_entries}}};

}  // namespace

std::span<const ExampleResonator> exampleResonators() { return kExamples; }

}  // namespace tunex
")

file(WRITE "${OUTPUT}" "${_source}")
