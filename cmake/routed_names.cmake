# The shape and check names the program routes, read from the families' descriptors when the build is
# configured: each shape row of a descriptor is written {.name = "<shape>", and a routed shape names its
# input check directly after, on the same line or the next (.check = "<check>"). The names go into a
# header (Routed_Names, in the order of the shape names) that the literals of the checks and figures are
# checked against when the program is built; the program itself takes a shape's check from its
# registered descriptor. A descriptor whose name or check cannot be read this way stops the configure
# and names the line, rather than leaving a shape out of the build's list without a word.
#
# Input: ROUTED_DESCRIPTORS (the descriptor files), ROUTED_HEADER (the header to write). Included by
# mrx6/checks/CMakeLists.txt; run with -P by the test that shows an unreadable descriptor refused.

set(_routed_pairs "")
set(_routed_seen "")
foreach(_file IN LISTS ROUTED_DESCRIPTORS)
  file(READ ${_file} _text)
  file(RELATIVE_PATH _shown ${CMAKE_CURRENT_LIST_DIR}/.. ${_file})
  # Every shape name is a plain literal: a name given any other way could not be checked.
  string(REGEX REPLACE "\\.name = \"[^\";\\\\\n]*\"" "" _rest "${_text}")
  string(REGEX MATCH "[^\n]*\\.name[ \t]*=[^\n]*" _bad "${_rest}")
  if(_bad)
    message(FATAL_ERROR "${_shown}: a shape name the build cannot read (write it .name = \"...\"):\n${_bad}")
  endif()
  # The routed shapes: the name, then its check directly after it.
  set(_pair "\\.name = \"([^\";\\\\\n]*)\",[ \t\r\n]*\\.check = \"([A-Za-z_][A-Za-z0-9_]*)\"")
  string(REGEX MATCHALL "${_pair}" _found "${_text}")
  foreach(_one IN LISTS _found)
    string(REGEX MATCH "${_pair}" _ "${_one}")
    set(_shape "${CMAKE_MATCH_1}")
    set(_check "${CMAKE_MATCH_2}")
    list(FIND _routed_seen "${_shape}" _at)
    if(NOT _at EQUAL -1)
      message(FATAL_ERROR "${_shown}: the shape ${_shape} is routed by two descriptor rows")
    endif()
    list(APPEND _routed_seen "${_shape}")
    list(APPEND _routed_pairs "${_shape}\t${_check}")
  endforeach()
  # A check anywhere else belongs to no shape the build can see.
  string(REGEX REPLACE "${_pair}" "" _rest "${_text}")
  string(REGEX MATCH "[^\n]*\\.check[ \t]*=[^\n]*" _bad "${_rest}")
  if(_bad)
    message(FATAL_ERROR "${_shown}: a check the build cannot read (write .check = \"<check name>\" directly "
                        "after its shape's .name = \"...\"):\n${_bad}")
  endif()
endforeach()
if(NOT _routed_pairs)
  message(FATAL_ERROR "No descriptor routes a shape to its check: ${ROUTED_DESCRIPTORS}")
endif()

list(SORT _routed_pairs)
set(_rows "")
foreach(_one IN LISTS _routed_pairs)
  string(REPLACE "\t" "\", \"" _row "${_one}")
  string(APPEND _rows "    {\"${_row}\"},\n")
endforeach()
set(_header "// Written when the build is configured (cmake/routed_names.cmake) from the families' descriptors: every
// routed shape with the name of its input check, in the order of the shape names. Not to be edited: a
// family names its shapes' checks in its own descriptor.
#pragma once

namespace mrx6 {

struct Routed_Name {
  const char* shape;
  const char* check;
};

inline constexpr Routed_Name Routed_Names[] = {
${_rows}};

}  // namespace mrx6
")
# Rewritten only when the names change, so that a descriptor's other rows rebuild nothing that reads it.
if(EXISTS ${ROUTED_HEADER})
  file(READ ${ROUTED_HEADER} _old)
else()
  set(_old "")
endif()
if(NOT _old STREQUAL _header)
  file(WRITE ${ROUTED_HEADER} "${_header}")
endif()
