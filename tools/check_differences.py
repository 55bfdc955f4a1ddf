#!/usr/bin/env python3
"""Every row of a table of differences names a test that holds it, and every test it names exists.

A program's DIFFERENCES.md gives one row a difference from the earlier system, and its last column the
test that holds the behaviour. A row that names a folder, a file or a suite is not held by anything a
reader can run, and a name that was renamed or removed points nowhere: both fail here.

A test is named as CTest and GoogleTest print it, in backticks: `Suite.Name` for TEST and TEST_F, and
`Prefix/Suite.Name` for a parameterised TEST_P suite, whose prefix is that of an INSTANTIATE_TEST_SUITE_P
of the suite. A row may name further things beside its tests (a CTest name, a file); only backticked
spans shaped like a test name are looked up, and at least one of them must be there.

Usage: check_differences.py <source dir> [--sources <dir>] [table ...]
  With no table given, every DIFFERENCES.md under the source dir (build trees aside) is read; the tests
  are looked up in the sources under --sources (the source dir when not given).
"""
import argparse
import os
import pathlib
import re
import sys

SKIPPED_FOLDERS = {"build", ".git", "__pycache__", "node_modules"}
SOURCE_SUFFIXES = {".cpp", ".cc", ".h"}

TEST_MACRO = re.compile(r"\b(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\s*\(\s*(\w+)\s*,\s*(\w+)\s*\)")
INSTANTIATE = re.compile(r"\bINSTANTIATE_TEST_SUITE_P\s*\(\s*(\w*)\s*,\s*(\w+)\s*,")
# `Suite.Name`, `Prefix/Suite.Name`, and either with a parameter's suffix (`/0`, `/*`).
TEST_NAME = re.compile(r"^(?:(\w+)/)?([A-Za-z_]\w*)\.([A-Za-z_]\w*)(?:/[\w*]+)?$")
BACKTICKED = re.compile(r"`([^`]+)`")


def walk(root, keep):
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if d not in SKIPPED_FOLDERS and not d.startswith("build"))
        for name in sorted(files):
            path = pathlib.Path(folder) / name
            if keep(path):
                yield path


def defined_tests(source_root):
    """(plain, parameterised): plain is the set of (suite, name) of TEST/TEST_F/TYPED_TEST;
    parameterised maps (suite, name) of a TEST_P to the set of its instantiation prefixes."""
    plain, param, prefixes = set(), {}, {}
    for path in walk(source_root, lambda p: p.suffix in SOURCE_SUFFIXES):
        text = path.read_text(encoding="utf-8", errors="replace")
        for macro, suite, name in TEST_MACRO.findall(text):
            if macro in ("TEST_P", "TYPED_TEST_P"):
                param.setdefault((suite, name), set())
            else:
                plain.add((suite, name))
        for prefix, suite in INSTANTIATE.findall(text):
            prefixes.setdefault(suite, set()).add(prefix)
    for (suite, name), known in param.items():
        known.update(prefixes.get(suite, set()))
    return plain, param


def table_rows(text):
    """(line number, test cell) of every row of every table whose header has a "Test" column."""
    rows, column = [], None
    lines = text.splitlines()
    for number, line in enumerate(lines, 1):
        stripped = line.strip()
        if not stripped.startswith("|"):
            column = None
            continue
        cells = [c.strip() for c in stripped.strip("|").split("|")]
        if column is None:
            column = next((i for i, c in enumerate(cells) if c.lower() == "test"), -1)
            continue
        if column < 0 or all(re.fullmatch(r":?-+:?", c) for c in cells if c):
            continue
        # A cell may hold a pipe inside backticks; the test is the last column in every table.
        rows.append((number, cells[-1] if len(cells) > column else ""))
    return rows


def check_table(path, plain, param):
    faults = []
    text = path.read_text(encoding="utf-8")
    for number, cell in table_rows(text):
        names = [span for span in BACKTICKED.findall(cell) if TEST_NAME.match(span.strip())]
        if not names:
            faults.append(f"{path}:{number}: the row names no test (`Suite.Name`): {cell or '(empty)'}")
            continue
        for span in names:
            prefix, suite, name = TEST_NAME.match(span.strip()).groups()
            if (suite, name) in param:
                known = param[(suite, name)]
                if prefix is None:
                    faults.append(f"{path}:{number}: `{span}` is parameterised: name it with its prefix "
                                  f"({', '.join(sorted(p + '/' for p in known)) or 'none instantiated'})")
                elif prefix not in known:
                    faults.append(f"{path}:{number}: `{span}`: no instantiation {prefix}/ of {suite}")
            elif (suite, name) not in plain or prefix is not None:
                faults.append(f"{path}:{number}: `{span}` is not a test the sources define")
    return faults


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("root")
    parser.add_argument("--sources")
    parser.add_argument("tables", nargs="*")
    args = parser.parse_args(argv)
    root = pathlib.Path(args.root)
    plain, param = defined_tests(pathlib.Path(args.sources) if args.sources else root)
    tables = [pathlib.Path(t) for t in args.tables] or list(walk(root, lambda p: p.name == "DIFFERENCES.md"))
    faults = []
    for table in tables:
        faults += check_table(table, plain, param)
    for fault in faults:
        print(fault)
    print(f"{len(tables)} tables read, {len(faults)} rows at fault")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
