#!/usr/bin/env bash
# Configures and builds Linkstow in build/ (or $LINKSTOW_BUILD_DIR): the core, linkstow,
# linkstow-cli, the tests and the benchmarks. Warnings are errors.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LINKSTOW_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLINKSTOW_WERROR=ON \
  -DLINKSTOW_GUI=ON -DLINKSTOW_TESTS=ON -DLINKSTOW_BENCH=ON "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
