#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the bookmark database parser and the handheld loader for a while: configures a build
# folder of its own with clang, libFuzzer and the address and undefined-behaviour sanitizers,
# builds the fuzzer, writes the seed corpus from the handheld tests' databases, and runs.
#
#   scripts/fuzz-handheld.sh [SECONDS]      (60 unless given; FUZZ_BUILD_DIR moves the build)
#
# Exits non-zero when the fuzzer finds an input that breaks a check or a sanitizer; the input
# is left in the build folder as crash-* (or leak-*, timeout-*) for a test to be made of it.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${1:-60}

# shellcheck source=scripts/fuzz-build.sh
source "$root/scripts/fuzz-build.sh"
fuzz_build "$build" fuzz_handheld_database make_handheld_corpus

corpus=$build/fuzz/handheld-corpus
seeds=$build/fuzz/handheld-seeds
rm -rf "$seeds"
mkdir -p "$corpus" "$seeds"
"$build/fuzz/make_handheld_corpus" "$seeds"

cd "$build"
# New inputs go to the corpus folder (kept between runs); the seeds are read as well.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  "$build/fuzz/fuzz_handheld_database" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=65536 -print_final_stats=1 "$corpus" "$seeds"
