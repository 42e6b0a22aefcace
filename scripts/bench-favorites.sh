#!/usr/bin/env bash
# Whole-process figures for the Favorites loader: builds what it needs if necessary, makes
# Favorites trees of 10,000 and 100,000 links in a temporary folder, and compares in one run
#
#   linkstow-cli favorites DIR >/dev/null   against   read_all_files DIR
#
# (the floor: list every folder, read every file once), then measures peak memory per node.
#
#   scripts/bench-favorites.sh [RUNS]      (10 unless given; BENCH_BUILD_DIR moves the build)
#
# Prints the ratios against the goals: within 1.3x the floor at 100,000 links, 100,000 links at
# most 11x the time of 10,000, and at most 1 KiB of peak memory per node beyond its texts.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BENCH_BUILD_DIR:-$root/build-bench}
runs=${1:-10}

for tool in hyperfine python3 /usr/bin/time; do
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

hyperfine -N --warmup 2 --runs "$runs" --output=null --export-json "$work/times.json" \
  -n "floor 100000" "$floor $work/100000" \
  -n "cli 100000" "$cli favorites $work/100000" \
  -n "cli 10000" "$cli favorites $work/10000"

peak_kib() { /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -n 1; }
peak_full=$(peak_kib "$cli" favorites "$work/100000")
peak_empty=$(peak_kib "$cli" favorites "$work/empty")
"$cli" favorites "$work/100000" >"$work/tree.json"

python3 - "$work/times.json" "$work/tree.json" "$peak_full" "$peak_empty" <<'EOF'
import json, sys

times = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
floor = times["floor 100000"]["median"]
full = times["cli 100000"]["median"]
tenth = times["cli 10000"]["median"]

nodes = 0
texts = 0
pending = [json.load(open(sys.argv[2]))]
while pending:
    node = pending.pop()
    nodes += 1
    texts += sum(len(node[field].encode()) for field in ("key", "text", "tag"))
    pending.extend(node["children"])

peak = (int(sys.argv[3]) - int(sys.argv[4])) * 1024
per_node = (peak - texts) / nodes

def verdict(ok):
    return "met" if ok else "MISSED"

print()
print(f"medians: floor {floor * 1000:.0f} ms, cli at 100,000 {full * 1000:.0f} ms, cli at 10,000 {tenth * 1000:.0f} ms")
print(f"cli / floor at 100,000 links:   {full / floor:.2f}x   (goal <= 1.30x: {verdict(full / floor <= 1.3)})")
print(f"cli 100,000 / cli 10,000:       {full / tenth:.2f}x   (goal <= 11x: {verdict(full / tenth <= 11)})")
print(f"peak memory beyond the process: {peak / 2**20:.1f} MiB for {nodes} nodes holding {texts / 2**20:.1f} MiB of texts")
print(f"peak memory per node beyond its texts: {per_node:.0f} bytes   (goal <= 1024: {verdict(per_node <= 1024)})")
EOF
