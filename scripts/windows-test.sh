#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds for Windows (scripts/windows-build.sh), then runs under Wine, in a fresh Wine prefix
# made for this run alone: the core test suite (linkstow_core_tests.exe), and a console smoke
# test of linkstow-cli.exe against the prefix's own registry and files. When the build has the
# window program (Qt for mingw-w64 was at hand), then also, on an Xvfb display of its own, the
# widget tests and a smoke test of linkstow.exe (scripts/windows-gui-test.sh); otherwise it says
# that the window program was skipped and why. Exits non-zero on any failure. The prefix lives in the build folder and is removed at the end unless
# LINKSTOW_KEEP_WINEPREFIX=1; nothing outside the build folder is touched.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LINKSTOW_WINDOWS_BUILD_DIR:-$root/build-windows}"
started=$SECONDS
# shellcheck source=scripts/ci-steps.sh
source "$root/scripts/ci-steps.sh"
trap ci_part_end EXIT

"$root/scripts/install-deps.sh" --windows
wine=""
for candidate in wine64 wine /usr/lib/wine/wine64; do
  if command -v "$candidate" >/dev/null 2>&1; then
    wine="$(command -v "$candidate")"
    break
  fi
done
if [[ -z "$wine" ]]; then
  echo "windows-test: no wine64 or wine found" >&2
  exit 1
fi

export WINEPREFIX="$build/wineprefix"
export WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko: nothing here needs .NET or a web view, and their installers would ask.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$build"
log="$build/windows-test.log"
: >"$log"

boot=""
finish() {
  ci_part_end
  [[ -z "$boot" ]] || wait "$boot" 2>/dev/null || true
  # Only this prefix's wineserver, which this script started.
  WINEPREFIX="$WINEPREFIX" wineserver -k >/dev/null 2>&1 || true
  if [[ "${LINKSTOW_KEEP_WINEPREFIX:-0}" != 1 ]]; then rm -rf "$WINEPREFIX"; fi
}
trap finish EXIT

# The prefix is made while the build runs: Wine spends most of those seconds waiting, not
# computing. Should this Wine want a display for it, Xvfb stands in. Each Wine run has a time
# limit far above its usual time (a prefix takes ten seconds, the core tests half a minute), so
# one that hangs fails its part instead of holding the run up.
"$wine" --version 2>/dev/null || true
rm -rf "$WINEPREFIX"
(timeout 600 wineboot -i >>"$log" 2>&1 || timeout 600 "$root/scripts/with-xvfb.sh" wineboot -i >>"$log" 2>&1) &
boot=$!

ci_part "the Windows build"
LINKSTOW_WINDOWS_BUILD_DIR="$build" "$root/scripts/windows-build.sh" || {
  ci_part_fail
  exit 1
}

ci_part "the Wine prefix"
if ! wait "$boot"; then
  boot=""
  echo "FAILED: windows-test: wineboot failed; see $log" >&2
  tail -n 20 "$log" >&2
  ci_part_fail
  exit 1
fi
boot=""

status=0
fail() {
  echo "FAILED: $*" >&2
  status=1
  ci_part_fail
}

# The window program's face is "MS Shell Dlg", which Wine stands Tahoma in for. But this Wine
# lists only the machine's own fonts, not its Tahoma, so Qt would fall back to the machine's first
# face: where that is DejaVu Math TeX Gyre, whose Windows line height is four times its drawn one,
# every line edit's text lies above its box. (With Wine's Tahoma copied into the prefix, Qt's
# glyphs for "l" and "i" come out empty.) DejaVu Sans (fonts-dejavu-core) stands in instead.
for face in "MS Shell Dlg" "MS Shell Dlg 2"; do
  "$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' /v "$face" \
    /d "DejaVu Sans" /f >>"$log" 2>&1 || fail "\"$face\" could not be set to DejaVu Sans in the prefix"
done
# No window manager runs on the tests' Xvfb display, and Wine waits about two seconds for one
# each time it shows a window it leaves to the manager: with that, the widget tests would spend
# five minutes waiting. Wine places and frames the prefix's windows itself instead.
"$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >>"$log" 2>&1 ||
  fail "the prefix's windows could not be left unmanaged"
