# Installs the build under a fresh prefix, checks the installed tree, and asks the probe standing beside
# the installed programs where Ruza, Glimmark and the shipped files are; then moves the whole prefix and
# asks again, as an installation copied elsewhere must still work. PATH holds only an empty folder of
# the check's own, so nothing is found in the build tree nor in a suite installed on the machine.
# Usage: cmake -DBUILD=<build dir> -DOUT=<scratch dir> -DBINDIR=bin -DSHAREDIR=share/helmcam
#              -DDOCDIR=share/doc/helmcam -P check_install.cmake
set(prefix ${OUT}/prefix)
set(moved ${OUT}/moved)
set(no_programs ${OUT}/no-programs)
file(REMOVE_RECURSE ${prefix} ${moved} ${no_programs})
file(MAKE_DIRECTORY ${no_programs})

foreach(component "" install_check)
  set(args --install ${BUILD} --prefix ${prefix})
  if(component)
    list(APPEND args --component ${component})
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} ${args} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake ${args} failed (${rc}):\n${err}")
  endif()
endforeach()

set(failures "")
foreach(file ${BINDIR}/mrx6 ${BINDIR}/ruza ${BINDIR}/glimmark ${BINDIR}/dbmend ${SHAREDIR}/BaseSheet.xlsx
             "${SHAREDIR}/bmp/直管開口.jpg" "${SHAREDIR}/bmp/6面ﾎﾞｯｸｽ開口.jpg" "${SHAREDIR}/bmp/矢印/矢印＿上.jpg"
             "${SHAREDIR}/bmp/矢印/矢印＿左上.jpg" ${DOCDIR}/NOTICES)
  if(NOT EXISTS ${prefix}/${file} OR IS_DIRECTORY ${prefix}/${file})
    list(APPEND failures "not installed: ${file}")
  endif()
endforeach()
# Only what a shop needs: no build stamp among the pictures (the slope arrows in their own folder), no
# developer's tool among the programs.
file(GLOB pictures_folder RELATIVE ${prefix}/${SHAREDIR}/bmp ${prefix}/${SHAREDIR}/bmp/* ${prefix}/${SHAREDIR}/bmp/矢印/*)
foreach(f IN LISTS pictures_folder)
  if(NOT f MATCHES "\\.jpg$" AND NOT f STREQUAL "矢印")
    list(APPEND failures "installed with the pictures: ${f}")
  endif()
endforeach()
file(GLOB programs RELATIVE ${prefix}/${BINDIR} ${prefix}/${BINDIR}/*)
list(SORT programs)
if(NOT programs STREQUAL "dbmend;glimmark;mrx6;ruza;suite_layout_probe")
  list(APPEND failures "programs installed: ${programs}")
endif()
# Every library the programs need is found outside the build tree.
foreach(p mrx6 ruza glimmark dbmend)
  execute_process(COMMAND ldd ${prefix}/${BINDIR}/${p} OUTPUT_VARIABLE libs RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR libs MATCHES "not found" OR libs MATCHES "${BUILD}")
    list(APPEND failures "${p} does not find its libraries:\n${libs}")
  endif()
endforeach()

# Asks the probe in <root>/bin; `expected` is its answer, one line per question.
function(probe root expected_rc expected)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env PATH=${no_programs}
            ${root}/${BINDIR}/suite_layout_probe program ruza program glimmark
            shipped BaseSheet.xlsx shipped "bmp/直管開口.jpg"
    OUTPUT_VARIABLE answer RESULT_VARIABLE rc)
  if(NOT rc EQUAL expected_rc OR NOT answer STREQUAL expected)
    set(failures ${failures} "in ${root} the probe (exit ${rc}) answered\n${answer}instead of\n${expected}"
        PARENT_SCOPE)
  endif()
endfunction()

foreach(root ${prefix} ${moved})
  probe(${root} 0 "${root}/${BINDIR}/ruza\n${root}/${BINDIR}/glimmark\n${root}/${SHAREDIR}/BaseSheet.xlsx\n${root}/${SHAREDIR}/bmp/直管開口.jpg\n")
  if(root STREQUAL prefix)
    file(RENAME ${prefix} ${moved})
  endif()
endforeach()

# A program missing from the installation is named, with where it was looked for.
file(REMOVE ${moved}/${BINDIR}/glimmark)
probe(${moved} 1 "${moved}/${BINDIR}/ruza\nCannot find the program glimmark: it is not in ${moved}/${BINDIR}/glimmark, in ${moved}/glimmark/glimmark or on PATH\n${moved}/${SHAREDIR}/BaseSheet.xlsx\n${moved}/${SHAREDIR}/bmp/直管開口.jpg\n")

if(failures)
  string(REPLACE ";" "\n" text "${failures}")
  message(FATAL_ERROR "${text}")
endif()
file(REMOVE_RECURSE ${prefix} ${moved} ${no_programs})
