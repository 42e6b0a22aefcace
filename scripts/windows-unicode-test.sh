#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Names beyond the ANSI code page and long paths, under Wine (run by scripts/windows-test.sh in
# its prefix, after the console smoke test has made the demo data on drive C:).
#
#   windows-unicode-test.sh console   Favorites named in Japanese, Cyrillic and emoji, a path of
#                                     300 characters and a shortcut with an [InternetShortcut.W]
#                                     section, read by linkstow-cli.exe; the console given an
#                                     accented and a Japanese path; Synchronize and the imports
#                                     on such a folder. The same names are put into the demo's
#                                     Favorites folder, so the window program's smoke test starts
#                                     on such a folder too.
#   windows-unicode-test.sh window    (on an X display: scripts/with-xvfb.sh) linkstow.exe given a
#                                     Japanese path as its FILE: its window must show with both
#                                     trees filled.
#
# Needs WINE, WINEPREFIX and BUILD (the Windows build folder). Exits non-zero on any failure.
set -euo pipefail
: "${WINE:?}" "${WINEPREFIX:?}" "${BUILD:?}"
# Wine hands the program its arguments from the Unix side's character set.
export LC_ALL=C.UTF-8

status=0
fail() {
  echo "FAILED: $*" >&2
  status=1
}

drive_c="$WINEPREFIX/drive_c"
unicode="$drive_c/linkstow-unicode"
demo_favorites="$drive_c/linkstow-demo/Favorites"
cli="$BUILD/src/app/linkstow-cli.exe"
database="$drive_c/linkstow-demo/HotSync/Jane Doe/Backup/Bookmarks.PDB"

shortcut() {  # shortcut FILE ADDRESS: the file as the program writes one (CR LF, Windows-1252)
  printf '[Default]\r\nBASEURL=%s\r\n[InternetShortcut]\r\nURL=%s\r\n' "$2" "$2" >"$1"
}

# The Favorites of a user of today's Windows, made in the prefix's drive C: through the Unix
# side, where Wine's names are UTF-8.
make_favorites() {
  local folder="$1"
  mkdir -p "$folder/日本" "$folder/Новости"
  shortcut "$folder/日本 News.url" "https://news.example.jp/"
  shortcut "$folder/日本/東京.url" "https://tokyo.example.jp/"
  shortcut "$folder/Новости/Главная.url" "https://news.example.ru/"
  shortcut "$folder/Smile 😀.url" "https://emoji.example/"
  # As Windows writes a shortcut to an address its code page lacks: "?" in the usual lines, the
  # whole address in UTF-7 in the section of its own.
  printf '[{000214A0-0000-0000-C000-000000000046}]\r\nProp3=19,11\r\n[InternetShortcut]\r\nIDList=\r\nURL=https://??.example/\r\n[InternetShortcut.W]\r\nURL=https://+ZeVnLA-.example/\r\n' \
    >"$folder/Wide.url"
}

