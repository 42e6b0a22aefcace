#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Two commands run alternately in pairs, and the spread of their per-pair ratio.

   bench_pairs.py [--runs N] [--warmup W] [--cores LIST] [--prepare CMD] NAME A -- B

A and B are shell commands (run by /bin/sh, their output thrown away). Each pair runs A then B,
the next pair B then A, so neither always meets the machine first; every run is pinned to the
same cores (taskset). --prepare runs before each command, untimed (to restore a file a command
rewrites, say). Prints one line: NAME, min / median / max of A's time over B's within a pair,
and the medians of each. With --json FILE the times are written there too.
"""
import argparse
import json
import statistics
import subprocess
import sys
import time


def timed(command, cores, prepare):
    if prepare:
        subprocess.run(prepare, shell=True, check=True)
    start = time.perf_counter()
    done = subprocess.run(["taskset", "-c", cores, "/bin/sh", "-c", command],
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    elapsed = time.perf_counter() - start
    if done.returncode != 0:
        sys.exit(f"bench_pairs: '{command}' failed: {done.stderr.decode(errors='replace')}")
    return elapsed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--warmup", type=int, default=1)
    parser.add_argument("--cores", default="2,3")
    parser.add_argument("--prepare", default="")
    parser.add_argument("--json", default="")
    parser.add_argument("name")
    parser.add_argument("rest", nargs=argparse.REMAINDER)
    options = parser.parse_args()
    if "--" not in options.rest:
        sys.exit("bench_pairs: the two commands are separated by --")
    split = options.rest.index("--")
    a, b = " ".join(options.rest[:split]), " ".join(options.rest[split + 1:])

    for _ in range(options.warmup):
        timed(a, options.cores, options.prepare)
        timed(b, options.cores, options.prepare)
    times_a, times_b, ratios = [], [], []
    for i in range(options.runs):
        if i % 2 == 0:
            ta = timed(a, options.cores, options.prepare)
            tb = timed(b, options.cores, options.prepare)
        else:
            tb = timed(b, options.cores, options.prepare)
            ta = timed(a, options.cores, options.prepare)
        times_a.append(ta)
        times_b.append(tb)
        ratios.append(ta / tb)
    print(f"{options.name}: {min(ratios):.2f} / {statistics.median(ratios):.2f} / {max(ratios):.2f} x "
          f"(min / median / max of {options.runs} pairs; medians {statistics.median(times_a) * 1000:.0f} ms "
          f"against {statistics.median(times_b) * 1000:.0f} ms)")
    if options.json:
        json.dump({"name": options.name, "a": times_a, "b": times_b, "ratios": ratios}, open(options.json, "w"))


main()
