// SPDX-License-Identifier: GPL-3.0-or-later
// J-Pilot's folder and a folder of pilot-xfer backups, made here as each program leaves them:
// which file is the bookmark database, where the companion goes, what an update hands on.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/main_window_state.h"
#include "app/user_list.h"
#include "handheld/database_fixtures.h"
#include "handheld/loader.h"
#include "hotsync/backup_folder.h"
#include "hotsync/flat_backup.h"
#include "hotsync/jpilot_folder.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/registry_file_store.h"
#include "support/fake_seams.h"
#include "support/file_steps.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"

namespace linkstow {
namespace {

using test_support::Bookmark;
using test_support::SampleDatabase;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A time well in the past, as a backup made last year has it.
constexpr files::FileTime kBackupTime = 1'600'000'000LL * 1'000'000'000 + 123'456'700;

// The title is what tells files apart after a load: a test writes several databases, then reads
// the tree's titles to see which file was taken. The same title must also give the same bytes on
// each call, since a failed update is checked by comparing the file with a fresh
// DatabaseTitled("old").
std::string DatabaseTitled(const std::string& title) {
  return SampleDatabase({Bookmark(0, title, "http://u/")});
}

// Every entry of the folder, hidden ones included, in name order.
std::vector<std::string> Listing(const std::string& folder) {
  std::vector<std::string> names;
  for (const files::FolderEntry& entry : files::ListFolder(folder)) names.push_back(entry.name);
  // A folder is listed in no promised order, so the names are sorted to let two listings be
  // compared with == and the matchers name entries by position.
  std::sort(names.begin(), names.end());
  return names;
}

// Runs the window's commands against a folder of its own. The order of the members matters:
// registry takes its path from dir, and seams refers into fakes, so dir and fakes must be declared
// before them.
class LinuxLayout : public ::testing::Test {
 protected:
  LinuxLayout() {
    // The cache and the home folder are moved below the test's folder, so companions and J-Pilot's
    // files are looked for there and not in the account that runs the tests.
    env.Set("XDG_CACHE_HOME", dir.Join("cache"));
    env.Set("HOME", dir.MakeFolder("home"));
    env.Set("JPILOT_HOME", std::nullopt);
    env.Set("WINEPREFIX", std::nullopt);
  }

  // Only picks the layout and fills the user box; no database is read until a test calls
  // LoadHandheldBookmarks or Refresh.
  void Choose(BackupKind kind, const std::string& folder, const std::string& port = "") {
    state.backup = {kind, folder, port};
    // The backup must be set before OpenBackupLayout reads the state, and the user list is emptied
    // so that a second Choose in the same test does not keep the first layout's entry.
    state.users = {};
    LoadUserBox(registry, *OpenBackupLayout(state), state.users);
  }

  // The titles of the links the handheld tree holds.
  [[nodiscard]] std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    const Tree& tree = state.session.handheld;
    // The tree counts its nodes from 1, so Count() is itself a valid index. Folders are passed
    // over, which leaves the links in tree order.
    for (int i = 1; i <= tree.Count(); ++i) {
      if (!tree.At(i).IsFolder()) titles.push_back(tree.At(i).Text());
    }
    return titles;
  }

  Node& AddLink(const std::string& title) {
    Node& node = state.session.handheld.AddChild("Bookmarks2", "added" + title, title, NodeKind::Link);
    node.SetFields(Link{"http://" + title + "/", std::nullopt});
    return node;
  }

