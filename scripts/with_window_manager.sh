#!/usr/bin/env bash
# Runs a command on the X display that DISPLAY names with a window manager (openbox) at work, as a
# desktop has one: windows are framed, placed and maximised by it before they are shown. The
# manager is started first and the command waits until it has taken the screen.
#
#   ./scripts/xvfb_run.sh scripts/with_window_manager.sh command [arguments...]
set -euo pipefail
if (($# == 0)); then
  echo "usage: with_window_manager.sh command [arguments...]" >&2
  exit 2
fi
if ! command -v openbox >/dev/null; then
  echo "with_window_manager: openbox is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
trap 'kill "$manager" 2>/dev/null || true; wait "$manager" 2>/dev/null || true' EXIT
# A manager that has taken the screen names its check window on the root window.
for _ in $(seq 1 100); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then break; fi
  sleep 0.05
done
"$@"
