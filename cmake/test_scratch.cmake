# Where the tests write their scratch files. Every file the program replaces is written beside, flushed
# and swapped in, and a test run makes tens of thousands of such flushes: on a disk they keep the cores
# waiting, on a tmpfs they cost nothing (the program still makes every call). So the scratch goes to a
# folder of this build tree's own on /dev/shm where that is a writable tmpfs with room, else it stays in
# <build>/test-output. <build>/test-output is a link to the scratch wherever it is elsewhere, so the
# screenshots and pictures are found where they always were.
#
#   -DHELMCAM_TEST_SCRATCH=<folder>   the scratch in <folder> (e.g. <build>/test-output keeps it on disk)
#
# The folder on /dev/shm is named for the build tree, so two trees never share one, and holds a file
# naming its tree (.build-tree): tools/test.sh removes it after a run that passed and removes those of
# trees that are gone. A whole run leaves about 2.5 GB there, so a /dev/shm with less than
# HELMCAM_TEST_SCRATCH_MIN_FREE bytes free keeps the scratch on disk.
set(HELMCAM_TEST_SCRATCH "" CACHE PATH
    "Root of the tests' scratch files (empty: a folder of this build tree's on /dev/shm when it is a tmpfs with room, else <build>/test-output)")
set(HELMCAM_TEST_SCRATCH_MIN_FREE 6000000000 CACHE STRING
    "Bytes /dev/shm must have free for the tests' scratch to go there")

set(helmcam_disk_scratch ${CMAKE_BINARY_DIR}/test-output)
string(SHA1 helmcam_tree_hash "${CMAKE_BINARY_DIR}")
string(SUBSTRING "${helmcam_tree_hash}" 0 12 helmcam_tree_hash)
set(helmcam_shm_scratch /dev/shm/helmcam-tests-${helmcam_tree_hash})

