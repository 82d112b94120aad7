# The layering test. Every '#include "folder/..."' of the product's sources
# must name the source's own folder or one that cmake/layers.txt lets it
# use; every '#include <...>' of the product, the tests, the benchmarks and
# the fuzz targets must be the standard library's or a header of a library
# that cmake/libraries.txt lets the source's folder include.
# Run as: cmake -DSOURCE_DIR=<top of the tree> -P check_layers.cmake
# Fails with one line per forbidden include, and for a source or an include
# in a folder that layers.txt does not list.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)
tunex_read_layers(${SOURCE_DIR}/cmake/layers.txt)
tunex_read_libraries(${SOURCE_DIR}/cmake/libraries.txt)

# Longest listed folder that holds the path (a file's path from the top), or
# "" when none does.
function(folder_of path out)
  set(_best "")
  foreach(_folder IN LISTS TUNEX_LAYERS)
    string(LENGTH "${_folder}" _length)
    string(LENGTH "${_best}" _best_length)
    if(path MATCHES "^${_folder}/" AND _length GREATER _best_length)
      set(_best ${_folder})
    endif()
  endforeach()
  set(${out} "${_best}" PARENT_SCOPE)
endfunction()

# The top-level folders of the product; tests, benchmarks and fuzz targets
# may include any of them, and are held to the libraries' rooms alone.
set(_roots)
foreach(_folder IN LISTS TUNEX_LAYERS)
  string(REGEX REPLACE "/.*" "" _root ${_folder})
  list(APPEND _roots ${_root})
endforeach()
list(REMOVE_DUPLICATES _roots)
set(_test_roots tests bench fuzz)

# A folder under the tests with a cmake/layers.txt of its own is a tree of
# its own (the layering test's fixture), not one of the tests.
file(GLOB_RECURSE _fixtures RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/tests/layers.txt)
list(FILTER _fixtures INCLUDE REGEX "/cmake/layers.txt$")
list(TRANSFORM _fixtures REPLACE "cmake/layers.txt$" "")

set(_faults)
set(_checked 0)

# One '#include <...>' of a source in the room (its folder).
function(check_library_include source room header)
  tunex_library_of("${header}" _library)
  if(_library STREQUAL "")
    # The standard library's headers have no extension.
    if(NOT header MATCHES "[./]")
      return()
    endif()
    set(_faults ${_faults}
        "${source}: includes <${header}>, which is in no library of cmake/libraries.txt"
        PARENT_SCOPE)
    return()
  endif()
  set(_rooms ${TUNEX_LIBRARY_ROOMS_${_library}})
  if(NOT "*" IN_LIST _rooms AND NOT room IN_LIST _rooms)
    set(_faults ${_faults} "${source}: ${room} may not include <${header}> (${_library})"
        PARENT_SCOPE)
  endif()
endfunction()

foreach(_root IN LISTS _roots _test_roots)
  file(GLOB_RECURSE _sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${_root}/*.h
       ${SOURCE_DIR}/${_root}/*.cpp)
  foreach(_source IN LISTS _sources)
    set(_fixture FALSE)
    foreach(_tree IN LISTS _fixtures)
      string(FIND "${_source}" "${_tree}" _at)
      if(_at EQUAL 0)
        set(_fixture TRUE)
      endif()
    endforeach()
    if(_fixture)
      continue()
    endif()
    if(_root IN_LIST _test_roots)
      set(_own ${_root})
    else()
      folder_of(${_source} _own)
      if(_own STREQUAL "")
        list(APPEND _faults "${_source}: its folder is not in cmake/layers.txt")
        continue()
      endif()
    endif()
    string(REPLACE "/" "_" _key ${_own})
    set(_allowed ${_own} ${TUNEX_LAYER_${_key}})
    file(STRINGS ${SOURCE_DIR}/${_source} _includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(_line IN LISTS _includes)
      if(_line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>")
        math(EXPR _checked "${_checked} + 1")
        check_library_include(${_source} ${_own} ${CMAKE_MATCH_1})
        continue()
      endif()
      if(_root IN_LIST _test_roots OR NOT _line MATCHES "\"([^\"]+)\"")
        continue()
      endif()
      set(_target ${CMAKE_MATCH_1})
      math(EXPR _checked "${_checked} + 1")
      folder_of(${_target} _used)
      if(_used STREQUAL "")
        list(APPEND _faults "${_source}: includes ${_target}, which is in no listed folder")
      elseif(NOT _used IN_LIST _allowed)
        list(APPEND _faults "${_source}: ${_own} may not include ${_target} (${_used})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(_faults)
  # One unwrapped line per fault, so that each names its file in full.
  foreach(_fault IN LISTS _faults)
    message(NOTICE "${_fault}")
  endforeach()
  list(LENGTH _faults _count)
  message(FATAL_ERROR
          "layering broken: ${_count} includes or folders outside cmake/layers.txt and cmake/libraries.txt")
endif()
message(STATUS "${_checked} includes follow cmake/layers.txt and cmake/libraries.txt")
