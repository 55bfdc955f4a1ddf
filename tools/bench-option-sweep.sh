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
#   new temporary folder, removed at the end unless given); BEFORE_BUILD, AFTER_BUILD (a build tree of the
#   commit, built already, timed in place of a build of it here).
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

# A build tree given for a commit (BEFORE_BUILD, AFTER_BUILD: built already, its option sweep included) is
# timed as it stands, in place of a build of that commit here.
for name in before after; do
  given=$([ "$name" = before ] && echo "${BEFORE_BUILD:-}" || echo "${AFTER_BUILD:-}")
  if [ -n "$given" ]; then
    ln -s "$(realpath "$given")" "$work/$name-build"
  else
    bench_build "$name" "$([ "$name" = before ] && echo "$before" || echo "$after")" "" mrx6_option_sweep_test
  fi
done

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

# Every CTest part of the sweep as CTest runs it (its command and environment, from CTest's own listing),
# JOBS at a time, each writing its results to an XML file of its own and its time to a line of $out.times.
run() {
  local name=$1 round=$2 out="$work/$name-$2"
  local build="$work/$name-build"
  rm -rf "$out-xml"
  mkdir -p "$out-xml"
  bash tools/test-scratch.sh remove "$build" >/dev/null
  # CTest makes the scratch folders before its run: a listing alone does not, so one empty run makes them.
  ctest --test-dir "$build" -R '^$' >/dev/null 2>&1 || true
  ctest --test-dir "$build" -R '^mrx6_option_sweep_test\.' --show-only=json-v1 >"$out.json"
  python3 - "$out.json" "$out-xml" >"$out.parts" <<'EOF2'
import json, shlex, sys
for t in json.load(open(sys.argv[1]))["tests"]:
    env = {}
    for p in t.get("properties", []):
        if p["name"] == "ENVIRONMENT":
            env = dict(v.split("=", 1) for v in p["value"])
        if p["name"] == "WORKING_DIRECTORY":
            cwd = p["value"]
    env["GTEST_OUTPUT"] = "xml:%s/%s.xml" % (sys.argv[2], t["name"])
    print(t["name"], shlex.quote(cwd), " ".join(shlex.quote(k + "=" + v) for k, v in env.items()),
          " ".join(shlex.quote(c) for c in t["command"]))
EOF2
  local start end
  start=$(date +%s.%N)
  # shellcheck disable=SC2016
  xargs -P "$ctest_jobs" -L 1 bash -c 'n=$0; cd "$(eval echo $1)"; s=$(date +%s.%N);
    eval env "${@:2}" >"'"$out"'-$n.log" 2>&1 && r=passed || r=failed; e=$(date +%s.%N);
    echo "$n $(echo "$e - $s" | bc) $r"' <"$out.parts" >"$out.times"
  end=$(date +%s.%N)
  local left
  left=$(du -sm "$(bash tools/test-scratch.sh where "$build")" 2>/dev/null | cut -f1)
  counts "$out-xml" >"$out.counts"
  awk -v name="$name" -v round="$round" -v wall="$(echo "$end - $start" | bc)" -v left="$left" \
    -v reg="$(awk '{r += $2; d += $3} END {print r " registered, " d " developed"}' "$out.counts")" '
    { sum += $2; if ($2 > max) { max = $2; part = $1 } if ($3 != "passed") failed = failed " " $1 }
    END { printf "round %d %s: wall %.1f s, parts %.1f test-s, slowest %s %.1f s, %s, scratch left %s MB%s\n",
                 round, name, wall, sum, part, max, reg, left, failed == "" ? "" : ", failed:" failed }' "$out.times"
}

echo "== machine: $(nproc) cores, CTest -j $ctest_jobs, load: $(uptime | sed 's/.*load average: //')"
for ((r = 1; r <= rounds; ++r)); do
  for name in before after; do
    run "$name" "$r"
  done
done | tee "$work/results.txt"
# The same draws give every test both commits hold the same counts (a test only one holds is left out).
if diff <(LC_ALL=C join "$work/before-1.counts" "$work/after-1.counts" | awk '{print $1, $2, $3}') \
        <(LC_ALL=C join "$work/before-1.counts" "$work/after-1.counts" | awk '{print $1, $4, $5}') >"$work/counts.diff"; then
  echo "== the $(LC_ALL=C join "$work/before-1.counts" "$work/after-1.counts" | wc -l) tests both hold registered and developed as many items in both"
else
  echo "== tests whose counts differ (< before, > after):"
  head -40 "$work/counts.diff"
fi
echo "== load after the run: $(uptime | sed 's/.*load average: //')"
