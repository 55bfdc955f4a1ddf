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

# The files MRX6 ships beside itself in the build tree (apps/mrx6), each made by a target of its own:
# the report template, the shape pictures and the databases a new home starts with. A program that finds
# them there (a test program of apps/mrx6, which stands beside MRX6, or one told the folder with
# MRX6_PROGRAM_FOLDER or the template with HELMCAM_BASESHEET) depends on every one of them, so that
# building it alone, as a shard of the test run is built, builds what it reads. The programs that make the
# files are left out.
set(HELMCAM_MRX6_SHIPPED_TARGETS mrx6_basesheet mrx6_shape_pictures starting_databases_files)
set(HELMCAM_MRX6_SHIPPED_MAKERS make_basesheet make_shape_pictures starting_databases)

function(helmcam_programs_depend_on_shipped_files)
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
# Once every folder has declared its targets.
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL helmcam_programs_depend_on_shipped_files)

# The checks of both (tools/check_test_limits.py, tools/check_test_build_deps.py).
find_program(HELMCAM_PYTHON python3 REQUIRED)
helmcam_test_output(limits_out tests_end_within_a_limit)
add_test(NAME tests_end_within_a_limit
  COMMAND ${HELMCAM_PYTHON} ${PROJECT_SOURCE_DIR}/tools/check_test_limits.py ${CMAKE_BINARY_DIR} ${limits_out}/ctest
          --ctest ${CMAKE_CTEST_COMMAND})
add_test(NAME tests_build_what_they_read
  COMMAND ${HELMCAM_PYTHON} ${PROJECT_SOURCE_DIR}/tools/check_test_build_deps.py ${CMAKE_BINARY_DIR}
          --ctest ${CMAKE_CTEST_COMMAND})
