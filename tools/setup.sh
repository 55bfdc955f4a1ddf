#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing, then configures and builds.
# Usage: tools/setup.sh [build-dir]
# SETUP_EXTRA_PACKAGES names further packages a caller needs (the test command's spreadsheet readers).
set -euo pipefail
cd "$(dirname "$0")/.."
packages=(g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev libsqlite3-dev libcairo2-dev
          fonts-ipafont-gothic fonts-ipafont-mincho qt6-base-dev xvfb xauth ccache libzip-dev zlib1g-dev
          libfreetype-dev xfonts-shinonome poppler-utils libpugixml-dev libxlsxwriter-dev xdg-utils libgl1-mesa-dri libxcb1-dev
          python3-ezdxf desktop-file-utils lintian dpkg-dev mdbtools qt6-translations-l10n x11-utils libicu-dev lld clang valgrind)
# shellcheck disable=SC2206
packages+=(${SETUP_EXTRA_PACKAGES:-})
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
build=${1:-build}
cmake -S . -B "$build" -G Ninja
cmake --build "$build" -j "$(nproc)"
