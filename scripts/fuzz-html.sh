#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the reading of bookmark HTML files, and the writing of what was read, for a while, in
# the same clang build folder as scripts/fuzz-handheld.sh, from the seeds kept in
# fuzz/seeds/html (files written the way browsers write them, and any input that once broke a
# check; each run reads them first).
#
#   scripts/fuzz-html.sh [SECONDS]      (30 unless given; FUZZ_BUILD_DIR moves the build)
#
# Exits non-zero when the fuzzer finds an input that breaks a check or a sanitizer; the input
# is left in the build folder as crash-* (or leak-*, timeout-*).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${1:-30}

# shellcheck source=scripts/fuzz-build.sh
source "$root/scripts/fuzz-build.sh"
fuzz_build "$build" fuzz_bookmark_html

corpus=$build/fuzz/html-corpus
mkdir -p "$corpus"

cd "$build"
# Tag and attribute names help the fuzzer past the tokenizer into the reader's states.
dictionary=$build/fuzz/html.dict
printf '%s\n' '"<DL><p>"' '"</DL>"' '"<DT>"' '"<DD>"' '"<HR>"' '"<A HREF=\""' '"</A>"' '"<H3>"' '"</H3>"' \
  '"<H1>"' '"ADD_DATE="' '"&amp;"' '"&#x"' '"&#"' '"<!--"' '"-->"' '"<script>"' '"</script>"' \
  '"charset=windows-1252"' '"<META CONTENT=\"text/html; charset=UTF-8\">"' '"javascript:"' '"\xEF\xBB\xBF"' \
  >"$dictionary"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  "$build/fuzz/fuzz_bookmark_html" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=65536 -dict="$dictionary" -print_final_stats=1 "$corpus" "$root/fuzz/seeds/html"
