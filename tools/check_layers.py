#!/usr/bin/env python3
"""The libraries form a line (HELMCAM_LIBRARY_DIRS of the top-level CMakeLists.txt): a folder includes and links
only folders before it. Fails on
 - an #include "<folder>/..." of a folder later in the line (tests included: a test uses its own library and
   earlier ones only), except by a test or a test fixture (a *_test.cpp or a header named *fixture*) of a
   folder whose tests link MRX6's start-up (TEST_DEPS mrx6_program): such a test starts the program as main()
   starts it, so it may include the program's folder and every folder before it; in a folder whose library
   keeps its program tests apart (PROGRAM_TESTS: its program_*_test.cpp make up a test program of their own
   that links the program) only those tests may, its other tests and its fixtures reach its own folder;
 - a DEPS or TEST_DEPS of a folder's CMakeLists.txt naming the library of a later folder (platform_text,
   nest_exchange, or formats by its folder's name), mrx6_program among a folder's TEST_DEPS aside;
 - a Qt header, or a header of platform/qt, included anywhere but platform/qt and apps/: the product code runs
   headless and in the tests without a display.

The check is the one tools/check_layers.cmake made, to the finding, in a fraction of its time: its patterns
are CMake's, matched as CMake matches them (tools/cmake_text.py).

Usage: check_layers.py <source dir> <folder;folder;...>
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cmake_text as cm  # noqa: E402
from cmake_text import Pattern as P  # noqa: E402

INCLUDE_LINE = P(r'^[ \t]*#[ \t]*include[ \t]*[<"]')
INCLUDE_TARGET = P(r'^[ \t]*#[ \t]*include[ \t]*[<"]([^>"]*)[>"].*\Z', anchored=True)
COMMENT = P(r"#[^\n]*")
QUOTED = P(r'"[^"]*"')
TEST_DEPS = P(r"TEST_DEPS(([ \t\r\n]+[a-z][a-z0-9_]*)*)")
PROGRAM = P(r"[ \t\r\n]mrx6_program([ \t\r\n]|\Z)")
PROGRAM_REPLACED = P(r"[ \t\r\n]mrx6_program([ \t\r\n]|\Z)", anchored=True)
PROGRAM_TESTS = P(r"[ \t\r\n]PROGRAM_TESTS([ \t\r\n)]|\Z)")
PROGRAM_TEST = P(r"^program_[^/]*_test\.cpp\Z")
TEST_OR_FIXTURE = P(r"(_test\.cpp|fixture[^/]*\.h)\Z")
QT_HEADER = P(r"^(Q[A-Za-z]+|Qt[A-Za-z]*/.*)\Z")
QT_FOLDER = P(r"^(platform/qt|apps/)")
WORD = P(r"[A-Za-z0-9_]+")
LIBRARY = P(r"^(platform|mrx6|nest)_([a-z0-9]+)")


def cmake_words_of(root, folder):
    """The CMakeLists.txt of the folder without its comments and quoted texts (a message naming tools/setup.sh
    names no dependency), and which of its tests link MRX6's start-up: all, none, or only the program tests
    (PROGRAM_TESTS)."""
    path = os.path.join(root, folder, "CMakeLists.txt")
    if not os.path.exists(path):
        return "", False
    text = cm.replace(QUOTED, "", cm.replace(COMMENT, "", cm.read(path)))
    m = cm.match(TEST_DEPS, text)
    test_deps = m.group(0) if m else ""
    if not cm.match(PROGRAM, test_deps):
        return text, "program_tests" if cm.match(PROGRAM_TESTS, text) else False
    text = text.replace(test_deps, "") if test_deps else text
    return text + " " + cm.replace(PROGRAM_REPLACED, " ", test_deps), True


def sources(root, folder):
    found = []
    for dirpath, _, names in os.walk(os.path.join(root, folder), followlinks=True):
        rel = os.path.relpath(dirpath, root).replace(os.sep, "/")
        found += [rel + "/" + n for n in names if n.endswith((".h", ".cpp", ".cpp.in"))]
    return sorted(found)


def check(root, layers):
    folders = [d for d in layers if os.path.exists(os.path.join(root, d))]

    def layer_of(path):
        found = -1
        for i, d in enumerate(folders):
            if path.startswith(d + "/"):
                found = i
        return found

    program_at = folders.index("mrx6/program") if "mrx6/program" in folders else -1
    bad = []
    for index, folder in enumerate(folders):
        cmake_text, program_tests = cmake_words_of(root, folder)
        for f in sources(root, folder):
            # How far this file may reach: its own folder, or the program's for a test that starts the program.
            reach = index
            name = os.path.basename(f)
            if program_at > index and (
                    (program_tests is True and cm.match(TEST_OR_FIXTURE, name))
                    or (program_tests == "program_tests" and cm.match(PROGRAM_TEST, name))):
                reach = program_at
            for line in cm.split(cm.lines_matching(os.path.join(root, f), INCLUDE_LINE)):
                target = cm.replace(INCLUDE_TARGET, "\\1", line)
                if not cm.match(QT_FOLDER, folder):
                    if cm.match(QT_HEADER, target) or target.startswith("platform/qt/"):
                        bad.append("%s: %s (Qt stays in platform/qt and apps/)" % (f, target))
                        continue
                at = layer_of(target)
                if at > reach:
                    bad.append("%s: %s (%s stands after %s)" % (f, target, folders[at], folder))
        # The libraries a folder links, and its tests link, stand before it too. A library is named for its
        # folder: platform_text for platform/text (nest_exchange, mrx6_common alike), and a folder that is one
        # library by itself (formats, glimmark) by its own name.
        if os.path.exists(os.path.join(root, folder, "CMakeLists.txt")):
            for word in dict.fromkeys(cm.split(cm.matchall(WORD, cmake_text))):
                m = cm.match(LIBRARY, word)
                lib_dir = m.group(1) + "/" + m.group(2) if m else word
                at = folders.index(lib_dir) if lib_dir in folders else -1
                if at > index:
                    bad.append("%s/CMakeLists.txt: %s (%s stands after %s)" % (folder, word, lib_dir, folder))
    return folders, bad


def main():
    root, layers = sys.argv[1], cm.split(sys.argv[2], keep_empty=False)
    folders, bad = check(root, layers)
    if bad:
        print("Dependencies against the line of libraries:\n" + "\n".join(cm.shown(b) for b in bad), file=sys.stderr)
        return 1
    print("%d folders in line: each includes and links only those before it; Qt only in platform/qt and apps/"
          % len(folders))
    return 0


if __name__ == "__main__":
    sys.exit(main())
