#!/usr/bin/env bash
# Whole-process figures for the Favorites loader: builds what it needs if necessary, makes
# Favorites trees of 10,000 and 100,000 links in a temporary folder, and compares in one run
#
#   linkstow-cli favorites DIR >/dev/null   against   read_all_files DIR
#
# (the floor: list every folder, read every file once), and the program at 100,000 links
# against itself at 10,000, each pair of commands run alternately and pinned to the same cores
# (scripts/bench_pairs.py), then measures peak memory per node.
#
#   scripts/bench-favorites.sh [PAIRS]     (10 unless given; BENCH_BUILD_DIR moves the build,
#                                           BENCH_CORES the cores, "2,3" unless given)
#
# Prints min / median / max of the per-pair ratios against the goals: within 1.1x the floor at
# 100,000 links, 100,000 links at most 10.5x the time of 10,000, and at most 512 bytes of peak
# memory per node beyond its texts.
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
for links in 10000 100000; do
  mkdir "$work/$links"
  "$build/bench/favorites/make_favorites" "$work/$links" "$links"
done
mkdir "$work/empty"
sync

python3 "$root/scripts/bench_pairs.py" --runs "$runs" --warmup 2 --cores "$cores" \
  "cli / floor at 100,000 links (goal <= 1.1x)" "$cli favorites $work/100000" -- "$floor $work/100000"
python3 "$root/scripts/bench_pairs.py" --runs "$runs" --warmup 2 --cores "$cores" \
  "cli 100,000 / cli 10,000 (goal <= 10.5x)" "$cli favorites $work/100000" -- "$cli favorites $work/10000"

peak_kib() { /usr/bin/time -f '%M' taskset -c "$cores" "$@" 2>&1 >/dev/null | tail -n 1; }
peak_full=$(peak_kib "$cli" favorites "$work/100000")
peak_empty=$(peak_kib "$cli" favorites "$work/empty")
"$cli" favorites "$work/100000" >"$work/tree.json"

python3 - "$work/tree.json" "$peak_full" "$peak_empty" <<'EOF'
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
EOF
