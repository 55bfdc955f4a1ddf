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
jobs=${BUILD_JOBS:-6}
keep=${MEASURE_DIR:+yes}
work=${MEASURE_DIR:-$(mktemp -d /tmp/helmcam-bench-ini.XXXXXX)}
mkdir -p "$work"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$work}
fi
bench_dir=platform/files/bench

cleanup() {
  for name in before after; do
    [ -d "$work/$name-src" ] && git worktree remove --force "$work/$name-src" >/dev/null 2>&1 || true
  done
  [ -z "$keep" ] && rm -rf "$work"
  return 0
}
trap cleanup EXIT

after_sha=$(git rev-parse --short "$after")
build() {
  local name=$1 commit=$2 sha src
  sha=$(git rev-parse --short "$commit")
  echo "== building $name ($sha)"
  src="$work/$name-src"
  [ -d "$src" ] && git worktree remove --force "$src" >/dev/null 2>&1 || true
  git worktree add --detach "$src" "$sha" >/dev/null
  rm -rf "${src:?}/$bench_dir"
  git archive "$after_sha" "$bench_dir" | tar -x -C "$src"
  grep -q '^add_subdirectory(bench)' "$src/platform/files/CMakeLists.txt" ||
    echo 'add_subdirectory(bench)' >>"$src/platform/files/CMakeLists.txt"
  cmake -S "$src" -B "$work/$name-build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHELMCAM_SHOP_WALK=OFF \
    "${launcher[@]}" >"$work/$name-configure.log" || { tail -30 "$work/$name-configure.log"; exit 1; }
  cmake --build "$work/$name-build" -j "$jobs" --target ini_file_bench >"$work/$name-build.log" ||
    { tail -30 "$work/$name-build.log"; echo "the benchmark of $name does not build"; exit 1; }
}
build before "$before"
build after "$after"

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
