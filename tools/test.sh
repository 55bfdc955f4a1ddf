#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every test.
# Every test program runs its tests in a shuffled order: a test that leans on what an earlier one left
# behind fails here instead of in a later change. The order's seed is printed first, and the same seed
# gives the same orders again:
#   HELMCAM_TEST_SEED=<seed> bash tools/test.sh   replays the orders of a failed run
#   HELMCAM_TEST_ORDERS=<n> bash tools/test.sh    runs the suite in n orders, one after the other (seeds
#                                                 seed, seed + 1, ...), for a change to what tests share
set -euo pipefail
cd "$(dirname "$0")/.."
# The report tests read the workbooks back with openpyxl and let LibreOffice compute and show them.
SETUP_EXTRA_PACKAGES="python3-openpyxl libreoffice-calc-nogui" bash tools/setup.sh build
# The tests' scratch (cmake/test_scratch.cmake) is on /dev/shm where there is room: it holds RAM, so the
# scratch folders of build trees that are gone, or that keep their scratch elsewhere now, go first.
bash tools/test-scratch.sh prune
# GoogleTest takes seeds 1 to 99999 (0 would pick one from the clock, which could not be replayed).
seed=${HELMCAM_TEST_SEED:-$((RANDOM % 99999 + 1))}
orders=${HELMCAM_TEST_ORDERS:-1}
for ((i = 0; i < orders; i++)); do
  s=$(((seed - 1 + i) % 99999 + 1))
  echo "tests in a shuffled order: seed $s (HELMCAM_TEST_SEED=$s bash tools/test.sh runs this order again)"
  if ! GTEST_SHUFFLE=1 GTEST_RANDOM_SEED=$s ctest --test-dir build --output-on-failure -j "$(nproc)"; then
    echo "the tests' scratch files stay for a look: $(bash tools/test-scratch.sh where build)"
    exit 1
  fi
done
# A run that passed leaves nothing behind in RAM; CTest makes the scratch again before its next run. A run
# asked to draw its pictures for a person to look at (HELMCAM_TEST_PNG=1) keeps them.
if [ "${HELMCAM_TEST_PNG:-}" = 1 ]; then
  echo "the tests' pictures stay for a look: $(bash tools/test-scratch.sh where build)"
else
  bash tools/test-scratch.sh remove build
fi
