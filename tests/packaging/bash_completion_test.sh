#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion of linkstow-cli, run against the built program: commands, a command's
# options, and file or folder names where a command asks for one.
#   bash_completion_test.sh COMPLETION_FILE LINKSTOW_CLI
completion=$1
cli=$2
# shellcheck source=/dev/null
source "$completion"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/Favorites" "$scratch/Folder"
: >"$scratch/Bookmarks.PDB"
: >"$scratch/settings.reg"

status=0
# complete "WORDS..." : COMPREPLY for the last word, sorted, one a line, in $got
complete_words() {
  COMP_WORDS=("$cli" "$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _linkstow_cli
  got="$(printf '%s\n' "${COMPREPLY[@]}" | sort)"
}
expect_has() {  # expect_has WHAT WORD...: every WORD is offered
  local what=$1 word
  shift
  for word in "$@"; do
    if ! grep -qxF -- "$word" <<<"$got"; then
      echo "FAILED: $what: \"$word\" is not offered; offered: $(tr '\n' ' ' <<<"$got")" >&2
      status=1
    fi
  done
}
expect_lacks() {  # expect_lacks WHAT WORD...: no WORD is offered
  local what=$1 word
  shift
  for word in "$@"; do
    if grep -qxF -- "$word" <<<"$got"; then
      echo "FAILED: $what: \"$word\" is offered" >&2
      status=1
    fi
  done
}

complete_words ""
expect_has "the commands" settings users favorites shortcut-url dump info rewrite sync history restore help
expect_lacks "the commands" --help
complete_words sy
[[ $got == sync ]] || { echo "FAILED: \"sy\" completes to \"$got\", not sync" >&2; status=1; }
complete_words --
expect_has "the program's options" --help --version
complete_words sync --
expect_has "sync's options" --registry --yes --no --help
complete_words sync --registry "$scratch/se"
expect_has "a file after --registry" "$scratch/settings.reg"
complete_words dump "$scratch/"
expect_has "dump's FILE" "$scratch/Bookmarks.PDB" "$scratch/Favorites"
complete_words favorites "$scratch/"
expect_has "favorites' DIR" "$scratch/Favorites" "$scratch/Folder"
expect_lacks "favorites' DIR" "$scratch/Bookmarks.PDB"
complete_words sync ""
[[ -z $got ]] || { echo "FAILED: sync takes no file, yet \"$got\" is offered" >&2; status=1; }
complete_words help d
expect_has "help's COMMAND" dump
exit $status
