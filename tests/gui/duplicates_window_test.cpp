// SPDX-License-Identifier: GPL-3.0-or-later
// The list of duplicate and empty shortcuts: what it shows, and that it deletes and opens only
// what the user chose.

#include "app/gui/duplicates_window.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTreeWidget>
#include <memory>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "support/fake_seams.h"

namespace linkstow::gui {
namespace {

// A path of the platform's own, written with "/".
std::string P(std::string path) {
  // Where the platform's separator is already "/", the loop changes nothing; elsewhere
  // "/f/Old/News.url" gets the native separator, so the expected paths compare equal to the
  // window's.
  for (char& c : path) {
    if (c == '/') c = kPathSeparator;
  }
  return path;
}

// The report is filled in the constructor and the window is built from it on the first call to
// Window(), so a test body starts with no window yet.
class DuplicatesWindowFixture : public ::testing::Test {
 protected:
  DuplicatesWindowFixture() {
    // The report arrives already grouped: the two addresses differ in case and in the final slash,
    // yet sit under one shared key, which becomes the group's heading.
    report.duplicates.push_back({"http://news.example",
                                 {{P("/f/News.url"), "News", "http://news.example/"},
                                  {P("/f/Old/News.url"), "News", "HTTP://news.example"}}});
    report.duplicates.push_back({"http://mail.example",
                                 {{P("/f/Mail.url"), "Mail", "http://mail.example"},
                                  {P("/f/A/Mail.url"), "Mail", "http://mail.example"},
                                  {P("/f/B/Mail.url"), "Mail", "http://mail.example/"}}});
    report.withoutAddress.push_back({P("/f/Empty.url"), "Empty", ""});
  }

  DuplicatesWindow& Window() {
    if (!window) {
      // The callback stands in for the delete question. It reads answerYes when called, not when
      // the window is built, so a test can change the answer between two clicks.
      window = std::make_unique<DuplicatesWindow>(report, fakes.shell, [this](const std::string& path) {
        asked.push_back(path);
        return answerYes;
      });
    }
    return *window;
  }
  // The lookup goes by object name and the result is dereferenced unchecked, so renaming the
  // widget in the window breaks every test here.
  QTreeWidget& List() { return *Window().findChild<QTreeWidget*>(QStringLiteral("lstDuplicates")); }
  QPushButton& Button(const char* name) {
    return *Window().findChild<QPushButton*>(QString::fromLatin1(name));
  }
  // Both numbers are positions in the list as it stands now; they shift once a group has gone.
  void Choose(int group, int shortcut) { List().setCurrentItem(List().topLevelItem(group)->child(shortcut)); }

  DuplicateReport report;
  test_support::FakeSeams fakes;
  std::vector<std::string> asked;
  bool answerYes = true;
  // Declared last and so destroyed first, while the shell and the members its callback uses still
  // exist.
  std::unique_ptr<DuplicatesWindow> window;
};

TEST_F(DuplicatesWindowFixture, ListsEachSharedAddressWithItsFilesAndTheEmptyOnes) {
  QTreeWidget& list = List();
  ASSERT_EQ(list.topLevelItemCount(), 3);
  EXPECT_EQ(list.topLevelItem(0)->text(0), "http://news.example");
  EXPECT_EQ(list.topLevelItem(0)->childCount(), 2);
  EXPECT_EQ(list.topLevelItem(0)->child(1)->text(1).toStdString(), P("/f/Old/News.url"));
  EXPECT_EQ(list.topLevelItem(1)->childCount(), 3);
  EXPECT_EQ(list.topLevelItem(2)->text(0), "Shortcuts that hold no address");
  EXPECT_EQ(list.topLevelItem(2)->child(0)->text(1).toStdString(), P("/f/Empty.url"));
}

TEST_F(DuplicatesWindowFixture, OffersItsButtonsOnlyForAChosenShortcut) {
  EXPECT_FALSE(Button("cmdDelete").isEnabled());
  List().setCurrentItem(List().topLevelItem(0));
  EXPECT_FALSE(Button("cmdDelete").isEnabled()) << "an address is no file";
  EXPECT_FALSE(Button("cmdOpenFolder").isEnabled());
  Choose(0, 1);
  EXPECT_TRUE(Button("cmdDelete").isEnabled());
  Button("cmdOpenFolder").click();
  ASSERT_EQ(fakes.shell.opened.size(), 1U);
  EXPECT_EQ(fakes.shell.opened[0].target, P("/f/Old"));
  // Opening the folder must not go through the delete question.
  EXPECT_TRUE(asked.empty());
}

TEST_F(DuplicatesWindowFixture, DeletesOnlyWhatTheUserChoseAndConfirmed) {
  Choose(1, 2);
  answerYes = false;  // the question answered No
  Button("cmdDelete").click();
  EXPECT_EQ(asked, std::vector<std::string>{P("/f/B/Mail.url")});
  EXPECT_EQ(List().topLevelItem(1)->childCount(), 3) << "kept in the list as on disk";

  answerYes = true;
  // No new Choose here: the refused delete has to leave the same shortcut current.
  Button("cmdDelete").click();
  EXPECT_EQ(List().topLevelItem(1)->childCount(), 2);
  // One of a pair deleted: the other is no duplicate any more, and its group goes.
  Choose(0, 0);
  Button("cmdDelete").click();
  ASSERT_EQ(List().topLevelItemCount(), 2);
  EXPECT_EQ(List().topLevelItem(0)->text(0), "http://mail.example");
  // With the news group gone, the shortcuts without an address moved from position 2 to 1. Unlike
  // a pair, this group holds a single row and goes only when that is deleted.
  Choose(1, 0);
  Button("cmdDelete").click();
  EXPECT_EQ(List().topLevelItemCount(), 1);
  // One refused question and three confirmed ones: each click asked exactly once.
  EXPECT_EQ(asked.size(), 4U);
}

}  // namespace
}  // namespace linkstow::gui
