#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's pictures: the main window and the Settings window in English, German, French
# and Japanese, and the About window in English. Builds linkstow when needed, makes fresh demo
# data for each language, starts linkstow on it in that language on a virtual X screen of its own
# and photographs the windows. Writes docs/screenshots/main-window-LANG.png,
# settings-window-LANG.png and about-window-en.png (or into the folder given as the first
# argument). Needs Xvfb, xdotool, ImageMagick's import and a font with Japanese glyphs
# (fonts-ipafont-gothic or fonts-noto-cjk); the test run does not take these pictures.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LINKSTOW_BUILD_DIR:-$root/build}"
out="${1:-$root/docs/screenshots}"

for tool in Xvfb xdotool import fc-list; do
  command -v "$tool" >/dev/null || { echo "screenshots.sh: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done
# Without one the Japanese pictures would show boxes in place of every caption.
if [[ -z "$(fc-list :lang=ja family)" ]]; then
  echo "screenshots.sh: no font with Japanese glyphs; install fonts-ipafont-gothic or fonts-noto-cjk" >&2
  exit 1
fi

if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$root" --preset dev -B "$build" >/dev/null
fi
cmake --build "$build" -j "${LINKSTOW_BUILD_JOBS:-$(nproc)}" --target linkstow linkstow-demo

work="$(mktemp -d "${TMPDIR:-/tmp}/linkstow-demo.XXXXXX")"
xvfb_pid=""
app_pid=""
stop_app() {
  if [[ -n "$app_pid" ]]; then
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
  fi
}
cleanup() {
  stop_app
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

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

# Waits for a window of linkstow's whose whole caption is $1 and prints its id.
wait_for_window() {
  local id=""
  for _ in $(seq 100); do
    id="$(xdotool search --all --onlyvisible --pid "$app_pid" --name "^$1\$" 2>/dev/null | head -n 1 || true)"
    [[ -n "$id" ]] && break
    sleep 0.1
  done
  [[ -n "$id" ]] || { echo "screenshots.sh: no window \"$1\" appeared" >&2; exit 1; }
  sleep 1  # let it paint
  echo "$id"
}

# Each language: its code, the accelerators of "File" and "Settings..." in its menu, and the
# Settings window's caption in it.
languages=(
  "en f s Settings"
  "de d e Einstellungen"
  "fr f p Paramètres"
  "ja f s 設定"
)

mkdir -p "$out"
for entry in "${languages[@]}"; do
  read -r language file_key settings_key settings_caption <<<"$entry"
  registry="$("$build/src/app/demo/linkstow-demo" "$work/demo-$language")"
  LANGUAGE="$language" LC_ALL=C.UTF-8 "$build/src/app/gui/linkstow" --registry "$registry" \
    >"$work/linkstow-$language.log" 2>&1 &
  app_pid=$!
  main_window="$(wait_for_window "Linkstow")"
  import -window "$main_window" "$out/main-window-$language.png"
  echo "$out/main-window-$language.png"

  # "File" > "Settings..." from the keyboard, as a user would.
  xdotool windowfocus --sync "$main_window"
  xdotool key --clearmodifiers "alt+$file_key"
  sleep 0.5
  xdotool key --clearmodifiers "$settings_key"
  settings_window="$(wait_for_window "$settings_caption")"
  import -window "$settings_window" "$out/settings-window-$language.png"
  echo "$out/settings-window-$language.png"
  xdotool key --clearmodifiers Escape

  if [[ "$language" == en ]]; then
    xdotool windowfocus --sync "$main_window"
    xdotool key --clearmodifiers alt+a
    about_window="$(wait_for_window "About ")"
    import -window "$about_window" "$out/about-window-en.png"
    echo "$out/about-window-en.png"
  fi
  stop_app
done
