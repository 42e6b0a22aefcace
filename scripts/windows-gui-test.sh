#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window program's part of scripts/windows-test.sh, which runs this on an Xvfb display of its
# own (with-xvfb.sh) in its Wine prefix, after the core tests and with the demo data already on C:
# and its settings in the prefix's registry. Runs the widget tests under Wine, then a smoke test
# of the real linkstow.exe: the window "Linkstow" with both trees filled, a picture of it, a drag
# between the trees (reported, not required: it says whether Wine's drag and drop carries it),
# "Update Bookmarks" writing the database, and "&File" > "&Exit" ending the program.
# Environment: WINE, WINEPREFIX, BUILD (the Windows build folder), LINUX_CLI (the build
# machine's linkstow-cli, which reads the database back), DATABASE (its path on the build
# machine). The picture is left as BUILD/linkstow-windows.png (the README's
# docs/windows-main-window.png is a copy). Exits non-zero on any failure.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
: "${WINE:?}" "${WINEPREFIX:?}" "${BUILD:?}" "${LINUX_CLI:?}" "${DATABASE:?}"

# shellcheck source=scripts/ci-steps.sh
source "$root/scripts/ci-steps.sh"

status=0
fail() {
  echo "FAILED: $*" >&2
  status=1
  ci_part_fail
}

for tool in xdotool import convert; do
  command -v "$tool" >/dev/null || {
    echo "windows-gui-test: $tool is missing (scripts/install-deps.sh installs it)" >&2
    exit 1
  }
done

# Wine does not hand QT_QPA_PLATFORM on to the program, so the platform is chosen on its command
# line, which QApplication reads after the test framework's own options.
gui_tests="$BUILD/tests/gui/linkstow_gui_tests.exe"
# The test that fills in and accepts Qt's own save dialog: on the windows platform QFileDialog
# shows the system's dialog, which a widget test cannot fill in, so it runs offscreen, where
# Qt's own shows. (The other file dialog tests pass on both.)
qt_dialog='QtFileDialog.TheSaveDialogGivesTheChosenPathOrNothing'
# The run on the windows platform takes about 15 seconds here (about five minutes with managed
# windows, see windows-test.sh); one that waits for a window forever must not hold CI up, and a
# slower machine must not be cut off.
ci_part "linkstow_gui_tests.exe on the windows platform"
echo "all but $qt_dialog"
timeout 600 "$WINE" "$gui_tests" -platform windows --gtest_brief=1 --gtest_filter="-$qt_dialog" ||
  fail "the widget tests on the windows platform (or they took over 10 minutes)"
ci_part "linkstow_gui_tests.exe on the offscreen platform"
echo "$qt_dialog, as Qt's own dialog shows only there"
timeout 300 "$WINE" "$gui_tests" -platform offscreen --gtest_brief=1 --gtest_filter="$qt_dialog" ||
  fail "the widget tests on the offscreen platform (or they took over 5 minutes)"

ci_part "linkstow.exe smoke test"
modification() { "$LINUX_CLI" dump "$DATABASE" | sed -n 's/.*"modificationNumber": \([0-9]*\).*/\1/p'; }
records() { "$LINUX_CLI" dump "$DATABASE" | sed -n 's/.*"records": \([0-9]*\).*/\1/p'; }
# How many links of the database carry a title.
links_titled() { "$LINUX_CLI" dump "$DATABASE" | grep -c "\"title\": \"$1\"" || true; }
before="$(modification)"
records_before="$(records)"
dragged_before="$(links_titled 'Linkstow Help')"

# Windows of the widget tests that Wine has not taken down yet carry the same caption (a main
# window over a test's own Favorites): the program's window is one that was not there before.
stale="$(xdotool search --name '^Linkstow$' 2>/dev/null || true)"
[[ -n "$stale" ]] && echo "windows left by the widget tests, not taken for the program's: $(echo $stale)"
newest_window() {
  xdotool search --name '^Linkstow$' 2>/dev/null | grep -vxF -e "${stale:-none}" | head -1 || true
}

# The program reads its Favorites folder from "Shell Folders", which Wine rebuilds from "User
# Shell Folders" whenever a program asks for a known folder (the system's file dialog of the
# widget tests does): the demo's folder must still be the one set.
shell_folders='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders'
favorites="$("$WINE" reg query "$shell_folders" /v Favorites 2>/dev/null | tr -d '\r' |
  sed -n 's/.*REG_SZ *//p')"
[[ "$favorites" == 'C:\linkstow-demo\Favorites' ]] ||
  fail "the Favorites folder in the prefix's registry is \"$favorites\", not the demo's"

# The program as the zip ships it: stripped of its debugging information.
"$WINE" "$BUILD/shipped/linkstow.exe" >"$BUILD/linkstow-exe.log" 2>&1 &
program=$!
stop_program() {
  kill "$program" 2>/dev/null || true
  ci_part_end
}
trap stop_program EXIT

# The first window program of a fresh prefix waits for Wine to set up its fonts: up to a minute.
window=""
for _ in $(seq 1 120); do
  window="$(newest_window)"
  [[ -n "$window" ]] && break
  kill -0 "$program" 2>/dev/null || break
  sleep 0.5
done
if [[ -z "$window" ]]; then
  import -window root "$BUILD/linkstow-windows-screen.png" 2>/dev/null || true
  fail "no window with the caption \"Linkstow\" appeared (the screen: $BUILD/linkstow-windows-screen.png)"
  xdotool search --name '.' getwindowname %@ 2>/dev/null >&2 || true
  cat "$BUILD/linkstow-exe.log" >&2
  exit 1
