#!/usr/bin/env bash
# Measures the job benchmark (a generated job of straight ducts, short pipes and chambers loaded from the
# job database, developed and appended to the nine hand-over files) before and after a change, in one run
# on one machine: builds the benchmark of both commits with RelWithDebInfo in temporary worktrees (with
# ccache when present), then runs the two binaries in turn, round after round, so that a busy moment of
# the machine falls on both. Each run registers the job once and times the whole job REPS times, in one
# process pinned to one core and in SLICES slices pinned to as many cores; the figures are the medians
# of those, wall time and CPU time, and the wall time over that of writing the job's bytes whole, and over
# that of writing them whole and flushing them to the disk (the slices' joined files are flushed before
# they take the old ones' places, and on a slow disk that flush alone may take longer than the job's
# budget over the plain write). Both builds run the benchmark's source of the after-commit, laid over
# each with its own libraries, so that both report the same measures.
# Usage: tools/bench-development.sh [before-commit] [after-commit] [rounds]
#   defaults: b40062f (the statement cache per connection), HEAD, 2 rounds
#   an after-commit of "." builds the current working tree as it stands, uncommitted changes included
# Environment: BUILD_JOBS (default 6) for the builds; ITEMS (default 1000) items in the job; REPS (default 5)
#   timed jobs per run; SLICES (default 6) the slices of the second measure, CORES (default 0-5) the cores
#   they are pinned to, the first of them taking the one-process measure; MEASURE_DIR (default a new
#   temporary folder, removed at the end unless given); BENCH_SOURCES=own builds each commit with its own
#   benchmark source (a commit's own that does not measure the synced write shows "-" there).
set -euo pipefail
cd "$(dirname "$0")/.."
before=${1:-b40062f}
after=${2:-HEAD}
rounds=${3:-2}
items=${ITEMS:-1000}
reps=${REPS:-5}
SLICES=${SLICES:-6}
CORES=${CORES:-0-5}
# shellcheck source=tools/bench-lib.sh
. tools/bench-lib.sh
bench_begin development
# shellcheck disable=SC2034  # read by bench_build
BENCH_DIRS=(mrx6/program/bench)
if [ "${BENCH_SOURCES:-after}" = own ]; then
  BENCH_SOURCE=
elif [ "$after" = . ]; then
  BENCH_SOURCE=.
else
  BENCH_SOURCE=$(git rev-parse --short "$after")
fi
# The benchmark's binary of each commit, built with optimisation and symbols.
bench_build before "$before" RelWithDebInfo tenkai_job_bench
bench_build after "$after" RelWithDebInfo tenkai_job_bench

# Milliseconds of one whole job, wall and CPU, and the job's wall time over the time of writing its files'
# bytes whole in one write, and over that write flushed to the disk ("-" for a benchmark that does not
# measure it), measured in the same run: the medians of the run's timed jobs; then the job's CPU time over
# the plain write, and over the CPU time the flushed write costs ("-" when not measured), since the job
# pays for its own flush. One process runs pinned to the first of the cores given, the slices each on a
# core of their own.
run() {
  local name=$1 slices=$2 cores=$3
  taskset -c "$cores" "$(bench_job_bench "$work/$name-build")" --items="$items" --slices="$slices" \
    --benchmark_filter=BM_Job --benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true \
    --benchmark_format=csv >"$work/$name-run.csv" 2>"$work/$name-run.err" ||
    { cat "$work/$name-run.err"; echo "the benchmark of $name failed"; exit 1; }
  # name,iterations,real_time,cpu_time,time_unit,...,"whole_write_ms",...: the median's row
  awk -F, 'NR == 1 { for (i = 1; i <= NF; ++i) { gsub(/"/, "", $i); col[$i] = i } }
           /_median"?,/ { synced = col["whole_write_synced_ms"] ? sprintf("%.1f", $3 / $col["whole_write_synced_ms"]) : "-"
                          synced_cpu = col["whole_write_synced_cpu_ms"] && $col["whole_write_synced_cpu_ms"] > 0 ? sprintf("%.1f", $4 / $col["whole_write_synced_cpu_ms"]) : "-"
                          printf "%.0f/%.0f/%.1f/%s/%.1f/%s\n", $3, $4, $3 / $col["whole_write_ms"], synced, $4 / $col["whole_write_ms"], synced_cpu }' "$work/$name-run.csv"
}

first_core=${CORES%%[-,]*}
declare -A times
for ((r = 1; r <= rounds; ++r)); do
  for slices in 1 "$SLICES"; do
    cores=$([ "$slices" = 1 ] && echo "$first_core" || echo "$CORES")
    for name in before after; do
      ms=$(run "$name" "$slices" "$cores")
      times[$name-$slices]+="$ms "
      IFS=/ read -r wall cpu ratio synced cpu_ratio cpu_synced <<<"$ms"
      # In slices the first process only hands the items out: its CPU says nothing of the job's.
      cpu_ratios=
      [ "$slices" != 1 ] || cpu_ratios="; CPU ${cpu_ratio}x the whole write, ${cpu_synced}x the synced write's CPU"
      echo "   round $r $name, $slices slice(s) on cores $cores: $wall ms wall, $cpu ms CPU of the first process, ${ratio}x the whole write, ${synced}x the whole write synced$cpu_ratios"
    done
  done
done

# The best median of each build: the run least disturbed by the rest of the machine.
best() { tr ' ' '\n' <<<"$1" | grep -v '^$' | sort -t/ -k1,1n | head -1; }
echo "== whole job of $items items, best of $rounds runs (median of $reps jobs each)"
for slices in 1 "$SLICES"; do
  IFS=/ read -r bw bc br bs bcr bcs <<<"$(best "${times[before-$slices]}")"
  IFS=/ read -r aw ac ar as acr acs <<<"$(best "${times[after-$slices]}")"
  echo "   $slices slice(s): before $bw ms wall (${br}x the whole write, ${bs}x synced), after $aw ms wall (${ar}x the whole write, ${as}x synced): $(echo "scale=2; $bw / $aw" | bc)x faster"
  if [ "$slices" = 1 ]; then
    echo "      CPU of the process in those runs: before $bc ms (${bcr}x the whole write, ${bcs}x the synced write's CPU), after $ac ms (${acr}x, ${acs}x)"
  fi
done
