// SPDX-License-Identifier: GPL-3.0-or-later
// The console companion on a Linux user's backups: J-Pilot's folder and a folder of pilot-xfer
// backups, chosen for one run with --jpilot and --backup-folder, and the update command.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "handheld/database_fixtures.h"
#include "handheld/loader.h"
#include "hotsync/jpilot_folder.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/run_cli.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"

namespace linkstow {
namespace {

using test_support::Bookmark;
using test_support::Quote;
using test_support::SampleDatabase;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Each factor fits a 32-bit int but the product doesn't, so the LL suffix is needed to multiply in
// 64 bits.
constexpr files::FileTime kBackupTime = 1'500'000'000LL * 1'000'000'000;

// Sorted, so that two listings can be compared without relying on the order in which the folder is
// read.
std::vector<std::string> Listing(const std::string& folder) {
  std::vector<std::string> names;
  for (const files::FolderEntry& entry : files::ListFolder(folder)) names.push_back(entry.name);
  std::sort(names.begin(), names.end());
  return names;
}

// Points the environment into a temporary folder, so that the tester's own backups and settings
// can't change a result. Tests put a database in place first and then call Run, which names the
// settings file on every command line.
class CliLinux : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef _WIN32
    // The skip returns from SetUp, so on Windows none of the setup below is done.
    GTEST_SKIP() << "the console test runs the companion as a POSIX process";
#endif
    env.Set("HOME", dir.MakeFolder("home"));
    env.Set("XDG_CACHE_HOME", dir.Join("cache"));
    // A value from the tester's session would otherwise reach the companion. The J-Pilot test in
    // particular expects the folder under HOME to be used.
    env.Set("JPILOT_HOME", std::nullopt);
    env.Set("WINEPREFIX", std::nullopt);
    env.Set("LINKSTOW_REGISTRY", std::nullopt);
    // Only the Favorites folder is named. With no HotSync folder or user in the settings, a backup
    // can come only from the options or from what is found under HOME.
    registry =
        dir.WriteFile("registry.reg",
                      "Windows Registry Editor Version 5.00\n\n"
                      "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell "
                      "Folders]\n\"Favorites\"=\"" +
                          dir.MakeFolder("Favorites") + "\"\n");
  }

  std::string PutDatabase(const std::string& relative) {
    const std::string path =
        dir.WriteFile(relative, SampleDatabase({Bookmark(0, "Weather", "http://weather.example/")}));
    // Set after the file is written, because writing would put the current time in its place.
    files::SetModificationTime(path, kBackupTime);
    return path;
  }

  test_support::CliResult Run(const std::string& arguments) const {
    // The registry option comes last, so "update --jpilot" is followed by another option and not
    // by a folder; that is how a test leaves out the optional DIR.
    return test_support::RunCompanion(dir, arguments + " --registry " + Quote(registry));
  }

  test_support::TempDir dir;
  test_support::ScopedEnvironment env;
  std::string registry;
};

TEST_F(CliLinux, UpdateOnAPilotXferFolderPrintsTheInstallCommandAndLeavesNothingBeside) {
  const std::string folder = dir.MakeFolder("pilot");
  // A second database in the folder, which the command must not take for the bookmarks.
  dir.WriteFile("pilot/Memo=2FDB.pdb", "memo");
  const std::string database = PutDatabase("pilot/blazer_BOOKMARKS.PDB");
  const std::vector<std::string> before = Listing(folder);

  const auto result = Run("update --backup-folder " + Quote(folder));
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out,
            "The new Bookmarks database is in place:\n" + database +
                "\nInstall it on your handheld with:\npilot-xfer -p usb: -i \"" + database +
                "\"\nDo not run a backup or sync (pilot-xfer -b, -s or -u) before that install: it "
                "would bring the handheld's old copy back over your edit.\n");
  // The same names as before means that no companion or temporary file stays in the backup folder.
  EXPECT_EQ(Listing(folder), before);
  // The rewritten file keeps its old time, so the time can't show that anything was written; the
  // modification number on the next line does.
  EXPECT_EQ(files::ModificationTime(database), kBackupTime);
  EXPECT_EQ(ReadDatabaseFile(database).header.modificationNumber, 6U);  // written anew
}

