# The libraries form a line (HELMCAM_LIBRARY_DIRS of the top-level CMakeLists.txt): a folder includes and
# links only folders before it. Fails on
#  - an #include "<folder>/..." of a folder later in the line (tests included: a test uses its own
#    library and earlier ones only), except by a test or a test fixture (a *_test.cpp or a header named
#    *fixture*) of a folder whose tests link MRX6's start-up (TEST_DEPS mrx6_program): such a test starts
#    the program as main() starts it, so it may include the program's folder and every folder before it;
#  - a DEPS or TEST_DEPS of a folder's CMakeLists.txt naming the library of a later folder (platform_text,
#    nest_exchange, or formats by its folder's name), mrx6_program among a folder's TEST_DEPS aside;
#  - a Qt header, or a header of platform/qt, included anywhere but platform/qt and apps/: the product
#    code runs headless and in the tests without a display.
# Usage: cmake -DROOT=<source dir> "-DLAYERS=<folder;folder;...>" -P check_layers.cmake
set(bad "")
set(dirs "")
foreach(dir IN LISTS LAYERS)
  if(EXISTS ${ROOT}/${dir})
    list(APPEND dirs ${dir})
  endif()
endforeach()
list(LENGTH dirs count)

# The position of the folder holding `path` (a path relative to ROOT), or -1.
function(layer_of path out)
  set(found -1)
  set(index 0)
  foreach(dir IN LISTS dirs)
    if(path MATCHES "^${dir}/")
      set(found ${index})
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

list(FIND dirs mrx6/program program_at)

# The CMakeLists.txt of `dir` without its comments and quoted texts (a message naming tools/setup.sh names
# no dependency), and whether its tests link MRX6's start-up.
function(cmake_words_of dir out_text out_program_tests)
  set(text "")
  set(program_tests FALSE)
  if(EXISTS ${ROOT}/${dir}/CMakeLists.txt)
    file(READ ${ROOT}/${dir}/CMakeLists.txt text)
    string(REGEX REPLACE "#[^\n]*" "" text "${text}")
    string(REGEX REPLACE "\"[^\"]*\"" "" text "${text}")
    string(REGEX MATCH "TEST_DEPS(([ \t\r\n]+[a-z][a-z0-9_]*)*)" test_deps "${text}")
    if(test_deps MATCHES "[ \t\r\n]mrx6_program([ \t\r\n]|$)")
      set(program_tests TRUE)
      string(REPLACE "${test_deps}" "" text "${text}")
      string(REGEX REPLACE "[ \t\r\n]mrx6_program([ \t\r\n]|$)" " " test_deps "${test_deps}")
      string(APPEND text " ${test_deps}")
    endif()
  endif()
  set(${out_text} "${text}" PARENT_SCOPE)
  set(${out_program_tests} ${program_tests} PARENT_SCOPE)
endfunction()

set(index 0)
foreach(dir IN LISTS dirs)
  cmake_words_of(${dir} cmake_text program_tests)
  file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${dir}/*.h ${ROOT}/${dir}/*.cpp ${ROOT}/${dir}/*.cpp.in)
  foreach(f IN LISTS files)
    file(STRINGS ${ROOT}/${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    # How far this file may reach: its own folder, or the program's for a test that starts the program.
    set(reach ${index})
    get_filename_component(name ${f} NAME)
    if(program_tests AND program_at GREATER index AND name MATCHES "(_test\\.cpp|fixture[^/]*\\.h)$")
      set(reach ${program_at})
    endif()
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" target "${line}")
      if(NOT dir MATCHES "^(platform/qt|apps/)")
        if(target MATCHES "^(Q[A-Za-z]+|Qt[A-Za-z]*/.*)$" OR target MATCHES "^platform/qt/")
          list(APPEND bad "${f}: ${target} (Qt stays in platform/qt and apps/)")
          continue()
        endif()
      endif()
      layer_of("${target}" at)
      if(at GREATER reach)
        list(GET dirs ${at} later)
        list(APPEND bad "${f}: ${target} (${later} stands after ${dir})")
      endif()
    endforeach()
  endforeach()
  # The libraries a folder links, and its tests link, stand before it too.
  if(EXISTS ${ROOT}/${dir}/CMakeLists.txt)
    # A library is named for its folder: platform_text for platform/text (nest_exchange, mrx6_common
    # alike), and a folder that is one library by itself (formats, glimmark) by its own name.
    string(REGEX MATCHALL "[A-Za-z0-9_]+" words "${cmake_text}")
    list(REMOVE_DUPLICATES words)
    foreach(word IN LISTS words)
      if(word MATCHES "^(platform|mrx6|nest)_([a-z0-9]+)")
        set(lib_dir "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}")
      else()
        set(lib_dir ${word})
      endif()
      list(FIND dirs ${lib_dir} at)
      if(at GREATER index)
        list(APPEND bad "${dir}/CMakeLists.txt: ${word} (${lib_dir} stands after ${dir})")
      endif()
    endforeach()
  endif()
  math(EXPR index "${index} + 1")
endforeach()

if(bad)
  list(JOIN bad "\n" text)
  message(FATAL_ERROR "Dependencies against the line of libraries:\n${text}")
endif()
message(STATUS "${count} folders in line: each includes and links only those before it; Qt only in platform/qt and apps/")
