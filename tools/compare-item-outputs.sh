#!/usr/bin/env bash
# Shows that a change of the code left everything a shop sees of its items byte for byte the same: dump
# the outputs of a build tree before the change and of one after it, then compare the two dumps.
#
# Usage: tools/compare-item-outputs.sh dump <build dir> <out dir>
#        tools/compare-item-outputs.sh diff <dump a> <dump b>
#
# dump runs, from an existing build tree (built: nothing is built here), and writes under <out dir>:
#   bench/         the nine hand-over files of the development benchmark's job
#                  (mrx6/development/tenkai_job_bench --handover-to)
#   pictures/      every SVG and PNG picture the item tests draw (the development's shapes and marked
#                  plates, the checks' and figures' sketches, the printed figures, the openings' faces),
#                  as <test program's library>/<the picture's path under its output folder>; the tests run
#                  with HELMCAM_TEST_PNG=1, which makes the development tests write theirs
#   sweeps/        what the program's sweeps stored, handed over and printed, case by case, named by
#                  shape (not by the case's place in the catalogue): random_sizes/<family>_<click|enter>_
#                  <shape>/ (the random sizes sweep), catalogue/<sizes>_<language>_<shape>/ (the
#                  catalogue sweep), forms/<secondary_materials|blocks>_<language>/ (its secondary-material
#                  and block forms). Each holds Data.mdb.txt and 3DData.mdb.txt (the rows the case added or
#                  changed, every table, in a fixed order; DATETIME columns, the run's clock, written as
#                  <clock>), a handover*/ folder of the nine files of each Nest転送 the case made, and for
#                  the catalogue and forms cases the printed single-item sheet as report.xlsx.parts/ (the
#                  workbook's parts, an XML part one element to a line; the zip's entry times, the clock,
#                  left out). The tests write them when HELMCAM_SWEEP_OUTPUTS names a folder
#                  (mrx6/program/item_outputs_fixture.h); a tree without that file writes none.
#   tests.txt      the tests run and how each ended (Passed, ***Failed, ...), by name
#   ctest.log      CTest's own output, kept only when a test failed (it holds the run's times)
# and prints how many files it wrote of each kind. Every hand-over file is kept compressed, as
# <name>.dat.gz (gzip -n: no name, no time in it; `zcat` shows it): the files of a job are mostly runs of
# like records, and the dump takes about 160 MB instead of 700 MB. Keep dumps on the disk (beside the
# build tree, say), not in /dev/shm or /tmp, and remove them when done.
# The tests are those of the libraries that draw or sweep items (PICTURE_LIBRARIES below), with the
# program tests a library keeps apart (<library>_program_test, same output folder), run by CTest
# in their shards at -j 6 (JOBS=<n> for another number), in GoogleTest's own order (a GTEST_SHUFFLE,
# GTEST_FILTER, GTEST_REPEAT or GTEST_RANDOM_SEED of the caller is dropped). Their pictures are taken from
# the build tree's test scratch, whose old pictures of those libraries are removed first: run no other
# test of the same build tree meanwhile. <out dir> must be empty, missing, or an earlier dump (then
# replaced). The dump is written whole when a test fails; the run then ends with 1 and names the failed
# tests (a failed case may have written less than it would have).
#
# diff compares two dumps file by file: it prints each file that is in one dump only or differs, with
# the first lines of its difference (a text file's unified diff, a long line cut about where it differs;
# a binary file's first differing offset and the bytes about it, a hand-over file's in its uncompressed
# bytes), and ends with 1 on any difference, 0 when the dumps are the same. ctest.log is not compared. A
# plain `diff -r` of two dumps compares the same files, the compressed ones as they are.
#
# Two dumps of one build are the same: nothing of the clock, of the scratch's paths or of a random order
# is in them. What the product itself writes of the clock is kept out of the tool's copies (the stored
# rows' DATETIME columns, the workbook's zip entry times); the hand-over files and the pictures hold none
# and are copied as they are. A test whose outcome varies from run to run shows as a difference of its
# case all the same, so compare dumps whose tests.txt agree. The tests of one build tree share their
# scratch folders (a folder is named by suite and test): never run other tests of the tree while a dump
# runs, or both wipe each other's databases mid-test.
set -euo pipefail

PICTURE_LIBRARIES=(mrx6_development mrx6_checks mrx6_figures mrx6_entry mrx6_reports mrx6_program)
MARK=.item-outputs-dump

usage() {
  sed -n '2,6p' "$0" >&2
  exit 2
}

