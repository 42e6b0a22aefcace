#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows installer build-windows/linkstow-VERSION-windows-x86_64-setup.exe (in
# $LINKSTOW_WINDOWS_BUILD_DIR when set) with NSIS's makensis (packaging/windows/linkstow.nsi), from
# what scripts/windows-build.sh left in the build folder: the stripped programs, COPYING.txt and
# NOTICES.txt, the README and the user guide (the translations are built into both programs).
# Prints the installer's path. Needs the window program: without it (no Qt for mingw-w64) it
# says so and exits 2.
#
# The installer test makes a stand-in for an older version with the options (its own stage
# folder, build-windows/installer-VERSION; zlib instead of LZMA, in a fifth of the time):
#   --version VERSION  the version it calls itself   --add FILE  one more file to install
#   --output FILE      where it goes                 --quick     zlib
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LINKSTOW_WINDOWS_BUILD_DIR:-$root/build-windows}"
shipped="$build/shipped"

if [[ ! -f "$shipped/linkstow.exe" ]]; then
  echo "windows-installer: no $shipped/linkstow.exe: scripts/windows-build.sh builds it when Qt for" \
    "mingw-w64 is at hand" >&2
  exit 2
fi
command -v makensis >/dev/null || "$root/scripts/install-deps.sh" --windows

version="$(sed -n 's/.*kVersion = "\(.*\)";/\1/p' "$build/generated/version.h")"
stage="$build/installer"
installer="$build/linkstow-$version-windows-x86_64-setup.exe"
added=() quick=()
while (($# > 0)); do
  case "$1" in
    --version) version="$2" stage="$build/installer-$2"; shift 2 ;;
    --add) added+=("$2"); shift 2 ;;
    --output) installer="$2"; shift 2 ;;
    --quick) quick=(-DQUICK); shift ;;
    *) echo "windows-installer: unknown option $1" >&2; exit 2 ;;
  esac
done
copyright="$(sed -n 's/.*set(LINKSTOW_COPYRIGHT "\(.*\)").*/\1/p' "$root/CMakeLists.txt")"
version4="$version"
while [[ "$(tr -cd . <<<"$version4")" != ... ]]; do version4+=".0"; done

rm -rf "$stage"
mkdir -p "$stage"
# The user guide lies beside linkstow.exe, where "Help > Linkstow Help" looks for it.
cp "$shipped/linkstow.exe" "$shipped/linkstow-cli.exe" "$shipped/COPYING.txt" "$shipped/NOTICES.txt" \
  "$root/docs/user-guide.html" "${added[@]}" "$stage/"
sed 's/\r*$/\r/' "$root/README.md" >"$stage/README.txt"

# The list of files for the installer's script: each installed, each removed again.
{
  echo "; Made by scripts/windows-installer.sh: the files of $stage."
  echo "!macro InstallFiles"
  (cd "$stage" && find . -type f ! -name files.nsh | sed 's|^\./||' | sort) | while read -r file; do
    folder="$(dirname "$file")"
    if [[ "$folder" == . ]]; then echo "  SetOutPath \"\$INSTDIR\""; else echo "  SetOutPath \"\$INSTDIR\\${folder//\//\\}\""; fi
    echo "  File \"$stage/$file\""
  done
  echo "!macroend"
  echo "!macro UninstallFiles"
  (cd "$stage" && find . -type f ! -name files.nsh | sed 's|^\./||' | sort) | while read -r file; do
    echo "  Delete \"\$INSTDIR\\${file//\//\\}\""
  done
  (cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||' | sort -r) | while read -r folder; do
    echo "  RMDir \"\$INSTDIR\\${folder//\//\\}\""
  done
  echo "!macroend"
} >"$stage/files.nsh"

icon=()
[[ -f "$build/linkstow.ico" ]] && icon=(-DICON="$build/linkstow.ico")
started=$SECONDS
makensis -V2 -NOCD "${quick[@]}" -DVERSION="$version" -DVERSION4="$version4" -DCOPYRIGHT="$copyright" \
  -DSTAGE="$stage" -DOUTFILE="$installer" "${icon[@]}" "$root/packaging/windows/linkstow.nsi" >&2
echo "windows-installer: made $(basename "$installer"), $(stat -c %s "$installer") bytes, in" \
  "$((SECONDS - started)) s" >&2
echo "$installer"
