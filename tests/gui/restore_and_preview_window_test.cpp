// SPDX-License-Identifier: GPL-3.0-or-later
// "File" > "Restore Bookmarks..." and "File" > "Preview Synchronize..." in the main window,
// driven through the menu: the kept versions listed, one put back and the restore undone; the
// preview's lists against what "Synchronize" then does; both held off while the tree loads.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/gui/main_window.h"
#include "app/gui/preview_window.h"
#include "app/gui/restore_window.h"
#include "app/version_list.h"
#include "gui/modal_dialogs.h"
#include "gui/null_registry.h"
#include "gui/test_waits.h"
#include "handheld/database_fixtures.h"
#include "handheld/hand_off.h"
#include "handheld/handheld_fixture.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/folder_snapshot.h"
#include "support/hotsync_hand_off.h"
#include "support/tree_fixtures.h"
#include "sync/synchronize.h"

namespace linkstow::gui {
namespace {

using test_support::Child;
using test_support::TableRows;
using test_support::WhenOpen;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Rows = std::vector<std::vector<std::string>>;

class RestoreAndPreviewWindow : public test_support::HandheldFixture {
 protected:
  RestoreAndPreviewWindow() {
    state.history = {dir.Join("data/linkstow/history"), kDefaultHistoryVersions};
    test_support::BuildFavorites(state.session, dir);
  }

  void Load(const std::string& bytes) {
    PutDatabase(bytes);
    LoadHandheldBookmarks(state, seams);
    ASSERT_TRUE(state.updateEnabled);
  }

  MainWindow& Window() {
    if (!window) window = std::make_unique<MainWindow>(state, registry, seams);
    return *window;
  }
  QAction& Item(const char* name) { return *Window().findChild<QAction*>(QString::fromLatin1(name)); }

  // "Update Bookmarks" after one more link in folder 1; the database as it was before.
  std::string UpdateWithOneMoreLink(const std::string& title) {
    const std::string before = files::ReadFile(DatabasePath());
    AddLink(1, title, "http://" + title + ".example/", "");
    Child<QPushButton>(Window(), "Command9").click();
    EXPECT_NE(files::ReadFile(DatabasePath()), before);
    return before;
  }

  test_support::NullRegistry registry;
  std::unique_ptr<MainWindow> window;
};

TEST_F(RestoreAndPreviewWindow, WithNoVersionKeptTheItemSaysSoAndOpensNoWindow) {
  Load(test_support::SampleDatabase());
  fakes.messages.shown.clear();
  Item("mnuRestore").trigger();
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_EQ(fakes.messages.shown[0].text, NoVersionsMessage(state));
  EXPECT_EQ(Window().findChild<RestoreWindow*>(), nullptr);
}

// The versions newest first with their links and changes; one put back (the file, the tree, the
// hand-off), then the version it replaced put back in turn, which undoes the restore.
TEST_F(RestoreAndPreviewWindow, AVersionIsListedPutBackAndTheRestoreUndone) {
  Load(test_support::SampleDatabase(test_support::BookmarksByFolder({1})));
  const std::string original = UpdateWithOneMoreLink("Second");  // one link
  UpdateWithOneMoreLink("Third");                                // from two links
  const std::string current = files::ReadFile(DatabasePath());   // three links
  fakes.messages.shown.clear();
  fakes.shell.opened.clear();

  bool shown = false;
  WhenOpen<RestoreWindow>([&](RestoreWindow& restore) {
    shown = true;
    auto& list = Child<QTreeWidget>(restore, "lstVersions");
    const Rows rows = TableRows(list);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0][1], "2");
    EXPECT_EQ(rows[0][2], "0 added, 1 removed, 0 renamed");
    EXPECT_EQ(rows[1][1], "1");
    EXPECT_EQ(rows[1][2], "0 added, 2 removed, 0 renamed");
    // The newest is chosen; the text says what putting it back changes.
    EXPECT_EQ(list.currentItem(), list.topLevelItem(0));
    EXPECT_THAT(Child<QPlainTextEdit>(restore, "txtChanges").toPlainText().toStdString(),
                HasSubstr("removes:\n  Folder 1: Third <http://Third.example/>"));  // as the tree names it

    // The oldest, answered No: nothing happens.
    list.setCurrentItem(list.topLevelItem(1));
    Child<QPushButton>(restore, "cmdRestore").click();
    EXPECT_EQ(files::ReadFile(DatabasePath()), current);

    fakes.messages.answers = {Answer::Yes};
    Child<QPushButton>(restore, "cmdRestore").click();
    EXPECT_EQ(files::ReadFile(DatabasePath()), original);
    ASSERT_EQ(Links().size(), 1U);  // the tree shows the restored database
    EXPECT_EQ(Links()[0].title, "Link 0");
    // Handed on as "Update Bookmarks" hands it on.
    EXPECT_EQ(test_support::OpenedTargets(fakes.shell), test_support::HotSyncFolderOpens(DatabasePath()));

    // Listed anew: the database the restore replaced is the newest version now.
    const Rows after = TableRows(list);
    ASSERT_EQ(after.size(), 3U);
    EXPECT_EQ(after[0][1], "3");
    EXPECT_EQ(after[0][2], "2 added, 0 removed, 0 renamed");
    EXPECT_EQ(list.currentItem(), list.topLevelItem(0));
    fakes.messages.answers = {Answer::Yes};
    Child<QPushButton>(restore, "cmdRestore").click();
    EXPECT_EQ(files::ReadFile(DatabasePath()), current);
    EXPECT_EQ(Links().size(), 3U);
    EXPECT_EQ(TableRows(list).size(), 4U);
  });
  Item("mnuRestore").trigger();
  EXPECT_TRUE(shown);
  const std::string handedOn = test_support::HotSyncFolderMessage(DatabasePath());
  EXPECT_THAT(fakes.messages.Texts(), ElementsAre(HasSubstr("Put back the version of"), HasSubstr("Put back"),
                                                  handedOn, HasSubstr("Put back"), handedOn));
}

