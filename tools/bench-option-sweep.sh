#!/usr/bin/env bash
# Times the option sweep (mrx6_option_sweep_test, every CTest part of it) of two commits in one run on one
# machine: each commit is checked out in a temporary worktree and built as the test command builds it
# (with ccache when present), then the two run in turn, round after round, so that a busy moment of the
# machine falls on both. For each run it prints the wall time at -j JOBS, the parts' test-seconds summed,
# the slowest part, the items the sweep registered and developed (every shape's counts, which are equal
# when both commits checked the same draws) and what the run left in the tests' scratch.
# Usage: tools/bench-option-sweep.sh [before-commit] [after-commit] [rounds]
#   defaults: main, HEAD, 1 round
# Environment: JOBS (default 6) for CTest; BUILD_JOBS (default 6) for the builds; MEASURE_DIR (default a
#   new temporary folder, removed at the end unless given).
set -euo pipefail
cd "$(dirname "$0")/.."
before=${1:-main}
after=${2:-HEAD}
rounds=${3:-1}
ctest_jobs=${JOBS:-6}
# shellcheck source=tools/bench-lib.sh
. tools/bench-lib.sh
bench_begin option-sweep
trap 'for n in before after; do [ -f "$work/$n-build/CMakeCache.txt" ] && bash tools/test-scratch.sh remove "$work/$n-build" >/dev/null; done; bench_cleanup' EXIT

bench_build before "$before" "" mrx6_option_sweep_test
bench_build after "$after" "" mrx6_option_sweep_test

# The registered and developed items of every test of the run's XML files, one "test registered developed"
# line each, sorted.
counts() {
  python3 - "$1" <<'EOF'
import glob, sys, xml.etree.ElementTree as ET
rows = {}
for f in glob.glob(sys.argv[1] + "/*.xml"):
    for case in ET.parse(f).iter("testcase"):
        got = {p.get("name"): p.get("value") for p in case.iter("property")}
        if "registered" in got:
            rows[case.get("classname") + "." + case.get("name")] = (got["registered"], got.get("developed", "-"))
for name in sorted(rows):
    print(name, *rows[name])
EOF
}

run() {
  local name=$1 round=$2 out="$work/$name-$2"
  local build="$work/$name-build"
  rm -rf "$out-xml"
  mkdir -p "$out-xml"
  bash tools/test-scratch.sh remove "$build" >/dev/null
  local start end
  start=$(date +%s.%N)
  GTEST_OUTPUT="xml:$out-xml/" ctest --test-dir "$build" -R '^mrx6_option_sweep_test\.' -j "$ctest_jobs" >"$out.log" 2>&1 ||
    { tail -20 "$out.log"; echo "the sweep of $name failed"; }
  end=$(date +%s.%N)
  local scratch
  scratch=$(bash tools/test-scratch.sh where "$build")
  local left
  left=$(du -sm "$scratch" 2>/dev/null | cut -f1)
  counts "$out-xml" >"$out.counts"
  awk -v name="$name" -v round="$round" -v wall="$(echo "$end - $start" | bc)" -v left="$left" \
    -v reg="$(awk '{r += $2; d += $3} END {print r " registered, " d " developed"}' "$out.counts")" '
    / Test +#[0-9]+: / { for (i = 1; i <= NF; ++i) if ($i == "sec") { t = $(i - 1); sum += t; if (t > max) { max = t; part = $4 } } }
    END { printf "round %d %s: wall %.1f s, parts %.1f test-s, slowest %s %.1f s, %s, scratch left %s MB\n",
                 round, name, wall, sum, part, max, reg, left }' "$out.log"
}

echo "== machine: $(nproc) cores, CTest -j $ctest_jobs, load: $(uptime | sed 's/.*load average: //')"
for ((r = 1; r <= rounds; ++r)); do
  for name in before after; do
    run "$name" "$r"
  done
done | tee "$work/results.txt"
# The same draws give every shape the same counts in both.
if diff <(awk '{print $1, $2, $3}' "$work/before-1.counts" | sed 's/^[^.]*\.//') \
        <(awk '{print $1, $2, $3}' "$work/after-1.counts" | sed 's/^[^.]*\.//') >"$work/counts.diff"; then
  echo "== every test registered and developed as many items in both"
else
  echo "== tests whose counts differ (< before, > after):"
  head -40 "$work/counts.diff"
fi
echo "== load after the run: $(uptime | sed 's/.*load average: //')"
