# helmcam_library(<target> [DEPS <targets or libraries>...] [TEST_DEPS <targets>...] [TEST_SHARDS <n>])
# One static library per folder: every .cpp of the folder except the *_test.cpp files, which make up the
# folder's one test executable, registered with CTest as <target>_test. A test executable whose tests
# take long is registered as <n> CTest entries <target>_test.<i>, each running every n-th test (GoogleTest's
# sharding), so that CTest runs the parts side by side and a larger -j is no slower than a smaller one.
function(helmcam_library name)
  cmake_parse_arguments(ARG "" "TEST_SHARDS" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  list(FILTER srcs EXCLUDE REGEX "_test\\.cpp$")
  if(NOT srcs)
    return()  # a folder whose library has no code yet
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(tests)
    add_executable(${name}_test ${tests})
    target_link_libraries(${name}_test PRIVATE ${name} ${ARG_TEST_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    set(out ${CMAKE_BINARY_DIR}/test-output/${name})
    file(MAKE_DIRECTORY ${out})
    set(env "HELMCAM_TEST_OUTPUT=${out};HELMCAM_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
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
endfunction()
