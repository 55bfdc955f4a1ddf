#!/usr/bin/env bash
# The wall time of a new build's first test run (a fresh clone's test command) as two commits order it, on
# the times of one whole run, in one run of this script: no suite is run again. Each commit is checked out
# in a temporary worktree and configured (not built), which writes the order its new build starts from
# (Testing/Temporary/CTestCostData.txt, from cmake/test_costs.txt); CTest's own listing gives each test's
# RUN_SERIAL and RESOURCE_LOCK. Then CTest's scheduling is played over the measured times at -j JOBS: the
# tests in the order of their seeded times, longest first (those with none last, in the order declared),
# each started as soon as a slot is free and no test holding one of its locks runs, a RUN_SERIAL test only
# when no other runs. Printed for each commit: the first run's wall, the slot-seconds left idle in it, and
# the least any order could reach (the longest test, or the test-seconds over the slots).
# Usage: tools/bench-test-order.sh [before] [after] [times]
#   defaults: HEAD~1, HEAD, build/Testing/Temporary/CTestCostData.txt (a whole run's own times: CTest's
#   cost file after the run, or the output of `ctest -j N` with its "Test #n: name ... Passed x sec" lines)
# Environment: JOBS (default nproc); MEASURE_DIR (default a new temporary folder, removed at the end).
set -euo pipefail
cd "$(dirname "$0")/.."
before=${1:-HEAD~1}
after=${2:-HEAD}
times=$(realpath "${3:-build/Testing/Temporary/CTestCostData.txt}")
slots=${JOBS:-$(nproc)}
# shellcheck source=tools/bench-lib.sh
. tools/bench-lib.sh
bench_begin test-order

for name in before after; do
  commit=$([ "$name" = before ] && echo "$before" || echo "$after")
  src="$work/$name-src"
  git worktree add --detach "$src" "$(git rev-parse "$commit")" >/dev/null 2>&1
  bench_worktrees+=("$src")
  cmake -S "$src" -B "$work/$name-build" -G Ninja "${launcher[@]}" >"$work/$name-configure.log" 2>&1 ||
    { echo "configuring $name failed: $work/$name-configure.log"; exit 1; }
  ctest --test-dir "$work/$name-build" --show-only=json-v1 >"$work/$name.json"
  seeded="$work/$name-build/Testing/Temporary/CTestCostData.txt"
  [ -f "$seeded" ] && cp "$seeded" "$work/$name.costs" || : >"$work/$name.costs"
done

echo "== $slots slots; times of $times"
python3 - "$times" "$slots" "$work" "$before" "$after" <<'EOF'
import heapq, json, re, sys
times_file, slots, work = sys.argv[1], int(sys.argv[2]), sys.argv[3]
measured = {}
for line in open(times_file, encoding="utf-8", errors="replace"):
    if line.strip() == "---":
        break
    m = re.search(r"Test +#\d+: (\S+) \.+.*?([\d.]+) sec", line)
    if m:
        measured[m.group(1)] = float(m.group(2))
        continue
    parts = line.split()
    if len(parts) == 3 and re.fullmatch(r"[\d.]+", parts[2]):
        measured[parts[0]] = float(parts[2])

def first_run(name):
    tests = json.load(open("%s/%s.json" % (work, name)))["tests"]
    seeded = {}
    for line in open("%s/%s.costs" % (work, name)):
        if line.strip() == "---":
            break
        parts = line.split()
        if len(parts) == 3:
            seeded[parts[0]] = float(parts[2])
    rows = []
    for index, t in enumerate(tests):
        props = {p["name"]: p["value"] for p in t.get("properties", [])}
        if props.get("DISABLED"):
            continue
        rows.append({"name": t["name"], "index": index, "seeded": seeded.get(t["name"], 0.0),
                     "serial": bool(props.get("RUN_SERIAL")), "locks": set(props.get("RESOURCE_LOCK", [])),
                     "time": measured.get(t["name"])})
    missing = [r["name"] for r in rows if r["time"] is None]
    for r in rows:
        if r["time"] is None:
            r["time"] = 0.0
    # CTest's order: by seeded time, longest first; equal times in the order declared.
    pending = sorted(rows, key=lambda r: (-r["seeded"], r["index"]))
    now, free, running = 0.0, slots, []
    held = set()
    while pending or running:
        started = True
        while started:
            started = False
            for r in pending:
                need = slots if r["serial"] else 1
                if need <= free and not (r["locks"] & held):
                    pending.remove(r)
                    free -= need
                    held |= r["locks"]
                    heapq.heappush(running, (now + r["time"], r["index"], need, tuple(r["locks"])))
                    started = True
                    break
        end, _, need, locks = heapq.heappop(running)
        now = end
        free += need
        held -= set(locks)
    total = sum(r["time"] for r in rows)
    return now, slots * now - total, total, max(r["time"] for r in rows), missing

for label, commit in (("before", sys.argv[4]), ("after", sys.argv[5])):
    wall, idle, total, longest, missing = first_run(label)
    print("%-6s %-12s first run %.1f s wall, %.0f slot-s idle; %.0f test-s, least any order reaches %.1f s%s" %
          (label, commit, wall, idle, total, max(longest, total / slots),
           "" if not missing else "; %d tests without a measured time (counted as 0 s)" % len(missing)))
EOF
