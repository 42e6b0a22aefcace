#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: the core and widget tests (the widget
# tests on Qt's offscreen platform, the real drag between the two trees on an Xvfb display of
# their own), the format and clang-tidy checks, the core and widget tests again under ASan and
# UBSan, a short fuzzing run of each parser, and the Windows build's tests under Wine (the window
# program's too when Qt for mingw-w64 is cached or its ready copy is at hand:
# scripts/windows-qt.sh). Every step runs even when one before it failed; at the end a summary
# gives each step's time and result and, for what failed, the failing tests and the last lines
# of their output (logs of every step in the build folder's ci-logs/).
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

ci_step "install the Debian packages" "$root/scripts/install-deps.sh" --windows || exit 1
LINKSTOW_BUILD_DIR="$build" ci_step "build" "$root/scripts/build.sh" || exit 1

status=0
# The tests that need a real X server (a drag between windows) find it through DISPLAY;
# everything else runs offscreen.
junit="$build/ci-logs/ctest-junit.xml"
ci_step "core and widget tests" --junit "$junit" "$root/scripts/with-xvfb.sh" \
  ctest --test-dir "$build" --output-on-failure --output-junit "$junit" -j "$(nproc)" || status=1

steps=(
  "format:check-format.sh"
  "clang-tidy:clang-tidy.sh"
  "core and widget tests under ASan and UBSan:sanitize-test.sh"
  "fuzzing the database parser:fuzz-handheld.sh"
  "fuzzing the settings files:fuzz-settings.sh"
  "fuzzing the bookmark HTML:fuzz-html.sh"
  "Windows build and tests under Wine:windows-test.sh"
)
for entry in "${steps[@]}"; do
  name="${entry%%:*}"
  script="${entry#*:}"
  [[ -x "$root/scripts/$script" ]] || continue
  step_junit=()
  [[ "$script" == sanitize-test.sh ]] &&
    step_junit=(--junit "${LINKSTOW_ASAN_BUILD_DIR:-$root/build-asan}/ctest-junit.xml")
  ci_step "$name" "${step_junit[@]}" "$root/scripts/$script" || status=1
done
exit $status
