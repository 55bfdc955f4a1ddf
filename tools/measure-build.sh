#!/usr/bin/env bash
# Compares the clean build and the test run of two commits on this machine, in one run, so the numbers are
# comparable: CPU time of a clean build (user+sys of `cmake --build`, compiler cache off), how many objects
# include the hub headers, and the wall time of the whole test suite at -j 4 and -j $(nproc).
# An object counts as including a header when it reads it itself or through the precompiled header it is
# built with (a change to the header rebuilds it either way).
# Usage: tools/measure-build.sh [before-ref] [after-ref]   (defaults: ade06d1 and HEAD; commits, not the
# working tree). Each commit is checked out into a temporary worktree and built in a temporary folder.
# MEASURE_TESTS=0 leaves out the two test-suite runs, to compare the builds alone.
set -euo pipefail
cd "$(dirname "$0")/.."
before=${1:-ade06d1}
after=${2:-HEAD}
# MEASURE_JOBS limits the build's jobs on a shared machine (the default is every core).
jobs=${MEASURE_JOBS:-$(nproc)}
run_tests=${MEASURE_TESTS:-1}
# entry_state.h's blocks have headers of their own since it was split; input_f.h moved from entry to forms.
hubs=(mrx6/entry/input_f.h mrx6/forms/input_f.h mrx6/entry/input_f_entry.h mrx6/common/entry_state.h
      mrx6/common/entry_values_state.h mrx6/common/entry_figure_state.h mrx6/common/entry_shape_state.h
      mrx6/common/entry_option_state.h mrx6/common/entry_ends_state.h mrx6/common/entry_frame_state.h
      platform/forms/controls.h)
for tool in /usr/bin/time ninja python3 bc; do
  command -v "$tool" >/dev/null || { echo "measure-build: $tool is missing" >&2; exit 2; }
done
work=$(mktemp -d /tmp/measure-build.XXXXXX)
cleanup() {
  for label in before after; do
    # A build whose tests kept their scratch on /dev/shm gives that RAM back (tools/test-scratch.sh).
    [ -f "$work/$label-build/CMakeCache.txt" ] && bash tools/test-scratch.sh remove "$work/$label-build" >/dev/null
    [ -d "$work/$label" ] && git worktree remove --force "$work/$label" >/dev/null 2>&1
  done
  rm -rf "$work"
  git worktree prune
}
trap cleanup EXIT

# Objects per hub header, from the dependency log and the precompiled headers each object is built with.
count_includers() {  # build-dir header...
  local bld=$1; shift
  ninja -C "$bld" -t deps > "$work/deps"
  python3 - "$work/deps" "$bld/build.ninja" "$@" <<'PY'
import re, sys
deps_file, ninja_file, hubs = sys.argv[1], sys.argv[2], sys.argv[3:]
deps, cur = {}, None
for line in open(deps_file, encoding="utf-8", errors="replace"):
    if line.strip() == "":
        continue
    if not line.startswith(" "):
        cur = line.split(": #deps", 1)[0]
        deps[cur] = set()
    elif cur is not None:
        deps[cur].add(line.strip())
pch_of = {}
for line in open(ninja_file, encoding="utf-8", errors="replace"):
    m = re.match(r"build (\S+\.o): \S+ \S+ \| ([^|]*)", line)
    if m:
        pch_of[m.group(1)] = [d for d in m.group(2).split() if d.endswith(".gch")]
objects = [t for t in deps if t.endswith(".o")]
def reads(target, hub):
    return any(d.endswith("/" + hub) for d in deps.get(target, ()))
for hub in hubs:
    n = sum(1 for o in objects if reads(o, hub) or any(reads(g, hub) for g in pch_of.get(o, ())))
    if n:
        print(f"  objects including {hub}: {n} of {len(objects)}")
PY
}

measure() {  # label ref
  local label=$1 ref=$2 src="$work/$1" bld="$work/$1-build"
  git worktree add --detach "$src" "$ref" >/dev/null 2>&1
  echo "$label: $ref = $(git -C "$src" log -1 --format='%h %s' | cut -c1-90)"
  echo "  load average before the build: $(cut -d' ' -f1-3 /proc/loadavg)"
  CCACHE_DISABLE=1 cmake -S "$src" -B "$bld" -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER= >/dev/null
  /usr/bin/time -f "%U %S %e" -o "$work/$label.time" \
    env CCACHE_DISABLE=1 cmake --build "$bld" -j "$jobs" >"$work/$label.log" 2>&1 \
    || { tail -20 "$work/$label.log"; echo "  build failed" >&2; exit 1; }
  local user sys wall objects
  read -r user sys wall < "$work/$label.time"
  objects=$(find "$bld" -name '*.o' | wc -l)
  echo "  clean build: ${user}s user + ${sys}s sys = $(echo "$user + $sys" | bc)s CPU, ${wall}s wall, $objects objects, -j $jobs"
  count_includers "$bld" "${hubs[@]}"
  [ "$run_tests" = 0 ] && return
  local j t0 t1
  for j in 4 "$jobs"; do
    echo "  load average before the tests: $(cut -d' ' -f1-3 /proc/loadavg)"
    t0=$(date +%s.%N)
    ctest --test-dir "$bld" -j "$j" >"$work/$label-ctest-$j.log" 2>&1 || echo "  (tests failed at -j $j)"
    t1=$(date +%s.%N)
    echo "  test suite wall time at -j $j: $(echo "$t1 - $t0" | bc | xargs printf '%.1f')s"
  done
}
echo "measure-build on $(nproc) cores, $(date '+%F %T')"
measure before "$before"
measure after "$after"
