#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy with the repository's .clang-tidy over the core: every source under src/ but
# the Qt windows of src/app/gui, and the headers of src/ they include. Takes the compile commands
# of the "lint" preset (build-lint/, or $LINKSTOW_LINT_BUILD_DIR), which it configures; nothing
# is built. Fails on any finding and prints the findings of each file that has one.
#
#   scripts/clang-tidy.sh [FILE...]      (the whole core unless files are given)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LINKSTOW_LINT_BUILD_DIR:-$root/build-lint}"
started=$SECONDS

command -v clang-tidy >/dev/null || { echo "clang-tidy.sh: clang-tidy is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
cmake -S "$root" --preset lint -B "$build" >/dev/null

if (($# > 0)); then
  sources=("$@")
else
  # The core's translation units as this machine compiles them: the Windows-only sources are
  # not in this compile database, and clang-tidy would only guess their flags.
  mapfile -t sources < <(python3 - "$build/compile_commands.json" "$root" <<'EOF'
import json, os, sys
root = os.path.join(sys.argv[2], "src") + os.sep
gui = os.path.join(root, "app", "gui") + os.sep
for entry in json.load(open(sys.argv[1])):
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    if path.startswith(root) and not path.startswith(gui):
        print(path)
EOF
  )
fi
if ((${#sources[@]} == 0)); then
  echo "clang-tidy.sh: no core sources in $build/compile_commands.json" >&2
  exit 1
fi

# One clang-tidy a file, as many at once as there are cores; each prints only when it finds
# something, so the findings of different files do not mix.
status=0
printf '%s\0' "${sources[@]}" | xargs -0 -n 1 -P "$(nproc)" sh -c '
  out=$(clang-tidy -p "$0" --quiet --warnings-as-errors="*" "$1" 2>&1) && exit 0
  printf "%s\n\n" "$out" | grep -v "^[0-9]* warnings\? generated\.$"
  exit 1' "$build" || status=1

if ((status != 0)); then
  echo "clang-tidy: findings above (checks in .clang-tidy)" >&2
  exit 1
fi
echo "clang-tidy: ${#sources[@]} files clean in $((SECONDS - started)) s"
