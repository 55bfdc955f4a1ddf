#!/usr/bin/env python3
"""Every test writes its scratch files under the build tree's scratch folder, named by its real path.

CTest's list of tests (ctest --show-only=json-v1) is read, and each test's HELMCAM_TEST_OUTPUT and every
argument and environment value that names a folder of <build>/test-output is checked: a test given a
folder outside the scratch writes where nothing gives the space back, and one given a path through
<build>/test-output (a link to the scratch where that is on /dev/shm) is handed a path whose links the
program resolves, so the file names in its messages are not those the test expects.
Usage: check_test_scratch.py <build dir> <scratch dir> (--ctest <ctest> | --json <file of ctest's list>)"""
import json
import os
import subprocess
import sys


def tests_of(build, how, where):
    if how == "--json":
        with open(where, encoding="utf-8") as f:
            return json.load(f)["tests"]
    run = subprocess.run([where, "--test-dir", build, "--show-only=json-v1"], capture_output=True, text=True,
                         check=True)
    return json.loads(run.stdout)["tests"]


def faults(tests, build, scratch):
    through_link = os.path.join(build, "test-output") + os.sep
    found = []
    for test in tests:
        name = test.get("name", "?")
        env = []
        for prop in test.get("properties", []):
            if prop.get("name") == "ENVIRONMENT":
                env = prop.get("value", [])
        values = list(test.get("command", [])) + list(env)
        for value in env:
            key, _, folder = value.partition("=")
            if key != "HELMCAM_TEST_OUTPUT":
                continue
            if folder != scratch and not folder.startswith(scratch + os.sep):
                found.append(f"{name}: HELMCAM_TEST_OUTPUT={folder} is not under the scratch {scratch}")
            elif os.path.realpath(folder) != folder:
                found.append(f"{name}: HELMCAM_TEST_OUTPUT={folder} goes through a link to {os.path.realpath(folder)}")
        if through_link != os.path.join(scratch, ""):
            for value in values:
                if through_link in value:
                    found.append(f"{name}: {value} names the scratch through the link {through_link}")
    return found


def main(argv):
    if len(argv) != 5 or argv[3] not in ("--ctest", "--json"):
        print(__doc__.splitlines()[-1], file=sys.stderr)
        return 2
    build, scratch = argv[1], argv[2]
    found = faults(tests_of(build, argv[3], argv[4]), build, scratch)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
