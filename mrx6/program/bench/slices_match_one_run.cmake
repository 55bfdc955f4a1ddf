# The job benchmark's job (straight ducts, short pipes and chambers with blanked ends, in turn) developed
# in one process and in four slices side by side: the nine hand-over files must be the same bytes. The
# slices after the first are joined with their numbers raised, and the items whose true numbers are ones
# the lists' storing tells apart (99 and 254 fall in the second and the third slice) are developed again.
# Then with two items that cannot load, in the second and the third slice: the slices end with the text
# of the first in item order, as one process does, and leave no files behind.
# Usage: cmake -DBENCH=<tenkai_job_bench> -DWORK=<folder> -P slices_match_one_run.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(develop name slices)
  execute_process(COMMAND "${BENCH}" --items=300 --slices=${slices} --handover-to=${WORK}/${name} ${ARGN}
                  RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET)
  set(${name}_status "${status}" PARENT_SCOPE)
  set(${name}_err "${err}" PARENT_SCOPE)
endfunction()

set(files 座標.dat 座標CAD.dat 種類.dat 種類CAD.dat ﾏｰｷﾝｸﾞ.dat ﾘﾌﾞ線.dat 折線.dat 展開帳票.dat 表示順.dat)

develop(one 1)
develop(four 4)
if(NOT one_status EQUAL 0 OR NOT four_status EQUAL 0)
  message(FATAL_ERROR "the job did not develop: one process ${one_status}: ${one_err}; four slices ${four_status}: ${four_err}")
endif()
foreach(f IN LISTS files)
  if(NOT EXISTS "${WORK}/one/${f}" OR NOT EXISTS "${WORK}/four/${f}")
    message(FATAL_ERROR "${f} is missing")
  endif()
  file(SIZE "${WORK}/one/${f}" size)
  if(size LESS 1000)
    message(FATAL_ERROR "${f} holds ${size} bytes: the job was not handed over")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/one/${f}" "${WORK}/four/${f}" RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${f} of four slices differs from one process's")
  endif()
endforeach()

develop(one_failing 1 --fail-item=200 --fail-item=120)
develop(four_failing 4 --fail-item=200 --fail-item=120)
if(one_failing_status EQUAL 0 OR four_failing_status EQUAL 0)
  message(FATAL_ERROR "a job with an item that cannot load was handed over")
endif()
if(NOT one_failing_err MATCHES "item 120: " OR NOT one_failing_err STREQUAL four_failing_err)
  message(FATAL_ERROR "the slices told\n${four_failing_err}\none process told\n${one_failing_err}")
endif()
file(GLOB left "${WORK}/four_failing/*")
if(left)
  message(FATAL_ERROR "the failed slices left files: ${left}")
endif()
file(REMOVE_RECURSE "${WORK}")
