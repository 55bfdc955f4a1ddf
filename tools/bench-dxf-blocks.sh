#!/usr/bin/env bash
# Compares two commits on the DXF block benchmark (platform/dxf/bench/dxf_blocks_bench: a drawing of 10,000
# blocks read as Ruza's DXF import reads it, each block kept in a Temp folder while the drawing is read),
# in one run on one machine, with the blocks kept on the disk and on a RAM disk (/dev/shm). Each commit is
# checked out in a temporary worktree and built with Release (with ccache when present), only the
# benchmark and the libraries it needs; the benchmark's source is the second commit's in both, laid over
# the first one's, so that both do the same work with their own reader and file writes. The binaries then
# run in turn, round after round; the figures are the best of the rounds. The disk's time over the RAM
# disk's is what the block files' flushes cost: the CPU time is the same on both.
# With several block counts (a quoted list: "2500 10000 40000") each is read in every round, and the
# growth exponent of each commit from one count to the next is printed (log of the time ratio over log of
# the count ratio, on the RAM disk): a reader linear in the blocks stays near 1.
# Usage: tools/bench-dxf-blocks.sh [before-commit] [after-commit] [rounds] [blocks]
#   defaults: main, HEAD, 3 rounds, 10000 blocks
# Environment: BUILD_JOBS (default 6) for the builds; MEASURE_DIR (default a new temporary folder, removed
#   at the end unless given; it must lie on the disk); RAM_DIR (default a new folder under /dev/shm).
set -euo pipefail
cd "$(dirname "$0")/.."
before=${1:-main}
after=${2:-HEAD}
rounds=${3:-3}
blocks=${4:-10000}
# shellcheck source=tools/bench-lib.sh
. tools/bench-lib.sh
bench_begin dxf-blocks
bench_dir=platform/dxf/bench
BENCH_DIRS=("$bench_dir")
BENCH_SOURCE=$(git rev-parse --short "$after" 2>/dev/null || echo .)
[ "$after" = . ] && BENCH_SOURCE=.
BENCH_ADD_TO=platform/dxf/CMakeLists.txt
bench_build before "$before" Release dxf_blocks_bench
bench_build after "$after" Release dxf_blocks_bench

ram=${RAM_DIR:-$(mktemp -d /dev/shm/helmcam-bench-dxf-blocks.XXXXXX)}
trap 'rm -rf "$ram"; bench_cleanup' EXIT
mkdir -p "$work/disk"
echo "== machine: $(nproc) cores, load: $(uptime | sed 's/.*load average: //')"
echo "== disk: $(df -T "$work/disk" | awk 'NR == 2 { print $2 " " $7 }'), RAM disk: $(df -T "$ram" | awk 'NR == 2 { print $2 " " $7 }')"
for ((r = 1; r <= rounds; ++r)); do
  for n in $blocks; do
    for name in before after; do
      for place in disk ram; do
        folder=$work/disk
        [ "$place" = ram ] && folder=$ram
        "$work/$name-build/$bench_dir/dxf_blocks_bench" "$folder" "$n" | sed "s/^/$name,$place,/" >>"$work/results.csv"
      done
    done
  done
done

# The best (lowest) real time of each commit, place and block count, its CPU time, and the disk's time
# over the RAM disk's; then each commit's growth from one block count to the next.
awk -F, '
  { key = $1 "," $2 "," $3; real = $4 + 0; cpu = $5 + 0
    if (!(key in best) || real < best[key]) { best[key] = real; cpus[key] = cpu }
    if (!($3 in seen)) { seen[$3] = 1; order[++k] = $3 } }
  END {
    printf "%-8s %8s %12s %12s %12s %12s %12s\n", "commit", "blocks", "disk s", "disk cpu s", "RAM disk s", "RAM cpu s", "disk/RAM"
    split("before after", names, " ")
    for (j = 1; j <= k; ++j) { b = order[j]
      for (i = 1; i <= 2; ++i) {
        n = names[i]; d = best[n ",disk," b]; m = best[n ",ram," b]
        printf "%-8s %8d %12.3f %12.3f %12.3f %12.3f %12.2f\n", n, b, d, cpus[n ",disk," b], m, cpus[n ",ram," b], (m > 0 ? d / m : 0)
      }
      printf "after/before on the disk, %d blocks: %.3f\n", b, (best["before,disk," b] > 0 ? best["after,disk," b] / best["before,disk," b] : 0)
    }
    if (k > 1) print "growth exponent (RAM disk time) from each block count to the next:"
    for (j = 2; j <= k; ++j) { a = order[j - 1]; b = order[j]
      printf "  %6d -> %6d   before n^%.2f   after n^%.2f\n", a, b,
             log(best["before,ram," b] / best["before,ram," a]) / log(b / a), log(best["after,ram," b] / best["after,ram," a]) / log(b / a) }
  }' "$work/results.csv"