dump() {
  local build out
  [ $# -eq 2 ] || usage
  build=$(cd "$1" && pwd) || { echo "no build tree $1" >&2; exit 2; }
  out=$2
  [ -f "$build/CTestTestfile.cmake" ] || { echo "$build is no configured build tree" >&2; exit 2; }
  local bench="$build/mrx6/development/tenkai_job_bench"
  [ -x "$bench" ] || { echo "$bench is not built" >&2; exit 2; }
  if [ -e "$out" ]; then
    if [ -f "$out/$MARK" ]; then
      rm -rf "$out"
    elif [ -n "$(ls -A "$out")" ]; then
      echo "$out holds files and is no earlier dump: name an empty or a new folder" >&2
      exit 2
    fi
  fi
  mkdir -p "$out"
  out=$(cd "$out" && pwd)
  touch "$out/$MARK"

  # 1. The benchmark's job, handed over once.
  "$bench" --handover-to="$out/bench" > "$out/bench.log" 2>&1 || {
    cat "$out/bench.log" >&2
    echo "the development benchmark failed" >&2
    exit 1
  }
  rm -f "$out/bench.log"

  # 2 and 3. The item tests, drawing their pictures and writing their sweeps' outputs.
  local scratch
  scratch=$(sed -n 's/^HELMCAM_TEST_SCRATCH_DIR:INTERNAL=//p' "$build/CMakeCache.txt")
  [ -n "$scratch" ] || { echo "$build names no test scratch" >&2; exit 2; }
  local lib regex=""
  for lib in "${PICTURE_LIBRARIES[@]}"; do
    [ -d "$scratch/$lib" ] && find "$scratch/$lib" -type f \( -name '*.png' -o -name '*.svg' \) -delete
    regex+="${regex:+|}$lib"
  done
  mkdir -p "$out/sweeps"
  local status=0
  env -u GTEST_SHUFFLE -u GTEST_RANDOM_SEED -u GTEST_FILTER -u GTEST_REPEAT \
      HELMCAM_TEST_PNG=1 HELMCAM_SWEEP_OUTPUTS="$out/sweeps" \
      ctest --test-dir "$build" -j "${JOBS:-6}" -R "^($regex)(_program)?_test(\\.[0-9]+)?\$" > "$out/ctest.log" 2>&1 || status=$?
  grep -E '^ *[0-9]+/[0-9]+ Test +#[0-9]+: ' "$out/ctest.log" |
    sed -E 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: //; s/ +[0-9.]+ sec$//; s/ \.{2,} */ /' | sort > "$out/tests.txt" || true
  if ! grep -q . "$out/tests.txt"; then
    cat "$out/ctest.log" >&2
    echo "CTest ran no test" >&2
    exit 1
  fi
  [ "$status" -eq 0 ] && rm -f "$out/ctest.log"
  for lib in "${PICTURE_LIBRARIES[@]}"; do
    [ -d "$scratch/$lib" ] || continue
    (cd "$scratch/$lib" && find . -type f \( -name '*.png' -o -name '*.svg' \) -print0) |
      while IFS= read -r -d '' file; do
        mkdir -p "$out/pictures/$lib/$(dirname "$file")"
        cp "$scratch/$lib/$file" "$out/pictures/$lib/$file"
      done
  done

  # A workbook is a zip of parts, each entry stamped with the time it was written: its parts are kept
  # instead, an XML part one element to a line, so that a difference shows as the lines of its cells.
  python3 - "$out/sweeps" <<'EOF'
import os, sys, zipfile

for folder, _, names in os.walk(sys.argv[1]):
    for name in sorted(names):
        if not name.endswith(".xlsx"):
            continue
        book = os.path.join(folder, name)
        with zipfile.ZipFile(book) as z:
            for member in z.namelist():
                steps = member.split("/")
                if member.endswith("/") or member.startswith("/") or ".." in steps:
                    continue
                data = z.read(member)
                if member.endswith((".xml", ".rels")):
                    data = data.replace(b"><", b">\n<")
                target = os.path.join(book + ".parts", *steps)
                os.makedirs(os.path.dirname(target), exist_ok=True)
                with open(target, "wb") as f:
                    f.write(data)
        os.remove(book)
EOF
  # The hand-over files are mostly runs of the same records: kept compressed (without a name or a time,
  # so the same file compresses to the same bytes) they take a hundredth of the room.
  find "$out/bench" "$out/sweeps" -type f -name '*.dat' -print0 | xargs -0 -r -P "${JOBS:-6}" -n 200 gzip -n

  count() { if [ -d "$1" ]; then find "$1" -type f "${@:2}" | wc -l; else echo 0; fi; }
  echo "dump of $build in $out:"
  echo "  bench hand-over files:   $(count "$out/bench")"
  echo "  pictures:                $(count "$out/pictures" -name '*.png') PNG, $(count "$out/pictures" -name '*.svg') SVG"
  local sweep
  for sweep in random_sizes catalogue forms; do
    printf '  sweep %-13s      %s cases, %s stored-row files, %s hand-over files, %s workbooks\n' "$sweep:" \
      "$(if [ -d "$out/sweeps/$sweep" ]; then find "$out/sweeps/$sweep" -mindepth 1 -maxdepth 1 -type d | wc -l; else echo 0; fi)" \
      "$(count "$out/sweeps/$sweep" -name '*.mdb.txt')" "$(count "$out/sweeps/$sweep" -name '*.dat.gz')" \
      "$(count "$out/sweeps/$sweep" -path '*.xlsx.parts/\[Content_Types\].xml')"
  done
  echo "  tests run:               $(wc -l < "$out/tests.txt")"
  if [ -z "$(ls -A "$out/sweeps")" ]; then
    echo "the sweeps of this build wrote nothing: its tree lacks mrx6/program/item_outputs_fixture.h (bring in" \
         "the commit that added it, in both trees compared, to compare the sweeps' rows and hand-overs)" >&2
  fi
  if [ "$status" -ne 0 ]; then
    echo "some tests failed (the dump is written; a failed case may hold less):" >&2
    grep -v ' Passed$' "$out/tests.txt" >&2 || true
    exit 1
  fi
}

compare() {
  [ $# -eq 2 ] || usage
  local d
  for d in "$1" "$2"; do
    [ -f "$d/$MARK" ] || { echo "$d is no dump of this tool" >&2; exit 2; }
  done
  python3 - "$1" "$2" <<'EOF'
import difflib, gzip, os, sys

a_root, b_root = sys.argv[1], sys.argv[2]
SKIP = {".item-outputs-dump", "ctest.log"}
DETAILS = 40  # files shown with their difference; the rest by name only


def files(root):
    out = set()
    for folder, _, names in os.walk(root):
        for name in names:
            rel = os.path.relpath(os.path.join(folder, name), root)
            if rel not in SKIP:
                out.add(rel)
    return out


def text(data):
    if b"\0" in data:
        return None
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        return None


def read(path):
    """A file's bytes; a compressed hand-over file's as they were before it was compressed."""
    with open(path, "rb") as f:
        data = f.read()
    return gzip.decompress(data) if path.endswith(".gz") else data


def hex_about(data, at):
    start = max(0, at - 8) // 16 * 16
    return " ".join(f"{b:02x}" for b in data[start:start + 32]), start


WIDTH = 240


def cut_long_lines(lines):
    """Diff lines cut to WIDTH characters about where they first differ from the line they replace (a
    stored row is one long line of every column): a "-" line against the "+" line at the same place of its
    run, a "+" line against its "-" line, any other line from its start."""
    out = list(lines)
    k = 0
    while k < len(out):
        if not out[k].startswith("-") or out[k].startswith("---"):
            k += 1
            continue
        minus = k
        while k < len(out) and out[k].startswith("-") and not out[k].startswith("---"):
            k += 1
        plus = k
        while k < len(out) and out[k].startswith("+") and not out[k].startswith("+++"):
            k += 1
        for i in range(min(plus - minus, k - plus)):
            a, b = out[minus + i][1:], out[plus + i][1:]
            at = next((j for j in range(min(len(a), len(b))) if a[j] != b[j]), min(len(a), len(b)))
            start = max(0, at - WIDTH // 3)
            for index, line in ((minus + i, a), (plus + i, b)):
                shown = line[start:start + WIDTH]
                out[index] = out[index][0] + ("…" if start > 0 else "") + shown + ("…" if start + WIDTH < len(line) else "")
    return [line if len(line) <= WIDTH + 3 else line[:WIDTH] + "…" for line in out]


def difference(rel, a, b):
    ta, tb = text(a), text(b)
    # Lines end at "\n" alone, a "\r" shown: a difference of line ends only is shown too.
    lines = []
    if ta is not None and tb is not None:
        split = lambda t: [line.replace("\r", "\\r") for line in t.split("\n")]
        lines = list(difflib.unified_diff(split(ta), split(tb), "a/" + rel, "b/" + rel, n=1, lineterm=""))
    if lines:
        return ["    " + line for line in cut_long_lines(lines[:14])] + (["    ..."] if len(lines) > 14 else [])
    at = next((i for i in range(min(len(a), len(b))) if a[i] != b[i]), min(len(a), len(b)))
    out = [f"    binary: {len(a)} bytes / {len(b)} bytes, first difference at byte {at}"]
    for side, data in (("a", a), ("b", b)):
        shown, start = hex_about(data, at)
        out.append(f"    {side} @{start}: {shown}")
    return out


a_files, b_files = files(a_root), files(b_root)
differing = []
for rel in sorted(a_files | b_files):
    if rel not in b_files:
        differing.append((rel, [f"    only in {a_root}"]))
    elif rel not in a_files:
        differing.append((rel, [f"    only in {b_root}"]))
    else:
        a, b = (read(os.path.join(root, rel)) for root in (a_root, b_root))
        if a != b:
            differing.append((rel, None if len(differing) >= DETAILS else difference(rel, a, b)))

if not differing:
    print(f"the dumps are the same: {len(a_files)} files")
    sys.exit(0)
for rel, details in differing:
    print(rel)
    for line in details or []:
        print(line)
kinds = {}
for rel, _ in differing:
    kind = rel.split(os.sep)[0]
    kinds[kind] = kinds.get(kind, 0) + 1
print(f"{len(differing)} of {len(a_files | b_files)} files differ (" +
      ", ".join(f"{k} {n}" for k, n in sorted(kinds.items())) + ")")
sys.exit(1)
EOF
}

case ${1:-} in
  dump) shift; dump "$@" ;;
  diff) shift; compare "$@" ;;
  *) usage ;;
esac
