#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/licence-lines.py on a small folder of its own (not a git checkout): the line goes after a
# shebang or an XML declaration, first elsewhere, into a .license file beside a JSON file, never
# into data; a second run changes nothing; --check names a file without the line and a kind of
# file it has no rule for, and passes once all are marked.
set -euo pipefail
script="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
status=0
fail() {
  echo "FAILED: $*" >&2
  status=1
}
line='SPDX-License-Identifier: GPL-3.0-or-later'

mkdir -p "$scratch/top/src" "$scratch/top/fuzz/seeds"
cd "$scratch/top"
printf '#!/bin/sh\necho hi\n' >run.sh
printf '// The reader.\nint x;\n' >src/reader.cpp
printf '<?xml version="1.0"?>\n<a/>\n' >list.xml.in
printf '{"version": 6}\n' >CMakePresets.json
printf 'seed\xe6 bytes' >fuzz/seeds/one
printf 'x\xe6\r\n' >src/old.h  # not UTF-8, CR LF: only the line is added
printf '[name]\n' >page.h2m
cp -r . "$scratch/before"

"$script" --check . 2>"$scratch/check.err" && fail "--check passed on unmarked files"
for f in run.sh src/reader.cpp list.xml.in CMakePresets.json src/old.h page.h2m; do
  grep -q "^$f: no SPDX" "$scratch/check.err" || fail "--check did not name $f"
done
grep -q "fuzz/seeds/one" "$scratch/check.err" && fail "--check named a fuzz seed"
cmp -s run.sh "$scratch/before/run.sh" || fail "--check changed a file"
[[ -e CMakePresets.json.license ]] && fail "--check made a .license file"

"$script" . >/dev/null || fail "adding the lines failed"
expect() {  # expect FILE TEXT: FILE holds exactly TEXT
  [[ "$(cat "$1")" == "$2" ]] || fail "$1 holds \"$(cat "$1")\", not \"$2\""
}
expect run.sh $'#!/bin/sh\n# '"$line"$'\necho hi'
expect src/reader.cpp $'// '"$line"$'\n// The reader.\nint x;'
expect list.xml.in $'<?xml version="1.0"?>\n<!-- '"$line"$' -->\n<a/>'
expect CMakePresets.json '{"version": 6}'
expect CMakePresets.json.license "$line"
expect page.h2m $'# '"$line"$'\n[name]'
cmp -s fuzz/seeds/one "$scratch/before/fuzz/seeds/one" || fail "a fuzz seed was changed"
printf '// %s\nx\xe6\r\n' "$line" | cmp -s - src/old.h || fail "src/old.h lost its own bytes"

cp -r . "$scratch/once"
"$script" . >/dev/null || fail "the second run failed"
diff -r . "$scratch/once" >/dev/null || fail "the second run changed what the first had marked"
"$script" --check . || fail "--check failed once every file is marked"

printf 'data\n' >notes.weird
"$script" --check . 2>"$scratch/check.err" && fail "--check passed a kind of file it has no rule for"
grep -q "^notes.weird: no rule" "$scratch/check.err" || fail "--check did not name notes.weird"
exit $status
