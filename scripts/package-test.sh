#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of a build folder with CPack and checks it without installing it:
# unpacks it into a scratch folder, checks that every file an installed Linkstow needs is in it,
# runs the unpacked linkstow-cli --version and linkstow --help (offscreen), each in German too,
# validates the desktop entry and the metainfo, and runs lintian (errors fail; warnings are
# printed). Nothing outside the build folder is touched.
#
#   scripts/package-test.sh [BUILD_FOLDER]     (default: build/)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
scratch="$build/package-test"
rm -rf "$scratch"
mkdir -p "$scratch/cpack"

status=0
fail() {
  echo "FAILED: $*" >&2
  status=1
}

echo "== cpack"
cpack --config "$build/CPackConfig.cmake" -B "$scratch/cpack" >"$scratch/cpack.log" 2>&1 || {
  cat "$scratch/cpack.log" >&2
  fail "cpack"
  exit 1
}
version="$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")"
arch="$(dpkg --print-architecture)"
deb="$scratch/cpack/linkstow_${version}_${arch}.deb"
if [[ ! -f "$deb" ]]; then
  fail "no package named $(basename "$deb"); cpack made: $(ls "$scratch/cpack")"
  exit 1
fi
echo "$(basename "$deb")"

echo "== unpacked"
unpacked="$scratch/root"
dpkg-deb -x "$deb" "$unpacked"
id="$(sed -n 's/.*kDesktopId = "\(.*\)";/\1/p' "$build/generated/version.h")"
expected=(
  usr/bin/linkstow
  usr/bin/linkstow-cli
  "usr/share/applications/$id.desktop"
  "usr/share/metainfo/$id.metainfo.xml"
  "usr/share/mime/packages/$id.xml"
  usr/share/linkstow/user-guide.html
  "usr/share/icons/hicolor/scalable/apps/$id.svg"
  usr/share/man/man1/linkstow.1.gz
  usr/share/man/man1/linkstow-cli.1.gz
  usr/share/bash-completion/completions/linkstow-cli
  usr/share/doc/linkstow/README.md
  usr/share/doc/linkstow/copyright
  usr/share/doc/linkstow/changelog.gz
)
for side in 16 22 24 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${side}x${side}/apps/$id.png")
done
for file in "${expected[@]}"; do
  [[ -f "$unpacked/$file" ]] || fail "the package has no $file"
done
if [[ -e "$unpacked/usr/bin/linkstow-demo" ]]; then fail "the demo maker is a development tool, not installed"; fi
for side in 16 22 24 32 48 64 128 256; do
  png="$unpacked/usr/share/icons/hicolor/${side}x${side}/apps/$id.png"
  if [[ -f "$png" ]] && [[ "$(identify -format '%wx%h' "$png" 2>/dev/null)" != "${side}x${side}" ]]; then
    fail "$png is not ${side}x${side}"
  fi
done
echo "${#expected[@]} files present"

echo "== the unpacked programs"
out="$("$unpacked/usr/bin/linkstow-cli" --version)" || fail "linkstow-cli --version"
[[ "$(head -1 <<<"$out")" == "linkstow-cli $version" ]] || fail "linkstow-cli --version said \"$out\""
grep -q '^License GPLv3+' <<<"$out" || fail "linkstow-cli --version names no licence"
zcat "$unpacked/usr/share/man/man1/linkstow.1.gz" | grep -qF "GNU GPL version 3 or later" ||
  fail "the manual page of linkstow names no licence"
grep -q '^License: GPL-3+$' "$unpacked/usr/share/doc/linkstow/copyright" ||
  fail "the package's copyright file names no GPL-3+"
# The translations travel inside the programs, not as files of their own.
out="$(LANGUAGE=de "$unpacked/usr/bin/linkstow-cli" dump /nowhere.pdb 2>&1)" && fail "linkstow-cli dump of no file"
grep -qF "„/nowhere.pdb“ kann nicht geöffnet werden" <<<"$out" ||
  fail "the unpacked linkstow-cli speaks no German: \"$out\""
out="$(QT_QPA_PLATFORM=offscreen "$unpacked/usr/bin/linkstow" --help)" || fail "linkstow --help"
grep -qF -- "--registry <FILE>" <<<"$out" || fail "linkstow --help names no --registry"
grep -qF "registry.reg" <<<"$out" || fail "linkstow --help does not say where the settings live"
out="$(LANGUAGE=de QT_QPA_PLATFORM=offscreen "$unpacked/usr/bin/linkstow" --help)" || fail "linkstow --help in German"
grep -qF "Überträgt Web-Lesezeichen" <<<"$out" || fail "the unpacked linkstow speaks no German: \"$out\""
zcat "$unpacked/usr/share/man/man1/linkstow-cli.1.gz" | grep -qF "LINKSTOW_REGISTRY" ||
  fail "the manual page of linkstow-cli names no LINKSTOW_REGISTRY"
