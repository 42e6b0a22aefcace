#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds Linkstow in build/ (or $LINKSTOW_BUILD_DIR): the core, linkstow,
# linkstow-cli, the tests and the benchmarks (the "dev" preset). Warnings are errors.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LINKSTOW_BUILD_DIR:-$root/build}"
# The "dev" preset of CMakePresets.json; -B puts it where $build says.
cmake -S "$root" --preset dev -B "$build" "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
