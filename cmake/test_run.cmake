# What every test of the run can count on, whatever test it is and however it is registered.
#
# A limit: CTest ends a test still running after its limit and reports it as a timeout, so that one test
# that hangs can never hold a whole run up. A test that sets no TIMEOUT of its own takes the default of
# the build folder's DartConfiguration.tcl (CTest's own place for it, which include(CTest) would write),
# far above the longest test's time on a loaded machine; a test that needs longer sets its own.
set(HELMCAM_TEST_TIMEOUT 600 CACHE STRING "Seconds a test may run, unless it sets a TIMEOUT of its own")
if(NOT HELMCAM_TEST_TIMEOUT GREATER 0)
  message(FATAL_ERROR "HELMCAM_TEST_TIMEOUT must be a number of seconds above 0, not '${HELMCAM_TEST_TIMEOUT}'")
endif()
set(DART_TESTING_TIMEOUT ${HELMCAM_TEST_TIMEOUT})
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/DartConfiguration.tcl
     CONTENT "# Written by cmake/test_run.cmake: the limit of a test that sets none of its own.\nTimeOut: @HELMCAM_TEST_TIMEOUT@\n" @ONLY)

# Every test program on GoogleTest's main is built with cmake/test_guard.cpp: it hides a suite installed
# on the machine from the program's PATH, ends the processes it started and left running when it ends,
# and ends itself after HELMCAM_TEST_PROGRAM_LIMIT seconds, below CTest's limit of any test program (a
# program CTest has to kill cannot end what it started, which then keeps the run waiting on its output).
# A test that passed leaves no folder of its own in the scratch.
set(HELMCAM_TEST_PROGRAM_LIMIT 240 CACHE STRING "Seconds after which a test program ends itself")
# Compiled once, its object linked into each test program.
add_library(helmcam_test_guard OBJECT ${PROJECT_SOURCE_DIR}/cmake/test_guard.cpp)
target_compile_definitions(helmcam_test_guard PRIVATE HELMCAM_TEST_GUARD_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  HELMCAM_TEST_GUARD_BUILD_DIR="${CMAKE_BINARY_DIR}" HELMCAM_TEST_GUARD_LIMIT=${HELMCAM_TEST_PROGRAM_LIMIT})
target_link_libraries(helmcam_test_guard PRIVATE GTest::gtest)
function(helmcam_guard_test_program target)
  target_link_libraries(${target} PRIVATE helmcam_test_guard)
endfunction()

# The files MRX6 ships beside itself in the build tree (apps/mrx6), each made by a target of its own:
# the report template, the shape pictures and the databases a new home starts with. A program that finds
# them there (a test program of apps/mrx6, which stands beside MRX6, or one told the folder with
# MRX6_PROGRAM_FOLDER or the template with HELMCAM_BASESHEET) depends on every one of them, so that
# building it alone, as a shard of the test run is built, builds what it reads. The programs that make the
# files are left out.
set(HELMCAM_MRX6_SHIPPED_TARGETS mrx6_basesheet mrx6_shape_pictures starting_databases_files)
set(HELMCAM_MRX6_SHIPPED_MAKERS make_basesheet make_shape_pictures starting_databases)

function(helmcam_finish_programs)
  set(folders ${PROJECT_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(NOT type STREQUAL "EXECUTABLE" OR target IN_LIST HELMCAM_MRX6_SHIPPED_MAKERS)
        continue()
      endif()
      get_target_property(libraries ${target} LINK_LIBRARIES)
      if("GTest::gtest_main" IN_LIST libraries)
        helmcam_guard_test_program(${target})
      endif()
      get_target_property(binary_dir ${target} BINARY_DIR)
      get_target_property(definitions ${target} COMPILE_DEFINITIONS)
      if(binary_dir STREQUAL "${CMAKE_BINARY_DIR}/apps/mrx6" OR definitions MATCHES "(^|;)(MRX6_PROGRAM_FOLDER|HELMCAM_BASESHEET)=")
        foreach(shipped IN LISTS HELMCAM_MRX6_SHIPPED_TARGETS)
          if(TARGET ${shipped})
            add_dependencies(${target} ${shipped})
          endif()
        endforeach()
      endif()
    endforeach()
  endwhile()
endfunction()
# Once every folder has declared its targets: the guard of the test programs and their shipped files.
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL helmcam_finish_programs)

# The checks of both (tools/check_test_limits.py, tools/check_test_build_deps.py); the first runs a test
# program of its own with an installed suite on its PATH.
find_program(HELMCAM_PYTHON python3 REQUIRED)
add_executable(test_guard_probe ${PROJECT_SOURCE_DIR}/cmake/test_guard_probe.cpp)
target_link_libraries(test_guard_probe PRIVATE GTest::gtest GTest::gtest_main)
helmcam_test_output(limits_out tests_end_within_a_limit)
add_test(NAME tests_end_within_a_limit
  COMMAND ${HELMCAM_PYTHON} ${PROJECT_SOURCE_DIR}/tools/check_test_limits.py ${CMAKE_BINARY_DIR} ${limits_out}/ctest
          --ctest ${CMAKE_CTEST_COMMAND} --probe $<TARGET_FILE:test_guard_probe>)
add_test(NAME tests_build_what_they_read
  COMMAND ${HELMCAM_PYTHON} ${PROJECT_SOURCE_DIR}/tools/check_test_build_deps.py ${CMAKE_BINARY_DIR}
          --ctest ${CMAKE_CTEST_COMMAND})
