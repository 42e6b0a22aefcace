#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Ratios of medians from one Google Benchmark JSON file, against their goals.

   bench_ratios.py FILE NUMERATOR DENOMINATOR GOAL [NUMERATOR DENOMINATOR GOAL ...]

Each benchmark's repetitions are read as they ran (random interleaving puts them in any order);
the ratio is the median of the numerator over the median of the denominator, and beside it the
spread of each (min / median / max of its real time), so a noisy machine shows.
"""
import json
import statistics
import sys


def main():
    runs = json.load(open(sys.argv[1]))["benchmarks"]
    times = {}
    for run in runs:
        if run.get("run_type") != "iteration":
            continue
        if run.get("error_occurred"):
            sys.exit(f"{run['name']}: {run.get('error_message')}")
        times.setdefault(run["run_name"], []).append(run["real_time"])
    args = sys.argv[2:]
    for i in range(0, len(args), 3):
        top, bottom, goal = args[i], args[i + 1], float(args[i + 2])
        a, b = times[top], times[bottom]
        ratio = statistics.median(a) / statistics.median(b)
        verdict = "met" if ratio <= goal else "MISSED"
        print(f"{top} / {bottom}: {ratio:.2f}x (goal <= {goal}x: {verdict})")
        for name, values in ((top, a), (bottom, b)):
            print(f"    {name}: min {min(values):.1f} / median {statistics.median(values):.1f} / "
                  f"max {max(values):.1f} ({len(values)} runs)")


main()
