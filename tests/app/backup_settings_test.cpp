// SPDX-License-Identifier: GPL-3.0-or-later
// The stored choices, the backups found without being told, and the backup start-up takes from
// them; the first run with nothing at all.

#include "app/backup_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "app/commands.h"
#include "app/startup.h"
#include "handheld/database_fixtures.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/registry_file_store.h"
#include "support/fake_seams.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"
#include "support/users_dat.h"

namespace linkstow {
namespace {

using ::testing::ElementsAre;

// Checks how stored choices, the registry, folders found on disk and the run's own choice combine
// into the backup that start-up uses. The fixture keeps its registry file, home and cache in one
// temporary folder; tests fill them through Store, StorePilotDesktop and HotSyncFolder and then
// ask DetectBackups, ChooseBackup or BackupCandidates. Several tests add to the same state step by
// step, so the order of their steps matters. FirstRun adds a window state and fake messages to
// drive RunStartUp and Refresh. The last test covers how many history versions are kept.
class BackupSettings : public ::testing::Test {
 protected:
  // The body runs after the members are built, so dir and env are ready although they are declared
  // further down.
  BackupSettings() { env.Set("XDG_CACHE_HOME", dir.Join("cache")); }

  // Writes one value as plain text, past WriteStoredChoices, so a test can store text the program
  // does not accept, such as "palm-desktop" or "many".
  void Store(const char* value, const std::string& text) {
    WriteRegValue(registry, RootKey::LocalMachine, kSettingsKey, kRegSz, value, text);
  }
  // Only the registry value is written; the folder it names is not created here.
  void StorePilotDesktop(const std::string& folder) {
    WriteRegValue(registry, RootKey::CurrentUser, "Software\\U.S. Robotics\\Pilot Desktop\\Core", kRegSz,
                  "Path", folder);
  }
  // A HotSync folder with users.dat listing "Jane", and her database when asked for.
  std::string HotSyncFolder(const std::string& relative, bool withDatabase) {
    const std::string folder = dir.MakeFolder(relative);
    dir.WriteFile(relative + "/users.dat", test_support::UsersDat().NoClassHeader().Record("Jane").Bytes());
    // The users.dat alone makes this a HotSync folder; the database only decides whether a
    // candidate has databaseFound set.
    if (withDatabase) dir.WriteFile(relative + "/Jane/Backup/Bookmarks.PDB", test_support::SampleDatabase());
    return folder;
  }