fi
# Places in the window (its X window is the client area with the menu bar on top), from the
# twips layout: the menu bar, then the frame's trees and the Update Bookmarks button.
eval "$(xdotool getwindowgeometry --shell "$window")"
menu=$((HEIGHT - 6435 / 15))
computer_tree="209x225+20+$((menu + 180))"
handheld_tree="193x225+244+$((menu + 180))"
# The share of dark pixels (captions) in a part of a picture, in thousandths.
dark_share() {
  convert "$1" -crop "$2" +repage -colorspace Gray -threshold 60% -negate -format '%[fx:int(mean*1000)]' info:
}
# The trees fill after the window is shown: the picture is taken again until both show their
# captions, for as long as a busy machine may need.
picture="$BUILD/linkstow-windows.png"
trees_filled() {
  import -window "$window" "$picture" 2>/dev/null || return 1
  local tree area share
  for tree in computer handheld; do
    area="${tree}_tree"
    share="$(dark_share "$picture" "${!area}")"
    ((share >= 10)) || return 1
  done
}
for _ in $(seq 1 240); do
  trees_filled && break
  sleep 0.25
done
for tree in computer handheld; do
  area="${tree}_tree"
  share="$(dark_share "$picture" "${!area}")"
  ((share >= 10)) || fail "the $tree tree looks empty (dark share $share/1000 in $picture)"
done
echo "picture of the window: $picture"

# A real drag with the X server's pointer, from "Linkstow Help" in the computer tree to the
# handheld tree's "Daily" folder, in small steps as a hand moves. Wine's drag and drop does not
# always take a synthetic drag up, so one that left the handheld tree as it was is made again,
# three times at most. Reported, not required: whether it carried shows in the database that
# Update Bookmarks writes below.
changed=0
for attempt in 1 2 3; do
  import -window "$window" "$BUILD/before-drag.png"
  xdotool mousemove --window "$window" 110 $((menu + 206)) mousedown 1
  for x in 120 140 170 200 230 260 290 310 315; do
    xdotool mousemove --window "$window" "$x" $((menu + 206))
    sleep 0.1  # the pace of a hand: Wine reads a drag from the pointer's moves over time
  done
  sleep 0.3
  xdotool mouseup 1
  # The drop's node shows in the picture once the window has handled the drop.
  for _ in $(seq 1 20); do
    import -window "$window" "$BUILD/after-drag.png"
    changed="$(compare -metric AE -crop "$handheld_tree" "$BUILD/before-drag.png" "$BUILD/after-drag.png" null: 2>&1 || true)"
    [[ "$changed" =~ ^[0-9]+$ ]] || changed=0
    ((changed > 0)) && break
    sleep 0.25
  done
  # Whatever the drag left open (a message box) is closed with its default button.
  xdotool key Escape 2>/dev/null || true
  ((changed > 0)) && break
  echo "drag between the trees, attempt $attempt: the handheld tree did not change"
done

# "Update Bookmarks": a click on the button, then OK on the box that tells to HotSync.
xdotool mousemove --window "$window" 396 $((menu + 140)) click 1
written=0
for _ in $(seq 1 240); do
  after="$(modification)"
  if [[ -n "$after" && "$after" != "$before" ]]; then
    written=1
    break
  fi
  sleep 0.25
done
if ((written)); then
  echo "Update Bookmarks wrote the database: modification number $before -> $after," \
    "records $records_before -> $(records)"
else
  fail "Update Bookmarks did not write $DATABASE (modification number still $before)"
fi
dragged_after="$(links_titled 'Linkstow Help')"
if ((dragged_after > dragged_before)); then
  echo "drag between the trees: Wine's drag and drop carried it (\"Linkstow Help\" written to the" \
    "database; $changed pixels of the handheld tree changed)"
else
  echo "drag between the trees: NOT carried under Wine (no \"Linkstow Help\" in the database;" \
    "$changed pixels of the handheld tree changed)"
fi
# The box that tells to HotSync is a window of its own, with the program's caption.
message_box() {
  xdotool search --name '^Linkstow$' 2>/dev/null | grep -vxF -e "${stale:-none}" -e "$window" | head -1 || true
}
box=""
for _ in $(seq 1 240); do
  box="$(message_box)"
  [[ -n "$box" ]] && break
  sleep 0.25
done
if [[ -n "$box" ]]; then
  xdotool windowfocus "$box" 2>/dev/null || true
  xdotool key Return
  for _ in $(seq 1 240); do
    [[ -z "$(message_box)" ]] && break
    sleep 0.25
  done
  [[ -z "$(message_box)" ]] || fail "the box after Update Bookmarks did not close on Return"
else
  fail "no box told to HotSync after Update Bookmarks"
fi

# "&File" > "&Exit". Exit ends the program on the key's press, so the window is often gone when
# xdotool sends the release, and xdotool fails on that: whether the program ended is what
# counts. The menu opens as a window of its own once Wine has handled alt+f; should "e" reach
# the window before it, nothing happens, and the two keys are sent again, three times at most.
program_ended() {
  for _ in $(seq 1 40); do
    kill -0 "$program" 2>/dev/null || return 0
    sleep 0.25
  done
  return 1
}
for attempt in 1 2 3; do
  xdotool windowfocus "$window" 2>/dev/null || true
  xdotool key --window "$window" alt+f 2>/dev/null || true
  sleep 0.5
  xdotool key --window "$window" e 2>/dev/null || true
  program_ended && break
  echo "File > Exit, attempt $attempt: linkstow.exe still runs"
  xdotool key --window "$window" Escape 2>/dev/null || true
done
if ! kill -0 "$program" 2>/dev/null; then
  trap - EXIT
  if wait "$program"; then
    echo "File > Exit ended linkstow.exe"
  else
    fail "linkstow.exe ended with status $?"
  fi
else
  fail "File > Exit did not end linkstow.exe"
fi
ci_part_end
exit $status
