#!/usr/bin/env bash
# Times MRX6 from its start to its main menu on screen, against a bare Qt window's first show, for two
# builds in one run on one virtual screen: a warm home (started before) and a new home (its data folders
# and databases made at this start; the licence already agreed, so that the first window is the menu).
# Each time runs from the moment the program is started to the X server's first expose of its first
# top-level window, taken inside the process (HELMCAM_FIRST_WINDOW_TIME names the file the program writes
# that moment to; the bare window is built with the same clock), so no outside poller's delay is in it.
# The programs run in turn, round after round, so that a busy moment of the machine falls on all of them;
# each figure is the median of the rounds, and the ratio is to the bare window's median.
# Usage: tools/bench-startup.sh <mrx6 before> <mrx6 after> [rounds]   (rounds default 9)
# Needs Xvfb, g++ and Qt's development files (tools/setup.sh installs them), and programs that have the
# in-process clock.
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
// A bare window, timed by the same clock as the programs: the first expose of a top-level window.
#include <QApplication>
#include <QFile>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <ctime>
class Clock : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWindow*>(watched);
    if (event->type() != QEvent::Expose || !window || !window->isTopLevel() || !window->isExposed()) return false;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    qApp->removeEventFilter(this);
    const QString path = QString::fromLocal8Bit(std::getenv("HELMCAM_FIRST_WINDOW_TIME"));
    QFile out(path + ".part");
    out.open(QIODevice::WriteOnly);
    out.write(QByteArray::number(static_cast<qlonglong>(now.tv_sec) * 1000000000LL + now.tv_nsec) + "\n");
    out.close();
    QFile::rename(path + ".part", path);
    return false;
  }
};
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (std::getenv("HELMCAM_FIRST_WINDOW_TIME")) app.installEventFilter(new Clock);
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

# Milliseconds from the start of a program to the first expose of its first top-level window, as the
# program's own clock took it.
time_to_window() {
  local stamp=$work/first-window pid t0 t1
  rm -f "$stamp"
  t0=${EPOCHREALTIME/./}
  HELMCAM_FIRST_WINDOW_TIME=$stamp "$@" >/dev/null 2>&1 &
  pid=$!
  until [ -s "$stamp" ]; do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "the program ended before its window showed: $*" >&2
      exit 1
    fi
    sleep 0.01
  done
  t1=$(<"$stamp")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo $(((t1 / 1000 - t0) / 1000))
}

declare -A times
for name in before after; do
  new_home "$work/warm-$name"
  bin=$before
  [ "$name" = after ] && bin=$after
  HOME=$work/warm-$name time_to_window "$bin" >/dev/null  # the warm home's first start
done
for r in $(seq "$rounds"); do
  times[bare]+="$(time_to_window "$work/bare") "
  for name in before after; do
    bin=$before
    [ "$name" = after ] && bin=$after
    times[warm-$name]+="$(HOME=$work/warm-$name time_to_window "$bin") "
    new_home "$work/new-$name"
    times[new-$name]+="$(HOME=$work/new-$name time_to_window "$bin") "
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
