// SPDX-License-Identifier: GPL-3.0-or-later
// "Restore Bookmarks..." without the window: the rows and texts the list of kept versions shows,
// what is said when there is none, and the question before a version is put back.

#include "app/version_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "app/commands.h"
#include "handheld/database_fixtures.h"
#include "handheld/hand_off.h"
#include "handheld/handheld_fixture.h"
#include "platform/files.h"
#include "support/hotsync_hand_off.h"
#include "support/scoped_environment.h"

namespace linkstow {
namespace {

using test_support::Bookmark;
using test_support::SampleDatabase;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Checks the text side of putting back a kept version. The first tests feed hand-made versions to
// the functions that write the rows, the details and the time, so no database is needed. The
// RestoreChoice fixture works on a real database file and its history folder. It writes a
// database, loads it, adds a link and writes again, which leaves the older file as a kept version.
// That version is then listed and offered for restoring, with the fakes recording the messages and
// giving the answers.
DatabaseVersion Version(std::string id, std::optional<int> links, std::optional<VersionChanges> changes,
                        std::string problem = {}) {
  // The values are matched to the fields by position, so this order must follow the one in
  // DatabaseVersion. File name and time are the same for every version built here.
  return {std::move(id), "kept.pdb",         HistoryClock::time_point{},
          links,         std::move(changes), std::move(problem)};
}

TEST(VersionRows, SayTheLinksAndHowManyArePutBackRemovedOrRenamed) {
  // The three lists are links added, removed and renamed, here 2, 1 and 1. A rename entry has its
  // own order: folder, address, name now, name in the version.
  const VersionChanges some{{{1, "A", "http://a/"}, {2, "B", "http://b/"}},
                            {{3, "C", "http://c/"}},
                            {{4, "http://d/", "Now", "Then"}}};
  const std::vector<DatabaseVersion> versions = {
      Version("newest", 12, some),
      Version("same", 9, VersionChanges{}),
      Version("current unreadable", 4, std::nullopt),
      Version("damaged", std::nullopt, std::nullopt, "the file is too short"),
  };
  const std::vector<VersionRow> rows = VersionRows(versions);
  // Must stop the test on a mismatch, because the loop reads versions and expected at each row's
  // index.
  ASSERT_EQ(rows.size(), versions.size());
  // An empty set of changes reads "none", while no set at all reads "cannot be compared". The
  // damaged version has no set either, but it has a problem text and reads "cannot be read".
  const std::vector<std::vector<std::string>> expected = {
      {"newest", "12", "2 added, 1 removed, 1 renamed"},
      {"same", "9", "none"},
      {"current unreadable", "4", "cannot be compared"},
      {"damaged", "?", "cannot be read"},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ((std::vector<std::string>{rows[i].id, rows[i].links, rows[i].changes}), expected[i]) << i;
    // Compared through LocalTimeText, since the zone of the machine running the test is not set
    // here.
    EXPECT_EQ(rows[i].time, LocalTimeText(versions[i].time));
  }
}

TEST(VersionChangesText, ListsEveryLinkWithItsFolderAndSaysWhyAVersionCannotBeUsed) {
  // Folder 10 stands before folder 2 to show that the lines keep the order of the list. Numbers
  // below ten get a leading zero: 2 becomes "Bookmark 02".
  const VersionChanges changes{{{1, "Mail", "http://mail/"}},
                               {{10, "News", "http://news/"}, {2, "Old", "http://old/"}},
                               {{3, "http://docs/", "Docs now", "Docs then"}}};
  EXPECT_EQ(VersionChangesText(Version("v", 3, changes)),
            "Putting it back adds:\n  Bookmark 01: Mail <http://mail/>\n"
            "Putting it back removes:\n  Bookmark 10: News <http://news/>\n  Bookmark 02: Old <http://old/>\n"
            "Putting it back renames:\n  Bookmark 03: \"Docs now\" to \"Docs then\" <http://docs/>");
  // An empty group leaves out its heading too, so just the rename part remains.
  EXPECT_EQ(VersionChangesText(Version("v", 3, VersionChanges{{}, {}, {{3, "http://x/", "A", "B"}}})),
            "Putting it back renames:\n  Bookmark 03: \"A\" to \"B\" <http://x/>");
  EXPECT_EQ(VersionChangesText(Version("v", 3, VersionChanges{})),
            "This version holds the same links as the database now.");
  EXPECT_THAT(VersionChangesText(Version("v", std::nullopt, std::nullopt, "the header is damaged")),
              HasSubstr("cannot be put back: the header is damaged"));
  EXPECT_THAT(VersionChangesText(Version("v", 3, std::nullopt)), HasSubstr("cannot be compared"));
}

#ifndef _WIN32
TEST(LocalTimeText, IsTheLocalDateAndTimeToTheSecond) {
  {
    test_support::ScopedEnvironment environment;
    environment.Set("TZ", "UTC");
    ::tzset();
    // The added 999 milliseconds show that the time is cut to the second: rounding would give
    // 12:00:01.
    const auto time = HistoryClock::from_time_t(1798372800) + std::chrono::milliseconds(999);
    EXPECT_EQ(LocalTimeText(time), "2026-12-27 12:00:00");
    // The number in a POSIX zone counts hours west of UTC, hence the minus for east: 12:00 becomes
    // 15:00.
    environment.Set("TZ", "XYZ-3");  // three hours east of UTC
    ::tzset();
    EXPECT_EQ(LocalTimeText(time), "2026-12-27 15:00:00");
  }
  ::tzset();  // the zone the other tests run in
}
#endif

class RestoreChoice : public test_support::HandheldFixture {
 protected:
  // Puts the history under the test's own folder. The limit has to allow two versions, which the
  // last test ends up with.
  RestoreChoice() { state.history = {dir.Join("data/linkstow/history"), kDefaultHistoryVersions}; }

