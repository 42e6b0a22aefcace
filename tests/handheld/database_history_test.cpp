// SPDX-License-Identifier: GPL-3.0-or-later
// The versions of the database that every write keeps: kept byte for byte outside the backup
// folder, pruned to the number set once the new database is in place, refused writes when they
// cannot be kept, and put back through the same write, which keeps the version it replaces.

#include "handheld/database_history.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "app/commands.h"
#include "handheld/database_fixtures.h"
#include "handheld/handheld_fixture.h"
#include "handheld/writer.h"
#include "platform/files.h"
#include "platform/files_failure.h"
#include "platform/paths.h"
#include "support/file_steps.h"
#include "support/hotsync_hand_off.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

namespace linkstow {
namespace {

using test_support::Bookmark;
using test_support::SampleDatabase;
using test_support::ShownMessage;
using ::testing::HasSubstr;

// A fixture of its own for each case of a table.
class Fresh : public test_support::HandheldFixture {
 public:
  void TestBody() override {}
};

class History : public test_support::HandheldFixture {
 protected:
  History() { state.history = {dir.Join("data/linkstow/history"), kDefaultHistoryVersions}; }

  void Load(const std::string& db) {
    PutDatabase(db);
    LoadHandheldBookmarks(state, seams);
    ASSERT_TRUE(state.updateEnabled);
  }

  // "Update Bookmarks" after adding one link, which changes the file; what the database held
  // before it.
  std::string UpdateWithOneMoreLink() {
    const std::string before = files::ReadFile(DatabasePath());
    AddLink(1 + (writes_ % 10), "Link " + std::to_string(writes_),
            "http://example.com/" + std::to_string(writes_));
    ++writes_;
    EXPECT_EQ(WriteHandheldBookmarks(state, seams), 1);
    return before;
  }

  [[nodiscard]] std::vector<DatabaseVersion> Versions() const { return ListHandheldVersions(state); }

  [[nodiscard]] std::vector<std::string> KeptBytes() const {
    std::vector<std::string> bytes;
    for (const DatabaseVersion& version : Versions()) bytes.push_back(files::ReadFile(version.file));
    return bytes;
  }

