#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test under them.
# A memory error, a leak of our own or undefined behaviour fails the test that meets it; leaks inside the
# system libraries (fontconfig, cairo, Qt, X) are suppressed by tools/lsan.supp.
# Usage: tools/sanitize.sh [build-dir]   (defaults to build/asan)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build/asan}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DHELMCAM_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug "${launcher[@]}"
# The options hold for the build as well: some build steps run programs of ours (the shape pictures of the
# opening form are drawn by one), and those are sanitized too.
# intercept_strndup=0: libxkbcommon-x11 (under Qt's xcb platform) passes strndup a length-bounded name that
# has no terminating NUL, which the interceptor reads past; our code does not call strndup.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:intercept_strndup=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tools/lsan.supp:print_suppressions=0
cmake --build "$build" -j "${JOBS:-$(nproc)}"
ctest --test-dir "$build" --output-on-failure -j "${JOBS:-$(nproc)}"
