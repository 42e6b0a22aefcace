#!/usr/bin/env bash
# Cross-compiles the core, linkstow-cli, linkstow-demo and the core tests for 64-bit Windows
# with mingw-w64, statically linked, into build-windows/ (or $LINKSTOW_WINDOWS_BUILD_DIR).
# The Qt program and the benchmarks are not part of this build (the "windows" preset of
# CMakePresets.json). Warnings are errors. Then packs linkstow-cli.exe with the README into
# linkstow-cli-VERSION-windows-x86_64.zip in the build folder. (The project has no licence file
# yet; once it has one, it belongs in the zip too.)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LINKSTOW_WINDOWS_BUILD_DIR:-$root/build-windows}"

"$root/scripts/install-deps.sh" --windows
cmake -S "$root" --preset windows -B "$build" "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"

version="$(sed -n 's/.*kVersion = "\(.*\)";/\1/p' "$build/generated/version.h")"
zip="$build/linkstow-cli-$version-windows-x86_64.zip"
rm -f "$zip"
zip -q -j -X "$zip" "$build/src/app/linkstow-cli.exe" "$root/README.md"
echo "$zip"
