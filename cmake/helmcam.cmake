# Precompiled headers. Every object parses the same standard headers (and, above the platform, the same
# platform headers, and in a test the same gtest and gmock): they are compiled once per family and reused
# by every target of that family. The platform's own libraries get only the standard headers, so no
# platform library sees a platform header it does not include itself. Only stable headers belong here:
# a change to one rebuilds every object of its family. HELMCAM_PCH=OFF builds without them, which shows a
# file that forgot one of its own includes.
option(HELMCAM_PCH "Precompile the standard, platform and gtest headers every object includes" ON)
set(HELMCAM_PCH_STD
  <algorithm> <array> <cmath> <cstdint> <cstdlib> <filesystem> <functional> <map> <memory> <optional>
  <set> <stdexcept> <string> <string_view> <utility> <variant> <vector>)
set(HELMCAM_PCH_PLATFORM
  [["platform/text/vb_string.h"]] [["platform/text/vb_number.h"]] [["platform/forms/form.h"]]
  [["platform/dialogs/msgbox.h"]])
set(HELMCAM_PCH_TEST <gtest/gtest.h> <gmock/gmock.h>)
# The Qt headers the program tests of apps/ include most. <QTest> brings Qt's widget and GUI test helpers
# with it (those targets link Qt Widgets and GUI), which is most of what a screen test parses.
set(HELMCAM_PCH_QT <QApplication> <QTimer> <QPushButton> <QMessageBox> <QLineEdit> <QLabel> <QImage>
  <QComboBox> <QListWidget> <QAbstractButton>)
set(HELMCAM_PCH_QT_TEST <QTest> ${HELMCAM_PCH_QT})

# Test sources are compiled without optimisation: they are built far more often than they run, most of
# their run is the library code under test, which keeps the build type's flags, and a failing test is easier
# to follow in a debugger. The product's libraries and programs keep the build type's -O2.
set(HELMCAM_TEST_CXX_FLAGS "-O0" CACHE STRING "Extra compile flags of the test sources (after the build type's)")
separate_arguments(helmcam_test_flags UNIX_COMMAND "${HELMCAM_TEST_CXX_FLAGS}")

# Test sources are compiled a few at a time as one unit (CMake's unity build): most of a test object's
# time goes into instantiating the same gtest and library templates, which a batch does once. Files whose
# file-local names clash with another's of the same test program set SKIP_UNITY_BUILD_INCLUSION.
option(HELMCAM_TEST_UNITY "Compile the test sources in batches (unity build)" ON)
set(HELMCAM_TEST_UNITY_BATCH 12 CACHE STRING "Test sources per batch of the unity build")
function(helmcam_test_unity target)
  if(HELMCAM_TEST_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${HELMCAM_TEST_UNITY_BATCH})
  endif()
endfunction()

# The libraries' sources are compiled a few at a time as one unit too: an object's optimiser and code
# generator then handle the inline functions and templates that every file of a batch shares once. A file
# whose file-local names clash with another's of its library sets SKIP_UNITY_BUILD_INCLUSION. Eight files a
# batch (twelve for tests) take out most of what the batches repeat, and a change to one family's files
# still rebuilds a batch or two, not the library.
option(HELMCAM_LIBRARY_UNITY "Compile the library sources in batches (unity build)" ON)
set(HELMCAM_LIBRARY_UNITY_BATCH 8 CACHE STRING "Library sources per batch of the unity build")
function(helmcam_library_unity target)
  if(HELMCAM_LIBRARY_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${HELMCAM_LIBRARY_UNITY_BATCH})
  endif()
endfunction()

# helmcam_unity_by_folder(<target> <batch>)
# Batches a target's sources folder by folder, `batch` files at most to a batch, in the order of their
# names: the files of a folder (a shape family's) batch only with each other, so a file added to one
# family's folder regroups that folder alone, never the other families' batches. Call it at the end of the
# folder's CMakeLists.txt, after its SKIP_UNITY_BUILD_INCLUSION lines: a file whose file-local names clash
# with a neighbour's stays out of the batches.
function(helmcam_unity_by_folder target batch)
  get_target_property(unity ${target} UNITY_BUILD)
  if(NOT unity)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(SORT sources)
  set(folder "")
  set(n 0)
  foreach(source IN LISTS sources)
    get_source_file_property(skip ${source} SKIP_UNITY_BUILD_INCLUSION)
    if(skip)
      continue()
    endif()
    if(NOT IS_ABSOLUTE "${source}")
      set(source_path "${CMAKE_CURRENT_SOURCE_DIR}/${source}")
    else()
      set(source_path "${source}")
    endif()
    get_filename_component(dir "${source_path}" DIRECTORY)
    if(NOT dir STREQUAL folder)
      set(folder "${dir}")
      set(n 0)
    endif()
    math(EXPR group "${n} / ${batch}")
    file(RELATIVE_PATH rel "${CMAKE_CURRENT_SOURCE_DIR}" "${dir}")
    string(MAKE_C_IDENTIFIER "${target}_${rel}_${group}" name)
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${name})
    math(EXPR n "${n} + 1")
  endforeach()
