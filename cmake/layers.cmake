# Reads cmake/layers.txt: sets TUNEX_LAYERS to the folders in file order and
# TUNEX_LAYER_<folder> (slashes as underscores) to the folders each may use.
function(tunex_read_layers file)
  file(STRINGS ${file} _lines REGEX "^[a-z]")
  set(_folders)
  foreach(_line IN LISTS _lines)
    if(NOT _line MATCHES "^([a-z/]+):(.*)$")
      message(FATAL_ERROR "${file}: not a layer line: ${_line}")
    endif()
    set(_folder ${CMAKE_MATCH_1})
    string(STRIP "${CMAKE_MATCH_2}" _uses)
    separate_arguments(_uses UNIX_COMMAND "${_uses}")
    list(APPEND _folders ${_folder})
    string(REPLACE "/" "_" _key ${_folder})
    set(TUNEX_LAYER_${_key} ${_uses} PARENT_SCOPE)
  endforeach()
  set(TUNEX_LAYERS ${_folders} PARENT_SCOPE)
endfunction()

# The library of a folder: tunex_ and the folder, slashes as underscores.
function(tunex_layer_target folder out)
  string(REPLACE "/" "_" _name ${folder})
  set(${out} tunex_${_name} PARENT_SCOPE)
endfunction()
