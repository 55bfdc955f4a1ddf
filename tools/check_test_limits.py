#!/usr/bin/env python3
"""Every test of the run ends within a limit, and one that does not is ended and reported.

CTest ends a test still running after its TIMEOUT and reports it as a timeout; a test without one takes
the default of the build folder's DartConfiguration.tcl (TimeOut), and a TIMEOUT of 0 means none. So the
build's default must be there and above 0, and no test of CTest's list (ctest --show-only=json-v1) may set
0. Then a hung test is run as the build's tests run: a scratch CTest folder with the build's
DartConfiguration.tcl, its limit cut to 2 seconds, and one test whose program waits forever with a child
holding its output; CTest must end it and report it as a timeout well before the test's own end.
Last, a test program as the run builds one (--probe: on GoogleTest's main with cmake/test_guard.cpp) runs
with a folder holding a ruza first on PATH, as a suite installed on the machine would be: it must find no
ruza, and the program it starts and leaves running must not keep its output open past its end.
Usage: check_test_limits.py <build dir> <scratch dir> --ctest <ctest> --probe <test_guard_probe>"""
import json
import os
import re
import shutil
import subprocess
import sys
import time


def main():
    build, scratch = sys.argv[1], sys.argv[2]
    ctest = sys.argv[sys.argv.index("--ctest") + 1]
    faults = []
    config = os.path.join(build, "DartConfiguration.tcl")
    text = open(config, encoding="utf-8").read() if os.path.exists(config) else ""
    limit = re.search(r"^TimeOut:\s*(\d+)\s*$", text, re.M)
    if not limit or int(limit.group(1)) <= 0:
        faults.append(f"{config} gives no limit (TimeOut) to a test that sets none")
    listing = subprocess.run([ctest, "--test-dir", build, "--show-only=json-v1"], capture_output=True, text=True,
                             check=True)
    for test in json.loads(listing.stdout)["tests"]:
        for prop in test.get("properties", []):
            if prop.get("name") == "TIMEOUT" and float(prop.get("value", 0)) <= 0:
                faults.append(f"{test['name']}: TIMEOUT {prop.get('value')} is no limit")

    if text:
        shutil.rmtree(scratch, ignore_errors=True)
        os.makedirs(scratch)
        with open(os.path.join(scratch, "DartConfiguration.tcl"), "w", encoding="utf-8") as f:
            f.write(re.sub(r"^TimeOut:.*$", "TimeOut: 2", text, flags=re.M))
        with open(os.path.join(scratch, "CTestTestfile.cmake"), "w", encoding="utf-8") as f:
            f.write('add_test(hangs "/bin/sh" "-c" "sleep 120 & sleep 120")\n')
        start = time.monotonic()
        run = subprocess.run([ctest, "--test-dir", scratch], capture_output=True, text=True, timeout=100)
        took = time.monotonic() - start
        if run.returncode == 0 or not re.search(r"hangs \.*\**\s*Timeout", run.stdout) or took > 60:
            faults.append(f"a hung test was not ended and reported as a timeout (ctest {run.returncode} after "
                          f"{took:.0f} s):\n{run.stdout}{run.stderr}")
    probe = sys.argv[sys.argv.index("--probe") + 1]
    installed = os.path.join(scratch, "installed", "bin")
    os.makedirs(installed, exist_ok=True)
    with open(os.path.join(installed, "ruza"), "w", encoding="utf-8") as f:
        f.write("#!/bin/sh\nexit 0\n")
    os.chmod(os.path.join(installed, "ruza"), 0o755)
    env = dict(os.environ, PATH=installed + ":" + os.environ.get("PATH", ""), HELMCAM_TEST_OUTPUT=scratch)
    try:
        run = subprocess.run([probe], capture_output=True, text=True, env=env, timeout=60)
        if run.returncode != 0:
            faults.append(f"the guarded test program failed ({run.returncode}):\n{run.stdout}{run.stderr}")
    except subprocess.TimeoutExpired:
        faults.append("the guarded test program's output was still held open 60 s after it started")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
