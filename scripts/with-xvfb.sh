#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on an X server of its own: starts Xvfb, which picks a free display number
# itself and says which (-displayfd), so two runs that start at once never race for one display
# as xvfb-run -a does; sets DISPLAY, runs the command and stops the server. Answers the
# command's exit status.
#
#   scripts/with-xvfb.sh [-s "SERVER ARGUMENTS"] COMMAND...   (default: -screen 0 1280x1024x24)
set -euo pipefail

server_args="-screen 0 1280x1024x24"
if [[ "${1:-}" == -s ]]; then
  server_args="$2"
  shift 2
fi
(($# > 0)) || { echo "with-xvfb.sh: no command given" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "with-xvfb.sh: Xvfb is missing (scripts/install-deps.sh installs it)" >&2; exit 2; }

work="$(mktemp -d "${TMPDIR:-/tmp}/linkstow-xvfb.XXXXXX")"
xvfb_pid=""
stop_server() {
  if [[ -n "$xvfb_pid" ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap stop_server EXIT
trap 'exit 130' INT TERM

mkfifo "$work/display"
# shellcheck disable=SC2086  # the server's arguments are words
Xvfb -displayfd 3 $server_args -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
# The read ends with the server's line, or at once when the server ends without one; the time
# limit only guards against a server that hangs before it opens its display.
display=""
read -r -t 120 display <"$work/display" || true
if [[ ! "$display" =~ ^[0-9]+$ ]]; then
  echo "with-xvfb.sh: Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 2
fi
export DISPLAY=":$display"
status=0
"$@" || status=$?
exit "$status"
