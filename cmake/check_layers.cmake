# The layering test: every '#include "folder/..."' of the product's sources
# must name the source's own folder or one that cmake/layers.txt lets it use.
# Run as: cmake -DSOURCE_DIR=<top of the tree> -P check_layers.cmake
# Fails with one line per forbidden include, and for a source or an include
# in a folder that layers.txt does not list.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)
tunex_read_layers(${SOURCE_DIR}/cmake/layers.txt)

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
# may include any of them.
set(_roots)
foreach(_folder IN LISTS TUNEX_LAYERS)
  string(REGEX REPLACE "/.*" "" _root ${_folder})
  list(APPEND _roots ${_root})
endforeach()
list(REMOVE_DUPLICATES _roots)

set(_faults)
set(_checked 0)
foreach(_root IN LISTS _roots)
  file(GLOB_RECURSE _sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${_root}/*.h
       ${SOURCE_DIR}/${_root}/*.cpp)
  foreach(_source IN LISTS _sources)
    folder_of(${_source} _own)
    if(_own STREQUAL "")
      list(APPEND _faults "${_source}: its folder is not in cmake/layers.txt")
      continue()
    endif()
    string(REPLACE "/" "_" _key ${_own})
    set(_allowed ${_own} ${TUNEX_LAYER_${_key}})
    file(STRINGS ${SOURCE_DIR}/${_source} _includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(_line IN LISTS _includes)
      if(NOT _line MATCHES "\"([^\"]+)\"")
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
  message(FATAL_ERROR "layering broken: ${_count} includes or folders outside cmake/layers.txt")
endif()
message(STATUS "${_checked} includes follow cmake/layers.txt")
