#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer's part of scripts/windows-test.sh, in its Wine prefix, on an X display of its own
# (with-xvfb.sh: the installed linkstow.exe shows its window). With the HotSync install tool's
# .pdb association and a user's settings, Favorites and database in place, it installs an older
# version silently (/S: OLDER_INSTALLER, else a stand-in that scripts/windows-installer.sh makes,
# version 0.9 with one file more), makes a version in the history with a rewrite, installs this
# version over it and checks the files (the older one's extra file gone), the Start menu
# shortcut, the uninstall entry, "Open with" and that the user's data is as it was; runs the
# installed programs (the window program shows its window and ends on File > Exit); installs the
# same version again over it; uninstalls silently with the command
# the uninstall entry gives; then checks that nothing of the program is left and that the .pdb
# association, the settings, the history and the Favorites are as they were. Then the same
# install for the current user alone (/CurrentUser), into %LOCALAPPDATA%\Programs, and its
# uninstall by Uninstall.exe /S alone, which must find the entries of the current user's install.
# Environment: WINE, WINEPREFIX, BUILD (the Windows build folder), INSTALLER; OLDER_INSTALLER.
# Exits non-zero on any failure.
set -euo pipefail
: "${WINE:?}" "${WINEPREFIX:?}" "${BUILD:?}" "${INSTALLER:?}"

status=0
fail() {
  echo "FAILED: installer: $*" >&2
  status=1
}
for tool in xdotool; do
  command -v "$tool" >/dev/null || {
    echo "windows-installer-test: $tool is missing (scripts/install-deps.sh installs it)" >&2
    exit 1
  }
done

# A prefix's wineserver started without this display would keep the window off it.
timeout 300 wineserver -w || true

wine_run() { timeout 300 "$WINE" "$@"; }
# Prints the registry KEY's value NAME ("" for the default value); fails when there is none.
reg_value() {
  local listed
  if [[ -z "$2" ]]; then listed="$(wine_run reg query "$1" /ve 2>/dev/null)" || return 1
  else listed="$(wine_run reg query "$1" /v "$2" 2>/dev/null)" || return 1; fi
  local value
  value="$(tr -d '\r' <<<"$listed" | sed -n 's/^    .*    REG_[A-Z_]*    \{0,1\}//p' | head -1)"
  # How reg shows a key without a default value.
  [[ -n "$2" || "$value" != "(value not set)" ]] || return 1
  echo "$value"
}
key_exists() { wine_run reg query "$1" >/dev/null 2>&1; }
unix_path() { wine_run winepath -u "$1" 2>/dev/null | tr -d '\r'; }
windows_expand() { wine_run cmd /c echo "$1" 2>/dev/null | tr -d '\r'; }

version="$(sed -n 's/.*kVersion = "\(.*\)";/\1/p' "$BUILD/generated/version.h")"
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Linkstow'
classes='Software\Classes'
local_appdata="$(windows_expand '%LOCALAPPDATA%')"
# Every file the installer holds, and its uninstaller.
expected_files="$( (cd "$BUILD/installer" && find . -type f ! -name files.nsh | sed 's|^\./||'; echo Uninstall.exe) | sort)"

# What a Palm user's PC has before Linkstow: the HotSync install tool owns .pdb.
hotsync_command='"C:\Palm\Instapp.exe" "%1"'
wine_run reg add "HKLM\\$classes\\.pdb" /ve /d pdbFile /f >/dev/null
wine_run reg add "HKLM\\$classes\\pdbFile\\shell\\open\\command" /ve /d "$hotsync_command" /f >/dev/null
# The user's settings, Favorites and database: the demo's, in a folder of this test's own.
demo='C:\linkstow-installer-test'
wine_run "$BUILD/src/app/demo/linkstow-demo.exe" "$demo" >/dev/null || fail "the demo data"
wine_run reg import "$demo"'\registry.reg' >/dev/null 2>&1 || fail "importing the demo's settings"
database="$demo"'\HotSync\Jane Doe\Backup\Bookmarks.PDB'
settings_key='HKLM\SOFTWARE\Quellby\LSW\1.0'
favorites="$(unix_path "$demo\\Favorites")"
users_data() {  # the user's settings, history and Favorites, as one listing
  wine_run reg query "$settings_key" /s 2>&1 | tr -d '\r'
  (cd "$history" 2>/dev/null && find . -type f -exec md5sum {} + | sort) || echo "no history folder"
  (cd "$favorites" && find . -type f -exec md5sum {} + | sort)
}

