# Fails when test code sets state that the program never sets: a global (a namespace-scope variable
# declared `extern` in a product header) that a test, a fixture or a test harness assigns and no product
# source assigns, or a hook installer or registry (`Install_*`, `Register_*`) that test code calls and no
# product source calls. A test that sets such state tests a program that does not exist: what it sets
# must be set by the program, or reached in the test as a user reaches it.
#
# The scan reads the sources as text, with comments and literals taken out. An assignment is the name,
# bare or qualified (`mrx6::Name`), followed by any chain of subscripts and members (`Name[i].field`) and
# then `=` or a compound assignment (`+=`, `<<=`, ...); `++Name`, `Name--`; or a mutating call on it
# (`Name.push_back(`, `.clear(`, `.assign(`, ...). A name after `.` or `->` is a member of something
# else and does not count. A call of an installer is its name followed by `(`, not after a type word
# (that is its declaration or definition), or its name handed on to be called later.
#
# On the program's side its resets (`Reset_..._State`) and the definitions of its globals give starting
# values and do not count; what it hands on to be written does (an address taken, a reference that is not
# const bound to the global, the global passed to a function that takes some parameter by a reference that
# is not const, or returned). The scan does not match arguments to parameters, so a global the program
# only reads through such a call, or returns by value, counts as set.
#
# Test code: *_test.cpp, files whose name holds "fixture", "test_" or "_test_", the test folders
# (testing/), the test forms of nest, apps/e2e (the walks that drive the programs), fuzzers/ and
# kill_tests/. Everything else under the product folders is the program.
#
# Exceptions are listed below, each with its reason; an exception that the scan no longer needs fails
# too, so the list stays short.
#
# Usage: cmake -DROOT=<source dir> -P tools/check_test_only_state.cmake
#        (-DEXTRA_HEADER=<file> adds a product header and -DEXTRA_TEST=<file> a file of test code, to try
#        the check on a planted case.)

# name|reason: state a test may set though the program never does.
set(exceptions
  "FailBlockAllocation|a test makes the nest's block allocation fail, and no input of the program runs it out of blocks"
  "TenkaiFile_Write_Check|a test fails the write of one hand-over file half-way (a full disk), which no input of the program does"
  "Zahyou_Write_Check|a test fails the rewrite of the coordinate file (a full disk), which no input of the program does"
  "NestData_Copy_Check|a test fails the copy of one nest data file, which no input of the program does"
  "Caption_Strict|tests make a caption row that names no control of its form an error, to find such rows, where the program passes them over"
)

set(product_dirs platform formats mrx6 nest glimmark dbmend setup apps)
set(test_dirs fuzzers kill_tests)

# A character of a name: anything but white space and the punctuation of C++ (UTF-8 letters of the
# Japanese names pass).
set(C "[^][ \t\r\n;,(){}<>=+*/%&|^!~?:.\"'#@$`\\\\-]")
set(N "${C}+")

function(is_test_file path out)
  get_filename_component(name ${path} NAME)
  if(path MATCHES "^(fuzzers|kill_tests|apps/e2e)/" OR path MATCHES "/testing/" OR name MATCHES "_test\\.cpp$" OR
     name MATCHES "fixture" OR name MATCHES "^test_" OR name MATCHES "_test_")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# The text of a source without its comments, string and character literals.
function(code_of file out)
  file(READ ${file} text)
  string(REGEX REPLACE "'([^'\\\\\n]|\\\\.)+'" "''" text "${text}")
  string(REGEX REPLACE "\"([^\"\\\\\n]|\\\\.)*\"" "\"\"" text "${text}")
  string(REGEX REPLACE "//[^\n]*" "" text "${text}")
  string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The names a source assigns, and the installers it calls.
