#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails on any include in src/ that points upward or sideways through the layers:
#   platform -> trees -> favorites, handheld -> hotsync -> sync, exchange -> editing -> app -> app/cli,
#   app/demo, app/gui
# A file may include its own folder's headers and those of any layer below its own; favorites
# and handheld stand side by side and know nothing of each other, as do sync and exchange (the
# bookmark file formats) and the three programs. The build enforces the same (each library
# compiles against an include root that holds only itself and what it links, src/CMakeLists.txt);
# this says in words which include broke which rule.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root/src"

declare -A rank=(
  [platform]=0 [trees]=1 [favorites]=2 [handheld]=2 [hotsync]=3 [sync]=4 [editing]=5
  [exchange]=4 [app]=6 [app/cli]=7 [app/demo]=7 [app/gui]=7
)

# The layer a path below src/ belongs to: its first folder, or app's own subfolder.
layer_of() {
  case "$1" in
    app/cli/* | app/demo/* | app/gui/*) echo "${1%%/*}/$(echo "$1" | cut -d/ -f2)" ;;
    *) echo "${1%%/*}" ;;
  esac
}

status=0
while IFS= read -r file; do
  from="$(layer_of "$file")"
  if [[ -z "${rank[$from]+set}" ]]; then
    echo "$file: the folder $from is not in the layer list of scripts/check-layers.sh" >&2
    status=1
    continue
  fi
  while IFS= read -r included; do
    to="$(layer_of "$included")"
    [[ "$to" == "$from" ]] && continue
    if [[ -z "${rank[$to]+set}" ]]; then
      echo "$file: includes \"$included\" of the unknown folder $to" >&2
      status=1
    elif ((rank[$to] >= rank[$from])); then
      echo "$file: includes \"$included\", but $from may not use $to" >&2
      status=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\/[^"]*\)".*/\1/p' "$file")
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort)

if ((status == 0)); then echo "include layers: every include points downward"; fi
exit $status