# check_installed ROOT FOLDER STARTMENU: everything an install puts in place, for ROOT (HKLM or
# HKCU), in FOLDER (Windows path), with the shortcut in the STARTMENU folder.
check_installed() {
  local root="$1" folder="$2" start_menu="$3" unix listed value
  unix="$(unix_path "$folder")"
  listed="$( (cd "$unix" 2>/dev/null && find . -type f | sed 's|^\./||' | sort) || true)"
  [[ "$listed" == "$expected_files" ]] ||
    fail "$folder holds \"$(echo $listed)\", not \"$(echo $expected_files)\""
  local shortcut
  shortcut="$(unix_path "$start_menu\\Linkstow.lnk")"
  if [[ ! -f "$shortcut" ]]; then
    fail "no Start menu shortcut $start_menu\\Linkstow.lnk"
  elif ! strings -el "$shortcut" | grep -qiF "$folder\\linkstow.exe" &&
    ! strings "$shortcut" | grep -qiF "$folder\\linkstow.exe"; then
    fail "the Start menu shortcut does not lead to $folder\\linkstow.exe"
  fi
  local key="$root\\$uninstall_key"
  for pair in "DisplayName=Linkstow" "DisplayVersion=$version" "Publisher=The Linkstow developers" \
    "InstallLocation=$folder" "DisplayIcon=$folder\\linkstow.exe,0"; do
    value="$(reg_value "$key" "${pair%%=*}")" || value="(none)"
    [[ "$value" == "${pair#*=}" ]] || fail "$key: ${pair%%=*} is \"$value\", not \"${pair#*=}\""
  done
  value="$(reg_value "$key" UninstallString)" || value=""
  [[ "$value" == "\"$folder\\Uninstall.exe\""* ]] || fail "$key: UninstallString is \"$value\""
  value="$(reg_value "$key" EstimatedSize)" || value=0
  # About 25 MB, in KB.
  ((value > 10000 && value < 100000)) || fail "$key: EstimatedSize is \"$value\""
  value="$(reg_value "$root\\$classes\\Linkstow.pdb\\shell\\open\\command" "")" || value=""
  [[ "$value" == "\"$folder\\linkstow.exe\" \"%1\"" ]] || fail "the Linkstow.pdb file type opens with \"$value\""
  reg_value "$root\\$classes\\.pdb\\OpenWithProgids" Linkstow.pdb >/dev/null ||
    fail "no Linkstow.pdb among .pdb's OpenWithProgids"
  value="$(reg_value "$root\\$classes\\Applications\\linkstow.exe\\shell\\open\\command" "")" || value=""
  [[ "$value" == "\"$folder\\linkstow.exe\" \"%1\"" ]] || fail "Applications\\linkstow.exe opens with \"$value\""
  check_hotsync_keeps_pdb
}
check_hotsync_keeps_pdb() {
  local value
  value="$(reg_value "HKLM\\$classes\\.pdb" "")" || value="(none)"
  [[ "$value" == pdbFile ]] || fail ".pdb's default is \"$value\", no longer the HotSync install tool's pdbFile"
  value="$(reg_value "HKLM\\$classes\\pdbFile\\shell\\open\\command" "")" || value="(none)"
  [[ "$value" == "$hotsync_command" ]] || fail "the HotSync install tool's pdbFile now opens with \"$value\""
  if value="$(reg_value "HKCU\\$classes\\.pdb" "")"; then
    fail "HKCU\\$classes\\.pdb got the default \"$value\", which would hide the HotSync install tool's"
  fi
}
check_removed() {  # check_removed ROOT FOLDER STARTMENU: nothing of the install is left
  local root="$1" folder="$2" start_menu="$3" key
  [[ ! -e "$(unix_path "$folder")" ]] || fail "$folder is still there: $(ls -A "$(unix_path "$folder")" | tr '\n' ' ')"
  [[ ! -e "$(unix_path "$start_menu\\Linkstow.lnk")" ]] || fail "the Start menu shortcut is still there"
  for key in "$uninstall_key" "$classes\\Linkstow.pdb" "$classes\\Applications\\linkstow.exe" \
    "$classes\\.pdb\\OpenWithProgids"; do
    key_exists "$root\\$key" && fail "$root\\$key is still there"
  done
  check_hotsync_keeps_pdb
}
# Runs the command of ROOT's uninstall entry, as "Apps & features" does (or with "bare", FOLDER's
# Uninstall.exe /S alone, as someone who starts it in its folder), then waits: the uninstaller
# copies itself away and runs from there, so the first process ends at once.
uninstall() {  # uninstall ROOT [bare FOLDER]
  local command
  if [[ "${2:-}" == bare ]]; then
    command="\"$3\\Uninstall.exe\" /S"
  else
    command="$(reg_value "$1\\$uninstall_key" QuietUninstallString)" || { fail "no QuietUninstallString"; return; }
  fi
  local program="${command#\"}"
  program="${program%%\"*}"
  local arguments
  read -r -a arguments <<<"${command#\"$program\"}"
  wine_run "$program" "${arguments[@]}" || fail "the uninstaller ($command) failed"
  timeout 300 wineserver -w || true
}
install() {  # install INSTALLER ARGS...
  local started=$SECONDS
  wine_run "$@" /S || fail "$* /S failed"
  timeout 300 wineserver -w || true
  echo "$(basename "$1")${2:+ ${*:2}} /S: $((SECONDS - started)) s"
}

