#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes src/platform/search_fold_table.inc: for every character that a search should see as
another (another letter case, an accent, a full-width or compatibility form), what it reads as.

A search folds a text as a collation at its first strength does: letter case, accents and the
width of a character do not count. That is NFKD, then every combining mark dropped, then case
folding, applied to the character alone. Hangul syllables stay whole (their jamo would match
parts of other syllables), as do characters whose folded form is empty.

Run it again with a newer Python to follow a newer Unicode version; the table says which one
made it."""
import sys
import unicodedata


def fold(cp: int) -> str:
    ch = chr(cp)
    decomposed = unicodedata.normalize("NFKD", ch)
    kept = "".join(c for c in decomposed if not unicodedata.category(c).startswith("M"))
    folded = unicodedata.normalize("NFC", kept.casefold())
    return folded


def main() -> int:
    out_path = sys.argv[1] if len(sys.argv) > 1 else "src/platform/search_fold_table.inc"
    rows = []
    for cp in range(0x80, 0x110000):
        if 0xD800 <= cp <= 0xDFFF or 0xAC00 <= cp <= 0xD7A3:
            continue
        category = unicodedata.category(chr(cp))
        if category in ("Cn", "Co", "Cs"):
            continue
        folded = fold(cp)
        if folded == chr(cp) or folded == "":
            continue
        encoded = folded.encode("utf-8")
        if len(encoded) > 15:
            continue
        rows.append((cp, encoded))
    with open(out_path, "w", encoding="utf-8") as out:
        out.write("// SPDX-License-Identifier: GPL-3.0-or-later\n")
        out.write("// Made by scripts/make-search-fold-table.py from Unicode %s; do not edit.\n"
                  % unicodedata.unidata_version)
        out.write("// Each row: a character, then the UTF-8 it reads as in a search.\n")
        for cp, encoded in rows:
            literal = "".join("\\x%02x" % b for b in encoded)
            out.write('{0x%05X, "%s"},\n' % (cp, literal))
    print("%d rows" % len(rows))
    return 0


if __name__ == "__main__":
    sys.exit(main())
