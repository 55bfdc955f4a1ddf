#!/usr/bin/env bash
# Measures the wall time of the whole test suite before and after a change, in one run on one machine:
# builds both commits in temporary worktrees (with ccache when present), then times `ctest` at -j 4 and
# at -j $(nproc) for each, alternating the two builds so that a busy moment of the machine falls on both.
# Usage: tools/measure-tests.sh [before-commit] [after-commit] [rounds]
#   defaults: ade06d1 (the suite before the tests were made fast), HEAD, 3 rounds
# Environment: BUILD_JOBS (default 6) for the builds; MEASURE_DIR (default a new temporary folder).
set -euo pipefail
cd "$(dirname "$0")/.."
before=${1:-ade06d1}
after=${2:-HEAD}
rounds=${3:-3}
jobs=${BUILD_JOBS:-6}
cores=$(nproc)
work=${MEASURE_DIR:-$(mktemp -d /tmp/helmcam-measure-tests.XXXXXX)}
mkdir -p "$work"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$work}
fi

cleanup() {
  for name in before after; do
    # A build whose tests keep their scratch on /dev/shm gives that RAM back (tools/test-scratch.sh).
    [ -f "$work/$name-build/CMakeCache.txt" ] && bash tools/test-scratch.sh remove "$work/$name-build" >/dev/null
    [ -d "$work/$name-src" ] && git worktree remove --force "$work/$name-src" >/dev/null 2>&1 || true
  done
}
trap cleanup EXIT

for name in before after; do
  commit=$([ "$name" = before ] && echo "$before" || echo "$after")
  sha=$(git rev-parse --short "$commit")
  echo "== building $name ($sha)"
  [ -d "$work/$name-src" ] && git worktree remove --force "$work/$name-src" >/dev/null 2>&1 || true
  git worktree add --detach "$work/$name-src" "$sha" >/dev/null
  cmake -S "$work/$name-src" -B "$work/$name-build" -G Ninja "${launcher[@]}" >/dev/null
  cmake --build "$work/$name-build" -j "$jobs" >/dev/null
  # A first run that is not timed: every test must pass, and the files the system caches are warm.
  ctest --test-dir "$work/$name-build" -j 4 --output-on-failure >"$work/$name-first.log" ||
    { echo "the tests of $name fail: see $work/$name-first.log"; exit 1; }
  echo "   $(ctest --test-dir "$work/$name-build" -N | tail -1 | sed 's/^ *//') in CTest"
done

# Seconds of one ctest run.
run() {
  local build=$1 j=$2 start end
  start=$(date +%s.%N)
  ctest --test-dir "$build" -j "$j" >"$work/last.log" 2>&1 || { cat "$work/last.log"; exit 1; }
  cp "$work/last.log" "$build-j$j.log"
  end=$(date +%s.%N)
  echo "$end - $start" | bc
}

declare -A times
for ((r = 1; r <= rounds; r++)); do
  for j in 4 "$cores"; do
    for name in before after; do
      t=$(run "$work/$name-build" "$j")
      times[$name-$j]+="$t "
    done
  done
done

# The middle value of a list of numbers.
median() { tr ' ' '\n' | grep -v '^$' | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

echo
echo "whole suite, wall seconds of ctest (median of $rounds rounds; each round's value in brackets)"
printf '%-10s %-8s %-10s %s\n' build "-j" median rounds
for name in before after; do
  for j in 4 "$cores"; do
    m=$(echo "${times[$name-$j]}" | median)
    printf '%-10s %-8s %-10.2f [%s]\n' "$name" "$j" "$m" "$(echo ${times[$name-$j]} | xargs printf '%.2f ' | sed 's/ $//')"
  done
done
for j in 4 "$cores"; do
  b=$(echo "${times[before-$j]}" | median)
  a=$(echo "${times[after-$j]}" | median)
  printf 'after / before at -j %s: %.2f\n' "$j" "$(echo "$a / $b" | bc -l)"
done

# The five slowest test programs of each build in its last run at -j $cores: the seconds of a sharded
# program's longest part (which bounds the run), and the seconds of all its parts together.
echo
for name in before after; do
  echo "slowest test programs of $name at -j $cores (longest part / all parts, seconds)"
  sed -n 's/^ *[0-9]*\/[0-9]* *Test *#[0-9]*: \([^ ]*\) .* \([0-9.]*\) sec$/\1 \2/p' "$work/$name-build-j$cores.log" |
    awk '{p = $1; sub(/\.[0-9]+$/, "", p); if ($2 > max[p]) max[p] = $2; sum[p] += $2}
         END {for (p in max) printf "%-40s %8.2f %8.2f\n", p, max[p], sum[p]}' | sort -k2,2 -gr | head -5
done
