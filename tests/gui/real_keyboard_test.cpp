// SPDX-License-Identifier: GPL-3.0-or-later
// Links copied and pasted between the trees with the X server's own keyboard (xdotool on Xvfb in
// CI): the keys reach the window through the platform's input focus and its shortcut handling,
// and Tab, Shift+Tab and the arrow keys move between and inside the trees, as a user without a
// mouse would.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "app/gui/bookmark_tree_view.h"
#include "app/gui/edit_menu.h"
#include "app/gui/main_window.h"
#include "editing/link_clipboard.h"
#include "gui/null_registry.h"
#include "gui/x_window.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/fake_seams.h"
#include "support/temp_dir.h"
#include "support/tree_fixtures.h"
#include "test_waits.h"

namespace linkstow::gui {
namespace {

// The window, active, over a handheld tree with two links in folder 1 (the second titled
// Weather) and nine in folder 2.
class RealKeyboard : public XWindow {
 protected:
  void SetUp() override {
    XWindow::SetUp();
    if (IsSkipped()) return;
    linkstow::test_support::BuildHandheldTree(state.session.handheld, {2, 9});
    state.session.handheld.At("Root").SetExpanded(true);
    state.session.handheld.At("Bookmarks1").SetExpanded(true);
    state.session.handheld.At("key1").SetText("Weather");
    fakes.clock.now = {7, 5};
    Show();
    mainWindow->activateWindow();  // without a window manager nobody else gives it the input focus
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow.get(), kWaitMilliseconds));
  }
};

TEST_F(RealKeyboard, CtrlCAndCtrlVCopyLinksBetweenTheTreesBothWays) {
  Tree& computer = state.session.computer;
  Tree& handheld = state.session.handheld;
  BookmarkTreeView* computerView = mainWindow->ComputerView();
  BookmarkTreeView* handheldView = mainWindow->HandheldView();
  const LinkClipboard& clipboard = mainWindow->findChild<EditMenu*>()->Clipboard();
  computerView->Select(news);
  handheldView->Select(&handheld.At("Bookmarks2"));
  computerView->setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return QApplication::focusWidget() == computerView; }, kWaitMilliseconds));
  const std::string folderCopy = JoinPath(Links(3), "Weather.url");

  Gesture({
      // The computer's link onto the handheld folder, a Tab away.
      {"Ctrl+C on News", XPointer::Keys("ctrl+c"), [&] { return clipboard.Held() == news; }},
      {"Tab to the handheld tree", XPointer::Keys("Tab"),
       [&] { return QApplication::focusWidget() == handheldView; }},
      {"Ctrl+V on the second folder", XPointer::Keys("ctrl+v"),
       [&] { return handheld.Contains("Bookmarks2\\News0705"); }},
      // The handheld's Weather back onto the computer, one Shift+Tab and one Up away.
      {"Up to the first folder's last link", XPointer::Keys("Up Up Up Up Up Up Up Up Up Up Up"),
       [&] { return handheldView->SelectedNode() == &handheld.At("key1"); }},
      {"Ctrl+C on Weather", XPointer::Keys("ctrl+c"),
       [&] { return clipboard.Held() == &handheld.At("key1"); }},
      {"Shift+Tab to the computer tree", XPointer::Keys("shift+Tab"),
       [&] { return QApplication::focusWidget() == computerView; }},
      {"Up to Links 03", XPointer::Keys("Up"),
       [&] { return computerView->SelectedNode() == &computer.At(Links(3)); }},
      {"Ctrl+V on Links 03", XPointer::Keys("ctrl+v"), [&] { return computer.Contains(folderCopy); }},
  });

  const Node& onHandheld = handheld.At("Bookmarks2\\News0705");
  EXPECT_EQ(onHandheld.Address(), "http://news.example/");
  EXPECT_EQ(onHandheld.Parent()->ChildNodes().back(), &onHandheld);
  ASSERT_TRUE(files::PathExists(folderCopy, ""));
  EXPECT_NE(files::ReadFile(folderCopy).find("URL=http://example.com/1\r\n"), std::string::npos);
  EXPECT_EQ(computerView->SelectedNode(), &computer.At(folderCopy));
  EXPECT_EQ(computerView->currentIndex(), computerView->TreeModel()->IndexOf(&computer.At(folderCopy)));
  EXPECT_TRUE(computer.Contains(news->Key()));  // copies: both links stay where they were
  EXPECT_TRUE(handheld.Contains("key1"));
  EXPECT_TRUE(fakes.messages.shown.empty()) << fakes.messages.shown.front().text;
}

}  // namespace
}  // namespace linkstow::gui