// A version that cannot be read is listed with why, and cannot be chosen for a restore.
TEST_F(RestoreAndPreviewWindow, ADamagedVersionIsListedAndCannotBePutBack) {
  Load(test_support::SampleDatabase(test_support::BookmarksByFolder({1})));
  UpdateWithOneMoreLink("Second");
  files::WriteFile(ListHandheldVersions(state).at(0).file, "not a database");
  WhenOpen<RestoreWindow>([](RestoreWindow& restore) {
    const Rows rows = TableRows(Child<QTreeWidget>(restore, "lstVersions"));
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0][1], "?");
    EXPECT_EQ(rows[0][2], "cannot be read");
    EXPECT_FALSE(Child<QPushButton>(restore, "cmdRestore").isEnabled());
    EXPECT_THAT(Child<QPlainTextEdit>(restore, "txtChanges").toPlainText().toStdString(),
                HasSubstr("cannot be put back"));
  });
  Item("mnuRestore").trigger();
}

TEST_F(RestoreAndPreviewWindow, PreviewSynchronizeWaitsForADatabase) {
  EXPECT_FALSE(Item("mnuPreviewSync").isEnabled());
  Window().PreviewSynchronizeWindow();
  EXPECT_EQ(Window().findChild<QDialog*>(), nullptr);
}

// The preview writes nothing; "Synchronize" then makes exactly the files it listed, and skips
// exactly the links it listed, for the reasons it gave.
TEST_F(RestoreAndPreviewWindow, ThePreviewIsWhatSynchronizeThenDoes) {
  Load(test_support::SampleDatabase(test_support::BookmarksByFolder({2, 3, 1})));
  Session& session = state.session;
  // Link 0 is on the computer already; the file of Link 2 is another address's; "Links 03" is
  // gone, so Link 5 has no folder to go to.
  test_support::AddComputerLink(session.computer, test_support::LinksFolder(session, 1), "Link 0",
                                "http://example.com/0");
  files::WriteFile(JoinPath(test_support::LinksFolder(session, 2), "Link 2.url"),
                   "[InternetShortcut]\r\nURL=http://elsewhere.example/\r\n");
  session.computer.Remove(session.computer.At(test_support::LinksFolder(session, 3)).Index());
  const auto before = test_support::FolderSnapshot(session.favoritesPath);

  Rows copies;
  Rows skips;
  WhenOpen<PreviewWindow>([&](PreviewWindow& preview) {
    EXPECT_EQ(preview.windowTitle(), "Preview Synchronize");
    EXPECT_THAT(Child<QLabel>(preview, "lblSummary").text().toStdString(),
                HasSubstr("Nothing has been written."));
    copies = TableRows(Child<QTreeWidget>(preview, "lstPreview0"));
    skips = TableRows(Child<QTreeWidget>(preview, "lstPreview1"));
    test_support::Press(preview, QDialogButtonBox::Close);
  });
  Item("mnuPreviewSync").trigger();
  EXPECT_EQ(test_support::FolderSnapshot(session.favoritesPath), before);
  ASSERT_EQ(copies.size(), 3U);  // Link 1, Link 3, Link 4
  ASSERT_EQ(skips.size(), 2U);   // Link 2, Link 5

  fakes.messages.shown.clear();
  Child<QPushButton>(Window(), "Command10").click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Window().Pass() == nullptr; }, kWaitMilliseconds));
  std::set<std::string> made;
  for (const auto& [path, bytes] : test_support::FolderSnapshot(session.favoritesPath)) {
    if (before.count(path) == 0) made.insert(JoinPath(session.favoritesPath, path));
  }
  std::set<std::string> listed;
  for (const auto& row : copies) {
    listed.insert(row[3]);
    EXPECT_THAT(files::ReadFile(row[3]), HasSubstr("URL=" + row[2] + "\r\n"));
  }
  EXPECT_EQ(made, listed);
  // The preview names each handheld folder as the tree does, with its "Links" folder; the
  // message after the pass numbers them.
  std::string skipLines;
  for (const auto& row : skips) {
    const std::string number = row[0].substr(row[0].size() - 3, 2);
    EXPECT_EQ(row[0], "Folder " + std::to_string(std::stoi(number)) + " (Links " + number + ")");
    skipLines += "Bookmark " + number + ": " + row[1] + " (" + row[2] + ")\r\n";
  }
  for (const auto& row : copies) EXPECT_THAT(row[0], ::testing::StartsWith("Folder ")) << row[0];
  EXPECT_THAT(
      fakes.messages.Texts(),
      ElementsAre("These links were not copied to the computer:\r\n\r\n" + skipLines, kLinksSynchronized));
}

}  // namespace
}  // namespace linkstow::gui
