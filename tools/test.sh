#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh build
ctest --test-dir build --output-on-failure -j "$(nproc)"
