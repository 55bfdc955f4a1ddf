#!/usr/bin/env bash
# Builds the suite (installing what is missing) and starts the main program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh build
exec build/apps/mrx6/mrx6 "$@"
