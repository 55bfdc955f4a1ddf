#!/usr/bin/env bash
# The tests' scratch folders (cmake/test_scratch.cmake): a build tree's scratch is named in its cache
# (HELMCAM_TEST_SCRATCH_DIR); one on /dev/shm holds a file naming its tree (.build-tree).
# Usage: tools/test-scratch.sh where <build dir>    prints the folder of the tree's scratch
#        tools/test-scratch.sh remove <build dir>   removes the tree's scratch where it is on /dev/shm
#                                                   (CTest makes it again before the next run)
#        tools/test-scratch.sh prune                removes the folders on /dev/shm whose tree is gone
#                                                   or keeps its scratch elsewhere now
set -euo pipefail

# The scratch the cache of build tree $1 names, empty when none.
scratch_of() {
  sed -n 's/^HELMCAM_TEST_SCRATCH_DIR:INTERNAL=//p' "$1/CMakeCache.txt" 2>/dev/null || true
}

case ${1:-} in
  where)
    scratch_of "$2"
    ;;
  remove)
    dir=$(scratch_of "$2")
    # Only a folder of the tests' own on /dev/shm: one the user named elsewhere, or the build tree's
    # test-output on disk, stays as it always did.
    case $dir in
      /dev/shm/helmcam-tests-*)
        rm -rf "$dir"
        echo "removed the tests' scratch $dir"
        ;;
    esac
    ;;
  prune)
    for dir in /dev/shm/helmcam-tests-*; do
      [ -f "$dir/.build-tree" ] || continue
      tree=$(head -n 1 "$dir/.build-tree")
      if [ "$(scratch_of "$tree")" != "$dir" ]; then
        rm -rf "$dir"
        echo "removed the tests' scratch $dir of $tree, which is gone or keeps its scratch elsewhere"
      fi
    done
    ;;
  *)
    sed -n '2,9p' "$0" >&2
    exit 2
    ;;
esac
