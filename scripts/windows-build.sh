#!/usr/bin/env bash
# Cross-compiles the core, linkstow-cli, linkstow-demo and the core tests for 64-bit Windows
# with mingw-w64, statically linked, into build-windows/ (or $LINKSTOW_WINDOWS_BUILD_DIR).
# The Qt program and the benchmarks are not part of this build. Warnings are errors.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LINKSTOW_WINDOWS_BUILD_DIR:-$root/build-windows}"

"$root/scripts/install-deps.sh" --windows
cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLINKSTOW_WERROR=ON -DLINKSTOW_GUI=OFF -DLINKSTOW_BENCH=OFF -DLINKSTOW_FUZZ=OFF "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