console() {
  local out code
  runs() {  # runs WHAT ARGS...: linkstow-cli.exe succeeds; its output, without CR, in $out
    local what="$1"
    shift
    code=0
    timeout 300 "$WINE" "$cli" "$@" >"$BUILD/unicode.out" 2>&1 || code=$?
    out="$(tr -d '\r' <"$BUILD/unicode.out")"
    if ((code != 0)); then
      fail "$what (exit status $code)"
      echo "$out" >&2
    fi
  }
  expect() {  # expect WHAT TEXT: the last output holds TEXT
    if ! grep -qF -- "$2" <<<"$out"; then
      fail "$1: no \"$2\" in:"
      echo "$out" >&2
    fi
  }

  rm -rf "$unicode"
  make_favorites "$unicode/Favorites"
  # A path of 300 characters as Windows counts them (Wine's drive C: is "C:").
  local deep='C:\linkstow-unicode\Favorites' deep_unix="$unicode/Favorites" part
  for part in "Ordner mit einem recht langen Namen" "Папка с довольно длинным именем" \
    "長い名前のフォルダー、その一" "Another folder with a long name" "Dossier au nom assez long" \
    "Cartella con un nome lungo" "Yet another long folder name"; do
    deep+="\\$part"
    deep_unix+="/$part"
  done
  local name_length=$((300 - ${#deep} - 1))
  ((name_length > 10)) || fail "the folders alone are 300 characters long"
  local name
  name="$(printf 'Deep%*s' $((name_length - 8)) '' | tr ' ' 'x').url"
  mkdir -p "$deep_unix"
  shortcut "$deep_unix/$name" "https://deep.example/"
  deep+="\\$name"
  echo "a path of ${#deep} characters: $deep"
  ((${#deep} == 300)) || fail "the long path has ${#deep} characters, not 300"

  runs "favorites with names beyond the code page" favorites 'C:\linkstow-unicode\Favorites'
  expect "favorites" '"key":"C:\\linkstow-unicode\\Favorites\\日本 News.url"'
  expect "favorites" '"text":"日本 News"'
  expect "favorites" '"text":"東京"'
  expect "favorites" '"text":"Главная"'
  expect "favorites" '"tag":"https://news.example.ru/"'
  expect "favorites" '"text":"Smile 😀"'
  expect "favorites" '"tag":"https://日本.example/"'
  expect "favorites" '"tag":"https://deep.example/"'
  runs "shortcut-url of a path of 300 characters" shortcut-url "$deep"
  expect "shortcut-url" "https://deep.example/"
  runs "shortcut-url of a .W shortcut" shortcut-url 'C:\linkstow-unicode\Favorites\Wide.url'
  expect "shortcut-url of a .W shortcut" "https://日本.example/"

  # The console's arguments come as UTF-16: an accented and a Japanese path.
  mkdir -p "$unicode/日本"
  cp "$database" "$unicode/Café.pdb"
  cp "$database" "$unicode/日本/Bookmarks.pdb"
  runs "info on an accented path" info 'C:\linkstow-unicode\Café.pdb'
  expect "info on an accented path" "records: 10"
  runs "dump on a Japanese path" dump 'C:\linkstow-unicode\日本\Bookmarks.pdb'
  expect "dump on a Japanese path" '"records": 10'
  # A message naming such a path reaches a file in UTF-8.
  code=0
  "$WINE" "$cli" info 'C:\linkstow-unicode\Ça manque.pdb' >"$BUILD/unicode.out" 2>&1 || code=$?
  ((code != 0)) || fail "info on a missing file succeeded"
  grep -qF 'Cannot open "C:\linkstow-unicode\Ça manque.pdb"' "$BUILD/unicode.out" ||
    fail "the message about a missing accented path is not in UTF-8: $(od -c "$BUILD/unicode.out" | head -5)"

  # On a console (Wine makes one of a terminal: script(1) gives it one) the message goes through
  # WriteConsoleW, and the terminal gets the characters themselves.
  if command -v script >/dev/null; then
    timeout 60 script -qec "'$WINE' '$cli' info 'C:\\nowhere\\Ça 日本.pdb'" "$BUILD/unicode-console.out" \
      >/dev/null 2>&1 || true
    grep -qF 'Cannot open "C:\nowhere\Ça 日本.pdb"' "$BUILD/unicode-console.out" ||
      fail "the message on a console does not show the path: $(cat -v "$BUILD/unicode-console.out")"
  else
    echo "no script(1) here: the console's own output was not tried"
  fi

  # An import: into Favorites, the Japanese title becomes its shortcut's name; into the
  # handheld, whose code page lacks it, the dry run lists it as not imported, naming the link.
  printf '%s\n' '<!DOCTYPE NETSCAPE-Bookmark-file-1>' \
    '<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=UTF-8">' '<DL><p>' \
    '<DT><A HREF="https://guide.example.jp/">日本 Guide</A>' \
    '<DT><A HREF="https://plain.example/">Plain</A>' '</DL>' >"$unicode/bookmarks.html"
  runs "import-html into Favorites" import-html 'C:\linkstow-unicode\bookmarks.html' \
    --favorites 'C:\linkstow-unicode\Favorites' --folder 'Импорт'
  expect "import-html into Favorites" '"imported": 2'
  [[ -f "$unicode/Favorites/Импорт/日本 Guide.url" ]] ||
    fail "import-html made no \"Импорт\\日本 Guide.url\""
  runs "import-html --dry-run into the handheld" import-html 'C:\linkstow-unicode\bookmarks.html' \
    --database 'C:\linkstow-unicode\日本\Bookmarks.pdb' --into 3 --dry-run
  expect "import-html --dry-run into the handheld" '"imported": 1'
  expect "import-html --dry-run into the handheld" '"title": "日本 Guide"'
  expect "import-html --dry-run into the handheld" 'The title of the link \"日本 Guide\"'

  # The demo's own Favorites get the same names: Synchronize runs on them here, and the window
  # program's smoke test starts on them.
  make_favorites "$demo_favorites"
  runs "sync --dry-run on Favorites with such names" sync --dry-run
  runs "favorites of the demo with such names" favorites 'C:\linkstow-demo\Favorites'
  expect "favorites of the demo" '"text":"Главная"'
}

window() {
  for tool in xdotool import convert; do
    command -v "$tool" >/dev/null || {
      echo "windows-unicode-test: $tool is missing (scripts/install-deps.sh installs it)" >&2
      exit 1
    }
  done
  local stale program window="" picture="$BUILD/linkstow-windows-unicode.png"
  stale="$(xdotool search --name '^Linkstow$' 2>/dev/null || true)"
  "$WINE" "$BUILD/shipped/linkstow.exe" 'C:\linkstow-unicode\日本\Bookmarks.pdb' \
    >"$BUILD/linkstow-exe-unicode.log" 2>&1 &
  program=$!
  # shellcheck disable=SC2064 # the program's id now
  trap "kill $program 2>/dev/null || true" EXIT
  for _ in $(seq 1 120); do
    window="$(xdotool search --name '^Linkstow$' 2>/dev/null | grep -vxF -e "${stale:-none}" | head -1 || true)"
    [[ -n "$window" ]] && break
    kill -0 "$program" 2>/dev/null || break
    sleep 0.5
  done
  if [[ -z "$window" ]]; then
    fail "linkstow.exe given a Japanese path showed no window \"Linkstow\""
    cat "$BUILD/linkstow-exe-unicode.log" >&2
    return
  fi
  # The trees' places as windows-gui-test.sh finds them: below the menu, 180 pixels down.
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local menu=$((HEIGHT - 6435 / 15)) area share filled=0
  # The computer tree, then the handheld tree.
  local trees=("209x225+20+$((menu + 180))" "193x225+244+$((menu + 180))")
  for _ in $(seq 1 240); do
    filled=1
    import -window "$window" "$picture" 2>/dev/null || filled=0
    for area in "${trees[@]}"; do
      share="$(convert "$picture" -crop "$area" +repage -colorspace Gray -threshold 60% -negate \
        -format '%[fx:int(mean*1000)]' info: 2>/dev/null || echo 0)"
      ((share >= 10)) || filled=0
    done
    ((filled)) && break
    sleep 0.25
  done
  ((filled)) || fail "linkstow.exe given a Japanese path: a tree looks empty (see $picture)"
  echo "picture of the window started on a Japanese path: $picture"
}

case "${1:-}" in
  console) console ;;
  window) window ;;
  *)
    echo "usage: windows-unicode-test.sh console|window" >&2
    exit 2
    ;;
esac
exit $status
