#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the end of a test run: each step and part with its time and result, then, for what
failed, the names of the failing tests and the last lines of their output, so that the summary
alone tells what to look at.

    scripts/ci-summary.py SUMMARY_FILE [TOTAL_SECONDS]

SUMMARY_FILE is the one scripts/ci-steps.sh writes. Exits 0; the run's status is the caller's.
"""

import os
import re
import sys
import xml.etree.ElementTree as ElementTree

TAIL_LINES = 25
FAILING_TESTS_SHOWN = 10
MARKED_LINES = 15
# Lines that say what went wrong in the output of a script or a compiler.
MARKED = re.compile(r"FAILED|[Ee]rror:|ERROR|Assertion|Sanitizer|==[0-9]+==|deadly signal|Timeout|timed out")


def minutes(seconds):
    seconds = int(seconds)
    return f"{seconds // 60} min {seconds % 60:02d} s" if seconds >= 60 else f"{seconds} s"


def shown(result):
    return f"{'passed' if result == 'passed' else 'FAILED':<7}"


def read_steps(path):
    steps, parts = [], []
    with open(path, encoding="utf-8", errors="replace") as summary:
        for line in summary:
            fields = line.rstrip("\n").split("\t")
            if len(fields) != 6:
                continue
            name, start, seconds, result, log, junit = fields
            entry = {"name": name, "start": float(start or 0), "seconds": int(seconds or 0),
                     "result": result, "log": log, "junit": junit, "parts": []}
            (parts if log.startswith("part-of:") else steps).append(entry)
    steps.sort(key=lambda step: step["start"])
    for part in sorted(parts, key=lambda part: part["start"]):
        owner = next((step for step in steps if step["log"] == part["log"][len("part-of:"):]), None)
        if owner is not None:
            owner["parts"].append(part)
        else:
            steps.append(part)
    return steps


def log_lines(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as log:
            return log.read().splitlines()
    except OSError:
        return []


def section(lines, name):
    """The lines of a step's log from the part's "== NAME" line up to the next part's."""
    start = next((i for i, line in enumerate(lines) if line == f"== {name}"), None)
    if start is None:
        return lines
    end = next((i for i in range(start + 1, len(lines)) if lines[i].startswith("== ")), len(lines))
    return lines[start:end]


def failed_tests(junit):
    """(name, output) of each failed test of a CTest JUnit report, or None without a report."""
    try:
        root = ElementTree.parse(junit).getroot()
    except (OSError, ElementTree.ParseError):
        return None
    failures = []
    for case in root.iter("testcase"):
        if case.get("status") in ("fail", "failed") or case.find("failure") is not None:
            output = case.findtext("system-out") or ""
            failures.append((case.get("name", "?"), output))
    return failures


def counted(junit):
    try:
        root = ElementTree.parse(junit).getroot()
    except (OSError, ElementTree.ParseError):
        return ""
    total = sum(1 for _ in root.iter("testcase"))
    failed = len(failed_tests(junit) or [])
    return f": {failed} of {total} tests failed" if failed else f": {total} tests"


GTEST_FAILED = re.compile(r"^\[  FAILED  \] (\S+) \(")
BLOCK_LINES = 30


