#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the core and widget tests (the widget
# tests on Qt's offscreen platform, the real drag between the two trees under Xvfb), the format
# and clang-tidy checks, the core tests again under ASan and UBSan, a short fuzzing run of the
# database parser, and the Windows build's tests under Wine (the window program's too when Qt for
# mingw-w64 is cached or its ready copy is at hand: scripts/windows-qt.sh).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LINKSTOW_BUILD_DIR:-$root/build}"

"$root/scripts/install-deps.sh" --windows
LINKSTOW_BUILD_DIR="$build" "$root/scripts/build.sh"

status=0
# The tests that need a real X server (a drag between windows) start their own Xvfb through
# xvfb-run; everything else runs offscreen.
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir "$build" --output-on-failure -j "$(nproc)" || status=1

for extra in check-format.sh clang-tidy.sh sanitize-test.sh fuzz-handheld.sh fuzz-settings.sh fuzz-html.sh windows-test.sh; do
  if [[ -x "$root/scripts/$extra" ]]; then
    echo "== $extra"
    "$root/scripts/$extra" || status=1
  fi
done
exit $status
