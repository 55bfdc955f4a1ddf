#!/usr/bin/env bash
# Checks that the full automatic nesting of two commits places every copy alike, byte for byte: the
# generated plate sets (250, 500, 1,000 and 2,000 copies) and MRX6's sample hand-over job are nested by
# both, each on one pass thread and on several, and every placement (sheet, copy, corner, size, angle,
# mirror; nest/nesting/bench/placement_dump.h) is compared. Both are built with Release and with the
# benchmark sources of the working tree laid over them, as tools/bench-nesting.sh builds them.
# Usage: tools/check-nesting-dump.sh [before-commit] [after-commit]
#   defaults: main, "." (the working tree as it stands, uncommitted changes included)
# Environment: BUILD_JOBS (default 6); MEASURE_DIR (default a new temporary folder, removed at the end
#   unless given, where the dumps are kept); SETS (default "250 500 1000 2000"); THREADS (default "1 4").
# Exits nonzero when any dump differs.
set -euo pipefail
cd "$(dirname "$0")/.."
before=${1:-main}
after=${2:-.}
sets=${SETS:-250 500 1000 2000}
thread_counts=${THREADS:-1 4}
# shellcheck source=tools/bench-lib.sh
. tools/bench-lib.sh
bench_begin nesting-dump
BENCH_DIRS=(nest/nesting/bench nest/exchange/bench)
BENCH_SOURCE=.
targets=(nesting_engine_bench handover_nesting_bench)
bench_build before "$before" Release "${targets[@]}"
bench_build after "$after" Release "${targets[@]}"

dump() {
  local name=$1 what=$2 threads=$3 out="$work/$1-$2-t$3.txt" b="$work/$1-build/nest"
  if [ "$what" = handover ]; then
    "$b/exchange/handover_nesting_bench" --threads="$threads" --dump="$out" --benchmark_min_time=0.000001 \
      >/dev/null 2>"$out.err"
  else
    "$b/nesting/nesting_engine_bench" --copies="$what" --threads="$threads" --dump="$out" \
      --benchmark_min_time=0.000001 >/dev/null 2>"$out.err"
  fi || { cat "$out.err"; echo "$what of $name failed"; exit 1; }
  [ -s "$out" ] || { echo "$what of $name placed nothing"; exit 1; }
}

differ=0
for what in $sets handover; do
  for threads in $thread_counts; do
    dump before "$what" "$threads"
    dump after "$what" "$threads"
    a="$work/before-$what-t$threads.txt" b="$work/after-$what-t$threads.txt"
    sheets=$(grep -c '^sheet' "$a")
    copies=$(grep -c '^  copy' "$a")
    if cmp -s "$a" "$b"; then
      printf '%9s  %d threads  same placements (%d sheets, %d copies)\n' "$what" "$threads" "$sheets" "$copies"
    else
      printf '%9s  %d threads  PLACEMENTS DIFFER\n' "$what" "$threads"
      diff "$a" "$b" | head -10
      differ=1
    fi
  done
done
exit "$differ"