# The options of an option group are items of their own, as the command's other options are.
for option in firefox chromium list; do
  zcat "$unpacked/usr/share/man/man1/linkstow-cli.1.gz" | grep -q "^\.B \\\\-\\\\-$option\b" ||
    fail "the manual page of linkstow-cli has no item of its own for --$option"
done
echo "ok"

release="$(sed -n 's/.*<release version="[^"]*" date="\([0-9-]*\)".*/\1/p' "$unpacked/usr/share/metainfo/$id.metainfo.xml")"
changed="$(zcat "$unpacked/usr/share/doc/linkstow/changelog.gz" | sed -n 's/^ -- .*>  //p' | head -n 1)"
[[ -n "$release" && "$(date -u -d "$changed" +%F)" == "$release" ]] ||
  fail "the changelog is dated \"$changed\", the metainfo's release \"$release\""
if grep -rlF "example.org" "$unpacked/usr/share/metainfo" "$unpacked/usr/share/applications"; then
  fail "the metainfo or the desktop entry points at a placeholder domain"
fi

echo "== desktop-file-validate"
desktop-file-validate "$unpacked/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$unpacked/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"

echo "== the MIME type, as a desktop sees the unpacked tree"
# Only the unpacked tree and a home of its own: what this machine has installed plays no part
# but the system's own MIME types, which the e-books' types come from. GIO passes over a desktop
# entry whose program is not on the PATH, and offers a type the programs of its parent types
# (where claiming application/vnd.palm made Linkstow the reader of every e-book).
mime_type="$(sed -n 's/^MimeType=\(.*\);$/\1/p' "$unpacked/usr/share/applications/$id.desktop")"
[[ "$mime_type" == application/x-palm-bookmarks ]] ||
  fail "the desktop entry claims \"$mime_type\", not the bookmark database's own type alone"
desktop_home="$scratch/home"
mkdir -p "$desktop_home"
as_desktop() {
  env -i PATH="$unpacked/usr/bin:$PATH" HOME="$desktop_home" XDG_DATA_HOME="$desktop_home/.local/share" \
    XDG_CONFIG_HOME="$desktop_home/.config" XDG_CONFIG_DIRS="$desktop_home/etc" \
    XDG_DATA_DIRS="$unpacked/usr/share:/usr/share" "$@"
}
as_desktop update-mime-database "$unpacked/usr/share/mime" || fail "update-mime-database refuses the MIME package"
as_desktop update-desktop-database "$unpacked/usr/share/applications" || fail "update-desktop-database"
samples="$scratch/samples"
mkdir -p "$samples"
# Palm database headers of 78 bytes: the name at 0, the type and creator at 60.
palm_header() {  # palm_header FILE NAME TYPE_AND_CREATOR
  python3 -c 'import sys
header = bytearray(78)
header[0:len(sys.argv[2])] = sys.argv[2].encode()
header[60:68] = sys.argv[3].encode()
open(sys.argv[1], "wb").write(header)' "$@"
}
palm_header "$samples/Blazer_Bookmarks.PDB" "Blazer Bookmarks" DATABLZ5
palm_header "$samples/copied by hand.pdb" "Blazer Bookmarks" DATABLZ5
palm_header "$samples/novel.mobi" "A Novel" BOOKMOBI
palm_header "$samples/novel.pdb" "A Novel" BOOKMOBI
palm_header "$samples/notes.pdb" "Notes" TEXtREAd
for sample in Blazer_Bookmarks.PDB "copied by hand.pdb" novel.mobi novel.pdb notes.pdb; do
  found="$(as_desktop gio info -a standard::content-type "$samples/$sample" | sed -n 's/.*content-type: //p')"
  case $sample in
    *.mobi | novel.pdb | notes.pdb) [[ "$found" != "$mime_type" ]] || fail "$sample is taken for a bookmark database" ;;
    *) [[ "$found" == "$mime_type" ]] || fail "$sample is $found, not $mime_type" ;;
  esac
  echo "$sample: $found"
done
for type in application/x-mobipocket-ebook application/x-aportisdoc application/vnd.palm; do
  default="$(as_desktop xdg-mime query default "$type")"
  [[ "$default" != *"$id"* ]] || fail "xdg-mime names Linkstow the default for $type"
  # GIO also offers the programs of a type's parent types.
  if as_desktop gio mime "$type" | grep -qF "$id.desktop"; then fail "gio offers Linkstow for $type"; fi
done
default="$(as_desktop xdg-mime query default "$mime_type")"
[[ "$default" == "$id.desktop" ]] || fail "xdg-mime names \"$default\" the default for $mime_type"
echo "ok"

echo "== lintian"
# Errors fail; warnings and the rest are printed for whoever reads the log.
lintian_out="$scratch/lintian.log"
lintian --tag-display-limit 0 "$deb" >"$lintian_out" 2>&1 || true
cat "$lintian_out"
if grep -q '^E: ' "$lintian_out"; then fail "lintian reports errors"; fi

exit $status
