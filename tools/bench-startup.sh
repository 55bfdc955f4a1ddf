#!/usr/bin/env bash
# Times MRX6 from its start to its main menu on screen, against a bare Qt window's first show, for two
# builds in one run on one virtual screen: a warm home (started before) and a new home (its data folders
# and databases made at this start; the licence already agreed, so that the first window is the menu).
# The programs run in turn, round after round, so that a busy moment of the machine falls on all of them;
# each figure is the median of the rounds, and the ratio is to the bare window's median.
# Usage: tools/bench-startup.sh <mrx6 before> <mrx6 after> [rounds]   (rounds default 9)
# Needs Xvfb, xwininfo (x11-utils), g++ and Qt's development files (tools/setup.sh installs them).
set -euo pipefail
# The whole run goes on one virtual screen of its own (the launcher waits for the server to be ready).
if [ -z "${HELMCAM_BENCH_SCREEN:-}" ]; then
  HELMCAM_BENCH_SCREEN=1 exec bash "$(dirname "$0")/on-own-display.sh" --screen 1600x1200x24 bash "$0" "$@"
fi
before=$1
after=$2
rounds=${3:-9}
work=$(mktemp -d /tmp/helmcam-bench-startup.XXXXXX)
cleanup() {
  rm -rf "$work"
}
trap cleanup EXIT

cat >"$work/bare.cpp" <<'CPP'
#include <QApplication>
#include <QWidget>
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget w;
  w.setWindowTitle("bare window");
  w.resize(1022, 688);
  w.show();
  return app.exec();
}
CPP
# shellcheck disable=SC2046
g++ -O2 -fPIC "$work/bare.cpp" -o "$work/bare" $(pkg-config --cflags --libs Qt6Widgets)

export XDG_RUNTIME_DIR=$work/runtime
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

version=$("$after" --version | awk '{print $2}')
new_home() {
  rm -rf "$1"
  mkdir -p "$1/.local/share/helmcam"
  echo "$version" >"$1/.local/share/helmcam/LicenseAccepted.txt"
}

# shellcheck source=tools/bench-lib.sh
. "$(dirname "$0")/bench-lib.sh"
# Whether a top-level window whose title starts with $1 is on screen (mapped, not only made).
viewable() { bench_window_viewable "\"$1"; }

# Milliseconds from the start of a program to a window whose title starts with $2 being on screen.
time_to_window() {
  local title=$1
  shift
  local t0 t1 pid
  t0=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  pid=$!
  until viewable "$title"; do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "the program ended before its window showed: $*" >&2
      exit 1
    fi
    sleep 0.002
  done
  t1=$(date +%s%N)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo $(((t1 - t0) / 1000000))
}

declare -A times
for name in before after; do
  new_home "$work/warm-$name"
  bin=$before
  [ "$name" = after ] && bin=$after
  HOME=$work/warm-$name time_to_window MRX6 "$bin" >/dev/null  # the warm home's first start
done
for r in $(seq "$rounds"); do
  times[bare]+="$(time_to_window "bare window" "$work/bare") "
  for name in before after; do
    bin=$before
    [ "$name" = after ] && bin=$after
    times[warm-$name]+="$(HOME=$work/warm-$name time_to_window MRX6 "$bin") "
    new_home "$work/new-$name"
    times[new-$name]+="$(HOME=$work/new-$name time_to_window MRX6 "$bin") "
  done
  echo "round $r/$rounds done" >&2
done

median() { tr ' ' '\n' <<<"$1" | grep . | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
bare=$(median "${times[bare]}")
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-12s %8s %7s   %s\n' "program" "median" "ratio" "all (ms)"
printf '%-12s %6s ms %7s   %s\n' "bare window" "$bare" "1.00x" "${times[bare]}"
for key in warm-before warm-after new-before new-after; do
  m=$(median "${times[$key]}")
  printf '%-12s %6s ms %6sx   %s\n' "$key" "$m" "$(awk -v a="$m" -v b="$bare" 'BEGIN {printf "%.2f", a / b}')" "${times[$key]}"
done
