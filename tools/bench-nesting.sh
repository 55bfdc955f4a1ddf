#!/usr/bin/env bash
# Compares two commits on the full automatic nesting benchmark, pinned to one core, in one run on one
# machine: the generated plate sets of 250, 500, 1,000, 2,000 and 4,000 copies (the engine holds 3,000
# copies, so the last set nests the first 3,000 of them), each nested by every pass of the standard
# method. When npm is there, an independent multi-sheet MaxRects packer (the npm package maxrects-packer,
# installed into the work folder for the run) packs the same rectangles beside them as a reference, on
# the same core, in its four variants (tools/maxrects-reference.js), timed like the engine: only the
# packing. Each commit is checked out in a temporary worktree and built with Release (with
# ccache when present), both with the benchmark sources of the second commit laid over the first one's,
# so that both measure the same work with their own engines. The two binaries then run in turn, set by
# set and round after round, the one that goes first changing every round, so that a busy moment of
# the machine falls on both; each round's line gives the load of the machine as it began. The summary
# gives per set and commit the median time of the rounds, the sheets, the used length and the yields,
# and whether the two commits delivered the same sheets by those figures; then the medians side by side
# and, for each, the growth exponent over the sets (least squares of log time on log copies nested),
# with the reference the after commit's time as a multiple of the reference's.
# Usage: tools/bench-nesting.sh [before-commit] [after-commit] [rounds]
#   defaults: main, HEAD, 5 rounds
# Environment: BUILD_JOBS (default 4) for the builds; MEASURE_DIR (default a new temporary folder,
#   removed at the end unless given); CPU (default 0), the core both run on; SETS (default
#   "250 500 1000 2000 4000"), the copies of each set; THREADS, the engine's pass threads (default its
#   own choice, as a run of the program makes it); REFERENCE=0 leaves the MaxRects reference out;
#   CLOCK=cpu times each run by its process's processor time instead of the clock on the wall, for a
#   machine that other work keeps busy (every core taken, so that a run pinned to one waits its turn).
set -euo pipefail
cd "$(dirname "$0")/.."
before=${1:-main}
after=${2:-HEAD}
rounds=${3:-5}
cpu=${CPU:-0}
clock=${CLOCK:-real}
[ "$clock" = real ] || [ "$clock" = cpu ] || { echo "CLOCK is real or cpu"; exit 1; }
sets=${SETS:-250 500 1000 2000 4000}
BUILD_JOBS=${BUILD_JOBS:-4}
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

names=(before after)
if [ "${REFERENCE:-1}" != 0 ] && command -v npm >/dev/null && command -v node >/dev/null; then
  echo "== installing maxrects-packer for the reference"
  mkdir -p "$work/reference"
  if (cd "$work/reference" && npm init -y >/dev/null && npm install --no-audit --no-fund --silent maxrects-packer \
      >"$work/reference-install.log" 2>&1); then
    names+=(maxrects)
    for copies in $sets; do
      "$work/after-build/nest/nesting/nesting_engine_bench" --copies="$copies" --rects="$work/rects-$copies.txt" \
        --benchmark_min_time=0.000001 >/dev/null 2>&1 || { echo "the rectangles of set $copies failed"; exit 1; }
    done
  else
    tail -5 "$work/reference-install.log"
    echo "== maxrects-packer could not be installed: no reference"
  fi
fi

load() { uptime | sed 's/.*load average: //'; }

# One run as "real_ms sheets used_length yield_part_width yield_plate_width copies", the counters found
# by their names in the CSV heading of Google Benchmark; the reference's as "real_ms sheets used_length
# - - copies".
run() {
  local name=$1 copies=$2
  if [ "$name" = maxrects ]; then
    local line
    line=$(MAXRECTS_DIR="$work/reference/node_modules/maxrects-packer" taskset -c "$cpu" node tools/maxrects-reference.js \
      "$work/rects-$copies.txt" 2>"$work/$name-$copies.err") || { cat "$work/$name-$copies.err"; echo "set $copies of $name failed"; exit 1; }
    # shellcheck disable=SC2086
    set -- $line
    [ "$clock" = real ] && echo "$1 $3 $4 - - $(($(wc -l <"$work/rects-$copies.txt") - 1))"
    [ "$clock" = cpu ] && echo "$2 $3 $4 - - $(($(wc -l <"$work/rects-$copies.txt") - 1))"
    return 0
  fi
  taskset -c "$cpu" "$work/$name-build/nest/nesting/nesting_engine_bench" --copies="$copies" "${threads[@]}" \
    --benchmark_min_time=0.000001 --benchmark_format=csv 2>"$work/$name-$copies.err" |
    awk -F, -v t="${clock}_time" 'NR == 1 { for (i = 1; i <= NF; ++i) { gsub(/"/, "", $i); col[$i] = i } next }
             { print $col[t], $col["sheets"], $col["used_length"], $col["yield_part_width"],
                     $col["yield_plate_width"], $col["copies"] }' ||
    { cat "$work/$name-$copies.err"; echo "set $copies of $name failed"; exit 1; }
}

