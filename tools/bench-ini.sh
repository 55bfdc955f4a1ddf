#!/usr/bin/env bash
# Compares two commits on the INI benchmark (platform/files/bench/ini_file_bench: settings files of 10, 100
# and 1,000 sections of 20 keys read and written entry by entry), in one run on one machine. Each commit is
# checked out in a temporary worktree and built with Release (with ccache when present), only the benchmark
# and the two libraries it needs; the benchmark's source is the second commit's in both, laid over the
# first one's, so that both time the same work with their own INI code. The two binaries then run in turn,
# round after round; the figures are the best of the rounds.
# Usage: tools/bench-ini.sh [before-commit] [after-commit] [rounds]
#   defaults: main, HEAD, 3 rounds
# Environment: BUILD_JOBS (default 6) for the builds; MEASURE_DIR (default a new temporary folder, removed
#   at the end unless given).
set -euo pipefail
cd "$(dirname "$0")/.."
before=${1:-main}
after=${2:-HEAD}
rounds=${3:-3}
# shellcheck source=tools/bench-lib.sh
. tools/bench-lib.sh
bench_begin ini
bench_dir=platform/files/bench
BENCH_DIRS=("$bench_dir")
BENCH_SOURCE=$(git rev-parse --short "$after")
BENCH_ADD_TO=platform/files/CMakeLists.txt
bench_build before "$before" Release ini_file_bench
bench_build after "$after" Release ini_file_bench

echo "== machine: $(nproc) cores, load: $(uptime | sed 's/.*load average: //')"
for ((r = 1; r <= rounds; ++r)); do
  for name in before after; do
    "$work/$name-build/$bench_dir/ini_file_bench" --benchmark_format=csv 2>/dev/null | grep -v '^name,' |
      sed "s/^/$name,/" >>"$work/results.csv"
  done
done

# The best (lowest) real time of each benchmark for each commit, and after over before.
awk -F, '
  { name = $1; bench = $2; gsub(/"/, "", bench); ms = $4 + 0
    key = bench; if (!(key in seen)) { order[++n] = key; seen[key] = 1 }
    if (!((name, key) in best) || ms < best[name, key]) best[name, key] = ms }
  END {
    printf "%-24s %14s %14s %10s\n", "benchmark", "before ms", "after ms", "after/before"
    for (i = 1; i <= n; ++i) {
      k = order[i]; b = best["before", k]; a = best["after", k]
      printf "%-24s %14.4f %14.4f %10.4f\n", k, b, a, (b > 0 ? a / b : 0)
    }
  }' "$work/results.csv"
