#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ file of the project differs from what clang-format (the repository's
# .clang-format) makes of it, and names the files.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
mapfile -t sources < <(git ls-files 'src/*.cpp' 'src/*.h' 'packaging/*.cpp' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h')
# Many files to each clang-format: starting one takes longer than checking a file, so one a file
# cost seven times the CPU. Each names every place of every file it finds unformatted, and goes
# on to the next file. Each writes its report to a file of its own, so that the reports of those
# running at once do not mix.
reports="$(mktemp -d)"
trap 'rm -rf "$reports"' EXIT
checked=0
# shellcheck disable=SC2016
printf '%s\0' "${sources[@]}" | REPORTS="$reports" xargs -0 -r -n 64 -P "$(nproc)" sh -c \
  'clang-format --dry-run --Werror "$@" >/dev/null 2>"$(mktemp -p "$REPORTS")"' sh || checked=$?
mapfile -t unformatted < <(cat "$reports"/* |
  sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
if ((${#unformatted[@]} > 0)); then
  echo "Not formatted with clang-format (run clang-format -i on them):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
if ((checked != 0)); then
  # clang-format itself failed (its configuration, a file it cannot read): say what it said.
  echo "clang-format could not check the files:" >&2
  cat "$reports"/* >&2
  exit 1
fi
echo "clang-format: ${#sources[@]} files formatted"
