#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
# The report tests read the workbooks back with openpyxl and let LibreOffice compute and show them.
SETUP_EXTRA_PACKAGES="python3-openpyxl libreoffice-calc-nogui" bash tools/setup.sh build
# Every test program runs its tests in a shuffled order, twice: a test that leans on what an earlier one
# left behind fails here instead of in a later change.
GTEST_SHUFFLE=1 GTEST_REPEAT=2 ctest --test-dir build --output-on-failure -j "$(nproc)"
# The CAD-link readers take files made by other firms' programs: their tests and the replay of their fuzz
# seeds run once more under AddressSanitizer and UndefinedBehaviorSanitizer.
cmake -S . -B build/asan -G Ninja -DHELMCAM_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
cmake --build build/asan -j "$(nproc)" --target mrx6_cadlink_test fuzz_cadewa_replay
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --test-dir build/asan -R "^(mrx6_cadlink_test|fuzz_cadewa_replay)$" \
  --output-on-failure