echo "== machine: $(nproc) cores, all pinned to core $cpu, threads ${THREADS:-as the engine chooses}, timed by the $clock clock, load: $(load)"
: >"$work/results.txt"
for ((r = 1; r <= rounds; ++r)); do
  echo "-- round $r, load: $(load)"
  # Each round starts with the next one of them.
  order=()
  for ((i = 0; i < ${#names[@]}; ++i)); do order+=("${names[$(((r - 1 + i) % ${#names[@]}))]}"); done
  for copies in $sets; do
    for name in "${order[@]}"; do
      line=$(run "$name" "$copies")
      echo "$copies $name $line" >>"$work/results.txt"
      # shellcheck disable=SC2086
      printf '   %5s copies %-8s %9.1f ms  sheets %s  used length %s mm  yield %s / %s %%  (%s nested)\n' \
        "$copies" "$name" $line
    done
  done
done
echo "== load after the run: $(load)"
echo "== medians of $rounds rounds (yield by used width and height / by used width and plate height)"
median() {
  awk -v c="$1" -v n="$2" '$1 == c && $2 == n { print $3 }' "$work/results.txt" | sort -n |
    awk '{ t[NR] = $1 } END { printf "%.1f", NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2 }'
}
# The copies the engine nested of a set.
nested() { awk -v c="$1" '$1 == c && $2 == "after" { n = $8 } END { print n }' "$work/results.txt"; }
printf '%7s  %-8s %10s %7s %12s %9s %9s\n' copies commit ms sheets used_mm yield_uh yield_ph
for copies in $sets; do
  for name in "${names[@]}"; do
    median=$(median "$copies" "$name")
    awk -v c="$copies" -v n="$name" -v m="$median" '$1 == c && $2 == n { s = $4; u = $5; y1 = $6; y2 = $7 }
      END { printf "%7s  %-8s %10s %7s %12s %9s %9s\n", c, n, m, s, u, y1, y2 }' "$work/results.txt"
  done
  awk -v c="$copies" '$1 == c { f[$2] = $4 " " $5 " " $6 " " $7 }
    END { same = f["before"] == f["after"]
          printf "%7s  %s\n", "", same ? "same sheets, used length and yields" : "RESULTS DIFFER" }' "$work/results.txt"
done
echo "== medians side by side (ms), and the growth exponent over the sets"
{
  reference=no
  for name in "${names[@]}"; do [ "$name" = maxrects ] && reference=yes; done
  printf '%7s %9s' copies nested
  for name in "${names[@]}"; do printf ' %10s' "$name"; done
  [ "$reference" = yes ] && printf ' %15s' after/maxrects
  echo
  for copies in $sets; do
    nested=$(nested "$copies")
    printf '%7s %9s' "$copies" "$nested"
    for name in "${names[@]}"; do printf ' %10s' "$(median "$copies" "$name")"; done
    [ "$reference" = yes ] &&
      awk -v a="$(median "$copies" after)" -v m="$(median "$copies" maxrects)" 'BEGIN { printf " %15.2f", (m > 0 ? a / m : 0) }'
    echo
  done
  printf '%17s' 'exponent'
  for name in "${names[@]}"; do
    for copies in $sets; do
      echo "$(nested "$copies") $(median "$copies" "$name")"
    done | awk '{ x = log($1); y = log($2); sx += x; sy += y; sxx += x * x; sxy += x * y; ++n }
                END { printf " %10.2f", (n > 1 ? (n * sxy - sx * sy) / (n * sxx - sx * sx) : 0) }'
  done
  echo
}
echo "== load at the end: $(load)"
