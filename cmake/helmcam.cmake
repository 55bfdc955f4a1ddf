# helmcam_library(<target> [DEPS <targets or libraries>...])
# One static library per folder: every .cpp of the folder except the *_test.cpp files, which make up the
# folder's one test executable, registered with CTest as <target>_test.
function(helmcam_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;TEST_DEPS" ${ARGN})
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
    add_test(NAME ${name}_test COMMAND ${name}_test)
    set(out ${CMAKE_BINARY_DIR}/test-output/${name})
    set_tests_properties(${name}_test PROPERTIES
      ENVIRONMENT "HELMCAM_TEST_OUTPUT=${out};HELMCAM_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    file(MAKE_DIRECTORY ${out})
  endif()
endfunction()
