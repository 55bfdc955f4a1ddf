#!/usr/bin/env bash
# Runs a command on a virtual X server of its own, for the screen tests and the shop walks.
# Usage: tools/on-own-display.sh [--screen WxHxD] command [args...]   (screen default 1920x1080x24)
#
# The X server picks a free display number itself (-displayfd: it takes the number's lock file, then
# writes the number when it is ready for clients), so tests started side by side never share or race for
# a display, as they did when each guessed a free number before starting its server. The command runs with
# DISPLAY set to that number; its exit code is passed through, and the server is stopped whatever the end.
#
# xvfb-run's own options are taken too, so that a test still written as `xvfb-run -a -s "-screen 0 WxHxD"`
# gets a display of its own: -a is what this launcher always does, and -s gives the screen's size.
set -u
screen=1920x1080x24
while [ $# -gt 0 ]; do
  case "$1" in
    --screen) screen=$2; shift 2 ;;
    -a) shift ;;
    -s)
      read -r -a server_args <<<"$2"
      for ((i = 0; i + 2 < ${#server_args[@]}; i++)); do
        [ "${server_args[i]}" = "-screen" ] && screen=${server_args[i + 2]}
      done
      shift 2
      ;;
    *) break ;;
  esac
done
if [ $# -eq 0 ]; then
  echo "usage: $0 [--screen WxHxD] command [args...]" >&2
  exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/helmcam-display.XXXXXX") || exit 1
server=
stop_server() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    server=
  fi
  rm -rf "$work"
}
trap stop_server EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

# The number comes back through a pipe: the read ends when the server writes it, or at once when the
# server ends without one (its end closes the pipe).
mkfifo "$work/number" || exit 1
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/number" 2>"$work/server.log" </dev/null &
server=$!
number=
read -r number <"$work/number"
if [ -z "$number" ]; then
  echo "$0: the virtual X server did not start:" >&2
  cat "$work/server.log" >&2
  exit 1
fi

# The command runs in the background (its input kept) so that a TERM from the test runner reaches this
# script's trap at once, which stops the server; the command gets the runner's signal itself.
DISPLAY=":$number" "$@" <&0 &
wait $!
