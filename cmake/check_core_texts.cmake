# The model's texts name no command-line option: what is wrong with a
# request it hands back as data, and the frontend that took the inputs words
# it. Every string literal in the sources under SOURCE_DIR/core is searched
# for a "--word"; comments may name options.
# Run as: cmake -DSOURCE_DIR=<top of the tree> -P check_core_texts.cmake
# Fails with one line per literal that names one.
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE _sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/core/*.h ${SOURCE_DIR}/core/*.cpp)
list(SORT _sources)
set(_found 0)
foreach(_source IN LISTS _sources)
  file(READ ${SOURCE_DIR}/${_source} _text)
  # CMake's lists split at ";": the text's own become another character.
  string(REPLACE ";" "," _text "${_text}")
  # Character literals first (a quote between apostrophes starts no string),
  # then block and line comments, then what is left between quotes.
  string(REGEX REPLACE "'(\\\\.|[^'\\\\\n])'" "0" _text "${_text}")
  string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" " " _text "${_text}")
  string(REGEX REPLACE "//[^\n]*" "" _text "${_text}")
  string(REGEX MATCHALL "\"(\\\\.|[^\"\\\\\n])*\"" _literals "${_text}")
  foreach(_literal IN LISTS _literals)
    if(_literal MATCHES "--[A-Za-z]")
      message("${_source}: names an option: ${_literal}")
      math(EXPR _found "${_found} + 1")
    endif()
  endforeach()
endforeach()
if(_found GREATER 0)
  message(FATAL_ERROR "the model's texts name options: ${_found} literals")
endif()
