#!/usr/bin/env bash
# Compares two commits on the report benchmark (mrx6/program/bench/report_job_bench: the report workbook of
# a generated job of square items, every box of the report menu ticked, built and saved as 作成 does) in
# one run on one machine. Each commit is built with RelWithDebInfo in a temporary worktree (with ccache
# when present); the benchmark's source is the after-commit's, laid over the before-commit, so that both
# build the same job with their own libraries. The two binaries then run in turn, pinned to one core, on
# jobs of each size, round after round; the figure of each is the best of the rounds. It prints the wall
# and CPU seconds of each size, after over before, the growth exponent of each commit from each size to
# the next (log of the time ratio over log of the size ratio), and checks that both commits wrote the same
# workbook for each size: the same parts in the same order, each part's bytes and its compression the
# same (the archive's entry times are the clock's of the run and are not compared), but for the pictures
# (the PNG parts), which must show the same pixels however they are encoded: each is decoded by cairo
# (mrx6/program/bench/png_pixel_digest, built with the after-commit) and its size and pixels compared.
# Usage: tools/bench-reports.sh [before-commit] [after-commit] [rounds]
#   defaults: main, . (the working tree as it stands, uncommitted changes included), 1 round
# Environment: SIZES (default "20 200 800 2000") the jobs' item counts; CORE (default the last core) the
#   core both run on; BUILD_JOBS (default 6) for the builds; MEASURE_DIR (default a new temporary folder,
#   removed at the end unless given; given again, the builds there are brought up to date, not redone).
set -euo pipefail
cd "$(dirname "$0")/.."
before=${1:-main}
after=${2:-.}
rounds=${3:-1}
sizes=${SIZES:-20 200 800 2000}
core=${CORE:-$(($(nproc) - 1))}
# shellcheck source=tools/bench-lib.sh
. tools/bench-lib.sh
bench_begin reports
bench_dir=mrx6/program/bench
# shellcheck disable=SC2034  # read by bench_build
BENCH_DIRS=("$bench_dir")
if [ "$after" = . ]; then
  BENCH_SOURCE=.
else
  BENCH_SOURCE=$(git rev-parse --short "$after")
fi
# shellcheck disable=SC2034
BENCH_ADD_TO=mrx6/program/CMakeLists.txt
bench_build before "$before" RelWithDebInfo report_job_bench
bench_build after "$after" RelWithDebInfo report_job_bench png_pixel_digest

echo "== machine: $(nproc) cores, both pinned to core $core, load: $(uptime | sed 's/.*load average: //')"
: >"$work/results.txt"
for ((r = 1; r <= rounds; ++r)); do
  for n in $sizes; do
    for name in before after; do
      line=$(taskset -c "$core" "$work/$name-build/$bench_dir/report_job_bench" --items="$n" --out="$work/$name-$n.xlsx" 2>"$work/$name-$n.err" | head -1) ||
        { cat "$work/$name-$n.err"; echo "the benchmark of $name failed on $n items"; exit 1; }
      echo "$name $line" >>"$work/results.txt"
      echo "  $name $line"
    done
  done
done
echo "== load at the end: $(uptime | sed 's/.*load average: //')"

# The best of the rounds, after over before, and each commit's growth from one size to the next.
awk '
  { name = $1; split($2, a, "="); n = a[2]; split($3, w, "="); split($4, c, "=")
    if (!((name, n) in wall) || w[2] < wall[name, n]) { wall[name, n] = w[2]; cpu[name, n] = c[2] }
    if (!(n in seen)) { seen[n] = 1; order[++k] = n } }
  END {
    printf "%8s %12s %12s %12s %12s %10s\n", "items", "before s", "after s", "before cpu", "after cpu", "after/before"
    for (i = 1; i <= k; ++i) { n = order[i]
      printf "%8d %12.2f %12.2f %12.2f %12.2f %10.3f\n", n, wall["before", n], wall["after", n], cpu["before", n], cpu["after", n],
             wall["after", n] / wall["before", n] }
    print "growth exponent (wall time) from each size to the next:"
    for (i = 2; i <= k; ++i) { m = order[i - 1]; n = order[i]
      printf "  %5d -> %5d   before n^%.2f   after n^%.2f\n", m, n,
             log(wall["before", n] / wall["before", m]) / log(n / m), log(wall["after", n] / wall["after", m]) / log(n / m) }
    if (k > 2) { m = order[2]; n = order[k]
      printf "  %5d -> %5d   before n^%.2f   after n^%.2f\n", m, n,
             log(wall["before", n] / wall["before", m]) / log(n / m), log(wall["after", n] / wall["after", m]) / log(n / m) }
  }' "$work/results.txt"

after_digest=after-build/$bench_dir/png_pixel_digest
status=0
for n in $sizes; do
  if python3 - "$work/before-$n.xlsx" "$work/after-$n.xlsx" "$work/$after_digest" "$work/pictures-$n" <<'PY'
import os, subprocess, sys, zipfile
a, b = (zipfile.ZipFile(f) for f in sys.argv[1:3])
digest, folder = sys.argv[3], sys.argv[4]
ia, ib = a.infolist(), b.infolist()
if [i.filename for i in ia] != [i.filename for i in ib]:
    sys.exit("the parts differ: %s / %s" % ([i.filename for i in ia], [i.filename for i in ib]))
pictures = []
for x, y in zip(ia, ib):
    if x.compress_type != y.compress_type:
        sys.exit("part %s is stored otherwise" % x.filename)
    if x.filename.lower().endswith(".png"):
        pictures.append((x, y))
    elif a.read(x) != b.read(y):
        sys.exit("part %s differs" % x.filename)
# The pictures by what a reader gets back from them.
def digests(book, infos, side):
    os.makedirs(os.path.join(folder, side), exist_ok=True)
    files = []
    for k, info in enumerate(infos):
        files.append(os.path.join(folder, side, "%d.png" % k))
        with open(files[-1], "wb") as f:
            f.write(book.read(info))
    out = []
    for start in range(0, len(files), 500):
        lines = subprocess.run([digest] + files[start:start + 500], check=True, capture_output=True, text=True).stdout.split("\n")
        out += [line.split(" ", 1)[1] for line in lines if line]
    return out
da = digests(a, [x for x, _ in pictures], "before")
db = digests(b, [y for _, y in pictures], "after")
for (x, _), p, q in zip(pictures, da, db):
    if p != q or p == "unreadable":
        sys.exit("picture %s shows other pixels (%s / %s)" % (x.filename, p, q))
print("  %d pictures, the same pixels: %d bytes before, %d after" %
      (len(pictures), sum(x.file_size for x, _ in pictures), sum(y.file_size for _, y in pictures)))
PY
  then
    echo "$n items: the two workbooks hold the same parts, byte for byte, the pictures pixel for pixel"
  else
    echo "$n items: the workbooks DIFFER"
    status=1
  fi
done
exit $status
