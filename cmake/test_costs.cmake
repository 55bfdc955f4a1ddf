# The order of a new build's first test run. CTest starts the tests it has times for longest first, and
# those it has none for last, in the order they are declared: in a new build that is every test, and the
# long ones declared late (the kill tests, the sweeps' parts) would end the run with the other cores idle.
# So a new build starts from the times of a whole run (cmake/test_costs.txt, in CTest's own form), and
# from its first run on CTest keeps and uses its own. A test the file does not name yet (a new test, or a
# new part of a sharded one) takes the longest time of the tests whose names differ from its own only in
# their trailing numbers (its shard's siblings), or else the longest time of the file: it starts among the
# first, where a test of unknown length costs the run least.

# The tests declared in `dir` and in the folders under it.
function(_helmcam_tests_under dir out)
  get_property(tests DIRECTORY ${dir} PROPERTY TESTS)
  get_property(subs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subs)
    _helmcam_tests_under(${sub} more)
    list(APPEND tests ${more})
  endforeach()
  set(${out} ${tests} PARENT_SCOPE)
endfunction()

# A test's name without its shard's numbers: mrx6_option_sweep_test.65, fuzz_x_4_6 and
# mrx6_sequence_sweep_test.round2_0 are parts of mrx6_option_sweep_test, fuzz_x and mrx6_sequence_sweep_test.
function(_helmcam_test_stem name out)
  string(REGEX REPLACE "([._]round[0-9]+)?([._][0-9]+)+$" "" stem "${name}")
  set(${out} "${stem}" PARENT_SCOPE)
endfunction()

# helmcam_seed_test_costs(<costs file>)
# Writes the build's CTestCostData.txt, unless CTest has written one, with a time for every test declared.
# Called once every folder has declared its tests.
function(helmcam_seed_test_costs costs_file)
  set(data ${CMAKE_BINARY_DIR}/Testing/Temporary/CTestCostData.txt)
  if(EXISTS ${data})
    return()
  endif()
  file(STRINGS ${costs_file} lines)
  set(longest 0)
  foreach(line IN LISTS lines)
    if(line STREQUAL "---")
      break()
    endif()
    if(NOT line MATCHES "^([^ ]+) ([0-9]+) ([0-9.]+)$")
      message(FATAL_ERROR "${costs_file}: not a line of CTest's times: '${line}'")
    endif()
    set(name ${CMAKE_MATCH_1})
    set(cost ${CMAKE_MATCH_3})
    set(cost_of_${name} ${cost})
    _helmcam_test_stem(${name} stem)
    if(NOT DEFINED stem_cost_of_${stem} OR cost GREATER stem_cost_of_${stem})
      set(stem_cost_of_${stem} ${cost})
    endif()
    if(cost GREATER longest)
      set(longest ${cost})
    endif()
  endforeach()
  _helmcam_tests_under(${PROJECT_SOURCE_DIR} tests)
  set(text "")
  foreach(test IN LISTS tests)
    if(DEFINED cost_of_${test})
      set(cost ${cost_of_${test}})
    else()
      _helmcam_test_stem(${test} stem)
      if(DEFINED stem_cost_of_${stem})
        set(cost ${stem_cost_of_${stem}})
      else()
        set(cost ${longest})
      endif()
    endif()
    string(APPEND text "${test} 1 ${cost}\n")
  endforeach()
  file(WRITE ${data} "${text}")
endfunction()