  // A database of one link, replaced by one of two through "Update Bookmarks": one version kept.
  void KeepOneVersion() {
    PutDatabase(SampleDatabase({Bookmark(0, "First", "http://first/")}));
    // Loading comes before AddLink, so the tree already holds "First" and the write gives two
    // links, not one.
    LoadHandheldBookmarks(state, seams);
    AddLink(2, "Second", "http://second/", "");
    // A failed ASSERT in a helper leaves the helper, not the test that called it.
    ASSERT_EQ(WriteHandheldBookmarks(state, seams), 1);
    // Drops what the write reported, so the tests count messages from zero.
    fakes.messages.shown.clear();
  }
};

TEST_F(RestoreChoice, NoVersionsSaysWhetherTheHistoryIsOffOrEmpty) {
  PutDatabase(SampleDatabase());
  EXPECT_THAT(NoVersionsMessage(state), HasSubstr("has been kept yet"));
  EXPECT_THAT(NoVersionsMessage(state), HasSubstr("\"" + DatabasePath() + "\""));
  // Zero versions means the history is off, which calls for another text even though the folder is
  // just as empty.
  state.history.versions = 0;
  EXPECT_THAT(NoVersionsMessage(state), HasSubstr("the number of versions to keep is 0"));
}

// No puts nothing back; Yes puts the version back, hands it on, keeps the one it replaced and
// shows it in the tree.
TEST_F(RestoreChoice, TheVersionIsPutBackOnlyWhenTheQuestionIsAnsweredYes) {
  KeepOneVersion();
  const std::string current = files::ReadFile(DatabasePath());
  // at() throws when nothing was kept, so a failed set-up does not go on with a missing version.
  const DatabaseVersion version = ListHandheldVersions(state).at(0);

  // No answer has been queued for this question, and the result must be the one for No.
  EXPECT_EQ(RestoreChosenVersion(state, seams, version), 0);
  EXPECT_EQ(files::ReadFile(DatabasePath()), current);
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  const test_support::ShownMessage& question = fakes.messages.shown[0];
  EXPECT_EQ(question.buttons, MessageButtons::YesNo);
  EXPECT_EQ(question.title, "Restore Bookmarks");
  EXPECT_THAT(question.text, HasSubstr("Put back the version of " + LocalTimeText(version.time)));
  EXPECT_THAT(question.text, HasSubstr("\"" + DatabasePath() + "\""));
  EXPECT_THAT(question.text, HasSubstr("can be undone"));
  // Declining must not add the current database to the history either.
  EXPECT_EQ(ListHandheldVersions(state).size(), 1U);

  fakes.messages.shown.clear();
  fakes.messages.answers = {Answer::Yes};
  EXPECT_EQ(RestoreChosenVersion(state, seams, version), 1);
  // The kept file is still there after the restore: putting back copies it, it does not move it.
  EXPECT_EQ(files::ReadFile(DatabasePath()), files::ReadFile(version.file));
  // ElementsAre also fixes count and order: first the question, then the hand-off message.
  EXPECT_THAT(fakes.messages.Texts(),
              ElementsAre(HasSubstr("Put back"), test_support::HotSyncFolderMessage(DatabasePath())));
  ASSERT_EQ(Links().size(), 1U);
  EXPECT_EQ(Links()[0].title, "First");
  const std::vector<DatabaseVersion> after = ListHandheldVersions(state);
  // The version put back stays in the list and the two-link database it replaced joins it: 1 + 1 =
  // 2. The list runs newest first, so the replaced one is at index 0.
  ASSERT_EQ(after.size(), 2U);
  EXPECT_EQ(files::ReadFile(after[0].file), current);
}

}  // namespace
}  // namespace linkstow
