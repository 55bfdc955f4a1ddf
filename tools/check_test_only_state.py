#!/usr/bin/env python3
"""Fails when test code sets state that the program never sets: a global (a namespace-scope variable declared
`extern` in a product header) that a test, a fixture or a test harness assigns and no product source assigns,
or a hook installer or registry (`Install_*`, `Register_*`) that test code calls and no product source calls.
A test that sets such state tests a program that does not exist: what it sets must be set by the program, or
reached in the test as a user reaches it.

The scan reads the sources as text, with comments and literals taken out. An assignment is the name, bare or
qualified (`mrx6::Name`), followed by any chain of subscripts and members (`Name[i].field`) and then `=` or a
compound assignment (`+=`, `<<=`, ...); `++Name`, `Name--`; or a mutating call on it (`Name.push_back(`,
`.clear(`, `.assign(`, ...). A name after `.` or `->` is a member of something else and does not count. A call
of an installer is its name followed by `(`, not after a type word (that is its declaration or definition),
or its name handed on to be called later.

On the program's side its resets (`Reset_..._State`) and the definitions of its globals give starting values
and do not count; what it hands on to be written does (an address taken, a reference that is not const bound
to the global, the global passed to a function that takes some parameter by a reference that is not const, or
returned). The scan does not match arguments to parameters, so a global the program only reads through such
a call, or returns by value, counts as set. The functions that take a reference that is not const are known
from the files read before (the headers first, then the sources, each folder's files in name order).

Test code: *_test.cpp, files whose name holds "fixture", "test_" or "_test_", the test folders (testing/), the
test forms of nest, apps/e2e (the walks that drive the programs), fuzzers/ and kill_tests/. Everything else
under the product folders is the program.

Exceptions are listed below, each with its reason; an exception that the scan no longer needs fails too, so
the list stays short.

The scan is the one tools/check_test_only_state.cmake made, to the finding, in a fraction of its time: its
patterns are CMake's, matched as CMake matches them (tools/cmake_text.py).

Usage: check_test_only_state.py <source dir> [--extra-header <file>] [--extra-test <file>]
       (--extra-header adds a product header and --extra-test a file of test code, to try the check on a
       planted case.)
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cmake_text as cm  # noqa: E402
from cmake_text import Pattern as P  # noqa: E402

# name, reason: state a test may set though the program never does.
EXCEPTIONS = [
    ("FailBlockAllocation", "a test makes the nest's block allocation fail, and no input of the program runs it out of blocks"),
    ("TenkaiFile_Write_Check", "a test fails the write of one hand-over file half-way (a full disk), which no input of the program does"),
    ("Zahyou_Write_Check", "a test fails the rewrite of the coordinate file (a full disk), which no input of the program does"),
    ("NestData_Copy_Check", "a test fails the copy of one nest data file, which no input of the program does"),
    ("Caption_Strict", "tests make a caption row that names no control of its form an error, to find such rows, where the program passes them over"),
]

PRODUCT_DIRS = ["platform", "formats", "mrx6", "nest", "glimmark", "dbmend", "setup", "apps"]
TEST_DIRS = ["fuzzers", "kill_tests"]

# A character of a name: anything but white space and the punctuation of C++ (the bytes of UTF-8 letters of
# the Japanese names pass).
C = r"[^\]\[ \t\r\n;,(){}<>=+*/%&|^!~?:.\"'#@$`\\\-]"
N = C + "+"


def is_test_file(path):
    name = os.path.basename(path)
    return bool(cm.match(TEST_PATH, path) or "/testing/" in path or name.endswith("_test.cpp") or
                "fixture" in name or name.startswith("test_") or "_test_" in name)


TEST_PATH = P(r"^(fuzzers|kill_tests|apps/e2e)/")

CHAR_LITERAL = P(r"'([^'\\\n]|\\.)+'")
STRING_LITERAL = P(r'"([^"\\\n]|\\.)*"')
LINE_COMMENT = P(r"//[^\n]*")
BLOCK_COMMENT = P(r"/\*([^*]|\*+[^*/])*\*+/")


def code_of(text):
    """The text of a source without its comments, string and character literals."""
    text = cm.replace(CHAR_LITERAL, "''", text)
    text = cm.replace(STRING_LITERAL, '""', text)
    text = cm.replace(LINE_COMMENT, "", text)
    return cm.replace(BLOCK_COMMENT, "", text)


# Possessive repeats (`*+`, `++`) where giving back could not make a match (a name is followed by no name
# character, a chain by no `=`), which spares the search its backtracking and finds the same.
ASSIGNED = P(r"(::|\.|->|)(" + N + r"+)(\[[^\]\n]*+\]|\." + N + "+|->" + N + r"+)*+[ \t\r\n]*([-+*/%&|^]|<<|>>|)=([^=])",
           needs=("=",), word=C)
STEPPED = P(r"(\+\+|--)[ \t]*(::|)(" + N + ")")
MUTATED = P(r"(::|\.|->|)(" + N + r"+)(\[[^\]\n]*+\]|\." + N + "+|->" + N + r"+)*([ \t]*(\+\+|--)|\.(push_back|emplace_back|"
            r"emplace|insert|assign|clear|resize|fill|erase|pop_back|swap|reset)[ \t]*\()", word=C)
MARK = P(r"@[^@\n]*@")
BARE_MARK = P(r"^@(::)?\|(.+)@\Z")
INSTALLER_CALL = P(r"([A-Za-z_][A-Za-z0-9_:<>*&]*[ \t]+|)((Install|Register)_" + N + r")[ \t]*\(",
                   needs=("Install_", "Register_"))
CALL_MARK = P(r"^@(.*)\|(.+)@\Z")
CALL_WORD = P(r"^(return|else|do)\Z")
INSTALLER_HANDED = P(r"([=,(])[ \t\n]*((::|" + N + r"::)*)((Install|Register)_" + N + r")[ \t\n]*([,)}])",
                     needs=("Install_", "Register_"))
NAME_MARK = P(r"^@\|(.+)@\Z")


def marks(pattern, replacement, text):
    return cm.split(cm.matchall(MARK, cm.replace(pattern, replacement, text)), keep_empty=False)


def assigned_in(text):
    """The names a source assigns, and the installers it calls."""
    found = (marks(ASSIGNED, "\n@\\1|\\2@\n\\5", text) + marks(STEPPED, "\n@|\\3@\n", text) +
             marks(MUTATED, "\n@\\1|\\2@\n", text))
    names = []
    for m in found:
        g = cm.match(BARE_MARK, m)
        if g:
            names.append(cm.group(g, 2))
    calls = []
    for m in cm.split(cm.matchall(MARK, cm.replace(INSTALLER_CALL, "\n@\\1|\\2@\n", text))):
        g = cm.match(CALL_MARK, m)
        if g:
            before = cm.strip(cm.group(g, 1))
            if before == "" or cm.match(CALL_WORD, before):
                calls.append(cm.group(g, 2))
    for m in cm.split(cm.matchall(MARK, cm.replace(INSTALLER_HANDED, "\n@|\\4@\n", text))):
        g = cm.match(NAME_MARK, m)
        if g:
            calls.append(cm.group(g, 1))
    return dedup(names), dedup(calls)


ADDRESS = P(r"([^&A-Za-z0-9_)]|^)[ \t]*&[ \t]*(::|)(" + N + ")", anchored=True)
CALL = P("(" + N + r"+)[ \t\n]*\(([^()]*+)\)", word=C)
CALL_ALL = P(r"@[^@]*@")
CALL_PARTS = P(r"^@([^|]*)\|(.*)@\Z")
ARGUMENT = P(r"^[ \t\n]*(::|\*|)(" + N + ")")
REFERENCE = P(r"\n[ \t]*[A-Za-z_][^\n=;(&]*[^&]&[ \t]*" + N + r"[ \t]*=[^;\n]*")
CONST_REFERENCE = P(r"^\n[ \t]*const[ \t]")
UP_TO_EQUALS = P(r"^[^=]*=", anchored=True)
NAME = P(N)
RETURNED = P(r"return[ \t\n]+(::|)(" + N + ")")


def handed_on(text, writers):
    """The names the program hands on to be written elsewhere: its address taken (`&Name`), a reference that
    is not const bound to it (`auto& t = first ? Name : Other;`), passed to a function or lambda that takes
    some parameter by a reference that is not const (`Table_Fill(Name, ...)`, `w.Thickness(Name[row])`), or
    returned (a reference handed out, `return Name;`). Counted as set: the scan cannot see what the callee or
    the reference does with it."""
    names = marks(ADDRESS, "\n@|\\3@\n", text)
    t = cm.replace(CALL, "\n@\\1|\\2@\n", text.replace(";", " "))
    for m in cm.split(cm.matchall(CALL_ALL, t)):
        g = cm.match(CALL_PARTS, m)
        if not g or cm.group(g, 1) not in writers:
            continue
        for a in cm.split(cm.group(g, 2).replace(",", ";")):
            g2 = cm.match(ARGUMENT, a)
            if g2:
                names.append("@|" + cm.group(g2, 2) + "@")
    for r in cm.split(cm.matchall(REFERENCE, text)):
        if cm.match(CONST_REFERENCE, r):
            continue
        init = cm.replace(UP_TO_EQUALS, "", r)
        names.extend("@|" + n + "@" for n in cm.split(cm.matchall(NAME, init)))
    names += marks(RETURNED, "\n@|\\2@\n", text)
    out = []
    for m in names:
        g = cm.match(NAME_MARK, m)
        if g:
            out.append(cm.group(g, 1))
    return out


LAMBDA = P("(" + N + r"+)[ \t]*=[ \t]*\[[^\]\n]*+\][ \t]*\(", word=C)
WRITER_PARTS = P(r"^@([^|]*)\|(.*&.*)@\Z")
NOT_A_FUNCTION = P(r"^(if|while|for|switch|return|sizeof|catch|decltype|alignof|noexcept|static_assert)\Z")
REFERENCE_PARAMETER = P(r"[A-Za-z0-9_>][ \t]*&[ \t]*" + N + r"[ \t\n]*\Z")
CONST_PARAMETER = P(r"^[ \t\n]*const[ \t]")
ESCAPE = P(r"\\(.)")


def cmake_argument(text):
    """The text as a CMake macro's argument reaches its commands: its escapes read (`\\t`, `\\n`, `\\r`, `\\X`
    for X) and kept whole where one is no escape (a backslash before a letter or a line's end)."""
    if any(c == "\n" or c.isalnum() and c not in "tnr" for c in
           (m.group(1) for _, m in cm._matches(ESCAPE, text))):
        return text
    return cm.replace_with(ESCAPE, lambda m: {"t": "\t", "n": "\n", "r": "\r", ";": "\\;"}.get(m.group(1), m.group(1)), text)


def writers_in(text, writers):
    """The functions and lambdas of a source that can write an argument: a parameter taken by a reference
    that is not const (`void Fill(Table& t)`, `auto pair = [&](Row& r)`)."""
    wt = cmake_argument(text).replace(";", " ")
    wt = cm.replace(LAMBDA, "\\1(", wt)
    wt = cm.replace(CALL, "\n@\\1|\\2@\n", wt)
    for m in cm.split(cm.matchall(CALL_ALL, wt)):
        g = cm.match(WRITER_PARTS, m)
        if not g:
            continue
        name, params = cm.group(g, 1), cm.group(g, 2)
        if cm.match(NOT_A_FUNCTION, name):
            continue
        for p in cm.split(params.replace(",", ";")):
            if cm.match(REFERENCE_PARAMETER, p) and not cm.match(CONST_PARAMETER, p) and "&&" not in p:
                writers.add(name)


EXTERN = P(r"extern[ \t\n]+[^;{}\"]*;")
ANGLES = P(r"<[^<>]*>")
SUBSCRIPT = P(r"\[[^\]]*\]")
EXTERN_WORD = P(r"^extern[ \t\n]+", anchored=True)
END = P(r"[ \t\n]*;\Z")
LAST_NAME = P("(" + N + r")[ \t\n]*\Z")
INSTALLER_DECLARED = P(r"[ \t\n*&](Install|Register)_" + N + r"[ \t]*\(")
INSTALLER_NAME = P("(Install|Register)_" + N)
RESET = P(r"void Reset_" + N + r"_State\(\)[ \t]*\{[^\n]*\n(([^}\n][^\n]*|)\n)*\}")
DEFINITION = P(r"\n[A-Za-z_][^\n({;]*=[^\n]*")


def declared_in(text):
    """The globals a header declares (`extern <type> <name>[, <name>...];`, not functions) and the installers
    and registries it declares."""
    globals_ = []
    for d in cm.split(cm.matchall(EXTERN, text)):
        prev = None
        while prev != d:
            prev = d
            d = cm.replace(ANGLES, "", d)
        d = cm.replace(SUBSCRIPT, "", d)
        if "(" in d:
            continue
        d = cm.replace(END, "", cm.replace(EXTERN_WORD, "", d))
        for p in cm.split(d.replace(",", ";")):
            g = cm.match(LAST_NAME, p)
            if g:
                globals_.append(cm.group(g, 1))
    installers = []
    for d in cm.split(cm.matchall(INSTALLER_DECLARED, text)):
        g = cm.match(INSTALLER_NAME, d)
        installers.append(g.group(0) if g else "")
    return globals_, installers


def dedup(items):
    return list(dict.fromkeys(items))


def sources(root):
    """The sources of each folder, the headers first, each folder's files in name order."""
    files = []
    for d in PRODUCT_DIRS + TEST_DIRS:
        found = []
        for dirpath, _, names in os.walk(os.path.join(root, d), followlinks=True):
            rel = os.path.relpath(dirpath, root).replace(os.sep, "/")
            found += [rel + "/" + n for n in names if n.endswith((".h", ".cpp"))]
        files += sorted(found)
    return files


def scan(root, extra_header=None, extra_test=None):
    """The globals and installers the program declares, in the order read; the names test code sets and the
    installers it calls; the names the program sets and the installers it calls."""
    files = sources(root)
    if extra_header:
        files.append(extra_header)
    files = [f for f in files if f.endswith(".h")] + [f for f in files if not f.endswith(".h")]
    globals_, installers = [], []
    test_names, test_calls, product_names, product_calls = [], [], [], []
    writers = set()
    for f in files:
        if f == extra_header:
            test, header = False, True
            text = code_of(cm.read(f))
        else:
            test, header = is_test_file(f), f.endswith(".h")
            text = code_of(cm.read(os.path.join(root, f)))
        if not test and header:
            g, i = declared_in(text)
            globals_ += g
            installers += i
        if not test:
            # The program's own resets and the definitions of its globals give them their starting values:
            # they set nothing the program does while it runs.
            text = cm.replace(DEFINITION, "\n", cm.replace(RESET, "", text))
        names, calls = assigned_in(text)
        if not test:
            writers_in(text, writers)
            names += handed_on(text, writers)
        (test_names if test else product_names).extend(names)
        (test_calls if test else product_calls).extend(calls)
    if extra_test:
        names, calls = assigned_in(code_of(cm.read(extra_test)))
        test_names += names
        test_calls += calls
    return (dedup(globals_), dedup(installers), set(test_names), set(test_calls), set(product_names),
            set(product_calls))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root")
    parser.add_argument("--extra-header")
    parser.add_argument("--extra-test")
    args = parser.parse_args()
    globals_, installers, test_names, test_calls, product_names, product_calls = scan(
        args.root, args.extra_header, args.extra_test)

    excepted = [name for name, _ in EXCEPTIONS]
    bad = []
    used = set()
    for names, tests, program, what in ((globals_, test_names, product_names, "global @: set by test code, never by the program"),
                                        (installers, test_calls, product_calls, "hook @: called by test code, never by the program")):
        for n in names:
            if n in tests and n not in program:
                if n in excepted:
                    used.add(n)
                else:
                    bad.append(what.replace("@", cm.shown(n)))
    bad += ["exception %s: no longer needed, take it off the list" % e for e in excepted if e not in used]
    if bad:
        print("State that only tests set (of %d globals, %d hooks):\n%s" % (len(globals_), len(installers), "\n".join(bad)),
              file=sys.stderr)
        return 1
    print("%d globals and %d hooks: none is set by test code alone" % (len(globals_), len(installers)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
