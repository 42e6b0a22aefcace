// SPDX-License-Identifier: GPL-3.0-or-later
// What the new database is handed to once an update or a restore has put it in place, for each
// backup layout: the fake shell records every file it is asked to open and every program it is
// asked to run. On Linux the desktop's opener is never asked (it would start this program again
// on the file, since it is the handler of Palm databases there).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commands.h"
#include "app/main_window_state.h"
#include "handheld/database_fixtures.h"
#include "handheld/writer.h"
#include "hotsync/backup_folder.h"
#include "hotsync/hotsync_hand_off.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/fake_seams.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"

namespace linkstow {
namespace {

using test_support::Bookmark;
using test_support::SampleDatabase;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class HandOffTest : public ::testing::Test {
 public:
  HandOffTest() {
    env.Set("XDG_CACHE_HOME", dir.Join("cache"));
    env.Set("HOME", dir.MakeFolder("home"));
    env.Set("JPILOT_HOME", std::nullopt);
    state.history = {dir.Join("history"), kDefaultHistoryVersions};
  }

  // A HotSync folder at `folder` (below the test's folder) with the user John and his database.
  std::string HotSyncFolderAt(const std::string& folder) {
    const std::string database =
        dir.WriteFile(folder + "/John/Backup/Bookmarks.PDB", SampleDatabase({Bookmark(0, "A", "http://a/")}));
    state.backup = {BackupKind::HotSync, dir.Join(folder), ""};
    state.session.palmDesktopFolder = dir.Join(folder);
    state.users.Add("John");
    state.users.Select(0);
    return database;
  }

  // A Wine prefix as wine makes it: the registry files beside drive_c.
  std::string WinePrefix(const std::string& name) {
    dir.WriteFile(name + "/system.reg", "WINE REGISTRY Version 2\n");
    dir.WriteFile(name + "/user.reg", "WINE REGISTRY Version 2\n");
    return dir.Join(name);
  }

  // "Update Bookmarks" through the window's command, then the restore of the version it kept:
  // both hand the file on the same way, so the shell sees it twice and the messages, left as the
  // restore said them, are the update's too.
  void UpdateThenRestore() {
    LoadHandheldBookmarks(state, seams);
    ASSERT_TRUE(state.updateEnabled);
    fakes.messages.shown.clear();
    ASSERT_EQ(WriteHandheldBookmarks(state, seams), 1);
    const std::vector<DatabaseVersion> versions = ListHandheldVersions(state);
    ASSERT_EQ(versions.size(), 1U);
    const std::vector<std::string> update = Texts();
    fakes.messages.shown.clear();
    ASSERT_EQ(RestoreHandheldBookmarks(state, seams, versions[0].id), 1);
    EXPECT_EQ(Texts(), update);
  }

  std::vector<std::string> Texts() const { return fakes.messages.Texts(); }

  test_support::TempDir dir;
  test_support::ScopedEnvironment env;
  MainWindowState state;
  test_support::FakeSeams fakes;
  Seams& seams = fakes.seams;
};

// On Windows the shell's open action on the file hands it to the HotSync install tool, as it
// always did: after the message, maximized.
TEST_F(HandOffTest, OnWindowsTheHotSyncFolderOpensTheFileAfterTheMessage) {
  const std::string database = HotSyncFolderAt("Palm");
  LoadHandheldBookmarks(state, seams);
  const WriteOutcome outcome =
      WriteHandheldDatabase(state.session.handheld, ChooseDatabasePaths(state), text::kDefaultCodePage, seams,
                            DiskDatabaseFiles(), HotSyncFolderHandOff(HostSystem::Windows));
  ASSERT_TRUE(outcome.completed);
  EXPECT_THAT(Texts(), ElementsAre(kHotSyncMessage));
  ASSERT_EQ(fakes.shell.opened.size(), 1U);
  EXPECT_EQ(fakes.shell.opened[0].target, database);
  EXPECT_EQ(fakes.shell.opened[0].showCommand, ShowCommand::Maximized);
  EXPECT_THAT(fakes.shell.started, IsEmpty());
}

#ifndef _WIN32
// Each program the shell was asked to run: its name, then its arguments.
std::vector<std::vector<std::string>> Runs(const test_support::FakeShell& shell) {
  std::vector<std::vector<std::string>> runs;
  for (const auto& started : shell.started) {
    runs.push_back({started.program});
    runs.back().insert(runs.back().end(), started.arguments.begin(), started.arguments.end());
  }
  return runs;
}

TEST_F(HandOffTest, AHotSyncFolderInAWinePrefixGoesToThePrefixsOwnAssociation) {
  const std::string prefix = WinePrefix("my wine");
  const std::string database = HotSyncFolderAt("my wine/drive_c/Program Files/Palm");
  UpdateThenRestore();
  const std::vector<std::string> wine{"env", "WINEPREFIX=" + prefix, "wine", "start", "/unix", database};
  EXPECT_THAT(Runs(fakes.shell), ElementsAre(wine, wine));
  EXPECT_THAT(fakes.shell.opened, IsEmpty());
  EXPECT_THAT(Texts(), ElementsAre(WineHandOffMessage(prefix, database)));
  EXPECT_NE(WineHandOffMessage(prefix, database).find(prefix), std::string::npos) << "it says where to";
}

TEST_F(HandOffTest, WineThatCannotBeStartedIsSaidWithTheFile) {
  const std::string prefix = WinePrefix("wine");
  const std::string database = HotSyncFolderAt("wine/drive_c/Palm");
  fakes.shell.runSucceeds = false;
  LoadHandheldBookmarks(state, seams);
  EXPECT_EQ(WriteHandheldBookmarks(state, seams), 1) << "the database is in place all the same";
  ASSERT_EQ(Texts().size(), 2U);
  EXPECT_EQ(Texts()[0], WineHandOffMessage(prefix, database));
  EXPECT_THAT(Texts()[1], ::testing::HasSubstr("Wine could not be started"));
  EXPECT_THAT(Texts()[1], ::testing::EndsWith(database));
  EXPECT_THAT(fakes.shell.opened, IsEmpty());
}

// Not every folder called drive_c is a prefix: without its registry the file stays put, as in
// any other HotSync folder on Linux, and the message says where it is and what it needs.
class Fresh : public HandOffTest {
 public:
  void TestBody() override {}
};

TEST(HandOff, AnyOtherHotSyncFolderOnLinuxIsOnlyTold) {
  for (const char* folder : {"Palm", "copied/drive_c/Palm"}) {
    SCOPED_TRACE(folder);
    Fresh f;
    const std::string database = f.HotSyncFolderAt(folder);
    f.UpdateThenRestore();
    EXPECT_THAT(f.Texts(), ElementsAre(NoHotSyncHereMessage(database)));
    EXPECT_THAT(f.fakes.shell.opened, IsEmpty());
    EXPECT_THAT(f.fakes.shell.started, IsEmpty());
  }
  EXPECT_NE(NoHotSyncHereMessage("/x/Bookmarks.PDB").find("/x/Bookmarks.PDB"), std::string::npos);
  EXPECT_NE(NoHotSyncHereMessage("/x").find("HotSync software on Windows"), std::string::npos);
}

TEST_F(HandOffTest, JPilotNeitherOpensNorRunsAnything) {
  const std::string jpilot = dir.MakeFolder("home/.jpilot");
  dir.WriteFile("home/.jpilot/Bookmarks.pdb", SampleDatabase());
  state.backup = {BackupKind::JPilot, jpilot, ""};
  UpdateThenRestore();
  EXPECT_THAT(Texts(), ElementsAre(::testing::StartsWith("The new Bookmarks database is on J-Pilot's")));
  EXPECT_THAT(fakes.shell.opened, IsEmpty());
  EXPECT_THAT(fakes.shell.started, IsEmpty());
}

TEST_F(HandOffTest, APilotXferFolderNeitherOpensNorRunsAnything) {
  const std::string folder = dir.MakeFolder("pilot");
  const std::string database = dir.WriteFile("pilot/Bookmarks.pdb", SampleDatabase());
  state.backup = {BackupKind::Folder, folder, ""};
  UpdateThenRestore();
  EXPECT_THAT(Texts(), ElementsAre(PilotXferInstallMessage(kDefaultPilotPort, database)));
  EXPECT_THAT(fakes.shell.opened, IsEmpty());
  EXPECT_THAT(fakes.shell.started, IsEmpty());
}

TEST(WinePrefixOf, IsTheFolderAboveDriveCThatHoldsTheRegistry) {
  test_support::TempDir dir;
  dir.WriteFile("p/system.reg", "");
  dir.MakeFolder("q/drive_c");
  const std::string p = dir.Join("p");
  EXPECT_EQ(WinePrefixOf(p + "/drive_c/Palm/John/Backup/Bookmarks.PDB"), p);
  EXPECT_EQ(WinePrefixOf(p + "/drive_c"), p);
  EXPECT_EQ(WinePrefixOf(p + "/drive_cx/Palm"), std::nullopt);
  EXPECT_EQ(WinePrefixOf(dir.Join("q/drive_c/Palm")), std::nullopt);
  EXPECT_EQ(WinePrefixOf(dir.Join("elsewhere/Palm")), std::nullopt);
  // A drive_c below one that is no prefix still finds the prefix it is in.
  dir.WriteFile("q/drive_c/r/system.reg", "");
  EXPECT_EQ(WinePrefixOf(dir.Join("q/drive_c/r/drive_c/Palm")), dir.Join("q/drive_c/r"));
}
#endif

}  // namespace
}  // namespace linkstow
