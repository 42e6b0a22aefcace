#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy with the repository's .clang-tidy over the core: every source under src/ but
# the Qt windows of src/app/gui, and the headers of src/ they include. Takes the compile commands
# of the "lint" preset (build-lint/, or $LINKSTOW_LINT_BUILD_DIR), which it configures; nothing
# is built. Fails on any finding and prints the findings of each file that has one. Files found
# clean before and unchanged since are not checked again (the verdicts are kept in
# $LINKSTOW_TIDY_CACHE, else ${XDG_CACHE_HOME:-~/.cache}/linkstow/clang-tidy).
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
#
# A file found clean is not checked again while nothing that clang-tidy reads of it changes: its
# verdict is kept under the hash of this clang-tidy, its configuration and options, the file's
# compile command and the file as the preprocessor gives it (every header it includes, comments
# and NOLINT marks kept, the clone's folder written as one word so that any clone finds it). A
# file with a finding is checked on every run.
tidy_cache="${LINKSTOW_TIDY_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/linkstow/clang-tidy}"
mkdir -p "$tidy_cache"
tidy_options='--quiet --warnings-as-errors=*'
tidy_id=$({
  clang-tidy --version
  echo "$tidy_options"
  find "$root" -name .clang-tidy -not -path "$root/build*" | sort | xargs cat
} | sha256sum | cut -c1-64)
export tidy_cache tidy_options tidy_id root build
# The preprocessor's command for each file: its compile command with -E in place of the object.
mapfile -t preprocess < <(python3 - "$build/compile_commands.json" "${sources[@]}" <<'EOF'
import json, os, shlex, sys
commands = {}
for entry in json.load(open(sys.argv[1])):
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    kept, skip = [], False
    for word in shlex.split(entry["command"]):
        if skip:
            skip = False
        elif word in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
        elif word not in ("-c", "-MD", "-MMD"):
            kept.append(word)
    commands[path] = "cd " + shlex.quote(entry["directory"]) + " && " + shlex.join(kept + ["-E", "-C", "-o", "-"])
for source in sys.argv[2:]:
    print(commands.get(os.path.normpath(os.path.abspath(source)), "false"))
EOF
)
status=0
for i in "${!sources[@]}"; do printf '%s\0%s\0' "${sources[$i]}" "${preprocess[$i]}"; done |
  xargs -0 -n 2 -P "$(nproc)" sh -c '
  key=""
  if expanded=$(sh -c "$1" 2>/dev/null); then
    key=$(printf "%s\n" "$tidy_id" "$1" "$expanded" | sed "s|$root|<root>|g" | sha256sum | cut -c1-64)
    [ -e "$tidy_cache/$key" ] && exit 0
  fi
  # shellcheck disable=SC2086
  if out=$(clang-tidy -p "$build" $tidy_options "$0" 2>&1); then
    [ -n "$key" ] && : >"$tidy_cache/$key"
    exit 0
  fi
  printf "%s\n\n" "$out" | grep -v "^[0-9]* warnings\? generated\.$"
  exit 1' || status=1

if ((status != 0)); then
  echo "clang-tidy: findings above (checks in .clang-tidy)" >&2
  exit 1
fi
echo "clang-tidy: ${#sources[@]} files clean in $((SECONDS - started)) s"
