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
    """The items of a help: ["NAME", "what it is"] for each "  NAME   what it is" line, with its
    continuation lines joined, and ["", "text"] for the heading of an option group, whose
    options (indented by four) follow it as items of their own."""
    found, indent = [], 2
    for line in lines:
        if line.startswith("[Option Group:"):
            found.append(["", ""])
            indent = 4
            continue
        if not line.startswith(" "):
            indent = 2
            continue
        depth = len(line) - len(line.lstrip())
        text = line.strip()
        if text == "Options:":
            continue
        if depth == indent:
            name, _, what = text.partition("  ")
            found.append([name.strip(), what.strip()])
        elif indent == 4 and depth == 2:
            # The group's description and its rule ("[Exactly 1 of ... is required]").
            sentence = text.strip("[]").strip()
            sentence = sentence[:1].upper() + sentence[1:]
            found[-1][1] = (found[-1][1] + " " + sentence.rstrip(".") + ".").strip()
        elif depth > indent and found and found[-1][0]:
            found[-1][1] = (found[-1][1] + " " + text).strip()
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
        if name:
            out += [".TP", f".B {roff(name)}", roff(what)]
        else:
            out += [".PP", roff(what)]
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
