#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of a build folder with CPack and checks it without installing it:
# unpacks it into a scratch folder, checks that every file an installed Linkstow needs is in it,
# runs the unpacked linkstow-cli --version and linkstow --help (offscreen), validates the desktop
# entry and the metainfo, and runs lintian (errors fail; warnings are printed). Nothing outside
# the build folder is touched.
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
[[ "$out" == "linkstow-cli $version" ]] || fail "linkstow-cli --version said \"$out\""
out="$(QT_QPA_PLATFORM=offscreen "$unpacked/usr/bin/linkstow" --help)" || fail "linkstow --help"
grep -qF -- "--registry <FILE>" <<<"$out" || fail "linkstow --help names no --registry"
grep -qF "registry.reg" <<<"$out" || fail "linkstow --help does not say where the settings live"
zcat "$unpacked/usr/share/man/man1/linkstow-cli.1.gz" | grep -qF "LINKSTOW_REGISTRY" ||
  fail "the manual page of linkstow-cli names no LINKSTOW_REGISTRY"
echo "ok"

echo "== desktop-file-validate"
desktop-file-validate "$unpacked/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$unpacked/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"

echo "== lintian"
# Errors fail; warnings and the rest are printed for whoever reads the log.
lintian_out="$scratch/lintian.log"
lintian --tag-display-limit 0 "$deb" >"$lintian_out" 2>&1 || true
cat "$lintian_out"
if grep -q '^E: ' "$lintian_out"; then fail "lintian reports errors"; fi

exit $status
