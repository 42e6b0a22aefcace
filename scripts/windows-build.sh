#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiles for 64-bit Windows with mingw-w64, statically linked, warnings as errors, into
# build-windows/ (or $LINKSTOW_WINDOWS_BUILD_DIR): the core, linkstow-cli, linkstow-demo and the
# core tests always; the window program linkstow.exe and the widget tests too when Qt for
# mingw-w64 is at hand (scripts/windows-qt.sh: its cache or the ready copy; never a source build
# here, which takes far too long for CI). Without it the window program is left out, and this
# says so and why. The benchmarks are not part of this build (the "windows" preset of
# CMakePresets.json). Then packs into the build folder linkstow-cli.exe with the README as
# linkstow-cli-VERSION-windows-x86_64.zip and, with the window program, linkstow.exe and
# linkstow-cli.exe with the README and the user guide as linkstow-VERSION-windows-x86_64.zip;
# both zips with the licence and the notices of what the statically linked programs hold
# (scripts/windows-notices.sh); and linkstow-VERSION-source.tar.gz, the source the programs were
# built from, which the notices name as their corresponding source and which goes with them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LINKSTOW_WINDOWS_BUILD_DIR:-$root/build-windows}"

"$root/scripts/install-deps.sh" --windows

window_program=(-DLINKSTOW_GUI=OFF)
if qt="$("$root/scripts/windows-qt.sh")"; then
  window_program=(-DLINKSTOW_GUI=ON -DLINKSTOW_QT_MINGW_DIR="$qt")
else
  echo "windows-build: SKIPPED the Windows window program (linkstow.exe) and its widget tests:" \
    "no Qt for mingw-w64 (see above); the core, linkstow-cli and the core tests are built as usual" >&2
fi

# The program's icon, drawn by the build-time icon tool of the Linux build (it runs on this
# machine, on Qt's offscreen platform) and packed into one .ico by ImageMagick. Without either
# the program gets no icon and this says so.
windows_icon() {
  local tool="${LINKSTOW_BUILD_DIR:-$root/build}/packaging/linkstow-make-icons"
  if [[ ! -x "$tool" ]]; then
    local host="$build/host-tools"
    cmake -S "$root" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLINKSTOW_GUI=ON \
      -DLINKSTOW_TESTS=OFF -DLINKSTOW_BENCH=OFF -DLINKSTOW_PACKAGING=ON >/dev/null &&
      cmake --build "$host" --target linkstow-make-icons >/dev/null || return 1
    tool="$host/packaging/linkstow-make-icons"
  fi
  command -v convert >/dev/null || return 1
  local drawn="$build/icons" id=org.example.linkstow
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$tool" "$drawn" "$id" || return 1
  local sizes=()
  for side in 16 24 32 48 64 128 256; do sizes+=("$drawn/hicolor/${side}x$side/apps/$id.png"); done
  convert "${sizes[@]}" "$build/linkstow.ico" || return 1
  echo "$build/linkstow.ico"
}
if [[ "${window_program[0]}" == -DLINKSTOW_GUI=ON ]]; then
  mkdir -p "$build"
  if icon="$(windows_icon)"; then
    window_program+=(-DLINKSTOW_WINDOWS_ICON="$icon")
  else
    window_program+=(-DLINKSTOW_WINDOWS_ICON=)
    echo "windows-build: linkstow.exe gets no icon: the icon tool or ImageMagick's convert could" \
      "not run on this machine" >&2
  fi
fi

cmake -S "$root" --preset windows -B "$build" "${window_program[@]}" "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"

version="$(sed -n 's/.*kVersion = "\(.*\)";/\1/p' "$build/generated/version.h")"
# The zips carry the programs without their debugging information (the build's own copies keep
# it for the tests under Wine): the window program a third of its size, the console a thirtieth.
shipped="$build/shipped"
rm -rf "$shipped"
mkdir -p "$shipped"
ship() { x86_64-w64-mingw32-strip -o "$shipped/$(basename "$1")" "$1"; }
ship "$build/src/app/linkstow-cli.exe"
"$root/scripts/windows-notices.sh" "$shipped" "$version"
licences=("$shipped/COPYING.txt" "$shipped/NOTICES.txt")
# The files of the project as this build saw them (tracked ones, with their changes if any), so
# the archive is what the programs were built from.
source_archive="$build/linkstow-$version-source.tar.gz"
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$root" ls-files -z --cached | tar -C "$root" --null -T - --transform "s|^|linkstow-$version/|" \
    --owner=0 --group=0 --numeric-owner -czf "$source_archive"
else
  tar -C "$root" --exclude='./build*' --exclude=./.git --transform "s|^\./|linkstow-$version/|" \
    --owner=0 --group=0 --numeric-owner -czf "$source_archive" .
fi
echo "$source_archive"
zip="$build/linkstow-cli-$version-windows-x86_64.zip"
rm -f "$zip"
zip -q -j -X "$zip" "$shipped/linkstow-cli.exe" "$root/README.md" "${licences[@]}"
echo "$zip"
zip="$build/linkstow-$version-windows-x86_64.zip"
rm -f "$zip"
if [[ -f "$build/src/app/gui/linkstow.exe" && "${window_program[0]}" == -DLINKSTOW_GUI=ON ]]; then
  ship "$build/src/app/gui/linkstow.exe"
  # The user guide lies beside linkstow.exe, where "Help > Linkstow Help" looks for it.
  zip -q -j -X "$zip" "$shipped/linkstow.exe" "$shipped/linkstow-cli.exe" "$root/README.md" \
    "$root/docs/user-guide.html" "${licences[@]}"
  echo "$zip"
fi
