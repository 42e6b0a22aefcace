#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: the core and widget tests (the widget
# tests on Qt's offscreen platform, the real drag between the two trees on an Xvfb display of
# their own), the format and clang-tidy checks, the core and widget tests again under ASan and
# UBSan, a short fuzzing run of each parser, and, alongside all of those after the build, the
# Windows build and its tests under Wine (the window program's too when Qt for mingw-w64 is
# cached or its ready copy is at hand: scripts/windows-qt.sh). Every step runs even when one
# before it failed; at the end a summary gives each step's time, when it began and result and,
# for what failed, the failing tests and the last lines of their output (logs of every step in
# the build folder's ci-logs/).
#
# Every compiler runs through ccache when it is installed, its cache outside the clone in the
# user's cache folder ($CCACHE_DIR, else ${XDG_CACHE_HOME:-~/.cache}/linkstow/ccache), so a later
# run on the same machine, in any folder, compiles only what changed; clang-tidy keeps its clean
# verdicts beside it (scripts/clang-tidy.sh).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LINKSTOW_BUILD_DIR:-$root/build}"
started=$SECONDS

# shellcheck source=scripts/ci-steps.sh
source "$root/scripts/ci-steps.sh"
mkdir -p "$build"
ci_steps_init "$build/ci-logs/summary.tsv" "$build/ci-logs"
summary() {
  local status=$?
  python3 "$root/scripts/ci-summary.py" "$CI_STEPS_SUMMARY" $((SECONDS - started)) || true
  exit "$status"
}
trap summary EXIT

own_ccache=0
if command -v ccache >/dev/null; then
  if [[ -z "${CCACHE_DIR:-}" ]]; then
    # A cache of the run's own, a few times what its four builds compile to (some hundreds of
    # megabytes compressed); one named by CCACHE_DIR keeps its own size and counts.
    export CCACHE_DIR="${XDG_CACHE_HOME:-$HOME/.cache}/linkstow/ccache" CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-2G}"
    own_ccache=1
    ccache --zero-stats >/dev/null
  fi
  # Paths inside the clone are hashed relative to it, and the compiler's working folder not at
  # all, so a clone in another folder finds what an earlier one compiled (its debug information
  # then names the earlier clone's folder, which no check reads).
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
  # ccache caches the compiles that use a precompiled header (cmake/build_speed.cmake) only when
  # told not to check what it cannot see inside one: its macros and time stamps (no source uses
  # __DATE__ or __TIME__), and the header's own fresh modification time.
  export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:+$CCACHE_SLOPPINESS,}pch_defines,time_macros,include_file_mtime,include_file_ctime"
  # What a compile read is taken from the dependency file the compiler writes anyway (-MD), not
  # from a second run of the preprocessor: on an empty cache that run made each compile cost 8 %
  # more CPU than without ccache, this 3 %; a warm cache hits as before.
  export CCACHE_DEPEND="${CCACHE_DEPEND:-1}"
  # Taken by every build folder that this run configures for the first time.
  export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
export LINKSTOW_BUILD_DIR="$build"

# The tests run as if the user's own settings, cache and data folders were these: the check at
# the end fails the run should any test have written the program's files there (each test
# process keeps them in a folder of its own).
user_folders="$build/ci-logs/user-folders"
rm -rf "$user_folders"
tests_env=(env XDG_CACHE_HOME="$user_folders/cache" XDG_DATA_HOME="$user_folders/data"
  XDG_CONFIG_HOME="$user_folders/config")

ci_step "install the Debian packages" "$root/scripts/install-deps.sh" --windows || exit 1
# Line tables alone are all the debug information a test run reads (its backtraces).
ci_step "build" "$root/scripts/build.sh" -DLINKSTOW_LINE_TABLES_ONLY=ON || exit 1

status=0
# The Windows build and its runs under Wine go alongside the Linux steps below, which need
# nothing of them: much of the Wine part waits (on Wine's own server, on windows appearing on a
# display) or runs one process on one core, and the Linux steps fill what it leaves idle. Its
# output goes to its log and is shown at the end, not mixed into theirs. It has a process group
# of its own, so that the run stopping stops all of it, and no terminal to read from (a process
# group in the background that reads one is stopped).
windows=""
windows_out="$build/ci-logs/windows-alongside.out"
stop_windows() {
  [[ -n "$windows" ]] && kill -TERM -- "-$windows" 2>/dev/null
  exit 130
}
if [[ -x "$root/scripts/windows-test.sh" ]]; then
  trap stop_windows INT TERM
  set -m
  ci_step "Windows build and tests under Wine" "$root/scripts/windows-test.sh" </dev/null >"$windows_out" 2>&1 &
  windows=$!
  set +m
  echo "== Windows build and tests under Wine: alongside the steps below, its output at the end"
fi

# The tests that need a real X server (a drag between windows) find it through DISPLAY;
# everything else runs offscreen.
junit="$build/ci-logs/ctest-junit.xml"
ci_step "core and widget tests" --junit "$junit" "${tests_env[@]}" "$root/scripts/with-xvfb.sh" \
  ctest --test-dir "$build" --output-on-failure --output-junit "$junit" -j "$(nproc)" || status=1

steps=(
  "format:check-format.sh"
  "clang-tidy:clang-tidy.sh"
  "core and widget tests under ASan and UBSan:sanitize-test.sh"
  "fuzzing the database parser:fuzz-handheld.sh"
  "fuzzing the settings files:fuzz-settings.sh"
  "fuzzing the bookmark HTML:fuzz-html.sh"
)
for entry in "${steps[@]}"; do
  name="${entry%%:*}"
  script="${entry#*:}"
  [[ -x "$root/scripts/$script" ]] || continue
  step_junit=()
  [[ "$script" == sanitize-test.sh ]] &&
    step_junit=(--junit "${LINKSTOW_ASAN_BUILD_DIR:-$root/build-asan}/ctest-junit.xml")
  # The steps that run tests get the stand-in user folders; the others keep the user's cache
  # folder, where clang-tidy's verdicts and Qt for mingw-w64 are kept.
  step_env=()
  [[ "$script" == sanitize-test.sh || "$script" == fuzz-* ]] && step_env=("${tests_env[@]}")
  ci_step "$name" "${step_junit[@]}" "${step_env[@]}" "$root/scripts/$script" || status=1
done

if [[ -n "$windows" ]]; then
  wait "$windows" || status=1
  windows=""
  echo "== the output of the Windows build and tests under Wine"
  cat "$windows_out"
fi

ci_step "the tests kept out of the user's folders" "$root/scripts/check-user-folders.sh" "$user_folders" ||
  status=1
if ((own_ccache)); then
  echo "== the compiler cache of this run ($CCACHE_DIR)"
  ccache --show-stats | grep -E "Hits|Misses|Cache size" || true
fi
exit $status
