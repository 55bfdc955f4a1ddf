#!/usr/bin/env bash
# Builds the Debian package of the suite: build/package/helmcam_<version>_<arch>.deb (the programs
# optimised and stripped). Usage: tools/package.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target package
ls "$build"/package/helmcam_*.deb