  [[nodiscard]] std::vector<std::string> BackupFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : files::ListFolder(dir.Join("Palm/John/Backup"))) names.push_back(entry.name);
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  int writes_ = 0;
};

TEST_F(History, KeepsTheLastTwentyVersionsByteForByteAndTheTwentyFirstPushesTheOldestOut) {
  Load(SampleDatabase({Bookmark(0, "First", "http://first.example/")}));
  std::vector<std::string> replaced;  // newest first, as the history lists them
  for (int i = 0; i < kDefaultHistoryVersions; ++i)
    replaced.insert(replaced.begin(), UpdateWithOneMoreLink());

  EXPECT_EQ(KeptBytes(), replaced);
  const std::string oldest = Versions().back().id;

  replaced.insert(replaced.begin(), UpdateWithOneMoreLink());
  replaced.pop_back();

  const std::vector<DatabaseVersion> versions = Versions();
  ASSERT_EQ(versions.size(), 20U);
  EXPECT_EQ(KeptBytes(), replaced);
  EXPECT_TRUE(std::none_of(versions.begin(), versions.end(), [&](const auto& v) { return v.id == oldest; }));
  for (std::size_t i = 1; i < versions.size(); ++i) EXPECT_GE(versions[i - 1].time, versions[i].time);
  // The newest version is the database as the last write found it: its links and all.
  EXPECT_EQ(versions.front().links, kDefaultHistoryVersions + 1);
  // Nothing strays into the backup folder, which the desktop software syncs.
  EXPECT_EQ(BackupFolder(), std::vector<std::string>{"Bookmarks.PDB"});
  for (const DatabaseVersion& version : versions) EXPECT_EQ(version.file.rfind(state.history.folder, 0), 0U);
}

TEST_F(History, NamesEachVersionAfterTheDatabasesPathAndTheTime) {
  Load(SampleDatabase());
  UpdateWithOneMoreLink();
  const DatabaseVersion version = Versions().at(0);
  const std::string name = FileNameFromPath(version.file);
  EXPECT_THAT(name, ::testing::StartsWith("Bookmarks-"));
  EXPECT_THAT(name, ::testing::EndsWith("." + version.id + ".pdb"));
  // std::regex: GoogleTest's own regular expressions are POSIX ones only where the platform has them.
  EXPECT_TRUE(std::regex_match(version.id, std::regex("[0-9]{8}T[0-9]{6}\\.[0-9]{3}Z(-[0-9]+)?")))
      << version.id;
  EXPECT_EQ(HistoryTimeText(version.time).substr(0, 4), version.id.substr(0, 4));

  // A database of the same name in another folder keeps versions of its own.
  MainWindowState other;
  other.history = state.history;
  other.session.databasePath = dir.WriteFile("elsewhere/Bookmarks.PDB", SampleDatabase());
  EXPECT_TRUE(ListHandheldVersions(other).empty());
}

TEST_F(History, AFailedWriteTakesItsVersionAwaySoFailuresNeverPushTheRealOnesOut) {
  Load(SampleDatabase());
  UpdateWithOneMoreLink();
  const std::vector<std::string> kept = KeptBytes();
  // The disk is full: the new database cannot be written.
  AddLink(2, "More", "http://more.example/");
  const auto full = test_support::FileSteps::FailAt(test_support::Step::kWrite, DatabasePath(), ENOSPC);

  EXPECT_EQ(WriteHandheldBookmarks(state, seams), 0);

  EXPECT_EQ(KeptBytes(), kept);
}

// Each "Update Bookmarks" raises the modification number, and nothing else when the tree is as
// loaded: such updates keep the last changed database once, and then nothing, so the versions
// before them stay.
TEST_F(History, UpdatesThatChangeNothingKeepNoNewVersionAndPushNothingOut) {
  state.history.versions = 3;
  Load(SampleDatabase({Bookmark(0, "First", "http://first.example/")}));
  for (int i = 0; i < 3; ++i) UpdateWithOneMoreLink();
  const std::string lastChanged = files::ReadFile(DatabasePath());
  EXPECT_EQ(WriteHandheldBookmarks(state, seams), 1);  // keeps the database the last change made
  const std::vector<std::string> kept = KeptBytes();
  ASSERT_EQ(kept.size(), 3U);
  EXPECT_EQ(kept.front(), lastChanged);

  for (int i = 0; i < 8; ++i) EXPECT_EQ(WriteHandheldBookmarks(state, seams), 1);

  EXPECT_EQ(KeptBytes(), kept);
  EXPECT_EQ(ReadDatabaseFile(DatabasePath()).header.modificationNumber,
            ReadDatabaseFile(Versions().front().file).header.modificationNumber + 9)
      << "each update was written";
  // A change is kept again.
  // A change after them: its write finds the version kept already, the next write keeps it.
  UpdateWithOneMoreLink();
  EXPECT_EQ(KeptBytes(), kept);
  const std::string changed = UpdateWithOneMoreLink();
  EXPECT_EQ(KeptBytes(), (std::vector<std::string>{changed, kept[0], kept[1]}));
}

// The newest version against the database it would be kept for: the same version only when no
// byte but the modification number's differs. Every other difference keeps a new version, a
// byte past the first piece that is read included.
TEST(HistorySameVersion, OnlyTheModificationNumberMayDiffer) {
  const std::string big = SampleDatabase(test_support::CyclingBookmarks(100)) + std::string(200'000, 'x');
  const auto changed = [](std::string bytes, std::size_t at) {
    bytes[at] = static_cast<char>(bytes[at] ^ 0x5A);
    return bytes;
  };
  struct Case {
    const char* name;
    std::string kept;
    std::string database;
    bool keepsNew;
  };
  const Case cases[] = {
      {"the same bytes", big, big, false},
      {"another modification number", big, changed(changed(big, 48), 51), false},
      {"a byte before the modification number", big, changed(big, 47), true},
      {"a byte after the modification number", big, changed(big, 52), true},
      {"a byte past the first piece", big, changed(big, 150'000), true},
      {"the last byte", big, changed(big, big.size() - 1), true},
      {"one byte longer", big, big + "x", true},
      {"one byte shorter", big, big.substr(0, big.size() - 1), true},
      {"both empty", "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::TempDir dir;
    const DatabaseHistory history{dir.Join("history"), 5};
    const std::string database = dir.WriteFile("Bookmarks.PDB", c.kept);
    const auto then = HistoryClock::now();
    ASSERT_FALSE(KeepDatabaseVersion(history, database, then).empty());
    files::WriteFile(database, c.database);

    const std::string file = KeepDatabaseVersion(history, database, then + std::chrono::seconds(1));

    EXPECT_EQ(file.empty(), !c.keepsNew);
    EXPECT_EQ(ListDatabaseVersions(history, database).size(), c.keepsNew ? 2U : 1U);
    if (c.keepsNew) {
      EXPECT_EQ(files::ReadFile(file), c.database);
    }
  }
}

#ifndef _WIN32
// The program killed while it keeps a version: before a byte of it is written, or when all of it
// is but it is not yet flushed, or once it has its name but the oldest is not yet pruned. No list
// shows a version cut short, none shows more versions than the number set, and the next write
// clears what the killed one left.
TEST(HistoryKilled, LeavesNoVersionCutShortAndNoMoreThanTheNumberSet) {
  struct Case {
    const char* name;
    test_support::Step step;
    bool placed;  // the killed write's version had its name
  };
  const Case cases[] = {
      {"before its bytes", test_support::Step::kWrite, false},
      {"before its flush", test_support::Step::kFlush, false},
      {"before the pruning", test_support::Step::kFlushFolder, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::TempDir dir;
    const DatabaseHistory history{dir.Join("history"), 3};
    const std::string database = dir.WriteFile("Bookmarks.PDB", SampleDatabase());
    auto now = HistoryClock::now();
    std::vector<std::string> kept;  // newest first
    for (int i = 0; i < 3; ++i) {
      files::WriteFile(database, SampleDatabase({Bookmark(static_cast<std::uint8_t>(i), "Link",
                                                          "http://example.com/" + std::to_string(i))}));
      kept.insert(kept.begin(), KeepDatabaseVersion(history, database, now += std::chrono::seconds(1)));
    }
    files::WriteFile(database, SampleDatabase({Bookmark(9, "Killed", "http://killed.example/")}));

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      files::detail::SetStepHook([&](test_support::Step step, std::string_view path) {
        if (step == c.step && path.starts_with(history.folder)) ::raise(SIGKILL);
        return 0;
      });
      try {
        (void)KeepDatabaseVersion(history, database, now + std::chrono::seconds(1));
      } catch (...) {
      }
      ::_exit(0);  // not killed: the parent sees it
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child was not killed at its step";

    const std::vector<DatabaseVersion> listed = ListDatabaseVersions(history, database);
    std::vector<std::string> listedFiles;
    for (const DatabaseVersion& version : listed) {
      listedFiles.push_back(version.file);
      EXPECT_EQ(version.problem, "") << version.file;
      EXPECT_EQ(version.links, 1) << version.file;
    }
    if (c.placed) {
      ASSERT_EQ(listed.size(), 3U);
      EXPECT_EQ(files::ReadFile(listed.front().file), files::ReadFile(database));
      EXPECT_EQ(std::vector<std::string>(listedFiles.begin() + 1, listedFiles.end()),
                std::vector<std::string>(kept.begin(), kept.begin() + 2));
    } else {
      EXPECT_EQ(listedFiles, kept);
      // What the killed write had made of its copy is there, under a name no list reads.
      const auto entries = files::ListFolder(history.folder);
      EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                              [](const files::FolderEntry& e) { return e.name.starts_with(".linkstow-"); }),
                1);
    }

    // The next write keeps its version, prunes, and clears the killed write's temporary copy.
    files::WriteFile(database, SampleDatabase());
    ASSERT_FALSE(KeepDatabaseVersion(history, database, now + std::chrono::seconds(2)).empty());
    PruneDatabaseVersions(history, database);
    EXPECT_EQ(files::ListFolder(history.folder).size(), 3U);
    EXPECT_EQ(ListDatabaseVersions(history, database).size(), 3U);
  }
}
#endif

TEST_F(History, NoVersionsTurnsTheSafetyNetOffAndLeavesWhatWasKept) {
  Load(SampleDatabase());
  UpdateWithOneMoreLink();
  UpdateWithOneMoreLink();
  const std::vector<std::string> kept = KeptBytes();
  ASSERT_EQ(kept.size(), 2U);

  state.history.versions = 0;
  UpdateWithOneMoreLink();
  EXPECT_EQ(KeptBytes(), kept);

  // With no version kept before, not even the folder is made.
  state.history.folder = dir.Join("never made");
  UpdateWithOneMoreLink();
  EXPECT_FALSE(files::PathExists("", state.history.folder));
}

// The user relies on the copy: a write without it does not happen, and the message names the
// folder. A file where the folder (or a folder above it) should be refuses even a user who may
// write anywhere.
TEST_F(History, AHistoryFolderThatCannotBeWrittenRefusesTheWriteNamingTheFolder) {
  for (const char* blocked : {"data/linkstow/history", "data/linkstow"}) {
    SCOPED_TRACE(blocked);
    Fresh f;
    f.state.history = {f.dir.Join("data/linkstow/history"), kDefaultHistoryVersions};
    f.dir.WriteFile(blocked, "a file, not a folder");
    const std::string db = f.PutDatabase(SampleDatabase());
    LoadHandheldBookmarks(f.state, f.seams);
    f.AddLink(1, "New", "http://new.example/");

    EXPECT_EQ(WriteHandheldBookmarks(f.state, f.seams), 0);

    EXPECT_EQ(files::ReadFile(db), SampleDatabase());
    ASSERT_EQ(f.fakes.messages.shown.size(), 1U);
    const ShownMessage& message = f.fakes.messages.shown[0];
    EXPECT_THAT(message.text, HasSubstr("\"" + f.state.history.folder + "\""));
    EXPECT_THAT(message.text, HasSubstr("was not written"));
    EXPECT_EQ(message.icon, MessageIcon::Exclamation);
    EXPECT_TRUE(f.fakes.shell.opened.empty());
  }
}

// Without a home folder there is no place for the copy: the write is refused all the same.
TEST_F(History, NoHistoryFolderAtAllRefusesTheWrite) {
  Load(SampleDatabase());
  state.history.folder.clear();
  AddLink(1, "New", "http://new.example/");
  fakes.messages.shown.clear();
  EXPECT_EQ(WriteHandheldBookmarks(state, seams), 0);
  EXPECT_EQ(files::ReadFile(DatabasePath()), SampleDatabase());
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_THAT(fakes.messages.shown[0].text, HasSubstr("there is no history folder"));
}

#ifndef _WIN32
mode_t BitsOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// Only the user may read the history; each version keeps the database's own bits for the user.
TEST_F(History, TheFolderAndTheVersionsAreTheUsersAlone) {
  struct Case {
    mode_t database;
    mode_t version;
  };
  for (const Case c :
       {Case{0644, 0600}, Case{0666, 0600}, Case{0640, 0600}, Case{0600, 0600}, Case{0744, 0700}}) {
    SCOPED_TRACE(std::to_string(c.database));
    Fresh f;
    f.state.history = {f.dir.Join("data/linkstow/history"), kDefaultHistoryVersions};
    const std::string db = f.PutDatabase(SampleDatabase());
    ASSERT_EQ(::chmod(db.c_str(), c.database), 0);
    LoadHandheldBookmarks(f.state, f.seams);
    ASSERT_EQ(WriteHandheldBookmarks(f.state, f.seams), 1);

    const std::vector<DatabaseVersion> versions = ListHandheldVersions(f.state);
    ASSERT_EQ(versions.size(), 1U);
    EXPECT_EQ(BitsOf(versions[0].file), c.version);
    EXPECT_EQ(BitsOf(f.state.history.folder), 0700U);
    EXPECT_EQ(BitsOf(f.dir.Join("data/linkstow")), 0700U);
    // The database itself keeps its bits.
    EXPECT_EQ(BitsOf(db), c.database);
  }
}

TEST_F(History, AHistoryFolderOpenToOthersIsClosedToThem) {
  const std::string folder = dir.MakeFolder("data/linkstow/history");
  ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
  Load(SampleDatabase());
  UpdateWithOneMoreLink();
  EXPECT_EQ(BitsOf(folder), 0700U);
}
#endif

// --- the versions listed ------------------------------------------------------------------------

TEST_F(History, EachVersionSaysWhatPuttingItBackWouldChange) {
  const std::string kept = SampleDatabase(
      {Bookmark(0, "Kept", "http://kept.example/"), Bookmark(1, "Old name", "http://renamed.example/"),
       Bookmark(2, "Gone", "http://gone.example/"), Bookmark(10, "Twin", "http://twin.example/"),
       Bookmark(11, "Twin", "http://twin.example/")});
  const std::string current = SampleDatabase(
      {Bookmark(0, "Kept", "http://kept.example/"), Bookmark(1, "New name", "http://renamed.example/"),
       Bookmark(3, "Fresh", "http://fresh.example/"), Bookmark(10, "Twin", "http://twin.example/"),
       Bookmark(20, "Gone", "http://gone.example/")});
  PutDatabase(kept);
  KeepDatabaseVersion(state.history, DatabasePath(), HistoryClock::now());
  PutDatabase(current);

  const std::vector<DatabaseVersion> versions = Versions();
  ASSERT_EQ(versions.size(), 1U);
  EXPECT_EQ(files::ReadFile(versions[0].file), kept);
  EXPECT_EQ(versions[0].links, 5);
  ASSERT_TRUE(versions[0].changes);
  const VersionChanges& changes = *versions[0].changes;
  EXPECT_EQ(changes.renamed,
            (std::vector<RenamedLink>{{1, "http://renamed.example/", "New name", "Old name"}}));
  // A link moved to another folder is one removed there and one added here; of two twins, one.
  EXPECT_EQ(changes.added, (std::vector<HistoryLink>{{1, "Gone", "http://gone.example/"},
                                                     {2, "Twin", "http://twin.example/"}}));
  EXPECT_EQ(changes.removed, (std::vector<HistoryLink>{{1, "Fresh", "http://fresh.example/"},
                                                       {3, "Gone", "http://gone.example/"}}));
}

TEST_F(History, ADamagedVersionIsListedWithWhatIsWrongAndCannotBePutBack) {
  Load(SampleDatabase());
  UpdateWithOneMoreLink();
  const DatabaseVersion version = Versions().at(0);
  files::WriteFile(version.file, "not a database");
  const std::string current = files::ReadFile(DatabasePath());

  const DatabaseVersion listed = Versions().at(0);
  EXPECT_FALSE(listed.links);
  EXPECT_FALSE(listed.changes);
  EXPECT_FALSE(listed.problem.empty());

  fakes.messages.shown.clear();
  EXPECT_EQ(RestoreHandheldBookmarks(state, seams, version.id), 0);
  EXPECT_EQ(files::ReadFile(DatabasePath()), current);
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_THAT(fakes.messages.shown[0].text, HasSubstr("is damaged"));
  EXPECT_THAT(fakes.messages.shown[0].text, HasSubstr("Nothing was written."));
  EXPECT_EQ(Versions().size(), 1U);
}

// --- restoring ----------------------------------------------------------------------------------

TEST_F(History, EachVersionCanBePutBackAndTheTreeShowsIt) {
  Load(SampleDatabase());
  std::vector<std::string> replaced;
  for (int i = 0; i < 3; ++i) replaced.push_back(UpdateWithOneMoreLink());
  const std::vector<DatabaseVersion> versions = Versions();  // newest first
  ASSERT_EQ(versions.size(), 3U);

  for (std::size_t i = 0; i < versions.size(); ++i) {
    SCOPED_TRACE(versions[i].id);
    fakes.messages.shown.clear();
    fakes.shell.opened.clear();
    const std::size_t keptBefore = Versions().size();

    EXPECT_EQ(RestoreHandheldBookmarks(state, seams, versions[i].id), 1);

    EXPECT_EQ(files::ReadFile(DatabasePath()), replaced[replaced.size() - 1 - i]);
    // The version replaced is kept too, and the tree holds the restored database's links.
    EXPECT_EQ(Versions().size(), keptBefore + 1);
    EXPECT_EQ(Links().size(), replaced.size() - 1 - i);
    // Handed on as "Update Bookmarks" hands a database on.
    EXPECT_EQ(fakes.messages.Texts(),
              std::vector<std::string>{test_support::HotSyncFolderMessage(DatabasePath())});
    EXPECT_EQ(test_support::OpenedTargets(fakes.shell), test_support::HotSyncFolderOpens(DatabasePath()));
  }
}

TEST_F(History, ARestoreCanBeUndone) {
  Load(SampleDatabase());
  UpdateWithOneMoreLink();
  UpdateWithOneMoreLink();
  const std::string current = files::ReadFile(DatabasePath());
  const std::string oldest = Versions().back().id;
  const std::string oldestBytes = files::ReadFile(Versions().back().file);

  ASSERT_EQ(RestoreHandheldBookmarks(state, seams, oldest), 1);
  ASSERT_EQ(files::ReadFile(DatabasePath()), oldestBytes);

  // The newest version is now the database the restore replaced.
  const DatabaseVersion undo = Versions().front();
  EXPECT_EQ(files::ReadFile(undo.file), current);
  ASSERT_EQ(RestoreHandheldBookmarks(state, seams, undo.id), 1);
  EXPECT_EQ(files::ReadFile(DatabasePath()), current);
}

TEST_F(History, AnIdTheHistoryDoesNotHoldIsSaidAndNothingIsWritten) {
  Load(SampleDatabase());
  UpdateWithOneMoreLink();
  const std::string current = files::ReadFile(DatabasePath());
  for (const char* id : {"20000101T000000.000Z", "../../Bookmarks", ""}) {
    SCOPED_TRACE(id);
    fakes.messages.shown.clear();
    EXPECT_EQ(RestoreHandheldBookmarks(state, seams, id), 0);
    EXPECT_EQ(files::ReadFile(DatabasePath()), current);
    ASSERT_EQ(fakes.messages.shown.size(), 1U);
    EXPECT_THAT(fakes.messages.shown[0].text, HasSubstr("There is no kept version"));
  }
  EXPECT_EQ(Versions().size(), 1U);
}

// --- the setting --------------------------------------------------------------------------------

TEST(HistoryVersionsSetting, IsAWholeNumberFromZeroOn) {
  EXPECT_EQ(HistoryVersionsFromText("0"), 0);
  EXPECT_EQ(HistoryVersionsFromText("20"), 20);
  // REG_DWORD reads back unsigned; so many versions are every one.
  EXPECT_EQ(HistoryVersionsFromText("4294967295"), std::numeric_limits<int>::max());
  for (const char* text : {"", "-1", "twenty", "1.5", " 20", "99999999999"}) {
    SCOPED_TRACE(text);
    try {
      HistoryVersionsFromText(text);
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_THAT(e.what(), HasSubstr("\"LSW-HistoryVersions\" holds \"" + std::string(text) + "\""));
    }
  }
}

}  // namespace
}  // namespace linkstow
