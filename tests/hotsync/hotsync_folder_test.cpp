// SPDX-License-Identifier: GPL-3.0-or-later
#include "hotsync/hotsync_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commands.h"
#include "handheld/database_fixtures.h"
#include "handheld/handheld_fixture.h"
#include "hotsync/backup_layout.h"
#include "hotsync/flat_backup.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "support/temp_dir.h"

namespace linkstow {
namespace {

using test_support::Bookmark;
using test_support::SampleDatabase;
using test_support::TreeLink;
using ::testing::ElementsAre;

// Where the companion of a database chosen by hand lies: on Windows beside it, as the HotSync
// folder has always had it; on Linux in the cache folder, since the file may lie in a folder
// that pilot-xfer syncs.
std::string HandChosenCompanion(const std::string& database) {
#ifdef _WIN32
  return database + ".2.pdb";
#else
  return CompanionInCache(database);
#endif
}

// John's backup in a HotSync folder; each test checks the paths chosen for the state's user
// and database path, then that the window's load reads from them.
class ChosenDatabase : public test_support::HandheldFixture {
 protected:
  [[nodiscard]] DatabasePaths Chosen() const {
    return ChooseDatabasePaths(state.session.databasePath, HotSyncFolder(state.session.palmDesktopFolder),
                               state.users.text);
  }
};

struct PathCase {
  const char* name;
  std::vector<std::string> filesInBackup;
  const char* loaded;     // file name in John's Backup folder
  const char* companion;  // likewise
};

class HotSyncPaths : public ChosenDatabase, public ::testing::WithParamInterface<PathCase> {};

// Windows spells a path as it is asked for; elsewhere the names on disk are looked up.
void ExpectSamePath(const std::string& actual, const std::string& expected) {
#ifdef _WIN32
  EXPECT_TRUE(text::EqualsIgnoreCase(actual, expected)) << actual << " vs " << expected;
#else
  EXPECT_EQ(actual, expected);
#endif
}

TEST_P(HotSyncPaths, ChoosesTheDatabaseAndItsCompanion) {
  for (const std::string& name : GetParam().filesInBackup)
    PutDatabase(SampleDatabase({Bookmark(0, name, "u")}), name);
  const DatabasePaths paths = Chosen();
  ExpectSamePath(paths.database, BackupPath(GetParam().loaded));
  ExpectSamePath(paths.companion, BackupPath(GetParam().companion));
  LoadHandheldBookmarks(state, seams);
  EXPECT_THAT(Links(), ElementsAre(::testing::Field(&TreeLink::title, GetParam().loaded)));
  EXPECT_TRUE(Exists(paths.companion));
}

INSTANTIATE_TEST_SUITE_P(
    Table, HotSyncPaths,
    ::testing::Values(
        PathCase{"Bookmarks", {"Bookmarks.PDB"}, "Bookmarks.PDB", "Bookmarks2.PDB"},
        PathCase{"BlazerOnly", {"Blazer_Bookmarks.PDB"}, "Blazer_Bookmarks.PDB", "Blazer_Bookmarks2.PDB"},
        PathCase{"BothPreferBookmarks",
                 {"Blazer_Bookmarks.PDB", "Bookmarks.PDB"},
                 "Bookmarks.PDB",
                 "Bookmarks2.PDB"},
        // A backup copied from Windows may spell the names in other letter case.
        PathCase{"OtherLetterCase", {"bookmarks.pdb", "BOOKMARKS2.pdb"}, "bookmarks.pdb", "BOOKMARKS2.pdb"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ChosenDatabase, DatabasePathWinsOverTheUserAndGetsItsOwnCompanion) {
  PutDatabase(SampleDatabase({Bookmark(0, "john's", "u")}));
  const std::string chosen = dir.WriteFile("Elsewhere/My.pdb", SampleDatabase({Bookmark(0, "chosen", "u")}));
  state.session.databasePath = chosen;
  const DatabasePaths paths = Chosen();
  EXPECT_EQ(paths.database, chosen);
  EXPECT_EQ(paths.companion, HandChosenCompanion(chosen));
  LoadHandheldBookmarks(state, seams);
  EXPECT_THAT(Links(), ElementsAre(::testing::Field(&TreeLink::title, "chosen")));
  EXPECT_TRUE(Exists(HandChosenCompanion(chosen)));
  EXPECT_FALSE(Exists(BackupPath("Bookmarks2.PDB")));
}

TEST_F(ChosenDatabase, DatabasePathInLowerCaseFindsTheFileAsSpelledOnDisk) {
  const std::string chosen =
      dir.WriteFile("Elsewhere/My Bookmarks.PDB", SampleDatabase({Bookmark(0, "t", "u")}));
  state.session.databasePath = text::ToLower(chosen);
  LoadHandheldBookmarks(state, seams);
  EXPECT_EQ(Links().size(), 1U);
  EXPECT_TRUE(Exists(HandChosenCompanion(chosen)));
}

TEST_F(ChosenDatabase, TrailingSeparatorOfTheDesktopFolderIsNotDoubled) {
  state.session.palmDesktopFolder += kPathSeparator;
  EXPECT_EQ(Chosen().database, BackupPath("Blazer_Bookmarks.PDB"));
  PutDatabase(SampleDatabase());
  EXPECT_EQ(Chosen().database, BackupPath("Bookmarks.PDB"));
}

TEST_F(ChosenDatabase, AUserNameNeverLeadsOutOfTheHotSyncFolder) {
  // A database beside the HotSync folder that a crafted user name would otherwise reach.
  dir.WriteFile("Other/Backup/Bookmarks.PDB", SampleDatabase({Bookmark(0, "elsewhere", "u")}));
  for (const std::string& name :
       {std::string("..") + kPathSeparator + ".." + kPathSeparator + "Other", std::string("../../Other"),
        std::string("..\\..\\Other"), std::string("..")}) {
    state.users.text = name;
    const std::string database = Chosen().database;
    EXPECT_EQ(database.rfind(state.session.palmDesktopFolder + kPathSeparator, 0), 0U) << database;
    EXPECT_EQ(database.find(std::string(1, kPathSeparator) + ".." + kPathSeparator), std::string::npos)
        << database;
    LoadHandheldBookmarks(state, seams);
    EXPECT_EQ(state.session.handheld.Count(), 0) << name;
  }
}

// The folders on the way are found in any letter case also when the database is not there, so
// the paths name the Backup folder the user has, and the companion lies beside the database.
TEST(HotSyncFolderPaths, StartFromTheFoldersAsSpelledOnDisk) {
  test_support::TempDir dir;
  const std::string backup = dir.MakeFolder("Palm/JANE DOE/backup");
  const HotSyncFolder folder(dir.Join("Palm"));

  DatabasePaths paths = folder.PathsFor("Jane Doe");
  ExpectSamePath(paths.database, JoinPath(backup, "Blazer_Bookmarks.PDB"));
  ExpectSamePath(paths.companion, JoinPath(backup, "Blazer_Bookmarks2.PDB"));

  dir.WriteFile("Palm/JANE DOE/backup/BOOKMARKS.pdb", "x");
  paths = folder.PathsFor("Jane Doe");
  ExpectSamePath(paths.database, JoinPath(backup, "BOOKMARKS.pdb"));
  ExpectSamePath(paths.companion, JoinPath(backup, "Bookmarks2.PDB"));
}

}  // namespace
}  // namespace linkstow