# The title bars Wine draws then take their buttons' symbols from Marlett, which this Wine does
# not find among its own faces either (without it the close button shows an "r").
cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>>"$log" ||
  fail "Wine's Marlett (fonts-wine) could not be put into the prefix"
fc-list -q "DejaVu Sans" || fail "no DejaVu Sans on this machine (scripts/install-deps.sh installs fonts-dejavu-core)"

ci_part "the zips"
version="$(sed -n 's/.*kVersion = "\(.*\)";/\1/p' "$build/generated/version.h")"
zip="$build/linkstow-cli-$version-windows-x86_64.zip"
listed="$(unzip -Z1 "$zip" 2>/dev/null | sort | tr '\n' ' ')"
[[ "$listed" == "COPYING.txt NOTICES.txt README.md linkstow-cli.exe " ]] ||
  fail "$zip holds \"$listed\", not linkstow-cli.exe, README.md, COPYING.txt and NOTICES.txt"
# The corresponding source that NOTICES.txt names lies beside the zips, with what builds them.
source_archive="$build/linkstow-$version-source.tar.gz"
grep -qF "linkstow-$version-source.tar.gz" "$build/shipped/NOTICES.txt" ||
  fail "NOTICES.txt does not name linkstow-$version-source.tar.gz as Linkstow's source"
for member in COPYING CMakeLists.txt scripts/windows-build.sh src/app/cli/cli_favorites.cpp; do
  tar -tzf "$source_archive" "linkstow-$version/$member" >/dev/null 2>&1 ||
    fail "$source_archive does not hold linkstow-$version/$member"
done
window_program="$build/src/app/gui/linkstow.exe"
if [[ -f "$window_program" ]]; then
  zip="$build/linkstow-$version-windows-x86_64.zip"
  listed="$(unzip -Z1 "$zip" 2>/dev/null | sort | tr '\n' ' ')"
  [[ "$listed" == "COPYING.txt NOTICES.txt README.md linkstow-cli.exe linkstow.exe user-guide.html " ]] ||
    fail "$zip holds \"$listed\", not linkstow.exe, linkstow-cli.exe, README.md, user-guide.html, COPYING.txt and NOTICES.txt"
fi

ci_part "linkstow_core_tests.exe"
timeout 1200 "$wine" "$build/tests/linkstow_core_tests.exe" --gtest_brief=1 ||
  fail "the core tests (or they took over 20 minutes)"

ci_part "linkstow-cli.exe smoke test"
cli="$build/src/app/linkstow-cli.exe"
drive_c="$WINEPREFIX/drive_c"
demo='C:\linkstow-demo'
database="$demo"'\HotSync\Jane Doe\Backup\Bookmarks.PDB'

expect() {  # expect WHAT TEXT: the last output holds TEXT
  if ! grep -qF -- "$2" <<<"$out"; then
    fail "$1: no \"$2\" in:"
    echo "$out" >&2
  fi
}
runs() {  # runs WHAT PROGRAM ARGS...: the program succeeds; its output, without carriage returns, in $out
  local what="$1" code=0
  shift
  timeout 300 "$wine" "$@" >"$build/smoke.out" 2>&1 || code=$?
  out="$(tr -d '\r' <"$build/smoke.out")"
  if ((code != 0)); then
    fail "$what (exit status $code)"
    echo "$out" >&2
  fi
}

runs "the demo data" "$build/src/app/demo/linkstow-demo.exe" "$demo"
# The demo's settings file is in regedit's format: import it into the prefix's registry, so the
# companion reads the machine's own registry from here on.
runs "importing the settings" reg import "$demo"'\registry.reg'

runs "settings" "$cli" settings
expect "settings" '"FavoritesPath": "C:\\linkstow-demo\\Favorites"'
expect "settings" '"PalmDesktopFolder": "C:\\linkstow-demo\\HotSync"'
expect "settings" '"HotSyncUser": "Jane Doe"'

runs "users" "$cli" users
expect "users" '"Sam Carter"'

runs "favorites" "$cli" favorites "$demo"'\Favorites'
expect "favorites" '"key":"C:\\linkstow-demo\\Favorites\\News\\Tech Daily.url"'
expect "favorites" '"tag":"https://wiki.example.org/"'
expect "favorites" '"text":"Encyclop'$'\xc3\xa6''dia"'

