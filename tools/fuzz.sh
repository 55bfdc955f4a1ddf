#!/usr/bin/env bash
# Fuzzes every reader of outside files: builds the fuzz targets with clang's libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer (installing clang when it is missing) and runs each for a given time, a
# few side by side. A target fails on a crash, a sanitizer report, a leak, an input that takes over a
# second (-timeout=1) or an allocation beyond what the input can ask for (-malloc_limit_mb). What a run
# finds is left in <build>/findings/<target>/; mend the reader and copy the input into
# fuzzers/<target>/regressions/, which the normal test run replays.
# Usage: tools/fuzz.sh [seconds per target (60)] [build dir (build/fuzz)] [target...]
# FUZZ_JOBS: targets run at once (4).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-60}
build=${2:-build/fuzz}
shift $(( $# > 2 ? 2 : $# ))
jobs=${FUZZ_JOBS:-4}
if ! command -v clang++ >/dev/null; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq clang
fi
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHELMCAM_FUZZ=ON -DHELMCAM_SHOP_WALK=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" --target fuzz_targets -j "${JOBS:-$(nproc)}"

if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for exe in "$build"/fuzz/fuzz_*; do targets+=("$(basename "$exe" | sed 's/^fuzz_//')"); done
fi
# The targets' work folders (the input as a file, the settings a reader writes back) stand in memory where
# the machine has /dev/shm: a reader is timed by its own work, not by the syncs of a disk other jobs keep busy.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tools/lsan.supp:print_suppressions=0
mkdir -p "$build/logs"
rm -f "$build/logs/failed"

run_one() {
  local name=$1 src=$root/fuzzers/$1 work=$build/corpus/$1 findings=$build/findings/$1/
  mkdir -p "$work" "$findings" "$src/regressions"
  # The target's own keywords, if it has any, and the extreme numbers every reader must refuse.
  local dict=$build/dicts/$name.dict
  mkdir -p "$build/dicts"
  cat "$root/fuzzers/extreme_numbers.dict" >"$dict"
  [ -f "$src/$name.dict" ] && cat "$src/$name.dict" >>"$dict"
  "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=1024 -malloc_limit_mb=256 \
    -print_final_stats=1 -artifact_prefix="$findings" -dict="$dict" "$work" "$src/corpus" "$src/regressions" \
    >"$build/logs/$name.log" 2>&1
}
export -f run_one
export root build seconds
status=0
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {} || echo "FAILED {}" >>"$build/logs/failed"' || true
printf '%-16s %10s %10s  %s\n' target runs exec/s result
for name in "${targets[@]}"; do
  log=$build/logs/$name.log
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  result=clean
  if grep -q "FAILED $name\$" "$build/logs/failed" 2>/dev/null; then
    result="FINDING: $(grep -m1 -E 'ERROR:|SUMMARY:|Test unit written' "$log" || echo see log)"
    status=1
  fi
  printf '%-16s %10s %10s  %s\n' "$name" "$runs" "$rate" "$result"
done
rm -f "$build/logs/failed"
exit $status
