#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a translation is not complete: takes every marked text of the sources into a copy
of each .ts file (lupdate, as `update_translations` does, but keeping gone texts marked), then
names every text that is unfinished (new, or never translated), obsolete (gone from the
sources), or whose translation's placeholders (%1 … %9, %n) or accelerator differ from the
English text's.

check_translations.py LUPDATE SOURCES_DIR TS_FILE...
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:[1-9]|n)")


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text or ""))


def accelerators(text):
    return len(re.findall(r"&(?!&)\S", (text or "").replace("&&", "")))


def check(ts_path, lupdate, sources):
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        copy = folder + "/" + ts_path.rsplit("/", 1)[-1]
        shutil.copyfile(ts_path, copy)
        subprocess.run([lupdate, "-tr-function-alias", "translate+=Tr,QT_TRANSLATE_NOOP+=LSW_TR_NOOP",
                        "-locations", "none", "-silent", sources, "-ts", copy], check=True)
        root = ET.parse(copy).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            where = f"{ts_path}: [{name}] {source!r}"
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("obsolete", "vanished"):
                problems.append(f"{where}: no longer in the sources (run update_translations)")
                continue
            if kind == "unfinished":
                problems.append(f"{where}: not translated")
                continue
            forms = [f.text for f in translation.iter("numerusform")] or [translation.text]
            for form in forms:
                if not form:
                    problems.append(f"{where}: a plural form is empty")
                    continue
                wanted = placeholders(source)
                if message.get("numerus") == "yes":
                    wanted = sorted(set(wanted))
                    got = sorted(set(placeholders(form)))
                else:
                    got = placeholders(form)
                if got != wanted:
                    problems.append(f"{where}: the placeholders {got} differ from the English {wanted}")
                if accelerators(form) != accelerators(source):
                    problems.append(f"{where}: the translation {form!r} has not the English text's accelerator")
    return problems


def main():
    lupdate, sources, *ts_files = sys.argv[1:]
    problems = []
    for ts in ts_files:
        problems += check(ts, lupdate, sources)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} problems in the translations")
        return 1
    print(f"{len(ts_files)} translations complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())
