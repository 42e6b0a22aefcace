#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the settings-file parser (regedit's export format) and the HotSync user list for a
# while, in the same clang build folder as scripts/fuzz-handheld.sh, from a few seeds written
# here and the regression seeds kept in fuzz/seeds/settings (inputs that once broke a check; each
# run reads them first). The first byte of each input picks the parser: even the settings file,
# odd users.dat.
#
#   scripts/fuzz-settings.sh [SECONDS]      (30 unless given; FUZZ_BUILD_DIR moves the build)
#
# Exits non-zero when the fuzzer finds an input that breaks a check or a sanitizer; the input
# is left in the build folder as crash-* (or leak-*, timeout-*).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${1:-30}

# shellcheck source=scripts/fuzz-build.sh
source "$root/scripts/fuzz-build.sh"
fuzz_build "$build" fuzz_settings_files

corpus=$build/fuzz/settings-corpus
seeds=$build/fuzz/settings-seeds
rm -rf "$seeds"
mkdir -p "$corpus" "$seeds"
# Settings files: selector byte 0, then the file.
printf '\0REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quellby\\LSW\\1.0]\r\n"LSW-HotSyncID"="Jane"\r\n"n"=dword:0000002a\r\n' >"$seeds/regedit4"
printf '\0Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\U.S. Robotics\\Pilot Desktop\\Core]\n"Path"=hex(1):2f,00,74,\\\n  00\n@="x\\\\y"\n; comment\n' >"$seeds/version5"
printf '\0\xff\xfeW\0i\0n\0d\0o\0w\0s\0 \0R\0e\0g\0i\0s\0t\0r\0y\0 \0E\0d\0i\0t\0o\0r\0 \0V\0e\0r\0s\0i\0o\0n\0 \x005\0.\x000\x000\0\r\0\n\0' >"$seeds/utf16"
# users.dat: selector byte 1, then the file (a class header, two users).
printf '\1\x02\0\xff\xff\1\0\x09\0CUserData\0\0\0\0\0\x04Jane\x01\x80\0\0\0\0\0\x03Sam' >"$seeds/users"
printf '\1\0\0\0\0\0\0\0\0\0\x04Solo' >"$seeds/users-plain"

cd "$build"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  "$build/fuzz/fuzz_settings_files" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=16384 -print_final_stats=1 "$corpus" "$seeds" "$root/fuzz/seeds/settings"
