#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a test run wrote the program's own files into what it was given as the user's
# folders: the tests ran with XDG_CACHE_HOME, XDG_DATA_HOME and XDG_CONFIG_HOME under FOLDER
# (scripts/test.sh), and every test is to keep its history, companions, locks and settings in a
# folder of its own, never in those of whoever runs it.
#
#   scripts/check-user-folders.sh FOLDER
set -euo pipefail
folder="$1"
found=()
for place in cache/linkstow data/linkstow config/linkstow config/QtProject.conf; do
  [[ -e "$folder/$place" ]] && found+=("$folder/$place")
done
if ((${#found[@]} > 0)); then
  echo "FAILED: the tests wrote into the user's folders (a test that runs the program needs a" \
    "folder of its own for XDG_CACHE_HOME, XDG_DATA_HOME and XDG_CONFIG_HOME):" >&2
  find "${found[@]}" -print | head -n 40 >&2
  exit 1
fi
echo "check-user-folders: no test wrote into the user's cache, data or settings folders"
