#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-process figures for the Favorites loader: builds what it needs if necessary, makes
# Favorites trees of 10,000 and 100,000 links in a temporary folder in each of three layouts
# (BENCH_LAYOUTS: "outsider project varied flat" unless given), and compares in one run
#
#   linkstow-cli favorites DIR >/dev/null   against   read_all_files DIR
#
# (the floor: list every folder, read every file once) at 10,000 and 100,000 links, pinned to
# one core and to two, and the program at 100,000 links against itself at 10,000, each pair of
# commands run alternately and pinned to the same cores (scripts/bench_pairs.py), then measures
# peak memory per node. The loader reads the files on as many threads as the cores it is pinned
# to; the floor is one thread.
#
#   scripts/bench-favorites.sh [PAIRS]     (10 unless given; BENCH_BUILD_DIR moves the build,
#                                           BENCH_CORES the two cores, "2,3" unless given; the
#                                           first of them is the one core)
#
# Prints min / median / max of the per-pair ratios against the goals: at most 1.2x the floor on
# one core and 0.8x on two, 100,000 links at most 10.5x the time of 10,000, and at most 512
# bytes of peak memory per node beyond its texts.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BENCH_BUILD_DIR:-$root/build-bench}
runs=${1:-10}
cores=${BENCH_CORES:-2,3}

for tool in python3 taskset /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "bench-favorites: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done

cmake -S "$root" --preset bench -B "$build" >/dev/null
cmake --build "$build" --target linkstow-cli read_all_files make_favorites >/dev/null
cli=$build/src/app/linkstow-cli
floor=$build/bench/favorites/read_all_files

work=$(mktemp -d "${TMPDIR:-/tmp}/linkstow-bench-favorites-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/empty"
peak_kib() { /usr/bin/time -f '%M' taskset -c "$cores" "$@" 2>&1 >/dev/null | tail -n 1; }
peak_empty=$(peak_kib "$cli" favorites "$work/empty")

# The outsider's shape (scripts/outsider_shapes.py: folders of 5 to 200 links up to five deep,
# Cyrillic, Japanese and accented Latin names, shortcut files in several forms, CR LF), the
# project's layout (folders of 50 links, four levels), folders of 1 to 120 links up to seven
# levels deep with 250-byte files and names of 8 to 70 characters, and one flat folder.
for layout in ${BENCH_LAYOUTS:-outsider project varied flat}; do
  for links in 10000 100000; do
    mkdir "$work/$layout-$links"
    if [[ $layout == outsider ]]; then
      python3 "$root/scripts/outsider_shapes.py" favorites "$work/$layout-$links" "$links" >/dev/null
    else
      "$build/bench/favorites/make_favorites" "$work/$layout-$links" "$links" "$layout"
    fi
  done
  sync
  echo "== $layout layout"
  for links in 10000 100000; do
    python3 "$root/scripts/bench_pairs.py" --runs "$runs" --warmup 2 --cores "${cores%%,*}" \
      "cli / floor at $links links, one core (goal <= 1.2x)" "$cli favorites $work/$layout-$links" -- "$floor $work/$layout-$links"
    python3 "$root/scripts/bench_pairs.py" --runs "$runs" --warmup 2 --cores "$cores" \
      "cli / floor at $links links, cores $cores (goal <= 0.8x)" "$cli favorites $work/$layout-$links" -- "$floor $work/$layout-$links"
  done
  python3 "$root/scripts/bench_pairs.py" --runs "$runs" --warmup 2 --cores "$cores" \
    "cli 100,000 / cli 10,000 (goal <= 10.5x)" "$cli favorites $work/$layout-100000" -- "$cli favorites $work/$layout-10000"

  peak_full=$(peak_kib "$cli" favorites "$work/$layout-100000")
  "$cli" favorites "$work/$layout-100000" >"$work/tree.json"
  python3 - "$work/tree.json" "$peak_full" "$peak_empty" <<'EOF2'
import json, sys

nodes = 0
texts = 0
pending = [json.load(open(sys.argv[1]))]
while pending:
    node = pending.pop()
    nodes += 1
    texts += sum(len(node[field].encode()) for field in ("key", "text", "tag"))
    pending.extend(node["children"])

peak = (int(sys.argv[2]) - int(sys.argv[3])) * 1024
per_node = (peak - texts) / nodes
verdict = "met" if per_node <= 512 else "MISSED"
print(f"peak memory beyond the process: {peak / 2**20:.1f} MiB for {nodes} nodes holding {texts / 2**20:.1f} MiB of texts")
print(f"peak memory per node beyond its texts: {per_node:.0f} bytes   (goal <= 512: {verdict})")
EOF2
  rm -rf "$work/$layout-10000" "$work/$layout-100000" "$work/tree.json"
done
