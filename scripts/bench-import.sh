#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-process figures for `import-html` into the Favorites folder: builds what it needs if
# necessary, makes bookmark files in two shapes, and runs each pair of commands alternately,
# pinned to the same cores (scripts/bench_pairs.py):
#
#   - the outsider's shape (scripts/outsider_shapes.py, made without the program's code: folders
#     of 5 to 200 links up to five deep, Cyrillic, Japanese and accented Latin names, names alike
#     but for letter case), and the project's own (bench/favorites/make_favorites exported with
#     export-html);
#   - import-html of 8,000 links into one folder against 4,000 (linear: about 2x);
#   - import-html of 100,000 links in their folders against write_durably, which writes the same
#     files afresh as a careful writer does (temporary file, flush, rename, folder flush) and
#     nothing else.
#
#   scripts/bench-import.sh [PAIRS]     (10 unless given; BENCH_BUILD_DIR moves the build,
#                                        BENCH_CORES the cores, "6,7" unless given)
# Goals: 8,000 / 4,000 at most 2.2x; the import at most 3x its floor.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BENCH_BUILD_DIR:-$root/build-bench}
runs=${1:-10}
cores=${BENCH_CORES:-6,7}

cmake -S "$root" --preset bench -B "$build" >/dev/null
cmake --build "$build" --target linkstow-cli make_favorites write_durably >/dev/null
cli=$build/src/app/linkstow-cli
floor=$build/bench/exchange/write_durably

work=$(mktemp -d "${TMPDIR:-/tmp}/linkstow-bench-import-XXXXXX")
trap 'rm -rf "$work"' EXIT
# The program's own settings, history and cache stay in the work folder.
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data

# Each run imports into an empty Favorites folder, or copies into a new folder, made before it
# and not timed.
import() { echo "$cli import-html --favorites $work/into --folder Imported $1"; }
fresh="rm -rf $work/into $work/copy && mkdir $work/into && sync"

project_html() {  # FILE LINKS LAYOUT
  rm -rf "$work/made" && mkdir "$work/made"
  "$build/bench/favorites/make_favorites" "$work/made" "$2" "$3"
  "$cli" export-html --favorites "$work/made" -o "$1"
  rm -rf "$work/made"
}

for shape in outsider project; do
  echo "== the $shape's shape"
  for links in 4000 8000; do
    if [[ $shape == outsider ]]; then
      python3 "$root/scripts/outsider_shapes.py" html "$work/$shape-$links.html" "$links" --one-folder >/dev/null
    else
      project_html "$work/$shape-$links.html" "$links" flat
    fi
  done
  python3 "$root/scripts/bench_pairs.py" --runs "$runs" --cores "$cores" --prepare "$fresh" \
    "import-html into one folder, 8,000 / 4,000 links (goal <= 2.2x)" \
    "$(import "$work/$shape-8000.html")" -- "$(import "$work/$shape-4000.html")"

  if [[ $shape == outsider ]]; then
    python3 "$root/scripts/outsider_shapes.py" html "$work/$shape-100000.html" 100000
  else
    project_html "$work/$shape-100000.html" 100000 varied
  fi
  # The floor writes what the import wrote, file for file.
  eval "$fresh && $(import "$work/$shape-100000.html")" >/dev/null
  mv "$work/into" "$work/written"
  echo "$(find "$work/written" -type d | wc -l) folders, $(find "$work/written" -type f | wc -l) files"
  python3 "$root/scripts/bench_pairs.py" --runs "$runs" --cores "$cores" --prepare "$fresh" \
    "import-html of 100,000 links / writing the same files durably (goal <= 3x)" \
    "$(import "$work/$shape-100000.html")" -- "$floor $work/written $work/copy"
  rm -rf "$work/written" "$work/copy" "$work/into"
done
