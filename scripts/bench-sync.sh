#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "Synchronize" at scale (bench/sync): builds sync_bench if necessary and runs it pinned to two
# cores, its benchmarks in random interleaved order, each repeated, and prints the goals as
# ratios of medians measured in that one run:
#
#   copying 8,000 links into one folder / copying 4,000        (goal <= 2.2x)
#   load + copying 10 links into a 40,000-file folder / load  (goal <= 1.5x)
#   load + a pass with nothing to copy / load                 (goal <= 1.1x)
#
#   scripts/bench-sync.sh [REPETITIONS]   (5 unless given; BENCH_BUILD_DIR moves the build,
#                                          BENCH_CORES the cores, "2,3" unless given)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BENCH_BUILD_DIR:-$root/build-bench}
repetitions=${1:-5}
cores=${BENCH_CORES:-2,3}

cmake -S "$root" --preset bench -B "$build" >/dev/null
cmake --build "$build" --target sync_bench >/dev/null
work=$(mktemp -d "${TMPDIR:-/tmp}/linkstow-bench-sync-XXXXXX")
trap 'rm -rf "$work"' EXIT

taskset -c "$cores" "$build/bench/sync/sync_bench" --benchmark_enable_random_interleaving=true \
  --benchmark_repetitions="$repetitions" --benchmark_out="$work/sync.json" --benchmark_out_format=json \
  --benchmark_report_aggregates_only=false >/dev/null

python3 "$root/scripts/bench_ratios.py" "$work/sync.json" \
  "BM_CopyIntoOneFolder/8000/iterations:1" "BM_CopyIntoOneFolder/4000/iterations:1" 2.2 \
  "BM_CopyIntoOneFolder/2000/iterations:1" "BM_CopyIntoOneFolder/1000/iterations:1" 2.2 \
  "BM_LoadAndCopyTen" "BM_LoadBigFolder" 1.5 \
  "BM_LoadAndNothingToCopy" "BM_LoadBigFolder" 1.1
