#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window program's start-up as whole processes: builds what it needs if necessary, makes a
# profile with linkstow-demo (its settings file, HotSync folder and users), puts a Favorites tree
# of 100,000 links in the project's layout (make_favorites) and a database of 100 links
# (make_database) in its place, and compares in one run, each pair of commands run alternately
# and pinned to the same cores (scripts/bench_pairs.py):
#
#   startup_shown --registry FILE     against   startup_headless --registry FILE
#   startup_shown --registry FILE     against   linkstow-cli favorites DIR >/dev/null
#
# startup_shown (bench/gui) runs the window program's own start-up, both trees loaded, the
# window built and shown, and ends once both trees have been painted; startup_headless runs the
# same start-up sequence with no window and no Qt. The second line is the Favorites load alone,
# as the console companion prints it.
#
#   scripts/bench-startup.sh [PAIRS]   (20 unless given; BENCH_BUILD_DIR moves the build,
#                                       BENCH_CORES the cores, "2,3" unless given;
#                                       BENCH_PLATFORM=xcb shows the window on an Xvfb server
#                                       of its own instead of Qt's offscreen platform)
# Goal: the window shown at most 1.2x the headless start-up.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BENCH_BUILD_DIR:-$root/build-bench}
pairs=${1:-20}
cores=${BENCH_CORES:-2,3}
platform=${BENCH_PLATFORM:-offscreen}
if [ "$platform" = xcb ] && [ -z "${BENCH_STARTUP_DISPLAY_MADE:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "bench-startup: xvfb-run is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
  # The whole run again on an X server of its own, the server pinned to the same cores.
  BENCH_STARTUP_DISPLAY_MADE=1 exec taskset -c "$cores" xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

for tool in python3 taskset timeout; do
  command -v "$tool" >/dev/null || { echo "bench-startup: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done

cmake -S "$root" --preset bench -B "$build" >/dev/null
cmake --build "$build" --target linkstow-cli linkstow-demo make_favorites make_database startup_shown \
  startup_headless >/dev/null
cli=$build/src/app/linkstow-cli
shown=$build/bench/gui/startup_shown
headless=$build/bench/gui/startup_headless

work=$(mktemp -d "${TMPDIR:-/tmp}/linkstow-bench-startup-XXXXXX")
trap 'rm -rf "$work"' EXIT
"$build/src/app/demo/linkstow-demo" "$work/profile" >/dev/null
rm -rf "$work/profile/Favorites"
mkdir "$work/profile/Favorites"
"$build/bench/favorites/make_favorites" "$work/profile/Favorites" 100000 project
"$build/bench/handheld/make_database" "$work/profile/HotSync/Jane Doe/Backup/Bookmarks.PDB" 100 60
settings=$work/profile/registry.reg
# Qt wants a runtime folder of its own; one inside the work folder keeps its warning away.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
sync

compare_startups() {
  # Start-up makes the bookmark folders once; after that both runs only read. A message on the
  # way would stop the window for its OK, so the headless run must show none and the window
  # must end by itself.
  "$headless" --registry "$settings"
  timeout 60 "$shown" --registry "$settings"
  echo "start-up with 100,000 links and a database of 100 links; $1, runs pinned to cores $cores"
  python3 "$root/scripts/bench_pairs.py" --runs "$pairs" --warmup 2 --cores "$cores" \
    "window shown / headless start-up (goal <= 1.2x)" "$shown --registry $settings" -- "$headless --registry $settings"
  python3 "$root/scripts/bench_pairs.py" --runs "$pairs" --warmup 2 --cores "$cores" \
    "window shown / linkstow-cli favorites" "$shown --registry $settings" -- "$cli favorites $work/profile/Favorites"
}

if [ "$platform" = xcb ]; then
  QT_QPA_PLATFORM=xcb compare_startups "the window on an Xvfb server pinned to the same cores"
else
  QT_QPA_PLATFORM=offscreen compare_startups "the window on Qt's offscreen platform"
fi
