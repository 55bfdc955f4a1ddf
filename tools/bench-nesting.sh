#!/usr/bin/env bash
# Compares two commits on the full automatic nesting benchmark, pinned to one core, in one run on one
# machine: the generated plate sets of 250, 500, 1,000 and 2,000 copies, each nested by every pass of
# the standard method. Each commit is checked out in a temporary worktree and built with Release (with
# ccache when present), both with the benchmark sources of the second commit laid over the first one's,
# so that both measure the same work with their own engines. The two binaries then run in turn, set by
# set and round after round, the one that goes first changing every round, so that a busy moment of
# the machine falls on both; each round's line gives the load of the machine as it began. The summary
# gives per set and commit the median time of the rounds, the sheets, the used length and the yields,
# and whether the two commits delivered the same sheets by those figures.
# Usage: tools/bench-nesting.sh [before-commit] [after-commit] [rounds]
#   defaults: main, HEAD, 5 rounds
# Environment: BUILD_JOBS (default 6) for the builds; MEASURE_DIR (default a new temporary folder,
#   removed at the end unless given); CPU (default 0), the core both run on; SETS (default
#   "250 500 1000 2000"), the copies of each set; THREADS, the engine's pass threads (default its own
#   choice, as a run of the program makes it).
set -euo pipefail
cd "$(dirname "$0")/.."
before=${1:-main}
after=${2:-HEAD}
rounds=${3:-5}
cpu=${CPU:-0}
sets=${SETS:-250 500 1000 2000}
# shellcheck source=tools/bench-lib.sh
. tools/bench-lib.sh
bench_begin nesting
bench_dir=nest/nesting/bench
threads=()
[ -n "${THREADS:-}" ] && threads=(--threads="$THREADS")

BENCH_DIRS=("$bench_dir")
BENCH_SOURCE=$(git rev-parse --short "$after")
bench_build before "$before" Release nesting_engine_bench
bench_build after "$after" Release nesting_engine_bench

load() { uptime | sed 's/.*load average: //'; }

# One run as "real_ms sheets used_length yield_part_width yield_plate_width", the counters found by
# their names in the CSV heading of Google Benchmark.
run() {
  local name=$1 copies=$2
  taskset -c "$cpu" "$work/$name-build/nest/nesting/nesting_engine_bench" --copies="$copies" "${threads[@]}" \
    --benchmark_min_time=0.000001 --benchmark_format=csv 2>"$work/$name-$copies.err" |
    awk -F, 'NR == 1 { for (i = 1; i <= NF; ++i) { gsub(/"/, "", $i); col[$i] = i } next }
             { print $col["real_time"], $col["sheets"], $col["used_length"], $col["yield_part_width"],
                     $col["yield_plate_width"] }' ||
    { cat "$work/$name-$copies.err"; echo "set $copies of $name failed"; exit 1; }
}

echo "== machine: $(nproc) cores, both pinned to core $cpu, threads ${THREADS:-as the engine chooses}, load: $(load)"
: >"$work/results.txt"
for ((r = 1; r <= rounds; ++r)); do
  echo "-- round $r, load: $(load)"
  order=(before after)
  ((r % 2 == 0)) && order=(after before)
  for copies in $sets; do
    for name in "${order[@]}"; do
      line=$(run "$name" "$copies")
      echo "$copies $name $line" >>"$work/results.txt"
      printf '   %5s copies %-6s %9.1f ms  sheets %s  used length %s mm  yield %s / %s %%\n' "$copies" "$name" $line
    done
  done
done
echo "== load after the run: $(load)"
echo "== medians of $rounds rounds (yield by used width and height / by used width and plate height)"
printf '%7s  %-6s %10s %7s %12s %9s %9s\n' copies commit ms sheets used_mm yield_uh yield_ph
for copies in $sets; do
  for name in before after; do
    median=$(awk -v c="$copies" -v n="$name" '$1 == c && $2 == n { print $3 }' "$work/results.txt" | sort -n |
      awk '{ t[NR] = $1 } END { printf "%.1f", NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2 }')
    awk -v c="$copies" -v n="$name" -v m="$median" '$1 == c && $2 == n { s = $4; u = $5; y1 = $6; y2 = $7 }
      END { printf "%7s  %-6s %10s %7s %12s %9s %9s\n", c, n, m, s, u, y1, y2 }' "$work/results.txt"
  done
  awk -v c="$copies" '$1 == c { f[$2] = $4 " " $5 " " $6 " " $7 }
    END { same = f["before"] == f["after"]
          printf "%7s  %s\n", "", same ? "same sheets, used length and yields" : "RESULTS DIFFER" }' "$work/results.txt"
done
