#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over every .cpp of the tree, in parallel, from the compile
# commands of a configured build. Fails when a file does not parse or when any check finds something.
# Usage: tools/tidy.sh [build-dir] [file...]   (build-dir defaults to build/tidy; it is only configured)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build/tidy}
shift || true
tidy=$(command -v clang-tidy-14 || command -v clang-tidy || true)
if [ -z "$tidy" ]; then
  echo "clang-tidy is not installed (apt-get install clang-tidy)" >&2
  exit 2
fi
# Without precompiled headers (clang cannot read g++'s; this build is only configured, never built) and without
# unity batches, so that every source file is checked on its own.
cmake -S . -B "$build" -G Ninja -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DHELMCAM_PCH=OFF -DHELMCAM_TEST_UNITY=OFF -DHELMCAM_LIBRARY_UNITY=OFF >/dev/null
if [ $# -gt 0 ]; then
  files=("$@")
else
  # Sources generated into the build folder (the vector font table) are left out: this build is never built,
  # so they do not exist, and they are data written by our own tools, not code a person writes.
  mapfile -t files < <(python3 - "$build/compile_commands.json" "$root" "$(cd "$build" && pwd)" <<'PY'
import json, sys
root = sys.argv[2] + "/"
build = sys.argv[3] + "/"
for f in sorted({e["file"] for e in json.load(open(sys.argv[1]))}):
    if f.startswith(root) and not f.startswith(build) and f.endswith(".cpp"):
        print(f)
PY
)
fi
log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT
jobs=${TIDY_JOBS:-$(( $(nproc) > 6 ? 6 : $(nproc) ))}
# One clang-tidy per file; a file's output is kept only when it fails, so the report lists just the findings.
printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "$jobs" sh -c '
  out=$(mktemp "$2/XXXXXX")
  if ! "$1" -p "$3" --quiet "$4" >"$out" 2>&1; then mv "$out" "$out.fail"; else rm -f "$out"; fi
' sh "$tidy" "$log" "$build" || true
failed=$(find "$log" -name '*.fail' | wc -l)
if [ "$failed" -gt 0 ]; then
  cat "$log"/*.fail | grep -v '^[0-9]* warnings\? \(and [0-9]* errors\? \)\?generated\.$'
  echo "clang-tidy: $failed of ${#files[@]} files have findings or do not parse" >&2
  exit 1
fi
echo "clang-tidy: ${#files[@]} files clean"