  // Must stay the first member: the initializers of registry and places call it, and it has to
  // outlive them.
  test_support::TempDir dir;
  test_support::ScopedEnvironment env;  // the companion's cache folder, set in the constructor
  RegistryFileStore registry{dir.Join("registry.reg")};
  // The two empty strings take the place of JPILOT_HOME and WINEPREFIX, so detection looks under
  // home.
  DetectionPlaces places{dir.MakeFolder("home"), "", ""};
};

TEST_F(BackupSettings, StoredChoicesAreReadBackAsWritten) {
  const StoredChoices choices{BackupKind::Folder, dir.Join("pilot"), "net:any", dir.Join("Fav"),
                              dir.Join("x.pdb")};
  WriteStoredChoices(registry, choices);
  EXPECT_EQ(ReadStoredChoices(registry), choices);
  std::string text;
  // Reads the value by its literal name, so a change to the stored name or to the word "folder"
  // shows up here even if writer and reader still agree with each other.
  ReadRegValue(registry, RootKey::LocalMachine, kSettingsKey, "LSW-BackupLayout", text);
  EXPECT_EQ(text, "folder");

  // Writing empty choices has to clear the five values stored above, not leave them in place.
  WriteStoredChoices(registry, {});
  EXPECT_EQ(ReadStoredChoices(registry), StoredChoices{});
  // A layout of a name the program does not know reads as none chosen.
  Store(kBackupLayoutValue, "palm-desktop");
  EXPECT_EQ(ReadStoredChoices(registry).layout, std::nullopt);
  // The layout's name is matched without regard to case: the start-up test stores "jpilot" for the
  // same kind.
  Store(kBackupLayoutValue, "JPilot");
  EXPECT_EQ(ReadStoredChoices(registry).layout, BackupKind::JPilot);
}

TEST_F(BackupSettings, DetectsJPilotAndHotSyncFoldersUnderWineAndTellsWhereADatabaseIs) {
  EXPECT_THAT(DetectBackups(places), ElementsAre());

  const std::string jpilot = dir.MakeFolder("home/.jpilot");
  const std::string wineEmpty = HotSyncFolder("home/.wine/drive_c/Program Files/Palm", false);
  const std::string wineFull = HotSyncFolder("home/.wine/drive_c/Program Files (x86)/palmOne", true);
  dir.MakeFolder("home/.wine/drive_c/Program Files/Other");  // no users.dat: not a HotSync folder
  // ElementsAre fixes the order too: J-Pilot first, then "Program Files" before "Program Files
  // (x86)". Folders without a database are still listed, with databaseFound false and an empty
  // path.
  EXPECT_THAT(
      DetectBackups(places),
      ElementsAre(BackupCandidate{{BackupKind::JPilot, jpilot, ""}, "J-Pilot", false, ""},
                  BackupCandidate{{BackupKind::HotSync, wineEmpty, ""}, "Wine", false, ""},
                  BackupCandidate{
                      {BackupKind::HotSync, wineFull, ""},
                      "Wine",
                      true,
                      dir.Join("home/.wine/drive_c/Program Files (x86)/palmOne/Jane/Backup/Bookmarks.PDB")}));

  // JPILOT_HOME and WINEPREFIX lead elsewhere.
  const std::string otherJPilot = dir.MakeFolder("elsewhere/.jpilot");
  const std::string db =
      dir.WriteFile("elsewhere/.jpilot/backup/Bookmarks.pdb", test_support::SampleDatabase());
  const std::string prefixFolder = HotSyncFolder("prefix/drive_c/Program Files/Palm", true);
  // Home still holds the three backups from above, yet two are found: the given places replace
  // those under home instead of adding to them.
  const DetectionPlaces moved{places.home, dir.Join("elsewhere"), dir.Join("prefix")};
  const std::vector<BackupCandidate> found = DetectBackups(moved);
  ASSERT_EQ(found.size(), 2U);
  EXPECT_EQ(found[0], (BackupCandidate{{BackupKind::JPilot, otherJPilot, ""}, "J-Pilot", true, db}));
  EXPECT_EQ(found[1].choice.folder, prefixFolder);
}

// The steps go from the weakest source to the strongest and earlier ones stay in place, so most
// expectations also show the new source winning over those before it.
TEST_F(BackupSettings, StartUpTakesTheRunsChoiceThenTheStoredOneThenTheRegistryThenWhatIsFound) {
  // Nothing anywhere.
  EXPECT_EQ(ChooseBackup(registry, std::nullopt, places).kind, BackupKind::None);
  // A database chosen by hand is loaded as ever, from the HotSync folder "".
  Store(kDatabasePathValue, dir.Join("x.pdb"));
  EXPECT_EQ(ChooseBackup(registry, std::nullopt, places), (BackupChoice{BackupKind::HotSync, "", ""}));
  // Found: the one that holds a database wins over the first.
  const std::string jpilot = dir.MakeFolder("home/.jpilot");
  // With no database in any found folder, the first one found is taken, and it comes before the
  // empty HotSync folder of a database chosen by hand.
  EXPECT_EQ(ChooseBackup(registry, std::nullopt, places), (BackupChoice{BackupKind::JPilot, jpilot, ""}));
  const std::string wine = HotSyncFolder("home/.wine/drive_c/Program Files/Palm", true);
  EXPECT_EQ(ChooseBackup(registry, std::nullopt, places), (BackupChoice{BackupKind::HotSync, wine, ""}));
  // The registry's HotSync folder, as on Windows.
  StorePilotDesktop(dir.Join("Palm"));
  // This folder does not exist on disk, yet it wins over the Wine folder that holds a database.
  EXPECT_EQ(ChooseBackup(registry, std::nullopt, places),
            (BackupChoice{BackupKind::HotSync, dir.Join("Palm"), ""}));
  // The stored choice; "jpilot" without a folder is the home's.
  Store(kBackupLayoutValue, "jpilot");
  EXPECT_EQ(ChooseBackup(registry, std::nullopt, places), (BackupChoice{BackupKind::JPilot, jpilot, ""}));
  // With no folder stored, "hotsync" falls back to the registry's folder, as "jpilot" fell back to
  // the home's.
  Store(kBackupLayoutValue, "hotsync");
  EXPECT_EQ(ChooseBackup(registry, std::nullopt, places),
            (BackupChoice{BackupKind::HotSync, dir.Join("Palm"), ""}));
  Store(kBackupLayoutValue, "folder");
  Store(kBackupFolderValue, dir.Join("pilot"));
  Store(kPilotPortValue, "/dev/ttyUSB0");
  EXPECT_EQ(ChooseBackup(registry, std::nullopt, places),
            (BackupChoice{BackupKind::Folder, dir.Join("pilot"), "/dev/ttyUSB0"}));
  // The run's own choice; a backup folder takes the stored port.
  EXPECT_EQ(ChooseBackup(registry, BackupChoice{BackupKind::Folder, dir.Join("b"), ""}, places),
            (BackupChoice{BackupKind::Folder, dir.Join("b"), "/dev/ttyUSB0"}));
  // The stored port is still there, but a J-Pilot choice does not take it.
  EXPECT_EQ(ChooseBackup(registry, BackupChoice{BackupKind::JPilot, dir.Join("j"), ""}, places),
            (BackupChoice{BackupKind::JPilot, dir.Join("j"), ""}));
}

TEST_F(BackupSettings, CandidatesListTheCurrentSettingsFirstAndEachFoundBackupOnce) {
  const std::string jpilot = dir.MakeFolder("home/.jpilot");
  const std::string wine = HotSyncFolder("home/.wine/drive_c/Program Files/Palm", true);
  Store(kBackupLayoutValue, "hotsync");
  Store(kBackupFolderValue, wine);
  // The Wine folder is both the stored choice and a detected one. It is listed once, as
  // "settings", and moves ahead of J-Pilot, which detection alone would put first.
  const std::vector<BackupCandidate> candidates = BackupCandidates(registry, places);
  ASSERT_EQ(candidates.size(), 2U);
  EXPECT_EQ(candidates[0].origin, "settings");
  EXPECT_EQ(candidates[0].choice, (BackupChoice{BackupKind::HotSync, wine, ""}));
  EXPECT_TRUE(candidates[0].databaseFound);
  EXPECT_EQ(candidates[1].origin, "J-Pilot");
  EXPECT_EQ(candidates[1].choice.folder, jpilot);
}

class FirstRun : public BackupSettings {
 protected:
  // Gives start-up a Favorites folder to load, so what is missing in these tests is the backup
  // alone.
  void SetUp() override {
    WriteRegValue(registry, RootKey::CurrentUser,
                  "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", kRegSz,
                  "Favorites", dir.MakeFolder("Favorites"));
  }
  MainWindowState state;
  test_support::FakeSeams fakes;
};

TEST_F(FirstRun, WithNothingSetOrFoundTheTreesLoadEmptyAndTheMessageSaysWhereToChoose) {
  RunStartUp(state, registry, fakes.seams, StartUpThrough::All, std::nullopt, places);
  EXPECT_TRUE(state.noBackupChosen);
  EXPECT_EQ(state.backup.kind, BackupKind::None);
  EXPECT_EQ(state.session.handheld.Count(), 0);
  EXPECT_GT(state.session.computer.Count(), 1);  // Favorites and its bookmark folders
  EXPECT_FALSE(state.users.enabled);
  EXPECT_THAT(state.users.entries, ElementsAre());
  EXPECT_FALSE(state.updateEnabled);
  EXPECT_FALSE(state.synchronizeEnabled);
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_EQ(fakes.messages.shown[0].text, kNoBackupChosenMessage);
  EXPECT_EQ(fakes.messages.shown[0].icon, MessageIcon::Information);
  // Refresh remembers no one and says the same.
  Refresh(state, registry, fakes.seams);
  std::string remembered;
  // The value must not exist at all: with no user in the list there is no name to store.
  EXPECT_FALSE(ReadRegValue(registry, RootKey::LocalMachine, kSettingsKey, "LSW-HotSyncID", remembered));
  EXPECT_EQ(fakes.messages.Texts().back(), kNoBackupChosenMessage);

  // Once J-Pilot's folder is there, the next start finds it.
  dir.WriteFile("home/.jpilot/backup/Bookmarks.pdb", test_support::SampleDatabase());
  // A fresh state plays the next start of the program, while the registry and the folders carry
  // over.
  MainWindowState next;
  RunStartUp(next, registry, fakes.seams, StartUpThrough::All, std::nullopt, places);
  EXPECT_FALSE(next.noBackupChosen);
  EXPECT_EQ(next.backup.kind, BackupKind::JPilot);
  EXPECT_TRUE(next.updateEnabled);
  EXPECT_EQ(next.session.handheld.Count(), 11);
}

TEST_F(FirstRun, TheFavoritesChosenInTheProgramComeBeforeTheShellFoldersValue) {
  const std::string chosen = dir.MakeFolder("Chosen Favorites");
  // SetUp has already stored a shell folder value, so both sources are present and the test really
  // decides between them.
  Store(kFavoritesValue, chosen);
  EXPECT_EQ(FindFavoritesPath(registry), chosen);
  RunStartUp(state, registry, fakes.seams, StartUpThrough::ComputerTree, std::nullopt, places);
  EXPECT_EQ(state.session.favoritesPath, chosen);
  // Only the chosen folder itself was made above; start-up creates "Bookmarks" inside it.
  EXPECT_TRUE(files::IsFolder(JoinPath(chosen, "Bookmarks")));
}

// The history's number: stored as a DWORD, the default when unset; a value that is no number is
// said at start-up, which keeps the default rather than ending the program or turning the safety
// net off.
TEST_F(BackupSettings, StartUpTakesTheHistorysNumberOfVersionsFromTheSettings) {
  // The history folder is built from this variable, so it ends up in the temporary folder as
  // data/linkstow/history.
  env.Set("XDG_DATA_HOME", dir.Join("data"));
  test_support::FakeSeams fakes;
  MainWindowState state;
  StartUpHistory(state, registry, fakes.seams);
  EXPECT_EQ(state.history.versions, kDefaultHistoryVersions);
  EXPECT_EQ(state.history.folder, JoinPath(JoinPath(dir.Join("data"), "linkstow"), "history"));

  // Zero is a valid number that turns the history off, unlike text that is no number.
  WriteHistoryVersions(registry, 0);
  StartUpHistory(state, registry, fakes.seams);
  EXPECT_FALSE(state.history.On());
  WriteHistoryVersions(registry, 5);
  StartUpHistory(state, registry, fakes.seams);
  EXPECT_EQ(state.history.versions, 5);
  // Unset, 0 and 5 have all been taken without a message.
  EXPECT_TRUE(fakes.messages.shown.empty());

  // Replaces the number with text. The state still holds 5 from the last call, so getting the
  // default back shows that the bad value resets it and does not leave the old number standing.
  Store(kHistoryVersionsValue, "many");
  StartUpHistory(state, registry, fakes.seams);
  EXPECT_EQ(state.history.versions, kDefaultHistoryVersions);
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_EQ(
      fakes.messages.shown[0].text,
      "The setting \"LSW-HistoryVersions\" holds \"many\", which is no number of versions to keep (a whole "
      "number from 0 on). The last 20 versions are kept.");
}

}  // namespace
}  // namespace linkstow
