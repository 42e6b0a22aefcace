#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing Linkstow need.
# Works as root or, through sudo, as a normal user. Packages already present are skipped.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  nlohmann-json3-dev libcli11-dev
  libsqlite3-dev
  clang libclang-rt-14-dev clang-format clang-tidy
  xvfb xauth x11-utils xdotool imagemagick
  # A small window manager for the test of the main window as a desktop frames, resizes and
  # closes it (tests/gui/real_window_manager_test.cpp); Xvfb alone has none.
  openbox
  libpalm-pdb-perl perl
  hyperfine time python3 fonts-dejavu-core
  # The compiler cache that the test run keeps between runs (scripts/test.sh).
  ccache
  # The linker the builds use when it is there (cmake/build_speed.cmake): it links the core tests
  # in a third of ld.bfd's time, for Linux and for mingw-w64 alike.
  lld
  # The installed program: its SVG icon, manual pages, and the package test's checks.
  qt6-svg-dev help2man desktop-file-utils appstream lintian dpkg-dev file
  # The package test's look at the MIME type as a desktop sees it.
  shared-mime-info xdg-utils
  # The translations: lupdate and lrelease for the .ts files, and Qt's own (its dialogs' buttons).
  qt6-l10n-tools qt6-translations-l10n
)
if [[ "${1:-}" == "--windows" ]]; then
  # fonts-wine: Wine's own Tahoma and the other faces Windows programs ask for; without it
  # Qt under Wine finds no font and draws every caption as boxes.
  # nsis: makensis, which makes the Windows installer (scripts/windows-installer.sh).
  packages+=(g++-mingw-w64-x86-64 mingw-w64-tools wine wine64 fonts-wine zip unzip nsis)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]} == 0)); then
  exit 0
fi

as_root=()
if [[ $(id -u) -ne 0 ]]; then as_root=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