function(assigned_in text names_out calls_out)
  # Each assignment becomes a line "@<prefix>|<name>@" (the prefix . or -> marks a member).
  set(marks "")
  string(REGEX REPLACE
         "(::|\\.|->|)(${N})(\\[[^]\n]*\\]|\\.${N}|->${N})*[ \t\r\n]*([-+*/%&|^]|<<|>>|)=([^=])"
         "\n@\\1|\\2@\n\\5" t "${text}")
  string(REGEX MATCHALL "@[^@\n]*@" found "${t}")
  list(APPEND marks ${found})
  string(REGEX REPLACE "(\\+\\+|--)[ \t]*(::|)(${N})" "\n@|\\3@\n" t "${text}")
  string(REGEX MATCHALL "@[^@\n]*@" found "${t}")
  list(APPEND marks ${found})
  string(REGEX REPLACE
         "(::|\\.|->|)(${N})(\\[[^]\n]*\\]|\\.${N}|->${N})*([ \t]*(\\+\\+|--)|\\.(push_back|emplace_back|emplace|insert|assign|clear|resize|fill|erase|pop_back|swap|reset)[ \t]*\\()"
         "\n@\\1|\\2@\n" t "${text}")
  string(REGEX MATCHALL "@[^@\n]*@" found "${t}")
  list(APPEND marks ${found})
  set(names "")
  foreach(m IN LISTS marks)
    if(m MATCHES "^@(::)?\\|(.+)@$")
      list(APPEND names "${CMAKE_MATCH_2}")
    endif()
  endforeach()
  # Installer calls: the name after anything but a type word (return and else stand before calls).
  set(calls "")
  string(REGEX REPLACE "([A-Za-z_][A-Za-z0-9_:<>*&]*[ \t]+|)((Install|Register)_${N})[ \t]*\\(" "\n@\\1|\\2@\n" t "${text}")
  string(REGEX MATCHALL "@[^@\n]*@" found "${t}")
  foreach(m IN LISTS found)
    if(m MATCHES "^@(.*)\\|(.+)@$")
      set(called "${CMAKE_MATCH_2}")
      string(STRIP "${CMAKE_MATCH_1}" before)
      if(before STREQUAL "" OR before MATCHES "^(return|else|do)$")
        list(APPEND calls "${called}")
      endif()
    endif()
  endforeach()
  # Handed on by name to be called later (`.install = Install_X,`, `Main(argc, argv, Install_X)`).
  string(REGEX REPLACE "([=,(])[ \t\n]*((::|${N}::)*)((Install|Register)_${N})[ \t\n]*([,)}])" "\n@|\\4@\n" t "${text}")
  string(REGEX MATCHALL "@[^@\n]*@" found "${t}")
  foreach(m IN LISTS found)
    if(m MATCHES "^@\\|(.+)@$")
      list(APPEND calls "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)
  list(REMOVE_DUPLICATES calls)
  set(${names_out} "${names}" PARENT_SCOPE)
  set(${calls_out} "${calls}" PARENT_SCOPE)
endfunction()

# The names the program hands on to be written elsewhere: its address taken (`&Name`), a reference that
# is not const bound to it (`auto& t = first ? Name : Other;`), passed to a function or lambda that takes
# some parameter by a reference that is not const (`Table_Fill(Name, ...)`, `w.Thickness(Name[row])`), or
# returned (a reference handed out, `return Name;`). Counted as set: the scan cannot see what the callee
# or the reference does with it.
function(handed_on text out)
  set(names "")
  string(REGEX REPLACE "([^&A-Za-z0-9_)]|^)[ \t]*&[ \t]*(::|)(${N})" "\n@|\\3@\n" t "${text}")
  string(REGEX MATCHALL "@[^@\n]*@" found "${t}")
  list(APPEND names ${found})
  # The arguments of calls of functions that can write them.
  string(REPLACE ";" " " t "${text}")
  string(REGEX REPLACE "(${N})[ \t\n]*\\(([^()]*)\\)" "\n@\\1|\\2@\n" t "${t}")
  string(REGEX MATCHALL "@[^@]*@" found "${t}")
  foreach(m IN LISTS found)
    if(NOT m MATCHES "^@([^|]*)\\|(.*)@$")
      continue()
    endif()
    set(callee "${CMAKE_MATCH_1}")
    if(NOT DEFINED "W_${callee}")
      continue()
    endif()
    string(REPLACE "," ";" args "${CMAKE_MATCH_2}")
    foreach(a IN LISTS args)
      if(a MATCHES "^[ \t\n]*(::|\\*|)(${N})")
        list(APPEND names "@|${CMAKE_MATCH_2}@")
      endif()
    endforeach()
  endforeach()
  string(REGEX MATCHALL "\n[ \t]*[A-Za-z_][^\n=;(&]*[^&]&[ \t]*${N}[ \t]*=[^;\n]*" refs "${text}")
  foreach(r IN LISTS refs)
    if(r MATCHES "^\n[ \t]*const[ \t]")
      continue()
    endif()
    string(REGEX REPLACE "^[^=]*=" "" init "${r}")
    string(REGEX MATCHALL "${N}" found "${init}")
    foreach(n IN LISTS found)
      list(APPEND names "@|${n}@")
    endforeach()
  endforeach()
  string(REGEX REPLACE "return[ \t\n]+(::|)(${N})" "\n@|\\2@\n" t "${text}")
  string(REGEX MATCHALL "@[^@\n]*@" found "${t}")
  list(APPEND names ${found})
  set(out_names "")
  foreach(m IN LISTS names)
    if(m MATCHES "^@\\|(.+)@$")
      list(APPEND out_names "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${out} "${out_names}" PARENT_SCOPE)
endfunction()

# The functions and lambdas of a source that can write an argument: a parameter taken by a reference that
# is not const (`void Fill(Table& t)`, `auto pair = [&](Row& r)`); each becomes a variable W_<name>.
macro(writers_in text)
  string(REPLACE ";" " " wt "${text}")
  string(REGEX REPLACE "(${N})[ \t]*=[ \t]*\\[[^]\n]*\\][ \t]*\\(" "\\1(" wt "${wt}")
  string(REGEX REPLACE "(${N})[ \t\n]*\\(([^()]*)\\)" "\n@\\1|\\2@\n" wt "${wt}")
  string(REGEX MATCHALL "@[^@]*@" wfound "${wt}")
  foreach(m IN LISTS wfound)
    if(m MATCHES "^@([^|]*)\\|(.*&.*)@$")
      set(wname "${CMAKE_MATCH_1}")
      set(wparams "${CMAKE_MATCH_2}")
      # A condition or a loop's head is no function (`if (a & b)`).
      if(wname MATCHES "^(if|while|for|switch|return|sizeof|catch|decltype|alignof|noexcept|static_assert)$")
        continue()
      endif()
      string(REPLACE "," ";" params "${wparams}")
      foreach(p IN LISTS params)
        if(p MATCHES "[A-Za-z0-9_>][ \t]*&[ \t]*${N}[ \t\n]*$" AND NOT p MATCHES "^[ \t\n]*const[ \t]" AND NOT p MATCHES "&&")
          set("W_${wname}" 1)
        endif()
      endforeach()
    endif()
  endforeach()
endmacro()

# The sources, as test code or program.
set(files "")
foreach(dir IN LISTS product_dirs test_dirs)
  file(GLOB_RECURSE found RELATIVE ${ROOT} ${ROOT}/${dir}/*.h ${ROOT}/${dir}/*.cpp)
  list(APPEND files ${found})
endforeach()
set(globals "")
set(installers "")
set(test_names "")
set(test_calls "")
set(product_names "")
set(product_calls "")
if(EXTRA_HEADER)
  list(APPEND files ${EXTRA_HEADER})
endif()
# The headers first, so that the functions they declare are known where the sources call them.
set(headers_first "")
set(sources_after "")
foreach(f IN LISTS files)
  if(f MATCHES "\\.h$")
    list(APPEND headers_first ${f})
  else()
    list(APPEND sources_after ${f})
  endif()
endforeach()
set(files ${headers_first} ${sources_after})
foreach(f IN LISTS files)
  if(f STREQUAL "${EXTRA_HEADER}")
    set(test FALSE)
    set(header TRUE)
    code_of(${f} text)
  else()
    is_test_file(${f} test)
    string(REGEX MATCH "\\.h$" header "${f}")
    code_of(${ROOT}/${f} text)
  endif()
  if(NOT test AND header)
    # The globals a header declares: `extern <type> <name>[, <name>...];`, not functions.
    string(REGEX MATCHALL "extern[ \t\n]+[^;{}\"]*;" decls "${text}")
    foreach(d IN LISTS decls)
      set(prev "")
      while(NOT prev STREQUAL d)
        set(prev "${d}")
        string(REGEX REPLACE "<[^<>]*>" "" d "${d}")
      endwhile()
      string(REGEX REPLACE "\\[[^]]*\\]" "" d "${d}")
      if(d MATCHES "\\(")
        continue()
      endif()
      string(REGEX REPLACE "^extern[ \t\n]+" "" d "${d}")
      string(REGEX REPLACE "[ \t\n]*;$" "" d "${d}")
      string(REPLACE "," ";" parts "${d}")
      foreach(p IN LISTS parts)
        if(p MATCHES "(${N})[ \t\n]*$")
          list(APPEND globals "${CMAKE_MATCH_1}")
        endif()
      endforeach()
    endforeach()
    # The installers and registries a header declares.
    string(REGEX MATCHALL "[ \t\n*&](Install|Register)_${N}[ \t]*\\(" decls "${text}")
    foreach(d IN LISTS decls)
      string(REGEX MATCH "(Install|Register)_${N}" name "${d}")
      list(APPEND installers "${name}")
    endforeach()
  endif()
  if(NOT test)
    # The program's own resets and the definitions of its globals give them their starting values: they
    # set nothing the program does while it runs.
    string(REGEX REPLACE "void Reset_${N}_State\\(\\)[ \t]*\\{[^\n]*\n(([^}\n][^\n]*|)\n)*\\}" "" text "${text}")
    string(REGEX REPLACE "\n[A-Za-z_][^\n({;]*=[^\n]*" "\n" text "${text}")
  endif()
  assigned_in("${text}" names calls)
  if(NOT test)
    writers_in("${text}")
    handed_on("${text}" more)
    list(APPEND names ${more})
  endif()
  if(test)
    list(APPEND test_names ${names})
    list(APPEND test_calls ${calls})
  else()
    list(APPEND product_names ${names})
    list(APPEND product_calls ${calls})
  endif()
endforeach()
if(EXTRA_TEST)
  code_of(${EXTRA_TEST} text)
  assigned_in("${text}" names calls)
  list(APPEND test_names ${names})
  list(APPEND test_calls ${calls})
endif()
foreach(l globals installers test_names test_calls product_names product_calls)
  list(REMOVE_DUPLICATES ${l})
endforeach()

set(excepted "")
foreach(e IN LISTS exceptions)
  string(REGEX REPLACE "\\|.*" "" name "${e}")
  list(APPEND excepted ${name})
endforeach()

set(bad "")
set(used_exceptions "")
# Each of `names` that test code sets (in `tests`) and the program never does (in `program`), unless it
# is an exception.
function(compare names tests program what)
  foreach(n IN LISTS names)
    list(FIND tests "${n}" in_tests)
    list(FIND program "${n}" in_program)
    if(in_tests GREATER -1 AND in_program EQUAL -1)
      list(FIND excepted "${n}" ex)
      if(ex GREATER -1)
        list(APPEND used_exceptions "${n}")
      else()
        string(REPLACE "@" "${n}" line "${what}")
        list(APPEND bad "${line}")
      endif()
    endif()
  endforeach()
  set(bad "${bad}" PARENT_SCOPE)
  set(used_exceptions "${used_exceptions}" PARENT_SCOPE)
endfunction()
compare("${globals}" "${test_names}" "${product_names}" "global @: set by test code, never by the program")
compare("${installers}" "${test_calls}" "${product_calls}" "hook @: called by test code, never by the program")
foreach(e IN LISTS excepted)
  list(FIND used_exceptions "${e}" used)
  if(used EQUAL -1)
    list(APPEND bad "exception ${e}: no longer needed, take it off the list")
  endif()
endforeach()

list(LENGTH globals global_count)
list(LENGTH installers installer_count)
if(bad)
  list(JOIN bad "\n" text)
  message(FATAL_ERROR "State that only tests set (of ${global_count} globals, ${installer_count} hooks):\n${text}")
endif()
message(STATUS "${global_count} globals and ${installer_count} hooks: none is set by test code alone")