folder='C:\Program Files\Linkstow'
start_menu="$(windows_expand '%ProgramData%')"'\Microsoft\Windows\Start Menu\Programs'
older="${OLDER_INSTALLER:-}"
if [[ -z "$older" ]]; then
  older="$BUILD/linkstow-0.9-stand-in-setup.exe"
  echo "a file only the older version has" >"$BUILD/older-only.txt"
  "$(dirname "${BASH_SOURCE[0]}")/windows-installer.sh" --version 0.9 --add "$BUILD/older-only.txt" \
    --output "$older" --quick >/dev/null || fail "the stand-in for an older version"
fi
install "$older"
older_version="$(reg_value "HKLM\\$uninstall_key" DisplayVersion)" || older_version="(none)"
echo "installed the older version $older_version"
# A rewrite keeps the replaced database in the history, so the user has one to lose.
wine_run "$BUILD/src/app/linkstow-cli.exe" rewrite "$database" >/dev/null || fail "linkstow-cli.exe rewrite"
# Found once it is there: its letter case on the disk is the program's.
history="$(unix_path "$local_appdata\\Linkstow\\history")"
[[ -n "$(find "$history" -type f 2>/dev/null)" ]] || fail "the rewrite left no version in $history"
before="$(users_data)"

install "$INSTALLER"
check_installed HKLM "$folder" "$start_menu"
[[ "$(users_data)" == "$before" ]] || fail "the upgrade from $older_version changed the user's settings, history or Favorites"

# The version resources name the publisher, the copyright and the licence (the strings of a
# version resource are UTF-16, each name followed by its value).
for program in "$INSTALLER" "$(unix_path "$folder")/linkstow.exe" "$(unix_path "$folder")/linkstow-cli.exe"; do
  resource="$(strings -el "$program" | grep -A1 -xE 'CompanyName|LegalCopyright' | tr '\n' '|')"
  [[ "$resource" == "CompanyName|The Linkstow developers|"*"LegalCopyright|Copyright (C) "*"GPL-3.0-or-later|" ]] ||
    fail "the version resource of $(basename "$program") says \"$resource\""
done
out="$(wine_run "$folder\\linkstow-cli.exe" --version | tr -d '\r')" || fail "the installed linkstow-cli.exe --version"
grep -q "^License GPLv3+" <<<"$out" || fail "the installed linkstow-cli.exe --version said \"$out\""

"$WINE" "$folder\\linkstow.exe" >"$BUILD/installed-linkstow.log" 2>&1 &
program=$!
window=""
for _ in $(seq 1 120); do
  window="$(xdotool search --name '^Linkstow$' 2>/dev/null | head -1 || true)"
  [[ -n "$window" ]] && break
  kill -0 "$program" 2>/dev/null || break
  sleep 0.5
done
if [[ -z "$window" ]]; then
  fail "the installed linkstow.exe showed no window \"Linkstow\""
  cat "$BUILD/installed-linkstow.log" >&2
  kill "$program" 2>/dev/null || true
else
  # "&File" > "&Exit", as windows-gui-test.sh sends it, three times at most.
  for attempt in 1 2 3; do
    xdotool windowfocus "$window" 2>/dev/null || true
    xdotool key --window "$window" alt+f 2>/dev/null || true
    sleep 0.5
    xdotool key --window "$window" e 2>/dev/null || true
    for _ in $(seq 1 40); do
      kill -0 "$program" 2>/dev/null || break 2
      sleep 0.25
    done
    xdotool key --window "$window" Escape 2>/dev/null || true
  done
  if kill -0 "$program" 2>/dev/null; then
    fail "File > Exit did not end the installed linkstow.exe"
    kill "$program" 2>/dev/null || true
  elif wait "$program"; then
    echo "the installed linkstow.exe showed its window and ended on File > Exit"
  else
    fail "the installed linkstow.exe ended with status $?"
  fi
fi
timeout 300 wineserver -w || true
# The window program keeps its place in the settings.
before="$(users_data)"

install "$INSTALLER"
check_installed HKLM "$folder" "$start_menu"
[[ "$(users_data)" == "$before" ]] || fail "installing again changed the user's settings, history or Favorites"

uninstall HKLM
check_removed HKLM "$folder" "$start_menu"
[[ "$(users_data)" == "$before" ]] || fail "the uninstaller changed the user's settings, history or Favorites"
((status == 0)) && echo "per machine: upgraded, installed again and uninstalled"

# For the current user alone.
folder="$local_appdata"'\Programs\Linkstow'
start_menu="$(windows_expand '%APPDATA%')"'\Microsoft\Windows\Start Menu\Programs'
install "$INSTALLER" /CurrentUser
check_installed HKCU "$folder" "$start_menu"
key_exists "HKLM\\$uninstall_key" && fail "the install for the current user wrote HKLM\\$uninstall_key"
uninstall HKCU bare "$folder"
check_removed HKCU "$folder" "$start_menu"
[[ "$(users_data)" == "$before" ]] || fail "the current user's uninstaller changed the user's data"
((status == 0)) && echo "per user: installed into $folder and uninstalled"
exit $status