runs "info" "$cli" info "$database"
expect "info" "records: 10"
# The console ends each line in CR LF once there, as Windows' text files do: never CR CR LF.
if ! grep -q $'^records: 10\r$' "$build/smoke.out" || grep -q $'\r\r' "$build/smoke.out"; then
  fail "info: its lines do not end in CR LF once"
  od -c "$build/smoke.out" | head -20 >&2
fi
runs "dump before the rewrite" "$cli" dump "$database"
expect "dump" '"modificationNumber": 12'
runs "rewrite" "$cli" rewrite "$database"
expect "rewrite" "HotSync your device to update your Internet Bookmarks."
runs "dump after the rewrite" "$cli" dump "$database"
expect "dump after the rewrite" '"modificationNumber": 13'
expect "dump after the rewrite" '"records": 10'

runs "sync" "$cli" sync --no
expect "sync" "Links Synchronized."
shortcut="$drive_c/linkstow-demo/Favorites/Bookmarks/Links 04/City Maps.url"
if [[ ! -f "$shortcut" ]] || ! grep -q $'^URL=https://maps.example.org/\r$' "$shortcut"; then
  fail "sync: no shortcut file \"Links 04/City Maps.url\" with its address"
fi

if "$wine" "$cli" no-such-command >/dev/null 2>&1; then
  fail "an unknown command was accepted"
fi

ci_part "names beyond the code page and long paths"
WINE="$wine" BUILD="$build" "$root/scripts/windows-unicode-test.sh" console ||
  fail "names beyond the code page and long paths (scripts/windows-unicode-test.sh console)"

if [[ -f "$window_program" ]]; then
  # The build machine's own linkstow-cli reads the database back: the Linux build's, else one
  # built beside the Windows build.
  linux_cli="${LINKSTOW_BUILD_DIR:-$root/build}/src/app/linkstow-cli"
  if [[ ! -x "$linux_cli" ]]; then
    host="$build/host-tools"
    cmake -S "$root" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLINKSTOW_GUI=OFF \
      -DLINKSTOW_TESTS=OFF -DLINKSTOW_BENCH=OFF -DLINKSTOW_PACKAGING=OFF >/dev/null
    cmake --build "$host" --target linkstow-cli >/dev/null
    linux_cli="$host/src/app/linkstow-cli"
  fi
  # The prefix's wineserver and desktop, started above without a display, would keep every
  # window off the screen: they end here, and the window program starts them on the X display.
  timeout 300 wineserver -w || true
  ci_part_end
  WINE="$wine" BUILD="$build" LINUX_CLI="$linux_cli" \
    DATABASE="$drive_c/linkstow-demo/HotSync/Jane Doe/Backup/Bookmarks.PDB" \
    "$root/scripts/with-xvfb.sh" "$root/scripts/windows-gui-test.sh" || fail "the window program"
  timeout 300 wineserver -w || true
  ci_part "linkstow.exe given a Japanese path"
  WINE="$wine" BUILD="$build" "$root/scripts/with-xvfb.sh" "$root/scripts/windows-unicode-test.sh" window ||
    fail "linkstow.exe given a Japanese path (scripts/windows-unicode-test.sh window)"
else
  echo "== SKIPPED: the Windows window program (linkstow.exe) and its widget tests were not built:" \
    "no Qt for mingw-w64 in the cache or as the ready copy (scripts/windows-qt.sh says where it" \
    "looks; scripts/windows-qt.sh --build-from-source builds it by hand)"
fi

if [[ -f "$window_program" ]]; then
  # The installer, then its install, upgrade and uninstall here (scripts/windows-installer-test.sh).
  ci_part "the Windows installer"
  if installer="$("$root/scripts/windows-installer.sh")"; then
    WINE="$wine" BUILD="$build" INSTALLER="$installer" OLDER_INSTALLER="${LINKSTOW_OLDER_INSTALLER:-}" \
      "$root/scripts/with-xvfb.sh" "$root/scripts/windows-installer-test.sh" || fail "the Windows installer"
  else
    fail "the Windows installer could not be made"
  fi
fi

ci_part_end
echo "Windows tests done in $((SECONDS - started)) s"
exit $status
