# What the benchmark scripts share; sourced by them, never run by itself.
#
# bench_begin LABEL
#   The work folder $work (MEASURE_DIR, or a new temporary folder /tmp/helmcam-bench-LABEL.* removed at the
#   end unless MEASURE_DIR was given), the build jobs $jobs (BUILD_JOBS, default 6) and the compiler cache
#   ($launcher, with ccache when present); the worktrees bench_build makes are removed at the end.
# bench_build NAME COMMIT BUILD_TYPE TARGET...
#   Builds the targets of COMMIT ("." the working tree as it stands, uncommitted changes included) in
#   $work/NAME-build, a commit checked out in the worktree $work/NAME-src. The folders of BENCH_DIRS are
#   laid over it from BENCH_SOURCE (a commit, or "." the working tree; unset or empty: each commit keeps its
#   own), so that both builds time the same work with their own libraries; a folder named in BENCH_ADD_TO
#   ("folder/CMakeLists.txt") gets its add_subdirectory(bench) line where the commit has none.
#   BENCH_CMAKE_ARGS: further options for the configuring.
# bench_window_viewable TEXT
#   Whether a top-level window whose line in `xwininfo -root -children` holds TEXT is on screen (mapped,
#   not only made): '"MRX6' for a title starting with MRX6, '("mrx6" "mrx6")' for MRX6's window class.

bench_begin() {
  local label=$1
  jobs=${BUILD_JOBS:-6}
  bench_keep=${MEASURE_DIR:+yes}
  work=${MEASURE_DIR:-$(mktemp -d "/tmp/helmcam-bench-$label.XXXXXX")}
  mkdir -p "$work"
  launcher=()
  if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$work}
  fi
  bench_worktrees=()
  trap bench_cleanup EXIT
}

bench_cleanup() {
  local src
  for src in "${bench_worktrees[@]}"; do
    [ -d "$src" ] && git worktree remove --force "$src" >/dev/null 2>&1 || true
  done
  [ -z "$bench_keep" ] && rm -rf "$work"
  return 0
}

# The job benchmark stood in mrx6/development/bench before it moved beside the program (mrx6/program/bench).
# A commit of the earlier layout that gets the later benchmark laid over it would define it twice: its own
# copy and the rules that build it go, and the program's folder is added where the commit has none.
bench_job_bench_at_one_place() {
  local src=$1
  [ -f "$src/mrx6/program/bench/tenkai_job_bench.cpp" ] && [ -d "$src/mrx6/development/bench" ] || return 0
  rm -rf "${src:?}/mrx6/development/bench"
  sed -i '/^# The job benchmark (bench\/)/,/slices_match_one_run.cmake)$/d' "$src/mrx6/development/CMakeLists.txt"
  grep -q '^add_subdirectory(bench)' "$src/mrx6/program/CMakeLists.txt" ||
    echo 'add_subdirectory(bench)' >>"$src/mrx6/program/CMakeLists.txt"
}

# The job benchmark's binary in a build of either layout.
bench_job_bench() {
  local build=$1
  if [ -x "$build/mrx6/program/bench/tenkai_job_bench" ]; then
    echo "$build/mrx6/program/bench/tenkai_job_bench"
  else
    echo "$build/mrx6/development/tenkai_job_bench"
  fi
}

bench_build() {
  local name=$1 commit=$2 type=$3 src d
  shift 3
  if [ "$commit" = . ]; then
    src=$PWD
    echo "== building $name (working tree at $(git rev-parse --short HEAD)$(git diff --quiet HEAD || echo ', changed'))"
  else
    local sha
    sha=$(git rev-parse --short "$commit")
    echo "== building $name ($sha)"
    src="$work/$name-src"
    [ -d "$src" ] && git worktree remove --force "$src" >/dev/null 2>&1 || true
    git worktree add --detach "$src" "$sha" >/dev/null 2>&1
    bench_worktrees+=("$src")
    if [ -n "${BENCH_SOURCE:-}" ]; then
      for d in "${BENCH_DIRS[@]}"; do
        rm -rf "${src:?}/$d"
        if [ "$BENCH_SOURCE" = . ]; then
          cp -r "$d" "$src/$d"
        else
          git archive "$BENCH_SOURCE" "$d" | tar -x -C "$src"
        fi
      done
      if [ -n "${BENCH_ADD_TO:-}" ]; then
        grep -q '^add_subdirectory(bench)' "$src/$BENCH_ADD_TO" || echo 'add_subdirectory(bench)' >>"$src/$BENCH_ADD_TO"
      fi
      bench_job_bench_at_one_place "$src"
    fi
  fi
  # shellcheck disable=SC2086
  cmake -S "$src" -B "$work/$name-build" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DHELMCAM_SHOP_WALK=OFF \
    "${launcher[@]}" ${BENCH_CMAKE_ARGS:-} >"$work/$name-configure.log" ||
    { tail -30 "$work/$name-configure.log"; echo "$name does not configure"; exit 1; }
  cmake --build "$work/$name-build" -j "$jobs" --target "$@" >"$work/$name-build.log" ||
    { tail -30 "$work/$name-build.log"; echo "$name does not build"; exit 1; }
}

bench_window_viewable() {
  local id
  for id in $(xwininfo -root -children 2>/dev/null | awk -v t="$1" 'index($0, t) { print $1 }'); do
    xwininfo -id "$id" 2>/dev/null | grep -q IsViewable && return 0
  done
  return 1
}