  test_support::TempDir dir;
  test_support::ScopedEnvironment env;
  RegistryFileStore registry{dir.Join("registry.reg")};
  MainWindowState state;
  test_support::FakeSeams fakes;
  Seams& seams = fakes.seams;
};

// --- Finding the database -------------------------------------------------------------------

struct FlatCase {
  const char* name;
  std::vector<std::string> files;  // in the folder, each a database titled with its own name
  const char* loaded;              // nullptr: none is the bookmark database
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FlatCase. Without it a failing row would be printed as the raw bytes of the struct, pointers
// included.
void PrintTo(const FlatCase& row, std::ostream* os) { *os << row.name; }

class FlatFolderDatabase : public LinuxLayout, public ::testing::WithParamInterface<FlatCase> {};

TEST_P(FlatFolderDatabase, IsFoundByItsNamesInAnyLetterCaseAndPilotXferEscapesAreRead) {
  const std::string folder = dir.MakeFolder("pilot");
  // Each file carries its own name as its title, so the one title in the tree is the name of the
  // file that was chosen, in the letter case it was written with.
  for (const std::string& name : GetParam().files) dir.WriteFile("pilot/" + name, DatabaseTitled(name));
  Choose(BackupKind::Folder, folder);
  LoadHandheldBookmarks(state, seams);
  // Finding nothing must leave the update command off and say so once, naming the folder and the
  // names looked for. A successful load says nothing at all.
  if (GetParam().loaded == nullptr) {
    EXPECT_THAT(Titles(), ElementsAre());
    EXPECT_FALSE(state.updateEnabled);
    ASSERT_EQ(fakes.messages.shown.size(), 1U);
    EXPECT_EQ(fakes.messages.shown[0].text,
              "No bookmark database was found in \"" + folder +
                  "\": it holds no file named \"Bookmarks.pdb\", \"Blazer Bookmarks.pdb\" or "
                  "\"Blazer_Bookmarks.pdb\" (in any letter case).");
  } else {
    EXPECT_THAT(Titles(), ElementsAre(GetParam().loaded));
    EXPECT_TRUE(state.updateEnabled);
    EXPECT_THAT(fakes.messages.Texts(), ElementsAre());
  }
}

// The names rank "Bookmarks", then "Blazer Bookmarks", then "Blazer_Bookmarks". The
// BookmarksPreferred row writes them in the reverse order, so a search that took the first match
// in writing order would fail. In TwoSpellings "Bookmarks.PDB" wins because "B" sorts before "b";
// where the file system ignores letter case, the second write replaces the first file and the
// title still matches. In EscapesNameOtherDatabases "=5F" is not read as an underscore, so that
// file does not match either.
INSTANTIATE_TEST_SUITE_P(
    Table, FlatFolderDatabase,
    ::testing::Values(
        FlatCase{"Bookmarks", {"Memo=2FDB.pdb", "Bookmarks.pdb", "AddressDB.pdb"}, "Bookmarks.pdb"},
        FlatCase{"BlazerWithSpace", {"Blazer Bookmarks.pdb", "Blazer_Bookmarks.pdb"}, "Blazer Bookmarks.pdb"},
        FlatCase{"BookmarksPreferred",
                 {"Blazer_Bookmarks.pdb", "blazer bookmarks.PDB", "BOOKMARKS.PDB"},
                 "BOOKMARKS.PDB"},
        FlatCase{"UnderscoreInOtherCase", {"ToDoDB.pdb", "BLAZER_bookmarks.Pdb"}, "BLAZER_bookmarks.Pdb"},
        // Of two spellings of one name the smallest, whatever the folder's order.
        FlatCase{"TwoSpellings", {"bookmarks.pdb", "Bookmarks.PDB"}, "Bookmarks.PDB"},
        // "=3D" stands for "=", "=2F" for "/": these name other databases.
        FlatCase{"EscapesNameOtherDatabases",
                 {"Bookmarks=3D.pdb", "Blazer=2FBookmarks.pdb", "Blazer=5FBookmarks.pdb"},
                 nullptr},
        FlatCase{"NoneThere", {"MemoDB.pdb", "Bookmarks.prc", "Bookmarks.pdb.bak"}, nullptr}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(PilotXferNames, EscapesAreReadAsWhatTheyStandFor) {
  EXPECT_EQ(UnescapePilotName("Memo=2FDB.pdb"), "Memo/DB.pdb");
  // The hex digits count in either letter case, and just two are taken: the "b" after "=3D" is
  // plain text.
  EXPECT_EQ(UnescapePilotName("a=3Db=3db"), "a=b=b");
  EXPECT_EQ(UnescapePilotName("line=0Aend=0d"), "line\nend\r");
  // Only pilot-xfer's four escapes; anything else, and a cut one, stays.
  EXPECT_EQ(UnescapePilotName("Blazer=20Bookmarks=5F=2"), "Blazer=20Bookmarks=5F=2");
  // "G" is no hex digit, and the last two "=" have fewer than two characters after them, so
  // nothing is replaced and nothing may be read past the end.
  EXPECT_EQ(UnescapePilotName("=G0=="), "=G0==");
}

#ifndef _WIN32
// J-Pilot re-points "backup" at each full backup: the database is read through it, from the
// latest backup, and from J-Pilot's folder itself when the backup holds none.
TEST_F(LinuxLayout, JPilotReadsTheBackupTheLinkNamesThenItsOwnFolder) {
  const std::string jpilot = dir.MakeFolder("home/.jpilot");
  dir.WriteFile("home/.jpilot/backup01020304/Blazer Bookmarks.pdb", DatabaseTitled("January"));
  dir.WriteFile("home/.jpilot/backup02030405/blazer_bookmarks.PDB", DatabaseTitled("February"));
  const std::filesystem::path link = std::filesystem::path(jpilot) / "backup";
  // The target is relative, so it is resolved from the folder that holds the link, home/.jpilot.
  std::filesystem::create_directory_symlink("backup01020304", link);
  Choose(BackupKind::JPilot, jpilot);
  LoadHandheldBookmarks(state, seams);
  EXPECT_THAT(Titles(), ElementsAre("January"));

  // Removing the link leaves the backup it points to alone. It has to go first, because creating a
  // symlink fails where a name already exists.
  std::filesystem::remove(link);
  std::filesystem::create_directory_symlink("backup02030405", link);
  // Choose is not called again: the load itself must follow the link anew, or it would still show
  // January.
  LoadHandheldBookmarks(state, seams);
  EXPECT_THAT(Titles(), ElementsAre("February"));

  std::filesystem::remove(link);
  // The link now dangles. That counts as a backup without a database, not as a failure, and the
  // search goes on to J-Pilot's own folder.
  std::filesystem::create_directory_symlink("backup-gone", link);
  dir.WriteFile("home/.jpilot/BOOKMARKS.pdb", DatabaseTitled("In the folder"));
  LoadHandheldBookmarks(state, seams);
  EXPECT_THAT(Titles(), ElementsAre("In the folder"));

  std::filesystem::remove(dir.Join("home/.jpilot/BOOKMARKS.pdb"));
  LoadHandheldBookmarks(state, seams);
  EXPECT_THAT(Titles(), ElementsAre());
  // The messages were not cleared on the way, so a single entry also shows that the three loads
  // before, the one with the dangling link included, said nothing.
  EXPECT_THAT(fakes.messages.Texts(),
              ElementsAre(HasSubstr("No bookmark database was found in \"" + JoinPath(jpilot, "backup") +
                                    "\" or \"" + jpilot + "\": neither holds a file named")));
}
#endif

TEST_F(LinuxLayout, TheUserBoxShowsTheFolderDisabledAndRefreshRemembersNoUser) {
  const std::string folder = dir.MakeFolder("pilot");
  dir.WriteFile("pilot/Bookmarks.pdb", DatabaseTitled("x"));
  Choose(BackupKind::Folder, folder);
  EXPECT_THAT(state.users.entries, ElementsAre("Backup folder: " + folder));
  EXPECT_EQ(state.users.text, "Backup folder: " + folder);
  EXPECT_FALSE(state.users.enabled);
  // Refresh loads the database as well, as the title below shows. The text in the user box is only
  // a label for the folder here, so it must not be stored as the HotSync user.
  Refresh(state, registry, seams);
  std::string remembered;
  EXPECT_FALSE(ReadRegValue(registry, RootKey::LocalMachine, kSettingsKey, "LSW-HotSyncID", remembered));
  EXPECT_THAT(Titles(), ElementsAre("x"));

  Choose(BackupKind::JPilot, dir.MakeFolder("home/.jpilot"));
  EXPECT_THAT(state.users.entries, ElementsAre("J-Pilot: " + dir.Join("home/.jpilot")));
  EXPECT_FALSE(state.users.enabled);
}

// --- Nothing stray in the backup folder ------------------------------------------------------

struct StrayCase {
  const char* name;
  BackupKind kind;
  const char* folder;    // the layout's folder, under the test's folder
  const char* database;  // where the database lies, likewise
};

void PrintTo(const StrayCase& row, std::ostream* os) { *os << row.name; }

// The checks look at the folder the database lies in, which need not be the layout's folder: in
// the JPilotBackup row the layout is home/.jpilot and the database lies in home/.jpilot/backup, a
// real folder here and not a link.
class NothingStray : public LinuxLayout, public ::testing::WithParamInterface<StrayCase> {
 protected:
  void SetUp() override {
    layoutFolder = dir.MakeFolder(GetParam().folder);
    database = dir.WriteFile(GetParam().database, DatabaseTitled("old"));
    // Set after the write, since writing the file would give it the current time again.
    files::SetModificationTime(database, kBackupTime);
    backupFolder = database.substr(0, database.rfind(kPathSeparator));
    files::WriteFile(JoinPath(backupFolder, "MemoDB.pdb"), "memo");
    // Taken once both files are there and before Choose, so whatever choosing, loading or updating
    // leaves behind shows up as a difference. The memo file stands for the user's other backups,
    // which must stay too.
    before = Listing(backupFolder);
    Choose(GetParam().kind, layoutFolder);
  }

  // The cache folder but for the lock files Windows keeps there for every database written.
  [[nodiscard]] std::vector<std::string> CacheListing() const {
    std::vector<std::string> names = Listing(dir.Join("cache/linkstow"));
    std::erase(names, "locks");
    return names;
  }

  // Reads the file back from disk and not from the tree, so it shows what an update really wrote.
  [[nodiscard]] std::vector<std::string> ReadDatabaseFileTitles() const {
    std::vector<std::string> titles;
    for (const pdb::BookmarkRecord& record : ReadDatabaseFile(database).records)
      titles.push_back(record.title);
    return titles;
  }

  std::string layoutFolder;
  std::string database;
  std::string backupFolder;
  std::vector<std::string> before;
};

TEST_P(NothingStray, AfterLoadUpdateAndAFailedUpdateTheBackupFolderHoldsWhatItHeld) {
  LoadHandheldBookmarks(state, seams);
  ASSERT_TRUE(state.updateEnabled) << ::testing::PrintToString(fakes.messages.Texts());
  EXPECT_EQ(Listing(backupFolder), before);
  // The companion lies in the cache folder instead, named after the database.
  const std::vector<std::string> cached = CacheListing();
  ASSERT_EQ(cached.size(), 1U);
  // Searching backwards from position 0 can only match at the start. For "Blazer_Bookmarks.pdb"
  // the companion's name must begin with "Blazer_Bookmarks2-"; what follows is left open.
  EXPECT_EQ(cached[0].rfind(StripExtension(FileNameFromPath(database)) + "2-", 0), 0U) << cached[0];

  // A failed update: the replacement is refused.
  AddLink("failed");
  {
    // The failure lasts as long as this object, so the block must end before the good update
    // below. It hits the last step, when the new content is already written elsewhere, and the
    // listing after it shows that no temporary copy remains.
    const auto failing = test_support::FileSteps::FailAt(test_support::Step::kReplace, database, EIO);
    EXPECT_EQ(WriteHandheldBookmarks(state, seams), 0);
  }
  EXPECT_EQ(Listing(backupFolder), before);
  // Both the bytes and the time must be the old ones: a refused replacement may not touch the file
  // in place.
  EXPECT_EQ(files::ReadFile(database), DatabaseTitled("old"));
  EXPECT_EQ(files::ModificationTime(database), kBackupTime);

  // A good one: the new database in the old one's place, with the old one's time.
  AddLink("new");
  EXPECT_EQ(WriteHandheldBookmarks(state, seams), 1);
  EXPECT_EQ(Listing(backupFolder), before);
  // The companion that the load made is gone after a successful update, while a failed one must
  // leave enough to try again.
  EXPECT_THAT(CacheListing(), ElementsAre());
  EXPECT_EQ(files::ModificationTime(database), kBackupTime);
  // "failed" is in the file too: the refused update did not take the link out of the tree, so the
  // next one writes it along with "new".
  EXPECT_EQ(ReadDatabaseFileTitles(), (std::vector<std::string>{"old", "failed", "new"}));
  EXPECT_THAT(fakes.shell.opened, ElementsAre());  // nothing is handed to the shell
}

INSTANTIATE_TEST_SUITE_P(Table, NothingStray,
                         ::testing::Values(StrayCase{"PilotXferFolder", BackupKind::Folder, "pilot",
                                                     "pilot/Blazer_Bookmarks.pdb"},
                                           StrayCase{"JPilotBackup", BackupKind::JPilot, "home/.jpilot",
                                                     "home/.jpilot/backup/Bookmarks.pdb"}),
                         [](const auto& row) { return std::string(row.param.name); });

// --- The hand-off after an update ------------------------------------------------------------

TEST_F(LinuxLayout, JPilotPutsTheNewFileOnItsInstallListOnceAndSaysSo) {
  const std::string jpilot = dir.MakeFolder("home/.jpilot");
  const std::string database = dir.WriteFile("home/.jpilot/backup/Bookmarks.pdb", DatabaseTitled("old"));
  const std::string list = JoinPath(jpilot, kJPilotInstallList);
  // Lines J-Pilot or the user put there stay byte for byte, the last without its line end.
  files::WriteFile(list, "/home/u/Memo.pdb\r\n/home/u/Game.prc");
  Choose(BackupKind::JPilot, jpilot);
  LoadHandheldBookmarks(state, seams);
  ASSERT_EQ(WriteHandheldBookmarks(state, seams), 1);
  // The second update finds the database on the list and leaves the list alone, yet it succeeds
  // and shows its message again, hence two messages below and one line in the list.
  ASSERT_EQ(WriteHandheldBookmarks(state, seams), 1);
  // "Game.prc" had no line end, so one is added before the new line; otherwise the two paths would
  // run together into one. The CR LF of the first line is kept and not turned into LF.
  EXPECT_EQ(files::ReadFile(list), "/home/u/Memo.pdb\r\n/home/u/Game.prc\n" + database + "\n");
  ASSERT_EQ(fakes.messages.shown.size(), 2U);
  EXPECT_EQ(fakes.messages.shown[0].text,
            "The new Bookmarks database is on J-Pilot's install list:\r\n" + database +
                "\r\nJ-Pilot will install it on your handheld at its next sync.");
  EXPECT_EQ(fakes.messages.shown[0].icon, MessageIcon::Information);
  EXPECT_THAT(fakes.shell.opened, ElementsAre());
  // Only the install list is new in J-Pilot's folder: no temporary copy stays.
  EXPECT_THAT(Listing(jpilot), ElementsAre("backup", kJPilotInstallList));
}

struct ListCase {
  const char* name;
  // A missing list and an empty one are separate cases: the first has to be created, the second
  // already exists.
  std::optional<std::string> before;  // nullopt: no list yet
  std::string after;
  bool added;
};

void PrintTo(const ListCase& row, std::ostream* os) { *os << row.name; }

class InstallList : public LinuxLayout, public ::testing::WithParamInterface<ListCase> {};

TEST_P(InstallList, TheFileIsAddedOnlyWhenNoLineNamesIt) {
  const std::string list = dir.Join("jpilot_to_install");
  if (GetParam().before) files::WriteFile(list, *GetParam().before);
  // The result tells whether the list was changed, not whether the file is on it: a file that was
  // already listed gives false.
  EXPECT_EQ(AddToInstallList(list, "/b/Bookmarks.pdb"), GetParam().added);
  EXPECT_EQ(files::ReadFile(list), GetParam().after);
}

// A line names the file only if the whole line equals the path, apart from a CR before the line
// end. When the file is already listed nothing is rewritten, so in AlreadyListed the last line
// stays without its line end.
INSTANTIATE_TEST_SUITE_P(
    Table, InstallList,
    ::testing::Values(ListCase{"Missing", std::nullopt, "/b/Bookmarks.pdb\n", true},
                      ListCase{"Empty", "", "/b/Bookmarks.pdb\n", true},
                      ListCase{"OthersKept", "/a.pdb\n/c.prc\n", "/a.pdb\n/c.prc\n/b/Bookmarks.pdb\n", true},
                      ListCase{"AlreadyListed", "/a.pdb\n/b/Bookmarks.pdb\n/c.prc",
                               "/a.pdb\n/b/Bookmarks.pdb\n/c.prc", false},
                      ListCase{"ListedWithCrLf", "/b/Bookmarks.pdb\r\n", "/b/Bookmarks.pdb\r\n", false},
                      // Another file whose name begins the same is another file.
                      ListCase{"APrefixIsNotTheFile", "/b/Bookmarks.pdb.old\n",
                               "/b/Bookmarks.pdb.old\n/b/Bookmarks.pdb\n", true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(LinuxLayout, AnInstallListThatCannotBeReplacedStaysAsItWasAndTheFailureIsShown) {
  const std::string jpilot = dir.MakeFolder("home/.jpilot");
  dir.WriteFile("home/.jpilot/Bookmarks.pdb", DatabaseTitled("old"));
  const std::string list = JoinPath(jpilot, kJPilotInstallList);
  files::WriteFile(list, "/a.pdb\n");
  Choose(BackupKind::JPilot, jpilot);
  LoadHandheldBookmarks(state, seams);
  {
    // The failure is tied to the list's path, so the database itself is replaced as usual and only
    // the step after it fails. The command still returns 0, although the new database is in place.
    const auto failing = test_support::FileSteps::FailAt(test_support::Step::kReplace, list, EIO);
    EXPECT_EQ(WriteHandheldBookmarks(state, seams), 0);
  }
  EXPECT_EQ(files::ReadFile(list), "/a.pdb\n");
  EXPECT_THAT(Listing(jpilot), ElementsAre("Bookmarks.pdb", kJPilotInstallList));
  // The message that promises an install at the next sync must not appear when the list was not
  // written; the failure takes its place and carries the system's error number on.
  EXPECT_TRUE(fakes.messages.shown.empty());
  ASSERT_EQ(fakes.messages.failures.size(), 1U);
  EXPECT_THAT(fakes.messages.failures[0].failure.Text(),
              HasSubstr("is in place, but it could not be put on J-Pilot's install list"));
  EXPECT_EQ(fakes.messages.failures[0].failure.kind, FailureKind::FileSystem);
  EXPECT_EQ(fakes.messages.failures[0].failure.reason.number, EIO);
  EXPECT_EQ(fakes.messages.failures[0].step, 90);
}

#ifndef _WIN32  // a name with double quotes, which Windows refuses
TEST_F(LinuxLayout, ABackupFolderGivesTheInstallCommandWithThePortAndTheWarning) {
  const std::string folder = dir.MakeFolder("pilot \"x\"");
  const std::string database = dir.WriteFile("pilot \"x\"/Bookmarks.pdb", DatabaseTitled("old"));
  Choose(BackupKind::Folder, folder, "/dev/ttyUSB1");
  LoadHandheldBookmarks(state, seams);
  ASSERT_EQ(WriteHandheldBookmarks(state, seams), 1);
  // The folder's name as the shell must read it: inside the double quotes each quote of the name
  // gets a backslash, giving pilot \"x\". The line of the message that only names the file keeps
  // the plain path.
  const std::string quoted = "\"" + dir.Join("pilot \\\"x\\\"") + kPathSeparator + "Bookmarks.pdb\"";
  EXPECT_THAT(fakes.messages.Texts(),
              ElementsAre("The new Bookmarks database is in place:\r\n" + database +
                          "\r\nInstall it on your handheld with:\r\npilot-xfer -p /dev/ttyUSB1 -i " + quoted +
                          "\r\nDo not run a backup or sync (pilot-xfer -b, -s or -u) before that install: it "
                          "would bring the handheld's old copy back over your edit."));
  EXPECT_THAT(fakes.shell.opened, ElementsAre());
}
#endif

TEST(PilotXferCommand, TheDefaultPortIsUsbAndTheShellsSpecialCharactersAreEscaped) {
  EXPECT_EQ(PilotXferInstallCommand(kDefaultPilotPort, "/b/Bookmarks.pdb"),
            "pilot-xfer -p usb: -i \"/b/Bookmarks.pdb\"");
  // Within double quotes a shell still acts on the dollar sign, the backquote, the backslash and
  // the double quote, so each of these gets a backslash; the space needs none.
  EXPECT_EQ(PilotXferInstallCommand("net:any", "/a $b`c\\d\"e.pdb"),
            "pilot-xfer -p net:any -i \"/a \\$b\\`c\\\\d\\\"e.pdb\"");
  // The port is quoted only where it needs it, as for a space, while the file is quoted even when
  // it is as plain as "/f".
  EXPECT_EQ(PilotXferInstallCommand("my port", "/f"), "pilot-xfer -p \"my port\" -i \"/f\"");
}

// The HotSync folder's update gives the file a new time, as on Windows; what it is handed to is
// in hand_off_test.cpp.
TEST_F(LinuxLayout, TheHotSyncFolderKeepsNoOldTime) {
  dir.WriteFile("Palm/John/Backup/Bookmarks.PDB", DatabaseTitled("old"));
  const std::string database = dir.Join("Palm/John/Backup/Bookmarks.PDB");
  files::SetModificationTime(database, kBackupTime);
  // Choose is not called, so state.backup keeps its default, and the database is found through the
  // desktop folder and the selected user.
  state.session.palmDesktopFolder = dir.Join("Palm");
  state.users.Add("John");
  state.users.Select(0);
  LoadHandheldBookmarks(state, seams);
  ASSERT_EQ(WriteHandheldBookmarks(state, seams), 1);
  EXPECT_NE(files::ModificationTime(database), kBackupTime);
}

TEST_F(LinuxLayout, AHandChosenFileInABackupFolderGetsItsCompanionInTheCache) {
  const std::string folder = dir.MakeFolder("pilot");
  const std::string chosen = dir.WriteFile("pilot/Mine.pdb", DatabaseTitled("mine"));
  Choose(BackupKind::Folder, folder);
  // The folder holds no file with one of the known names, so "mine" can only come from this path,
  // which goes before the layout's own search.
  state.session.databasePath = chosen;
  LoadHandheldBookmarks(state, seams);
  EXPECT_THAT(Titles(), ElementsAre("mine"));
  EXPECT_THAT(Listing(folder), ElementsAre("Mine.pdb"));
  EXPECT_EQ(Listing(dir.Join("cache/linkstow")).size(), 1U);
}

// kBackupTime ends in 123,456,700 nanoseconds, a whole number of the 100-nanosecond ticks in which
// Windows keeps file times, so it can be compared exactly there too.
TEST(FileTimes, AModificationTimeIsSetAndReadBack) {
  test_support::TempDir dir;
  const std::string file = dir.WriteFile("f", "x");
  files::SetModificationTime(file, kBackupTime);
  EXPECT_EQ(files::ModificationTime(file), kBackupTime);
  EXPECT_EQ(files::ReadFile(file), "x");
  // Zero is a time like any other and must be stored, not taken to mean that no time was given.
  files::SetModificationTime(file, 0);
  EXPECT_EQ(files::ModificationTime(file), 0);
  EXPECT_THROW(files::ModificationTime(dir.Join("missing")), Error);
  EXPECT_THROW(files::SetModificationTime(dir.Join("missing"), 0), Error);
}

}  // namespace
}  // namespace linkstow