# Whether /dev/shm is a tmpfs this user can write and run programs from, with `min` bytes free; the
# reason in `why` when not.
function(helmcam_shm_usable min result why)
  set(${result} FALSE PARENT_SCOPE)
  if(NOT EXISTS /proc/mounts OR NOT IS_DIRECTORY /dev/shm)
    set(${why} "no /dev/shm" PARENT_SCOPE)
    return()
  endif()
  file(STRINGS /proc/mounts mounts REGEX "^[^ ]+ /dev/shm tmpfs ")
  if(NOT mounts)
    set(${why} "/dev/shm is not a tmpfs" PARENT_SCOPE)
    return()
  endif()
  # The install and package checks run the programs they lay out in their scratch.
  if(mounts MATCHES "[ ,]noexec[ ,]")
    set(${why} "/dev/shm does not run programs (noexec)" PARENT_SCOPE)
    return()
  endif()
  execute_process(COMMAND df -Pk /dev/shm OUTPUT_VARIABLE df RESULT_VARIABLE rc ERROR_QUIET)
  if(NOT rc EQUAL 0 OR NOT df MATCHES "\n[^ ]+ +[0-9]+ +[0-9]+ +([0-9]+) ")
    set(${why} "the free space of /dev/shm cannot be read" PARENT_SCOPE)
    return()
  endif()
  # In MB: CMake's integers would take the bytes, but a shorter number reads better in the message.
  math(EXPR free_mb "${CMAKE_MATCH_1} / 1024")
  math(EXPR min_mb "${min} / 1048576")
  if(free_mb LESS min_mb)
    set(${why} "/dev/shm has ${free_mb} MB free, under ${min_mb} MB" PARENT_SCOPE)
    return()
  endif()
  file(MAKE_DIRECTORY ${helmcam_shm_scratch})
  execute_process(COMMAND test -w ${helmcam_shm_scratch} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    set(${why} "/dev/shm cannot be written" PARENT_SCOPE)
    return()
  endif()
  set(${result} TRUE PARENT_SCOPE)
endfunction()

if(NOT HELMCAM_TEST_SCRATCH STREQUAL "")
  set(helmcam_scratch ${HELMCAM_TEST_SCRATCH})
  set(helmcam_scratch_why "as HELMCAM_TEST_SCRATCH names it")
elseif(EXISTS ${helmcam_shm_scratch}/.build-tree)
  # A scratch this tree made before stays where it is, however full /dev/shm has become since.
  set(helmcam_scratch ${helmcam_shm_scratch})
  set(helmcam_scratch_why "on tmpfs")
else()
  helmcam_shm_usable(${HELMCAM_TEST_SCRATCH_MIN_FREE} helmcam_shm_ok helmcam_shm_why)
  if(helmcam_shm_ok)
    set(helmcam_scratch ${helmcam_shm_scratch})
    set(helmcam_scratch_why "on tmpfs")
  else()
    set(helmcam_scratch ${helmcam_disk_scratch})
    set(helmcam_scratch_why "on disk: ${helmcam_shm_why}")
  endif()
endif()
get_filename_component(helmcam_scratch ${helmcam_scratch} ABSOLUTE BASE_DIR ${CMAKE_BINARY_DIR})

# The scratch, its file naming this tree, and <build>/test-output as a link to it. A real folder of that
# name (a build tree's scratch from before, someone's copy) is left alone and said so. The tests are given
# the scratch by its real path: the program names a file by where it really is (a file replaced through
# a link is written beside its target, and SQLite resolves the links of a database's path), so a test
# handed a path through a link would expect other words than the program shows.
if(helmcam_scratch STREQUAL helmcam_disk_scratch)
  set(helmcam_scratch_in_tree TRUE)
  if(IS_SYMLINK ${helmcam_disk_scratch})
    # The scratch comes back to the disk: the link to where it was gives way to the folder.
    file(REMOVE ${helmcam_disk_scratch})
  endif()
  file(MAKE_DIRECTORY ${helmcam_scratch})
  file(REAL_PATH ${helmcam_scratch} helmcam_scratch)
else()
  set(helmcam_scratch_in_tree FALSE)
  file(MAKE_DIRECTORY ${helmcam_scratch})
  file(REAL_PATH ${helmcam_scratch} helmcam_scratch)
  file(WRITE ${helmcam_scratch}/.build-tree "${CMAKE_BINARY_DIR}\n")
  if(IS_SYMLINK ${helmcam_disk_scratch})
    file(READ_SYMLINK ${helmcam_disk_scratch} helmcam_link)
    if(NOT helmcam_link STREQUAL helmcam_scratch)
      file(REMOVE ${helmcam_disk_scratch})
    endif()
  endif()
  if(NOT EXISTS ${helmcam_disk_scratch} AND NOT IS_SYMLINK ${helmcam_disk_scratch})
    file(CREATE_LINK ${helmcam_scratch} ${helmcam_disk_scratch} SYMBOLIC)
  elseif(NOT IS_SYMLINK ${helmcam_disk_scratch})
    message(STATUS "${helmcam_disk_scratch} is a folder of its own, not a link to the tests' scratch: "
                   "remove it and configure again to find the scratch there")
  endif()
endif()
# tools/test.sh reads the scratch of a build tree from its cache.
set(HELMCAM_TEST_SCRATCH_DIR ${helmcam_scratch} CACHE INTERNAL "The folder the tests' scratch is in")
message(STATUS "The tests' scratch files: ${helmcam_scratch} (${helmcam_scratch_why})")

# helmcam_test_output(<variable> <name>)
# A test's own folder of the scratch, <scratch>/<name>, in <variable>; made now and again before each
# CTest run, so a run after the scratch was removed finds it (see helmcam_write_test_scratch_maker).
function(helmcam_test_output variable name)
  set(folder ${helmcam_scratch}/${name})
  file(MAKE_DIRECTORY ${folder})
  set_property(GLOBAL APPEND PROPERTY HELMCAM_TEST_OUTPUT_FOLDERS ${folder})
  set(${variable} ${folder} PARENT_SCOPE)
endfunction()

# Written once every folder is declared: CTest runs this before any test (CTestCustom.cmake), so a
# scratch that tools/test.sh removed after a passing run, or that a reboot emptied, is made again.
function(helmcam_write_test_scratch_maker)
  get_property(folders GLOBAL PROPERTY HELMCAM_TEST_OUTPUT_FOLDERS)
  set(script ${CMAKE_BINARY_DIR}/make_test_scratch.cmake)
  set(text "# Made by CMake: the tests' scratch folders.\nfile(MAKE_DIRECTORY")
  foreach(folder IN LISTS folders)
    string(APPEND text "\n  \"${folder}\"")
  endforeach()
  string(APPEND text ")\n")
  if(NOT helmcam_scratch_in_tree)
    string(APPEND text "file(WRITE \"${helmcam_scratch}/.build-tree\" \"${CMAKE_BINARY_DIR}\\n\")\n")
    string(APPEND text "if(NOT EXISTS \"${helmcam_disk_scratch}\" AND NOT IS_SYMLINK \"${helmcam_disk_scratch}\")\n")
    string(APPEND text "  file(CREATE_LINK \"${helmcam_scratch}\" \"${helmcam_disk_scratch}\" SYMBOLIC)\nendif()\n")
  endif()
  file(WRITE ${script} "${text}")
  file(WRITE ${CMAKE_BINARY_DIR}/CTestCustom.cmake
       "set(CTEST_CUSTOM_PRE_TEST \"\\\"${CMAKE_COMMAND}\\\" -P \\\"${script}\\\"\")\n")
endfunction()
