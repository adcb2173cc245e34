#!/usr/bin/env bash
# Runs a command under an X server of its own, as xvfb-run does, for the tests that need a
# display. The server picks a free display number itself (-displayfd), so tests that start at
# the same moment, in one test run or in several, never race for the same number.
#
#   xvfb_run.sh [-a] [-s "server arguments"] command [arguments...]
set -euo pipefail
server_args="-screen 0 1280x1024x24"
while (($#)); do
  case "$1" in
    -a) shift ;;
    -s) server_args="$2"; shift 2 ;;
    *) break ;;
  esac
done
if (($# == 0)); then
  echo "usage: xvfb_run.sh [-a] [-s \"server arguments\"] command [arguments...]" >&2
  exit 2
fi

fifo_dir="$(mktemp -d)"
mkfifo "$fifo_dir/display"
# -noreset: a server that resets when its last client leaves refuses the next one for a moment,
# and a test that starts the program several times in turn is such a string of last clients.
# shellcheck disable=SC2086 # the server's arguments are words
Xvfb -displayfd 3 -nolisten tcp -noreset $server_args 3>"$fifo_dir/display" 2>"$fifo_dir/server.log" &
server=$!
stop_server() {
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  rm -rf "$fifo_dir"
}
trap stop_server EXIT
display=""
if ! read -r -t 30 display <"$fifo_dir/display" || [ -z "$display" ]; then
  echo "xvfb_run: the X server did not start:" >&2
  cat "$fifo_dir/server.log" >&2
  exit 1
fi
export DISPLAY=":$display"
unset XAUTHORITY
"$@"
