#!/usr/bin/env bash
# Compares two commits on the three benchmarks of a growing job, in one run on one machine: registering an
# item into jobs of 10, 1,000 and 10,000 items; developing and handing over a job of 1,000 and of 10,000
# items (with the time of writing the same bytes whole); and the full automatic nesting of 500 and 2,000
# plates. Each commit is checked out in a temporary worktree and built with Release (with ccache when
# present). Both build the benchmark sources of the second commit, laid over the first one's, so that
# both measure the same work with their own libraries. The binaries then run in turn, round after round,
# so that a busy moment of the machine falls on both; the figures are the best of the rounds.
# Usage: tools/bench-compare.sh [before-commit] [after-commit] [rounds]
#   defaults: main, HEAD, 1 round
# Environment: BUILD_JOBS (default 6) for the builds; MEASURE_DIR (default a new temporary folder,
#   removed at the end unless given); BENCH_SOURCES=own builds each commit with its own benchmark
#   sources, for a benchmark that uses what only the second commit's libraries have.
set -euo pipefail
cd "$(dirname "$0")/.."
before=${1:-main}
after=${2:-HEAD}
rounds=${3:-1}
# shellcheck source=tools/bench-lib.sh
. tools/bench-lib.sh
bench_begin compare
BENCH_DIRS=(mrx6/program/bench nest/nesting/bench nest/exchange/bench)

[ "${BENCH_SOURCES:-after}" != own ] && BENCH_SOURCE=$(git rev-parse --short "$after")
bench_build before "$before" Release tenkai_job_bench nesting_engine_bench
bench_build after "$after" Release tenkai_job_bench nesting_engine_bench

# One benchmark run as CSV rows "name,real_ms,extra counters..." of the benchmark's own output.
run() {
  local name=$1 what=$2
  local dev="$(bench_job_bench "$work/$name-build")"
  local nest="$work/$name-build/nest/nesting/nesting_engine_bench"
  case $what in
    registration) "$dev" --items=10 --benchmark_filter=BM_Item_Registration --benchmark_min_time=2 --benchmark_format=csv ;;
    # Rounds enough that both commits report warm rounds, whatever the load: a round longer than the
    # default half second would otherwise be reported alone, cold, on one side only.
    development-1000) "$dev" --items=1000 --benchmark_filter=BM_Job_Development --benchmark_min_time=3 --benchmark_format=csv ;;
    development-10000) "$dev" --items=10000 --benchmark_filter=BM_Job_Development --benchmark_min_time=0.000001 --benchmark_format=csv ;;
    nesting-500) "$nest" --copies=500 --benchmark_format=csv ;;
    nesting-2000) "$nest" --copies=2000 --benchmark_min_time=0.000001 --benchmark_format=csv ;;
  esac 2>"$work/$name-$what.err" | grep -v '^name,' || { cat "$work/$name-$what.err"; echo "$what of $name failed"; exit 1; }
}

echo "== machine: $(nproc) cores, load: $(uptime | sed 's/.*load average: //')"
for ((r = 1; r <= rounds; ++r)); do
  for what in registration development-1000 development-10000 nesting-500 nesting-2000; do
    for name in before after; do
      # Google Benchmark's CSV: name,iterations,real_time,cpu_time,time_unit,bytes_per_second,items_per_second,
      # label,error_occurred,error_message, then the counters in name order.
      run "$name" "$what" | while IFS= read -r line; do echo "round $r $name $what: $line"; done
    done
  done
done | tee "$work/results.txt"
echo "== load after the run: $(uptime | sed 's/.*load average: //')"
