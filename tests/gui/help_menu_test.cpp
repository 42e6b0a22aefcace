// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gui/help_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <memory>

#include "app/gui/bookmark_tree_view.h"
#include "app/gui/main_window.h"
#include "gui/null_registry.h"
#include "support/fake_seams.h"
#include "support/temp_dir.h"
#include "test_waits.h"

namespace linkstow::gui {
namespace {

// `bin` is made inside `dir` and so has to be declared after it. `window` comes last and is
// destroyed first, while the state, registry and fakes it was given still exist.
class HelpMenuFixture : public ::testing::Test {
 protected:
  // Each call builds a new window and destroys the one before, so a test calls this once and keeps
  // the reference.
  MainWindow& Shown() {
    window = std::make_unique<MainWindow>(state, registry, fakes.seams);
    // Points the help menu at the test's own folder, so the result does not depend on where the
    // test program lies.
    window->findChild<HelpMenu*>()->SetProgramFolder(QString::fromStdString(bin));
    window->ShowCentred();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get(), kWaitMilliseconds));
    return *window;
  }

  test_support::TempDir dir;
  std::string bin = dir.MakeFolder("bin");
  MainWindowState state;
  test_support::NullRegistry registry;
  test_support::FakeSeams fakes;
  std::unique_ptr<MainWindow> window;
};

// "&Help" comes after "&About", which keeps its place and its way of acting when chosen.
TEST_F(HelpMenuFixture, HelpFollowsAboutWithTheGuideAtF1) {
  const QList<QAction*> bar = Shown().menuBar()->actions();
  // Guards the index below: with fewer than two entries, size() - 2 would fall outside the list.
  ASSERT_GE(bar.size(), 2);
  const QAction* about = bar[bar.size() - 2];
  const QAction* help = bar.back();
  EXPECT_EQ(about->objectName(), "mnuAbout");
  EXPECT_EQ(about->text(), "&About");
  // Without a menu of its own the entry acts when chosen, unlike "&Help", which opens a list.
  EXPECT_EQ(about->menu(), nullptr);
  EXPECT_EQ(help->text(), "&Help");
  ASSERT_NE(help->menu(), nullptr);
  EXPECT_EQ(help->menu()->objectName(), "mnuHelp");
  const QList<QAction*> items = help->menu()->actions();
  ASSERT_EQ(items.size(), 1);
  EXPECT_EQ(items[0]->objectName(), "mnuHelpGuide");
  EXPECT_EQ(items[0]->text(), "Linkstow &Help");
  EXPECT_EQ(items[0]->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_TRUE(items[0]->isEnabled());
}

// F1 with the keyboard in either tree opens the guide beside the program in the browser.
TEST_F(HelpMenuFixture, F1OpensTheGuideWhereverTheFocusIs) {
  const std::string guide = dir.WriteFile("bin/user-guide.html", "<html></html>");
  MainWindow& shown = Shown();
  for (const char* tree : {"TreeView1", "TreeView2"}) {
    SCOPED_TRACE(tree);
    auto* view = shown.findChild<BookmarkTreeView*>(QString::fromLatin1(tree));
    ASSERT_NE(view, nullptr);
    view->setFocus();
    // Emptied for each tree, so that the count of one below belongs to this key press alone.
    fakes.shell.opened.clear();
    QTest::keyClick(view, Qt::Key_F1);
    // Exactly one: the key must neither get lost in the tree nor open the guide twice.
    ASSERT_EQ(fakes.shell.opened.size(), 1U);
    EXPECT_EQ(fakes.shell.opened[0].target, guide);
    EXPECT_EQ(fakes.shell.opened[0].showCommand, ShowCommand::Normal);
  }
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(HelpMenuFixture, AMissingGuideIsReportedNotOpened) {
  // No guide was written into `bin` here, so the menu item finds the folder empty.
  Shown().findChild<QAction*>(QStringLiteral("mnuHelpGuide"))->trigger();
  EXPECT_TRUE(fakes.shell.opened.empty());
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  // The message has to name the folder that was searched; the rest of its wording is left open.
  EXPECT_NE(fakes.messages.shown[0].text.find(bin), std::string::npos) << fakes.messages.shown[0].text;
}

}  // namespace
}  // namespace linkstow::gui
