// SPDX-License-Identifier: GPL-3.0-or-later
// "Update Bookmarks" in the main window when another program has written the database since the
// handheld tree was loaded from it: the window asks, and replaces the file, loads it again or
// leaves both as they are, as answered.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QPushButton>
#include <memory>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/gui/main_window.h"
#include "gui/modal_dialogs.h"
#include "gui/null_registry.h"
#include "handheld/database_fixtures.h"
#include "handheld/handheld_fixture.h"
#include "handheld/pdb_format.h"
#include "platform/files.h"
#include "support/hotsync_hand_off.h"

namespace linkstow::gui {
namespace {

using test_support::Bookmark;
using test_support::Child;
using test_support::SampleDatabase;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

struct AnswerCase {
  const char* name;
  Answer answer;
  std::vector<std::string> inFile;  // the titles the database holds afterwards
  std::vector<std::string> inTree;  // the titles the handheld tree shows afterwards
};

class ChangedOnDisk : public test_support::HandheldFixture, public ::testing::WithParamInterface<AnswerCase> {
 protected:
  std::vector<std::string> TitlesInFile() const {
    const pdb::ParseResult parsed = pdb::ParseDatabase(files::ReadFile(DatabasePath()));
    EXPECT_TRUE(parsed.database) << parsed.problem;
    std::vector<std::string> titles;
    if (parsed.database) {
      for (const pdb::BookmarkRecord& record : parsed.database->records) titles.push_back(record.title);
    }
    return titles;
  }
  std::vector<std::string> TitlesInTree() const {
    std::vector<std::string> titles;
    for (const test_support::TreeLink& link : Links()) titles.push_back(link.title);
    return titles;
  }

  test_support::NullRegistry registry;
};

TEST_P(ChangedOnDisk, UpdateBookmarksAsksThenDoesAsAnswered) {
  PutDatabase(SampleDatabase({Bookmark(0, "shared", "http://shared/")}));
  LoadHandheldBookmarks(state, seams);
  ASSERT_TRUE(state.updateEnabled);
  MainWindow window(state, registry, seams);
  AddLink(2, "mine", "http://mine/");
  // Another program writes the database meanwhile.
  const std::string theirs =
      SampleDatabase({Bookmark(0, "shared", "http://shared/"), Bookmark(30, "theirs", "http://theirs/")});
  files::WriteFileAtomically(DatabasePath(), theirs);
  fakes.messages.answers = {GetParam().answer};

  Child<QPushButton>(window, "Command9").click();

  ASSERT_FALSE(fakes.messages.shown.empty());
  const test_support::ShownMessage question = fakes.messages.shown[0];
  EXPECT_EQ(question.buttons, MessageButtons::YesNoCancel);
  EXPECT_EQ(question.icon, MessageIcon::Exclamation);
  EXPECT_THAT(question.text, HasSubstr("The Bookmarks database \"" + DatabasePath() +
                                       "\" has been changed by another program since it was loaded."));
  EXPECT_THAT(TitlesInFile(), UnorderedElementsAre(GetParam().inFile[0], GetParam().inFile[1]));
  EXPECT_THAT(TitlesInTree(), UnorderedElementsAre(GetParam().inTree[0], GetParam().inTree[1]));
  const bool replaced = GetParam().answer == Answer::Yes;
  EXPECT_EQ(test_support::OpenedTargets(fakes.shell),
            replaced ? test_support::HotSyncFolderOpens(DatabasePath()) : std::vector<std::string>{});
  if (!replaced) {
    EXPECT_EQ(files::ReadFile(DatabasePath()), theirs);
  }

  // What the window wrote or loaded is what it knows now: the next update asks nothing. After a
  // cancel the file is still not the one loaded, and it asks again.
  fakes.messages.shown.clear();
  Child<QPushButton>(window, "Command9").click();
  ASSERT_FALSE(fakes.messages.shown.empty());
  EXPECT_EQ(fakes.messages.shown[0].text == question.text, GetParam().answer == Answer::Cancel);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ChangedOnDisk,
    ::testing::Values(AnswerCase{"YesReplacesIt", Answer::Yes, {"shared", "mine"}, {"shared", "mine"}},
                      AnswerCase{"NoReloadsIt", Answer::No, {"shared", "theirs"}, {"shared", "theirs"}},
                      AnswerCase{
                          "CancelLeavesBoth", Answer::Cancel, {"shared", "theirs"}, {"shared", "mine"}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace linkstow::gui
