#!/usr/bin/env bash
# Measures the making of a new database and MRX6's first start on a new home, before and after a change,
# in one run on one machine. Both commits are built with RelWithDebInfo in temporary worktrees (with
# ccache when present); the benchmark's source (mrx6/common/bench) is the second commit's in both, laid
# over the first one's, so that both time the same work with their own libraries.
# - The files: each build makes Data.mdb, 3DData.mdb and 展開Data.mdb once; their `sqlite3 .schema` and
#   `.dump` (tables, columns, types, collations, indexes, stored queries and every starting row) must be
#   the same, or the run stops.
# - The making (build/mrx6/common/bench/database_creation_bench): DataMdb_Create, Data3D_Create and
#   TenkaiMdb_Create, each beside restoring the same file from its SQL dump through a connection of the
#   suite, round after round, both builds in turn; the figures are the best of the rounds' medians, wall
#   and CPU milliseconds, with the making's time over the restoring's.
# - The first start: MRX6 on a virtual screen of its own with a new, empty home each time, timed from its
#   start to its first window on screen (a top-level window of class mrx6 that is viewable), seen by
#   polling the X server (xwininfo) every few milliseconds. On a new home that window is the licence
#   agreement, shown before any database is made; so the start is timed twice: "licence" on a home left
#   empty, and "menu" on a home whose licence for this version is accepted already (LicenseAccepted.txt),
#   where the first window is the main menu, shown after Data.mdb, 3DData.mdb and 展開Data.mdb are made.
#   The figure is the median of the starts; the two builds take turns at starting first.
# Usage: tools/bench-databases.sh [before-commit] [after-commit] [rounds] [starts]
#   defaults: d356088a (before the name catalogue followed each new table), HEAD, 3 rounds, 7 starts
#   an after-commit of "." builds the current working tree as it stands, uncommitted changes included
# Environment: BUILD_JOBS (default 6) for the builds; REPS (default 5) timed repetitions per benchmark
#   run; MEASURE_DIR (default a new temporary folder, removed at the end unless given).
set -euo pipefail
cd "$(dirname "$0")/.."

