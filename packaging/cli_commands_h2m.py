#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""cli_commands_h2m.py PROGRAM OUTPUT: writes a help2man include file whose COMMANDS section holds
every command's own --help (what it does, its usage, its arguments and options), so the manual
page lists each command with everything it takes. The commands are the ones the program's
--help lists."""

import re
import subprocess
import sys


def run(*arguments):
    return subprocess.run(arguments, check=True, capture_output=True, text=True).stdout


def roff(text):
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + text if text[:1] in (".", "'") else text


def commands(program):
    listed, inside = [], False
    for line in run(program, "--help").splitlines():
        if not line.startswith(" "):
            inside = line == "Subcommands:"
        elif inside and re.match(r"^  \S", line):
            listed.append(line.split()[0])
    return listed


def entries(lines):
    """The "  NAME   what it is" lines of a help, with their continuation lines joined."""
    found = []
    for line in lines:
        if re.match(r"^  \S", line):
            name, _, what = line.strip().partition("  ")
            found.append([name.strip(), what.strip()])
        elif line.startswith("   ") and found:
            found[-1][1] = (found[-1][1] + " " + line.strip()).strip()
    return found


def command_section(program, command):
    lines = run(program, command, "--help").splitlines()
    description = lines[0] if lines else ""
    usage = next((line for line in lines if line.startswith("Usage: ")), "Usage: " + command)
    usage = usage[len("Usage: "):]
    if not usage.startswith("linkstow-cli "):
        usage = "linkstow-cli " + usage
    out = [f'.SS "{roff(usage)}"', roff(description)]
    for name, what in entries(lines[1:]):
        out += [".TP", f".B {roff(name)}", roff(what)]
    return out


def main():
    program, output = sys.argv[1], sys.argv[2]
    text = ["[COMMANDS]"]
    for command in commands(program):
        text += command_section(program, command)
    with open(output, "w", encoding="utf-8") as file:
        file.write("\n".join(text) + "\n")


if __name__ == "__main__":
    main()
