#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""licence-lines.py [--check] [FOLDER]: gives every file the project wrote its
"SPDX-License-Identifier:" line, or with --check only names those that lack one (and any file of a
kind that has no rule here yet) and exits 1.

FOLDER is the project's top folder (by default the one holding this script); its files are the
ones git knows or would add (tracked, and untracked but not ignored), or, outside a git checkout,
every file but the build folders. Run it again after a merge brings in files that lack the line:
it only ever adds the line, after a shebang or an XML declaration, and leaves a file that has one
as it is.
"""

import fnmatch
import os
import subprocess
import sys

LICENCE = "GPL-3.0-or-later"
# Files under another licence than the project's own. AppStream wants a metainfo file under a
# permissive licence, and its <metadata_license> says which.
OTHER_LICENCES = {"packaging/linkstow.metainfo.xml.in": "FSFAP"}

# (patterns, how the line is written). The first matching pattern decides; a pattern without a
# "/" is matched against the file's name, one with a "/" against its path from the top folder.
SLASHES = "// {}"
HASH = "# {}"
SEMICOLON = "; {}"
XML = "<!-- {} -->"
SIDECAR = None  # no comments possible: the line goes into FILE.license beside it, as REUSE does
RULES = [
    (["*.cpp", "*.h", "*.inc", "*.h.in", "*.rc.in"], SLASHES),
    (["CMakeLists.txt", "*.cmake", "*.sh", "*.py", "*.pl", ".ci/run", "*.bash-completion",
      "*.desktop", "*.desktop.in", "*.h2m", "*.yml", "*.yaml", ".clang-format", ".clang-tidy",
      ".gitignore"], HASH),
    (["*.nsi", "*.nsh"], SEMICOLON),
    (["*.xml", "*.xml.in", "*.qrc", "*.md", "*.html"], XML),
    (["*.json"], SIDECAR),
]
# Files that carry no line of their own: licence texts and notices, data whose every byte is the
# point (pictures, fuzz seeds), formats without comments that tools rewrite (translations, which
# lupdate writes anew), and the Debian changelog, whose format has no comments. The Debian
# copyright file's "Files: *" covers them.
UNMARKED = ["COPYING", "packaging/copyright", "packaging/changelog.in", "packaging/windows/*.txt",
            "*.license", "*.png", "*.ico", "*.svg", "fuzz/seeds/*", "*.ts", "*.qm"]


def matches(path, patterns):
    name = os.path.basename(path)
    return any(fnmatch.fnmatchcase(path if "/" in p else name, p) for p in patterns)


def style_of(path):
    """The line's format for PATH, SIDECAR, "unmarked", or "unknown"."""
    if matches(path, UNMARKED):
        return "unmarked"
    for patterns, style in RULES:
        if matches(path, patterns):
            return style
    return "unknown"


def project_files(top):
    try:
        listed = subprocess.run(
            ["git", "-C", top, "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
            check=True, capture_output=True).stdout.decode()
        files = [f for f in listed.split("\0") if f]
    except (OSError, subprocess.CalledProcessError):
        files = []
        for folder, subfolders, names in os.walk(top):
            subfolders[:] = [s for s in subfolders
                             if not (folder == top and (s.startswith("build") or s in (".git", "out")))]
            files += [os.path.relpath(os.path.join(folder, n), top) for n in names]
    # A tracked file deleted in the worktree is listed too, and a submodule is a folder.
    return sorted(f for f in files if os.path.isfile(os.path.join(top, f)))


def has_line(lines):
    return any("SPDX-License-Identifier:" in line for line in lines[:5])


def with_line(text, line):
    """TEXT with LINE added: after a shebang or an XML declaration, else first."""
    first, newline, rest = text.partition("\n")
    if first.startswith("#!") or first.startswith("<?xml"):
        return first + "\n" + line + "\n" + rest if newline else first + "\n" + line + "\n"
    return line + "\n" + text


def main(argv):
    check = "--check" in argv
    folders = [a for a in argv if a != "--check"]
    top = os.path.abspath(folders[0] if folders else os.path.join(os.path.dirname(__file__), ".."))
    lacking, unknown = [], []
    for path in project_files(top):
        style = style_of(path)
        if style == "unmarked":
            continue
        if style == "unknown":
            unknown.append(path)
            continue
        identifier = "SPDX-License-Identifier: " + OTHER_LICENCES.get(path, LICENCE)
        full = os.path.join(top, path)
        if style is SIDECAR:
            full, style = full + ".license", "{}"
            if not os.path.exists(full):
                lacking.append(path)
                if not check:
                    with open(full, "w", encoding="utf-8") as f:
                        f.write(identifier + "\n")
                continue
        # Bytes that are not UTF-8 (a Windows-1252 fixture) pass through untouched.
        with open(full, encoding="utf-8", errors="surrogateescape", newline="") as f:
            text = f.read()
        if has_line(text.split("\n")):
            continue
        lacking.append(path)
        if not check:
            with open(full, "w", encoding="utf-8", errors="surrogateescape", newline="") as f:
                f.write(with_line(text, style.format(identifier)))
    for path in unknown:
        print(f"{path}: no rule for this kind of file in scripts/licence-lines.py: add its comment "
              "style to RULES, or to UNMARKED if it cannot or need not carry the line", file=sys.stderr)
    if check:
        for path in lacking:
            print(f"{path}: no SPDX-License-Identifier line (scripts/licence-lines.py adds it)",
                  file=sys.stderr)
        return 1 if lacking or unknown else 0
    for path in lacking:
        print(f"added the line to {path}")
    return 1 if unknown else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
