#!/usr/bin/env python3
"""Counts the instructions the workbook's growth probe takes for two numbers of items under callgrind (a
count, the same on a busy machine as on an idle one, not a time) and fails when the count grows faster
than items^max_exponent from the smaller to the larger.
Usage: count_growth.py <valgrind> <probe> <scratch dir> <small> <large> <max exponent>"""
import math
import os
import re
import shutil
import subprocess
import sys


def main():
    valgrind, probe, out = sys.argv[1:4]
    small, large = int(sys.argv[4]), int(sys.argv[5])
    max_exponent = float(sys.argv[6])
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    counts = {}
    for n in (small, large):
        profile = os.path.join(out, f"callgrind.{n}")
        run = subprocess.run([valgrind, "--tool=callgrind", f"--callgrind-out-file={profile}", probe, str(n),
                              os.path.join(out, f"probe-{n}.xlsx")], capture_output=True, text=True)
        if run.returncode != 0:
            print(f"the probe of {n} items failed ({run.returncode}):\n{run.stderr}")
            return 1
        with open(profile, encoding="utf-8", errors="replace") as f:
            totals = re.search(r"^(?:summary|totals): (\d+)", f.read(), re.M)
        counts[n] = int(totals.group(1))
    exponent = math.log(counts[large] / counts[small]) / math.log(large / small)
    print(f"instructions: {small} items {counts[small]:,}, {large} items {counts[large]:,}: "
          f"growth exponent {exponent:.2f} (at most {max_exponent})")
    return 0 if exponent <= max_exponent else 1


if __name__ == "__main__":
    sys.exit(main())
