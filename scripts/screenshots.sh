#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's pictures of the main window and the About window: builds linkstow when
# needed, makes fresh demo data, starts linkstow on it on a virtual X screen of its own and
# photographs both windows. Writes docs/main-window.png and docs/about-window.png (or into the
# folder given as the first argument). Needs Xvfb, xdotool and ImageMagick's import.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LINKSTOW_BUILD_DIR:-$root/build}"
out="${1:-$root/docs}"

for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "screenshots.sh: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done

if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$root" --preset dev -B "$build" >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target linkstow linkstow-demo

work="$(mktemp -d)"
xvfb_pid=""
app_pid=""
cleanup() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

registry="$("$build/src/app/demo/linkstow-demo" "$work/demo")"

# A screen of its own, without a window manager, so nothing else shows in the pictures; Xvfb
# picks a free display number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  sleep 0.1
done
[[ -s "$work/display" ]] || { echo "screenshots.sh: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Waits for a window whose whole caption is $1 and prints its id.
wait_for_window() {
  local id=""
  for _ in $(seq 100); do
    id="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)"
    [[ -n "$id" ]] && break
    sleep 0.1
  done
  [[ -n "$id" ]] || { echo "screenshots.sh: no window \"$1\" appeared" >&2; exit 1; }
  sleep 1  # let it paint
  echo "$id"
}

"$build/src/app/gui/linkstow" --registry "$registry" >"$work/linkstow.log" 2>&1 &
app_pid=$!
main_window="$(wait_for_window "Linkstow")"

mkdir -p "$out"
import -window "$main_window" "$out/main-window.png"

# "&About" from the keyboard, as a user would.
xdotool windowfocus --sync "$main_window"
xdotool key --clearmodifiers alt+a
about_window="$(wait_for_window "About ")"
import -window "$about_window" "$out/about-window.png"

echo "$out/main-window.png"
echo "$out/about-window.png"