# Run under the virtual screen by the measuring below: starts of one MRX6 on new homes, one line each.
# shellcheck source=tools/bench-lib.sh
. tools/bench-lib.sh
if [ "${1:-}" = --first-starts ]; then
  shift
  starts=$1
  shift
  # Milliseconds from MRX6's start to a viewable top-level window of its own on the screen.
  first_window() {
    local mrx6=$1 home=$2 start now pid id
    start=$(date +%s%N)
    HELMCAM_HOME=$home setsid "$mrx6" >"$home.log" 2>&1 &
    pid=$!
    while :; do
      if bench_window_viewable '("mrx6" "mrx6")'; then
        now=$(date +%s%N)
        kill -- -"$pid" 2>/dev/null || kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        echo $(((now - start) / 1000000))
        return 0
      fi
      if ! kill -0 "$pid" 2>/dev/null || (($(date +%s%N) - start > 60000000000)); then
        kill -- -"$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        echo "MRX6 showed no window (see $home.log):" >&2
        cat "$home.log" >&2
        return 1
      fi
      sleep 0.005
    done
  }
  builds=("$@")  # name=mrx6-binary
  for ((s = 1; s <= starts; ++s)); do
    order=("${builds[@]}")
    ((s % 2 == 0)) && order=("${builds[1]}" "${builds[0]}")  # each build starts first in every other round
    for spec in "${order[@]}"; do
      name=${spec%%=*}
      mrx6=${spec#*=}
      for kind in licence menu; do
        home=$(mktemp -d /tmp/helmcam-first-start.XXXXXX)
        [ "$kind" = menu ] && "$mrx6" --version | awk '{ print $2 }' >"$home/LicenseAccepted.txt"
        ms=$(first_window "$mrx6" "$home")
        made=$(cd "$home" && find . -name '*.mdb' | sort | tr '\n' ' ')
        echo "$name $kind $ms $made"
        rm -rf "$home" "$home.log"
      done
    done
  done
  exit 0
fi

before=${1:-d356088a}
after=${2:-HEAD}
rounds=${3:-3}
starts=${4:-7}
reps=${REPS:-5}
bench_begin databases
for tool in sqlite3 Xvfb xwininfo; do
  command -v "$tool" >/dev/null || { echo "$tool is needed (sqlite3, xvfb, x11-utils)"; exit 1; }
done

bench_dir=mrx6/common/bench
BENCH_DIRS=("$bench_dir")
BENCH_SOURCE=$([ "$after" = . ] && echo . || git rev-parse --short "$after")
BENCH_ADD_TO=mrx6/common/CMakeLists.txt
# The benchmark and MRX6 of each commit.
bench_build before "$before" RelWithDebInfo database_creation_bench mrx6
bench_build after "$after" RelWithDebInfo database_creation_bench mrx6
bench() { echo "$work/$1-build/$bench_dir/database_creation_bench"; }

echo "== the files each build makes"
for name in before after; do
  rm -rf "$work/$name-files"
  "$(bench "$name")" --write-databases="$work/$name-files"
done
for file in Data.mdb 3DData.mdb 展開Data.mdb; do
  for what in .schema .dump; do
    if ! cmp -s <(sqlite3 "$work/before-files/$file" "$what") <(sqlite3 "$work/after-files/$file" "$what"); then
      diff <(sqlite3 "$work/before-files/$file" "$what") <(sqlite3 "$work/after-files/$file" "$what") | head -20
      echo "   $file: the $what of the two builds differ"
      exit 1
    fi
  done
  bytes=$(cmp -s "$work/before-files/$file" "$work/after-files/$file" && echo ", the files byte for byte too" || echo "")
  echo "   $file: the same .schema and .dump ($(sqlite3 "$work/after-files/$file" .dump | grep -c '^INSERT') rows)$bytes"
done

echo "== machine: $(nproc) cores, load: $(uptime | sed 's/.*load average: //')"
# One benchmark run of a build, its medians appended to times.txt as "build name wall-ms cpu-ms" lines.
run() {
  "$(bench "$1")" --benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true \
    --benchmark_format=csv >"$work/$1-run.csv" 2>"$work/$1-run.err" ||
    { cat "$work/$1-run.err" >&2; echo "the benchmark of $1 failed" >&2; exit 1; }
  # name,iterations,real_time,cpu_time,time_unit,...: the rows of the medians
  awk -F, -v b="$1" '/_median"?,/ { gsub(/"/, "", $1); sub(/_median$/, "", $1); printf "%s %s %.2f %.2f\n", b, $1, $3, $4 }' \
    "$work/$1-run.csv" | tee -a "$work/times.txt"
}
: >"$work/times.txt"
for ((r = 1; r <= rounds; ++r)); do
  for name in before after; do
    run "$name" | while read -r _ what real cpu; do echo "   round $r $name $what: $real ms wall, $cpu ms CPU"; done
  done
done

# The best of the rounds' medians: field 3 wall, 4 CPU.
best() { awk -v n="$1" -v w="$2" -v f="$3" '$1 == n && $2 == w { print $f }' "$work/times.txt" | sort -g | head -1; }
echo "== making a new database against restoring its SQL dump, best of $rounds rounds (median of $reps each)"
for file in Data.mdb 3DData.mdb 展開Data.mdb; do
  for f in 3 4; do
    unit=$([ $f = 3 ] && echo "wall" || echo "CPU ")
    line="   $file $unit:"
    for name in before after; do
      restore=$(best "$name" "BM_Restore/$file" $f)
      create=$(best "$name" "BM_Create/$file" $f)
      line+=$(awk -v n="$name" -v c="$create" -v r="$restore" 'BEGIN { printf " %s made in %.1f ms, restored in %.1f ms (%.1fx);", n, c, r, c / r }')
    done
    b=$(best before "BM_Create/$file" $f)
    a=$(best after "BM_Create/$file" $f)
    echo "$line$(awk -v b="$b" -v a="$a" 'BEGIN { printf " making %.1fx faster", b / a }')"
  done
done

echo "== MRX6's first start on a new home on a virtual screen of its own, $starts starts each"
bash tools/on-own-display.sh --screen 1280x1024x24 bash "$0" --first-starts "$starts" \
  "before=$work/before-build/apps/mrx6/mrx6" "after=$work/after-build/apps/mrx6/mrx6" | tee "$work/starts.txt"
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
for kind in licence menu; do
  b=$(awk -v k="$kind" '$1 == "before" && $2 == k { print $3 }' "$work/starts.txt" | median)
  a=$(awk -v k="$kind" '$1 == "after" && $2 == k { print $3 }' "$work/starts.txt" | median)
  echo "   first window ($kind): before $b ms, after $a ms (medians of $starts)"
done
echo "== load after the run: $(uptime | sed 's/.*load average: //')"
