#!/usr/bin/env bash
# Measures the job benchmark (a generated job of straight ducts, short pipes and chambers loaded from the
# job database, developed and appended to the nine hand-over files) before and after a change, in one run
# on one machine: builds the benchmark of both commits with RelWithDebInfo in temporary worktrees (with
# ccache when present), then runs the two binaries in turn, round after round, so that a busy moment of
# the machine falls on both. Each run registers the job once and times the whole job REPS times on one
# thread; the figures are the medians of those, wall time and CPU time.
# Usage: tools/bench-development.sh [before-commit] [after-commit] [rounds]
#   defaults: b40062f (the statement cache per connection), HEAD, 2 rounds
#   an after-commit of "." builds the current working tree as it stands, uncommitted changes included
# Environment: BUILD_JOBS (default 6) for the builds; ITEMS (default 1000) items in the job; REPS (default 5)
#   timed jobs per run; MEASURE_DIR (default a new temporary folder, removed at the end unless given).
set -euo pipefail
cd "$(dirname "$0")/.."
before=${1:-b40062f}
after=${2:-HEAD}
rounds=${3:-2}
jobs=${BUILD_JOBS:-6}
items=${ITEMS:-1000}
reps=${REPS:-5}
keep=${MEASURE_DIR:+yes}
work=${MEASURE_DIR:-$(mktemp -d /tmp/helmcam-bench-development.XXXXXX)}
mkdir -p "$work"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$work}
fi

cleanup() {
  for name in before after; do
    [ -d "$work/$name-src" ] && git worktree remove --force "$work/$name-src" >/dev/null 2>&1 || true
  done
  [ -z "$keep" ] && rm -rf "$work"
  return 0
}
trap cleanup EXIT

# The benchmark's binary of one commit ("." for the working tree), built with optimisation and symbols.
build() {
  local name=$1 commit=$2 src
  if [ "$commit" = . ]; then
    src=$PWD
    echo "== building $name (working tree at $(git rev-parse --short HEAD)$(git diff --quiet HEAD || echo ', changed'))"
  else
    local sha
    sha=$(git rev-parse --short "$commit")
    echo "== building $name ($sha)"
    src="$work/$name-src"
    [ -d "$src" ] && git worktree remove --force "$src" >/dev/null 2>&1 || true
    git worktree add --detach "$src" "$sha" >/dev/null
  fi
  cmake -S "$src" -B "$work/$name-build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
  cmake --build "$work/$name-build" -j "$jobs" --target tenkai_job_bench >"$work/$name-build.log" ||
    { tail -30 "$work/$name-build.log"; echo "the benchmark of $name does not build"; exit 1; }
}

build before "$before"
build after "$after"

# Milliseconds of one whole job, wall and CPU: the medians of the run's timed jobs. The benchmark runs on
# one thread; it is not pinned to a core, which another program may be busy on.
run() {
  local name=$1
  "$work/$name-build/mrx6/development/tenkai_job_bench" --items="$items" \
    --benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true --benchmark_format=csv \
    >"$work/$name-run.csv" 2>"$work/$name-run.err" ||
    { cat "$work/$name-run.err"; echo "the benchmark of $name failed"; exit 1; }
  # name,iterations,real_time,cpu_time,time_unit,...: the row of the median
  awk -F, '/_median"?,/ { printf "%.0f/%.0f\n", $3, $4 }' "$work/$name-run.csv"
}

declare -A times
for ((r = 1; r <= rounds; ++r)); do
  for name in before after; do
    ms=$(run "$name")
    times[$name]+="$ms "
    echo "   round $r $name: ${ms%/*} ms wall, ${ms#*/} ms CPU for $items items"
  done
done

# The best median of each build: the run least disturbed by the rest of the machine.
best() { tr ' ' '\n' <<<"$1" | grep -v '^$' | cut -d/ -f"$2" | sort -n | head -1; }
echo "== whole job of $items items, best of $rounds runs (median of $reps jobs each)"
for field in 1 2; do
  b=$(best "${times[before]}" $field)
  a=$(best "${times[after]}" $field)
  echo "   $([ $field = 1 ] && echo 'wall' || echo 'CPU '): before $b ms, after $a ms ($(echo "scale=2; $b / $a" | bc)x)"
done