endfunction()

# helmcam_pch(<target> <family> <headers>...)
# The first target of a family compiles the family's headers; every later one reuses them, which needs the
# same compile flags: the families are split where the flags differ (tests carry gtest's definitions and
# their own optimisation).
function(helmcam_pch target family)
  if(NOT HELMCAM_PCH)
    return()
  endif()
  get_property(donor GLOBAL PROPERTY HELMCAM_PCH_DONOR_${family})
  if(donor)
    target_precompile_headers(${target} REUSE_FROM ${donor})
  else()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY HELMCAM_PCH_DONOR_${family} ${target})
  endif()
endfunction()

# helmcam_program_tests_pch()
# Called at the end of a folder of program tests (apps/...): every GoogleTest executable of the folder gets
# the precompiled headers. A test on Qt's test library takes the standard, platform, gtest and Qt headers,
# from one donor per folder: Qt's test library defines the folder's own build and source paths
# (QT_TESTCASE_BUILDDIR, QT_TESTCASE_SOURCEDIR), which its headers test, so a donor serves its folder alone.
# A folder with a single Qt test compiles it without: the headers would be compiled for that one object.
# A test without Qt has the library tests' flags and reuses their headers.
function(helmcam_program_tests_pch)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(MAKE_C_IDENTIFIER "${folder}" family)
  get_property(targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
  set(qt_tests "")
  set(plain_tests "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(libs ${target} LINK_LIBRARIES)
    if(NOT type STREQUAL "EXECUTABLE" OR NOT libs OR NOT "GTest::gtest" IN_LIST libs)
      continue()
    endif()
    if("Qt6::Test" IN_LIST libs)
      list(APPEND qt_tests ${target})
    else()
      list(APPEND plain_tests ${target})
    endif()
  endforeach()
  list(LENGTH qt_tests n)
  if(n GREATER 1)
    foreach(target IN LISTS qt_tests)
      helmcam_pch(${target} ${family}_qt_test
                  ${HELMCAM_PCH_STD} ${HELMCAM_PCH_PLATFORM} ${HELMCAM_PCH_TEST} ${HELMCAM_PCH_QT_TEST})
    endforeach()
  endif()
  foreach(target IN LISTS plain_tests)
    helmcam_pch(${target} product_test ${HELMCAM_PCH_STD} ${HELMCAM_PCH_PLATFORM} ${HELMCAM_PCH_TEST})
  endforeach()
endfunction()

# The tests expect the programs' own Japanese texts whatever the locale of the machine that runs them; a
# test that starts a program in English sets the language itself.
set(HELMCAM_TEST_LANGUAGE "HELMCAM_LANG=ja")

# A test that needs a display runs as ${HELMCAM_ON_DISPLAY} <program>: on a virtual X server of its own,
# whose number the server picks itself, so that tests run side by side never share or race for one. Where
# Xvfb is missing the variable is empty and such a test runs on Qt's off-screen platform.
find_program(HELMCAM_XVFB Xvfb)
if(HELMCAM_XVFB)
  set(HELMCAM_ON_DISPLAY ${PROJECT_SOURCE_DIR}/tools/on-own-display.sh)
  # A test still written as ${XVFB_RUN} -a -s "-screen 0 ..." (its find_program finds this entry set) runs
  # on the same launcher, which takes xvfb-run's options.
  set(XVFB_RUN ${HELMCAM_ON_DISPLAY} CACHE FILEPATH "The screen tests' launcher" FORCE)
else()
  set(HELMCAM_ON_DISPLAY "")
endif()

# helmcam_english_forms_test(<test> <executable target> <output folder>)
# A program's walk over every form once more in English: the same executable under HELMCAM_LANG=en, with an
# output folder (and so a home) of its own beside the Japanese walk's.
function(helmcam_english_forms_test name target out)
  file(MAKE_DIRECTORY ${out})
  if(HELMCAM_ON_DISPLAY)
    add_test(NAME ${name} COMMAND ${HELMCAM_ON_DISPLAY} $<TARGET_FILE:${target}>)
    set(display_env "")
  else()
    add_test(NAME ${name} COMMAND ${target})
    set(display_env ";QT_QPA_PLATFORM=offscreen")
  endif()
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "HELMCAM_TEST_OUTPUT=${out};HELMCAM_SOURCE_DIR=${PROJECT_SOURCE_DIR}${display_env};HELMCAM_LANG=en"
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    TIMEOUT 300)
endfunction()

# helmcam_library(<target> [RECURSE] [DEPS <targets or libraries>...] [TEST_DEPS <targets>...] [TEST_SHARDS <n>])
# One static library per folder: every .cpp of the folder except the *_test.cpp files, which make up the
# folder's one test executable, registered with CTest as <target>_test. RECURSE takes the sources of the
# folder's sub-folders too, for a library laid out by concern and family in sub-folders of its own. A test executable whose tests
# take long is registered as <n> CTest entries <target>_test.<i>, each running every n-th test (GoogleTest's
# sharding), so that CTest runs the parts side by side and a larger -j is no slower than a smaller one.
# PROGRAM_TESTS: the folder's program_*_test.cpp, tests that still start from MRX6's start-up, make up a
# second executable, <target>_program_test, which links mrx6_program and writes to the same output folder;
# the folder's other tests link only the library, its TEST_DEPS and what those link.
function(helmcam_library name)
  cmake_parse_arguments(ARG "RECURSE;PROGRAM_TESTS" "TEST_SHARDS" "DEPS;TEST_DEPS" ${ARGN})
  if(ARG_RECURSE)
    set(glob GLOB_RECURSE)
  else()
    set(glob GLOB)
  endif()
  file(${glob} srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(${glob} tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  list(FILTER srcs EXCLUDE REGEX "_test\\.cpp$")
  list(FILTER srcs EXCLUDE REGEX "/bench/")  # a folder's benchmarks are programs of their own
  set(program_tests "")
  if(ARG_PROGRAM_TESTS)
    set(program_tests ${tests})
    list(FILTER program_tests INCLUDE REGEX "/program_[^/]*_test\\.cpp$")
    list(FILTER tests EXCLUDE REGEX "/program_[^/]*_test\\.cpp$")
  endif()
  if(NOT srcs)
    return()  # a folder whose library has no code yet
  endif()
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(folder MATCHES "^platform/")
    set(family platform)
    set(pch ${HELMCAM_PCH_STD})
  else()
    set(family product)
    set(pch ${HELMCAM_PCH_STD} ${HELMCAM_PCH_PLATFORM})
  endif()
  add_library(${name} STATIC ${srcs})
  helmcam_library_unity(${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  helmcam_pch(${name} ${family} ${pch})
  if(tests)
    add_executable(${name}_test ${tests})
    target_link_libraries(${name}_test PRIVATE ${name} ${ARG_TEST_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_options(${name}_test PRIVATE ${helmcam_test_flags})
    helmcam_test_unity(${name}_test)
    helmcam_pch(${name}_test ${family}_test ${pch} ${HELMCAM_PCH_TEST})
    helmcam_test_output(out ${name})
    set(env "HELMCAM_TEST_OUTPUT=${out};HELMCAM_SOURCE_DIR=${PROJECT_SOURCE_DIR};${HELMCAM_TEST_LANGUAGE}")
    if(NOT ARG_TEST_SHARDS OR ARG_TEST_SHARDS LESS 2)
      add_test(NAME ${name}_test COMMAND ${name}_test)
      set_tests_properties(${name}_test PROPERTIES ENVIRONMENT "${env}" WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    else()
      math(EXPR last "${ARG_TEST_SHARDS} - 1")
      foreach(i RANGE ${last})
        add_test(NAME ${name}_test.${i} COMMAND ${name}_test)
        set_tests_properties(${name}_test.${i} PROPERTIES
          ENVIRONMENT "${env};GTEST_TOTAL_SHARDS=${ARG_TEST_SHARDS};GTEST_SHARD_INDEX=${i}"
          WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
      endforeach()
    endif()
  endif()
  if(program_tests)
    add_executable(${name}_program_test ${program_tests})
    target_link_libraries(${name}_program_test PRIVATE ${name} mrx6_program GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_options(${name}_program_test PRIVATE ${helmcam_test_flags})
    helmcam_test_unity(${name}_program_test)
    helmcam_pch(${name}_program_test ${family}_test ${pch} ${HELMCAM_PCH_TEST})
    helmcam_test_output(out ${name})
    add_test(NAME ${name}_program_test COMMAND ${name}_program_test)
    set_tests_properties(${name}_program_test PROPERTIES
      ENVIRONMENT "HELMCAM_TEST_OUTPUT=${out};HELMCAM_SOURCE_DIR=${PROJECT_SOURCE_DIR};${HELMCAM_TEST_LANGUAGE}"
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  endif()
endfunction()
include(${CMAKE_CURRENT_LIST_DIR}/test_run.cmake)
