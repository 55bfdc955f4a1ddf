# The libraries form a line (HELMCAM_LIBRARY_DIRS of the top-level CMakeLists.txt): a folder includes and
# links only folders before it. Fails on
#  - an #include "<folder>/..." of a folder later in the line (tests included: a test uses its own
#    library and earlier ones only);
#  - a DEPS or TEST_DEPS of a folder's CMakeLists.txt naming the library of a later folder (platform_text,
#    nest_exchange, or formats by its folder's name);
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

set(index 0)
foreach(dir IN LISTS dirs)
  file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${dir}/*.h ${ROOT}/${dir}/*.cpp ${ROOT}/${dir}/*.cpp.in)
  foreach(f IN LISTS files)
    file(STRINGS ${ROOT}/${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" target "${line}")
      if(NOT dir MATCHES "^(platform/qt|apps/)")
        if(target MATCHES "^(Q[A-Za-z]+|Qt[A-Za-z]*/.*)$" OR target MATCHES "^platform/qt/")
          list(APPEND bad "${f}: ${target} (Qt stays in platform/qt and apps/)")
          continue()
        endif()
      endif()
      layer_of("${target}" at)
      if(at GREATER index)
        list(GET dirs ${at} later)
        list(APPEND bad "${f}: ${target} (${later} stands after ${dir})")
      endif()
    endforeach()
  endforeach()
  # The libraries a folder links, and its tests link, stand before it too.
  if(EXISTS ${ROOT}/${dir}/CMakeLists.txt)
    # A library is named for its folder: platform_text for platform/text (nest_exchange, mrx6_common
    # alike), and a folder that is one library by itself (formats, glimmark) by its own name. Comments
    # and quoted texts (a message naming tools/setup.sh) name no dependency.
    file(READ ${ROOT}/${dir}/CMakeLists.txt cmake_text)
    string(REGEX REPLACE "#[^\n]*" "" cmake_text "${cmake_text}")
    string(REGEX REPLACE "\"[^\"]*\"" "" cmake_text "${cmake_text}")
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
