#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the core and widget tests under the address and undefined-behaviour sanitizers: configures
# the "asan" preset (a Debug build in build-asan/, or $LINKSTOW_ASAN_BUILD_DIR), builds it (the
# tests, and the programs that the console and window tests start), and runs every test through
# ctest, the widget tests on Qt's offscreen platform. Any sanitizer report fails its test: UBSan
# stops at the first finding, ASan reports leaks at exit.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LINKSTOW_ASAN_BUILD_DIR:-$root/build-asan}"
started=$SECONDS

cmake -S "$root" --preset asan -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)"

# The same options as the "asan" test preset of CMakePresets.json.
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$build" --output-on-failure --output-junit "$build/ctest-junit.xml" -j "$(nproc)"
echo "sanitize-test: core and widget tests clean under ASan and UBSan in $((SECONDS - started)) s"