TEST_F(CliLinux, UpdateOnJPilotAddsTheFileToTheInstallListOnce) {
  const std::string jpilot = dir.MakeFolder("home/.jpilot");
  const std::string database = PutDatabase("home/.jpilot/backup/Bookmarks.pdb");
  // Without DIR: $HOME/.jpilot.
  for (int run = 0; run < 2; ++run) {
    const auto result = Run("update --jpilot");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "The new Bookmarks database is on J-Pilot's install list:\n" + database +
                              "\nJ-Pilot will install it on your handheld at its next sync.\n");
  }
  // The whole list is compared: one path and one newline after two runs.
  EXPECT_EQ(files::ReadFile(JoinPath(jpilot, kJPilotInstallList)), database + "\n");
  EXPECT_EQ(files::ModificationTime(database), kBackupTime);
  EXPECT_THAT(Listing(JoinPath(jpilot, "backup")), ElementsAre("Bookmarks.pdb"));
}

TEST_F(CliLinux, SettingsAndUsersShowTheLayoutAndTheDatabaseItWouldLoad) {
  const std::string folder = dir.MakeFolder("pilot");
  const std::string database = PutDatabase("pilot/Bookmarks.pdb");
  auto result = Run("settings --backup-folder " + Quote(folder));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  auto json = nlohmann::json::parse(result.out);
  EXPECT_EQ(json["BackupLayout"], "folder");
  EXPECT_EQ(json["BackupFolder"], folder);
  EXPECT_EQ(json["Database"], database);

  // This folder is left empty, so the layout is recognized while no database can be found in it.
  const std::string jpilot = dir.MakeFolder("j/.jpilot");
  result = Run("settings --jpilot " + Quote(jpilot));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  json = nlohmann::json::parse(result.out);
  EXPECT_EQ(json["BackupLayout"], "jpilot");
  // A missing database isn't an error for this command. It still exits with 0, gives null for the
  // path and puts the reason in a field of its own.
  EXPECT_TRUE(json["Database"].is_null());
  EXPECT_THAT(json["DatabaseMissing"].get<std::string>(), HasSubstr("No bookmark database was found in"));

  result = Run("users --jpilot " + Quote(jpilot));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  json = nlohmann::json::parse(result.out);
  EXPECT_EQ(json["entries"], nlohmann::json::array({"J-Pilot: " + jpilot}));
  // An index into the entries, so 0 is the single J-Pilot entry.
  EXPECT_EQ(json["selected"], 0);
}

TEST_F(CliLinux, SyncReadsTheBackupFolderGivenForTheRun) {
  const std::string folder = dir.MakeFolder("pilot");
  PutDatabase("pilot/Bookmarks.pdb");
  const auto result = Run("sync --backup-folder " + Quote(folder));
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "Links Synchronized.\n");
  // PutDatabase stores its link at position 0, which is the first place of folder 1, so the
  // shortcut lands in "Links 01". The test makes no "Bookmarks" folder; the run does.
  EXPECT_TRUE(files::PathExists(dir.Join("Favorites/Bookmarks/Links 01/Weather.url"), ""));
}

TEST_F(CliLinux, NothingChosenOrFoundSaysWhereToChooseAndTheTwoLayoutsExcludeEachOther) {
  // HOME is an empty folder here and the settings name no backup, so the search comes up with
  // nothing and the run fails with 1.
  auto result = Run("update");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_THAT(result.err, HasSubstr("No backup of your handheld was found. Choose where your backups are in "
                                    "File > Settings..."));
  // The test makes neither folder, yet the exit code is 2 and not 1: the clash between the options
  // is what gets reported.
  result = Run("update --jpilot " + Quote(dir.Join("a")) + " --backup-folder " + Quote(dir.Join("b")));
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_THAT(result.err, HasSubstr("excludes"));
}

}  // namespace
}  // namespace linkstow
