#!/usr/bin/env python3
"""Every test program that reads the files MRX6 ships beside itself in the build tree builds them.

The files are those a custom command of the build writes into <build>/apps/mrx6 (the report template, the
shape pictures, the starting databases). A test program reads them when it stands in apps/mrx6 itself
(it finds them beside itself) or is compiled with MRX6_PROGRAM_FOLDER or HELMCAM_BASESHEET (it is told the
folder or the template). For each such program among the tests CTest lists (ctest --show-only=json-v1),
the build graph (ninja -t commands <program>) must hold the command that writes each file: building the
program alone, as one shard of the run is built, then builds what it reads.
Usage: check_test_build_deps.py <build dir> --ctest <ctest>"""
import json
import os
import re
import subprocess
import sys


def main():
    build = os.path.realpath(sys.argv[1])
    ctest = sys.argv[sys.argv.index("--ctest") + 1]
    listing = subprocess.run([ctest, "--test-dir", build, "--show-only=json-v1"], capture_output=True, text=True,
                             check=True)
    tests = json.loads(listing.stdout)["tests"]
    with open(os.path.join(build, "build.ninja"), encoding="utf-8") as f:
        graph = f.read()

    # The programs of the build (link statements) and the definitions each one's own objects are compiled with.
    programs = dict(re.findall(r"^build ([^\s:|]+): CXX_EXECUTABLE_LINKER__(\S+?)_[A-Za-z]+ ", graph, re.M))
    told = set()
    for target, defines in re.findall(r"^build [^\n]*: CXX_COMPILER__(\S+?)_[A-Za-z]+ [^\n]*\n(?:  [^\n]*\n)*?  DEFINES = ([^\n]*)",
                                      graph, re.M):
        if re.search(r"-D(MRX6_PROGRAM_FOLDER|HELMCAM_BASESHEET)=", defines):
            told.add(target)
    shipped = re.findall(r"^build (apps/mrx6/[^\s:|]+)(?: \|[^:]*)?: CUSTOM_COMMAND", graph, re.M)
    shipped = [f for f in shipped if "/CMakeFiles/" not in f]  # CMake's own targets, no files
    if not shipped:
        print(f"no file is written into {build}/apps/mrx6: the build graph is not the one this check knows")
        return 1

    def commands(target):
        run = subprocess.run(["ninja", "-C", build, "-t", "commands", target], capture_output=True, text=True,
                             check=True)
        return run.stdout.splitlines()

    makers = {f: commands(f)[-1] for f in shipped}
    faults = []
    checked = set()
    for test in tests:
        for arg in test.get("command", []):
            path = os.path.realpath(arg) if os.path.isabs(arg) else ""
            if not path.startswith(build + os.sep):
                continue
            exe = os.path.relpath(path, build)
            if exe not in programs:
                continue
            if exe in checked:
                break
            checked.add(exe)
            if os.path.dirname(exe) != "apps/mrx6" and programs[exe] not in told:
                break
            built = set(commands(exe))
            for f, maker in makers.items():
                if maker not in built:
                    faults.append(f"{test['name']}: {exe} reads {f} but building it does not write it")
            break
    for fault in faults:
        print(fault)
    print(f"{len(checked)} test programs looked at, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