def gtest_failures(lines):
    """(name, lines) of each failed test in GoogleTest output: from its "[ RUN      ]" line to its
    "[  FAILED  ]" line, so that the assertion shows however much else the run printed."""
    blocks = []
    for end, line in enumerate(lines):
        match = GTEST_FAILED.match(line)
        if not match:
            continue
        name = match.group(1)
        start = next((i for i in range(end, -1, -1) if lines[i].startswith(f"[ RUN      ] {name}")), None)
        if start is None:
            # --gtest_brief prints no "[ RUN      ]" line: the test's output is what came after
            # the last line that closed another test's (an outcome, or a skip and its reason).
            start = end
            while start > 0 and end - start < BLOCK_LINES:
                before = lines[start - 1]
                if before.startswith("[  ") or before.startswith("[==") or before.startswith("[--"):
                    break
                if start >= 2 and lines[start - 2].endswith(": Skipped"):
                    break
                start -= 1
        if start is not None:
            block = lines[start:end + 1]
            if len(block) > BLOCK_LINES:
                block = block[:BLOCK_LINES // 2] + ["..."] + block[-BLOCK_LINES // 2:]
            blocks.append((name, block))
    return blocks


def show_log(lines, indent="    "):
    """A failed step's or part's own lines: its failed GoogleTest tests whole, else the lines that
    say what went wrong and the last lines."""
    blocks = gtest_failures(lines)
    for name, block in blocks[:FAILING_TESTS_SHOWN]:
        print(f"{indent[:-2]}test {name}:")
        for line in block:
            print(f"{indent}{line}")
    if len(blocks) > FAILING_TESTS_SHOWN:
        print(f"{indent[:-2]}and {len(blocks) - FAILING_TESTS_SHOWN} more: "
              + ", ".join(name for name, _ in blocks[FAILING_TESTS_SHOWN:]))
    if blocks:
        print(f"{indent[:-2]}the last lines:")
        for line in lines[-5:]:
            print(f"{indent}{line}")
        return
    show_tail(lines, indent)


def show_tail(lines, indent="    "):
    marked = [line for line in lines if MARKED.search(line)][:MARKED_LINES]
    tail = lines[-TAIL_LINES:]
    for line in marked:
        if line not in tail:
            print(f"{indent}{line}")
    if marked and any(line not in tail for line in marked):
        print(f"{indent}...")
    for line in tail:
        print(f"{indent}{line}")


def ctest_outcome(lines, name):
    """What ctest's own line for the test says of it ("***Failed", "***Timeout", "Subprocess
    aborted" ...), from the step's log."""
    pattern = re.compile(r"Test +#\d+: " + re.escape(name) + r" [ .]*(.*)$")
    for line in lines:
        match = pattern.search(line)
        if match:
            return match.group(1).strip()
    return "failed"


def explain(step):
    print(f"-- {step['name']}")
    if step["junit"] != "-":
        failures = failed_tests(step["junit"])
        if failures:
            lines = log_lines(step["log"])
            for name, output in failures[:FAILING_TESTS_SHOWN]:
                output_lines = output.splitlines()
                blocks = gtest_failures(output_lines)
                if blocks:
                    print(f"  test {name}: {ctest_outcome(lines, name)}:")
                    for line in blocks[0][1]:
                        print(f"    {line}")
                else:
                    print(f"  test {name}: {ctest_outcome(lines, name)}; the last lines of its output:")
                    show_tail(output_lines)
            if len(failures) > FAILING_TESTS_SHOWN:
                names = ", ".join(name for name, _ in failures[FAILING_TESTS_SHOWN:])
                print(f"  and {len(failures) - FAILING_TESTS_SHOWN} more: {names}")
            return
    show_log(log_lines(step["log"]))


def clock(seconds):
    seconds = max(int(seconds), 0)
    return f"{seconds // 60}:{seconds % 60:02d}"


def alongside(step, steps):
    """The steps that ran while this one did (the run starts some side by side). The times are
    whole seconds: steps one after another may seem to share one."""
    end = step["start"] + step["seconds"]
    return [other for other in steps if other is not step
            and other["start"] < end - 1 and step["start"] < other["start"] + other["seconds"] - 1]


def main():
    steps = read_steps(sys.argv[1])
    total = float(sys.argv[2]) if len(sys.argv) > 2 else sum(step["seconds"] for step in steps)
    red = [step for step in steps if step["result"] != "passed"]
    began = min((step["start"] for step in steps), default=0)
    print()
    print(f"== Summary of the test run: {'FAILED' if red else 'passed'} in {minutes(total)}")
    # Each step's own time and when it began (minutes:seconds into the run); a step that ran
    # beside others is marked, as the times of those add up to more than the run took.
    for step in steps:
        extra = counted(step["junit"]) if step["junit"] != "-" else ""
        mark = " (alongside)" if step["seconds"] > 0 and alongside(step, steps) else ""
        print(f"  {shown(step['result'])} {minutes(step['seconds']):>12} at {clock(step['start'] - began):>5}"
              f"  {step['name']}{extra}{mark}")
        for part in step["parts"]:
            print(f"  {shown(part['result'])} {minutes(part['seconds']):>12} at {clock(part['start'] - began):>5}"
                  f"    {part['name']}")
    if not red:
        return
    print()
    print("== What failed")
    for step in red:
        failed_parts = [part for part in step["parts"] if part["result"] != "passed"]
        if failed_parts:
            lines = log_lines(step["log"])
            for part in failed_parts:
                print(f"-- {step['name']}: {part['name']}")
                show_log(section(lines, part["name"]))
        else:
            explain(step)


if __name__ == "__main__":
    main()
