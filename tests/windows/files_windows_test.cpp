// SPDX-License-Identifier: GPL-3.0-or-later
// The file helpers over the Windows calls: the find calls, file attributes, the replacement of
// a file that another handle holds open, paths past 260 characters and names beyond the ANSI
// code page.

#include <windows.h>
// windows.h would turn files::ReplaceFile into files::ReplaceFileA.
#undef ReplaceFile

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "favorites/favorites_loader.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/settings_location.h"
#include "platform/text.h"
#include "support/error_of.h"
#include "support/file_steps.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"
#include "trees/tree.h"

namespace linkstow {
namespace {

using ::testing::HasSubstr;

void SetAttributes(const std::string& path, DWORD attributes) {
  ASSERT_TRUE(SetFileAttributesA(path.c_str(), attributes)) << path << ": " << GetLastError();
}

// A handle that another program might hold on a file: opened for reading, sharing what it is told.
class OpenHandle {
 public:
  OpenHandle(const std::string& path, DWORD share)
      : handle_(CreateFileA(path.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                            nullptr)) {}
  ~OpenHandle() { Close(); }
  OpenHandle(const OpenHandle&) = delete;
  OpenHandle& operator=(const OpenHandle&) = delete;

  [[nodiscard]] bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
  // Everything the handle reads from the start of its file.
  std::string ReadAll() {
    SetFilePointer(handle_, 0, nullptr, FILE_BEGIN);
    std::string bytes;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(handle_, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
    return bytes;
  }
  void Close() {
    if (IsOpen()) CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE handle_;
};

class WindowsFiles : public ::testing::Test {
 protected:
  test_support::TempDir dir;
};

TEST_F(WindowsFiles, PathExistsMatchesTheFileNameWithoutRegardToCase) {
  const std::string file = dir.WriteFile("Backup/Bookmarks.PDB", "db");
  dir.MakeFolder("Backup/Links 01");
  struct Case {
    std::string file;
    std::string folder;
    bool exists;
  };
  const Case cases[] = {
      {dir.Join("Backup/bookmarks.pdb"), "", true},
      {dir.Join("BACKUP/BOOKMARKS.PDB"), "", true},
      {dir.Join("Backup/Bookmarks.PDB"), dir.Join("Nowhere"), true},  // the folder is ignored
      {dir.Join("Backup/Blazer_Bookmarks.PDB"), "", false},
      {dir.Join("Nowhere/Bookmarks.PDB"), "", false},
      {dir.Join("Backup/Links 01"), "", false},  // a folder is no file
      {"", dir.Join("backup/links 01"), true},
      {"", file, true},  // folder mode asks whether anything is there
      {"", dir.Join("Backup/Links 02"), false},
      {"", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(files::PathExists(c.file, c.folder), c.exists) << "file " << c.file << ", folder " << c.folder;
  }
}

TEST_F(WindowsFiles, PathExistsFindsFilesWhateverTheirAttributes) {
  // FILE_ATTRIBUTE_NORMAL is what Windows reports for a file that has no other attribute (Wine
  // reports FILE_ATTRIBUTE_ARCHIVE for it instead, so only on Windows does this row see 0x80).
  for (const DWORD attributes :
       {DWORD{FILE_ATTRIBUTE_NORMAL}, DWORD{FILE_ATTRIBUTE_ARCHIVE}, DWORD{FILE_ATTRIBUTE_READONLY},
        DWORD{FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM}}) {
    const std::string file = dir.WriteFile("f" + std::to_string(attributes) + ".pdb", "db");
    SetAttributes(file, attributes);
    EXPECT_TRUE(files::PathExists(file, "")) << "attributes " << attributes;
    SetAttributes(file, FILE_ATTRIBUTE_NORMAL);  // so the folder can be removed
  }
}

TEST_F(WindowsFiles, ListFolderReportsHiddenAndSystemAttributes) {
  SetAttributes(dir.WriteFile("Favorites/hidden.url", "URL=h\r\n"), FILE_ATTRIBUTE_HIDDEN);
  SetAttributes(dir.WriteFile("Favorites/desktop.ini", "[.ShellClassInfo]\r\n"),
                FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
  SetAttributes(dir.WriteFile("Favorites/system.url", "URL=s\r\n"), FILE_ATTRIBUTE_SYSTEM);
  dir.MakeFolder("Favorites/Links");

  std::map<std::string, files::FolderEntry> byName;
  for (auto& entry : files::ListFolder(dir.Join("Favorites"))) byName[entry.name] = entry;
  ASSERT_EQ(byName.size(), 4U);
  const auto flags = [&](const std::string& name) {
    const files::FolderEntry& e = byName.at(name);
    return std::to_string(e.kind == files::EntryKind::Folder) + std::to_string(e.hidden) +
           std::to_string(e.system);
  };
  EXPECT_EQ(flags("hidden.url"), "010");
  EXPECT_EQ(flags("desktop.ini"), "011");
  EXPECT_EQ(flags("system.url"), "001");
  EXPECT_EQ(flags("Links"), "100");
}

TEST_F(WindowsFiles, FavoritesTreeLeavesOutHiddenAndSystemFiles) {
  const std::string favorites = dir.MakeFolder("Favorites");
  dir.WriteFile("Favorites/shown.url", "URL=http://shown\r\n");
  SetAttributes(dir.WriteFile("Favorites/hidden.url", "URL=http://hidden\r\n"), FILE_ATTRIBUTE_HIDDEN);
  SetAttributes(dir.WriteFile("Favorites/desktop.ini", "[.ShellClassInfo]\r\n"),
                FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
  dir.WriteFile("Favorites/Links/inner.url", "URL=http://inner\r\n");
  SetAttributes(dir.WriteFile("Favorites/Links/system.url", "URL=http://system\r\n"), FILE_ATTRIBUTE_SYSTEM);

  Tree computer;
  computer.Add(favorites, "Favorites", NodeKind::Folder);
  RegisterFolderFiles(computer, favorites);
  std::vector<std::string> keys;
  for (int i = 2; i <= computer.Count(); ++i) keys.push_back(computer.At(i).Key());
  EXPECT_THAT(keys, ::testing::ElementsAre(dir.Join("Favorites/shown.url"), dir.Join("Favorites/Links"),
                                           dir.Join("Favorites/Links/inner.url")));
}

// Symbolic links are looked through: one to a folder lists as a folder, one that leads nowhere
// as neither file nor folder, and the Favorites walk shows the folder's contents under both
// names and leaves the broken link out.
TEST_F(WindowsFiles, ListFolderLooksThroughSymbolicLinks) {
  const std::string favorites = dir.MakeFolder("Favorites");
  dir.WriteFile("Favorites/Real/r.url", "URL=http://real\r\n");
  if (!CreateSymbolicLinkA(dir.Join("Favorites/Alias").c_str(), dir.Join("Favorites/Real").c_str(),
                           SYMBOLIC_LINK_FLAG_DIRECTORY) ||
      !CreateSymbolicLinkA(dir.Join("Favorites/broken.url").c_str(),
                           dir.Join("Favorites/nowhere.url").c_str(), 0)) {
    GTEST_SKIP() << "symbolic links cannot be made here: " << GetLastError();
  }
  std::map<std::string, files::EntryKind> kinds;
  for (auto& entry : files::ListFolder(favorites)) kinds[entry.name] = entry.kind;
  if (kinds.size() == 1) GTEST_SKIP() << "the links were made but are not listed (Wine does so)";
  EXPECT_EQ(kinds, (std::map<std::string, files::EntryKind>{{"Alias", files::EntryKind::Folder},
                                                            {"Real", files::EntryKind::Folder},
                                                            {"broken.url", files::EntryKind::Other}}));

  Tree computer;
  computer.Add(favorites, "Favorites", NodeKind::Folder);
  RegisterFolderFiles(computer, favorites);
  std::vector<std::string> keys;
  for (int i = 2; i <= computer.Count(); ++i) keys.push_back(computer.At(i).Key());
  EXPECT_THAT(keys, ::testing::ElementsAre(dir.Join("Favorites/Alias"), dir.Join("Favorites/Alias/r.url"),
                                           dir.Join("Favorites/Real"), dir.Join("Favorites/Real/r.url")));
}

TEST_F(WindowsFiles, ListFolderOfAMissingFolderNamesIt) {
  const std::string missing = dir.Join("Nowhere");
  try {
    files::ListFolder(missing);
    FAIL() << "listed a missing folder";
  } catch (const Error& e) {
    EXPECT_THAT(e.what(), HasSubstr(missing));
    EXPECT_EQ(e.Why().reason.number, ERROR_PATH_NOT_FOUND);
  }
}

TEST_F(WindowsFiles, ReplacesAFileThatAReaderSharesForDeletion) {
  const std::string database = dir.WriteFile("Bookmarks.PDB", "old database");
  const std::string companion = dir.WriteFile("Bookmarks2.PDB", "new database");
  OpenHandle reader(database, FILE_SHARE_READ | FILE_SHARE_DELETE);
  ASSERT_TRUE(reader.IsOpen());

  files::ReplaceFile(companion, database);
  EXPECT_EQ(reader.ReadAll(), "old database");  // the reader keeps what it opened
  EXPECT_EQ(files::ReadFile(database), "new database");
  reader.Close();
  const auto left = files::ListFolder(dir.Path());
  ASSERT_EQ(left.size(), 1U);  // neither the companion nor the old file stays behind
  EXPECT_EQ(left[0].name, "Bookmarks.PDB");
}

TEST_F(WindowsFiles, ReplacementOfAFileHeldWithoutDeleteSharingFailsAndKeepsIt) {
  const std::string database = dir.WriteFile("Bookmarks.PDB", "old database");
  const std::string companion = dir.WriteFile("Bookmarks2.PDB", "new database");
  OpenHandle reader(database, FILE_SHARE_READ);
  ASSERT_TRUE(reader.IsOpen());

  try {
    files::ReplaceFile(companion, database);
    FAIL() << "replaced a file that is held open";
  } catch (const Error& e) {
    EXPECT_THAT(e.what(), HasSubstr("\"" + database + "\""));
    EXPECT_THAT(e.what(), HasSubstr("another program may hold it open"));
    EXPECT_EQ(ComponentName(e.Why().kind), "FileSystem");
  }
  EXPECT_EQ(reader.ReadAll(), "old database");
  reader.Close();
  EXPECT_EQ(files::ReadFile(database), "old database");
  EXPECT_EQ(files::ReadFile(companion), "new database");

  // Once the other program lets go, the same replacement goes through.
  files::ReplaceFile(companion, database);
  EXPECT_EQ(files::ReadFile(database), "new database");
}

// A read-only file is refused at once, with the reason, and nothing is written beside it.
TEST_F(WindowsFiles, AReadOnlyFileIsRefusedAtOnce) {
  const std::string path = dir.WriteFile("News.url", "old");
  SetAttributes(path, FILE_ATTRIBUTE_READONLY);
  try {
    files::WriteFileAtomically(path, "new");
    FAIL() << "replaced a read-only file";
  } catch (const Error& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot replace \"" + path + "\": the file is read-only");
  }
  SetAttributes(path, FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(files::ReadFile(path), "old");
  EXPECT_EQ(files::ListFolder(dir.Path()).size(), 1U);
}

// A call a test refuses through the file helpers' hook fails as Windows' own refusal does: the
// deletion with the very message and number the system gives for a read-only file, the listing
// with the same reason, and the open for reading with the C library's.
TEST_F(WindowsFiles, ARefusalThroughTheHookReadsAsTheSystemsOwn) {
  const std::string folder = dir.MakeFolder("Locked");
  const std::string path = dir.WriteFile("Locked/News.url", "old");
  SetAttributes(path, FILE_ATTRIBUTE_READONLY);
  const std::string real = test_support::ErrorOf([&] { files::RemoveFile(path); });
  SetAttributes(path, FILE_ATTRIBUTE_NORMAL);
  const std::string start = "Cannot delete \"" + path + "\": ";
  ASSERT_THAT(real, ::testing::StartsWith(start));
  const std::string reason = real.substr(start.size());

  const auto expectRefused = [](test_support::Step step, const std::string& refused, auto call,
                                const std::string& message, int number) {
    const auto refusal = test_support::FileSteps::Refuse(step, refused);
    try {
      call();
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_EQ(std::string(e.what()), message);
      EXPECT_EQ(e.Why().reason.number, number);
    }
  };
  expectRefused(
      test_support::Step::kRemove, folder, [&] { files::RemoveFile(path); }, real, ERROR_ACCESS_DENIED);
  expectRefused(
      test_support::Step::kList, folder, [&] { files::ListFolder(folder); },
      "Cannot list the folder \"" + folder + "\": " + reason, ERROR_ACCESS_DENIED);
  expectRefused(
      test_support::Step::kOpen, path, [&] { files::ReadFile(path); },
      "Cannot open \"" + path + "\": " + std::strerror(EACCES), EACCES);
  EXPECT_EQ(files::ReadFile(path), "old");
}

// The copy is hidden while it is written; the file it becomes has the old file's attributes,
// and a new file none of them: never hidden by the copy it came from.
TEST_F(WindowsFiles, TheNewFileTakesTheOldFilesAttributesNotTheCopys) {
  const std::string plain = dir.Join("plain.url");
  files::WriteFileAtomically(plain, "new");
  EXPECT_EQ(GetFileAttributesA(plain.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0U);

  const std::string hidden = dir.WriteFile("hidden.url", "old");
  SetAttributes(hidden, FILE_ATTRIBUTE_HIDDEN);
  files::WriteFileAtomically(hidden, "new");
  EXPECT_NE(GetFileAttributesA(hidden.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0U);
  SetAttributes(hidden, FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(files::ReadFile(hidden), "new");
  EXPECT_EQ(files::ListFolder(dir.Path()).size(), 2U);
}

// A path of 300 characters, past the 260 the short form takes, is written, replaced, listed,
// looked at and removed like any other: the calls are given its long form.
TEST_F(WindowsFiles, PathsPast260CharactersWorkThroughTheLongForm) {
  std::string folder = dir.Path();
  while (folder.size() < 260) {
    folder = JoinPath(folder, "Long folder " + std::to_string(folder.size()));
    files::CreateFolder(folder);
  }
  const std::string path = JoinPath(folder, std::string(300 - folder.size() - 5, 'x') + ".url");
  ASSERT_EQ(path.size(), 300U);
  files::WriteFile(path, "first");
  files::WriteFileAtomically(path, "second");
  EXPECT_EQ(files::ReadFile(path), "second");
  {
    files::StagedFile staged(path);
    staged.Write([](const files::PieceSink& put) { put("third"); });
    staged.PutInPlace();
  }
  EXPECT_EQ(files::ReadFile(path), "third");
  EXPECT_TRUE(files::PathExists(path, ""));
  EXPECT_TRUE(files::IsFolder(folder));
  EXPECT_GT(files::ModificationTime(path), 0);
  const auto lock = files::LockForWriting(path);
  EXPECT_TRUE(lock.Held());
  ASSERT_EQ(files::ListFolder(folder).size(), 1U);
  EXPECT_EQ(files::ListFolder(folder)[0].name, path.substr(folder.size() + 1));
  files::RemoveFile(path);
  EXPECT_TRUE(files::ListFolder(folder).empty());
  files::RemoveEmptyFolder(folder);
  EXPECT_FALSE(files::IsFolder(folder));
}

// Names in Japanese, Cyrillic and emoji (beyond the ANSI code page, an emoji beyond UTF-16's
// first plane) are listed as they are and open by the listed name; letter case is matched as the
// file system matches it, in Cyrillic too, and one lock serves every spelling of the path.
TEST_F(WindowsFiles, NamesBeyondTheAnsiCodePageAreListedAndOpened) {
  const std::string folder = JoinPath(dir.Path(), "\u65E5\u672C");
  files::CreateFolder(folder);
  const std::vector<std::string> names{
      "\u65E5\u672C News.url", "\u041D\u043E\u0432\u043E\u0441\u0442\u0438.url", "Smile \U0001F600.url"};
  for (const std::string& name : names) files::WriteFileAtomically(JoinPath(folder, name), name);
  std::vector<std::string> listed;
  for (const files::FolderEntry& entry : files::ListFolder(folder)) {
    EXPECT_EQ(files::ReadFile(JoinPath(folder, entry.name)), entry.name);
    listed.push_back(entry.name);
  }
  EXPECT_THAT(listed, ::testing::UnorderedElementsAreArray(names));
  EXPECT_EQ(files::ListFolder(dir.Path()).at(0).name, "\u65E5\u672C");

  const std::string upper = JoinPath(folder, "\u041D\u041E\u0412\u041E\u0421\u0422\u0418.url");
  EXPECT_TRUE(files::PathExists(upper, ""));
  const auto lock = files::LockForWriting(JoinPath(folder, names[1]));
  EXPECT_EQ(test_support::FailureOf([&] { files::LockForWriting(upper, [](int) { return false; }); }).kind,
            FailureKind::FileBusy);
}

}  // namespace
}  // namespace linkstow

namespace linkstow {
namespace {

// On Windows the lock on writing a database is a lock file in the cache folder, held open without
// sharing: nothing new appears beside the database, every spelling of its path (letter case
// aside) shares one lock, a second writer is refused until the first lets go, and a writer that
// gives up says that another program is writing the file.
TEST(WindowsWriteLock, IsALockFileInTheCacheFolderThatEverySpellingOfThePathShares) {
  const test_support::TempDir dir;
  test_support::ScopedEnvironment env;
  env.Set("XDG_CACHE_HOME", dir.Join("cache"));
  const std::string database = dir.WriteFile("Backup/Bookmarks.PDB", "database");
  const auto giveUp = [](int /*attempts*/) { return false; };
  std::optional<files::WriteLock> first = files::LockForWriting(database);
  EXPECT_EQ(files::ListFolder(dir.Join("Backup")).size(), 1U);
  const std::vector<files::FolderEntry> locks = files::ListFolder(JoinPath(UserCacheFolder(), "locks"));
  ASSERT_EQ(locks.size(), 1U);
  EXPECT_TRUE(locks[0].name.ends_with(".lock")) << locks[0].name;

  const std::string otherCase = text::ToLower(database);
  try {
    files::LockForWriting(otherCase, giveUp);
    ADD_FAILURE() << "the lock was taken twice";
  } catch (const Error& busy) {
    EXPECT_EQ(busy.Why().kind, FailureKind::FileBusy);
    EXPECT_EQ(std::string(busy.what()),
              "Another program is writing \"" + otherCase + "\": it was still at it after 5 seconds.");
  }
  // A new file put in the database's place keeps it locked: the lock is not on the file.
  files::WriteFileAtomically(database, "new database");
  EXPECT_EQ(test_support::FailureOf([&] { files::LockForWriting(database, giveUp); }).kind,
            FailureKind::FileBusy);

  first.reset();
  EXPECT_TRUE(files::LockForWriting(otherCase, giveUp).Held());
}

}  // namespace
}  // namespace linkstow
