#include "platform/files.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/error.h"
#include "support/temp_dir.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace linkstow::files {
namespace {

using test_support::TempDir;

class PathExistsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = dir.MakeFolder("Bookmarks/Links 01");
    file = dir.WriteFile("Backup/Bookmarks.PDB", "data");
  }
  TempDir dir;
  std::string folder;
  std::string file;
};

TEST_F(PathExistsTest, FolderModeAnswersForAnythingAtThePath) {
  EXPECT_TRUE(PathExists("", folder));
  EXPECT_TRUE(PathExists("", file));  // a file counts too
  EXPECT_FALSE(PathExists("", dir.Join("Bookmarks/Links 02")));
  EXPECT_FALSE(PathExists("", dir.Join("Missing/Links 01")));
}

TEST_F(PathExistsTest, BothEmptyIsFalse) { EXPECT_FALSE(PathExists("", "")); }

TEST_F(PathExistsTest, FileModeIgnoresLetterCaseAndTheFolderArgument) {
  EXPECT_TRUE(PathExists(file, ""));
  EXPECT_TRUE(PathExists(dir.Join("Backup/bookmarks.pdb"), ""));
  EXPECT_TRUE(PathExists(dir.Join("Backup/BOOKMARKS.PDB"), dir.Join("nowhere")));
  EXPECT_FALSE(PathExists(dir.Join("Backup/Blazer_Bookmarks.PDB"), folder));
  EXPECT_FALSE(PathExists(dir.Join("NoBackup/Bookmarks.PDB"), ""));
}

#ifndef _WIN32

TEST(ResolveExisting, FindsEveryComponentWhateverItsLetterCase) {
  TempDir dir;
  const std::string real = dir.WriteFile("Palm/backup/Bookmarks.pdb", "x");
  EXPECT_EQ(ResolveExisting(dir.Join("Palm/Backup/Bookmarks.PDB")), real);
  EXPECT_EQ(ResolveExisting(dir.Join("palm/BACKUP/bookmarks.Pdb")), real);
  EXPECT_EQ(ResolveExisting(real), real);
  EXPECT_EQ(ReadFile(dir.Join("Palm/Backup/Bookmarks.PDB")), "x");
}

TEST(ResolveExisting, KeepsTheRestAsWrittenFromTheFirstComponentThatMatchesNothing) {
  TempDir dir;
  dir.MakeFolder("Palm/backup");
  EXPECT_EQ(ResolveExisting(dir.Join("PALM/Missing/Bookmarks.PDB")), dir.Join("Palm/Missing/Bookmarks.PDB"));
}

TEST(ResolveExisting, PrefersTheExactSpellingWhenBothExist) {
  TempDir dir;
  dir.WriteFile("Users.dat", "upper");
  const std::string exact = dir.WriteFile("users.dat", "lower");
  EXPECT_EQ(ResolveExisting(exact), exact);
  EXPECT_EQ(ReadFile(exact), "lower");
}

TEST(RemoveFile, NeverTakesAFileOfAnotherLetterCase) {
  TempDir dir;
  const std::string other = dir.WriteFile("news.url", "another link's file");
  EXPECT_THROW(RemoveFile(dir.Join("News.url")), Error);
  EXPECT_EQ(ReadFile(other), "another link's file");
  EXPECT_FALSE(ExistsExactly(dir.Join("News.url")));
  EXPECT_TRUE(ExistsExactly(other));
}

TEST(WriteFileAtomically, NeverWritesOverAFileNamedLikeItsTemporaryCopy) {
  TempDir dir;
  const std::string mine = dir.WriteFile("News.url.new", "the user's own file");
  const std::string target = dir.Join("News.url");
  WriteFileAtomically(target, "new contents");
  EXPECT_EQ(ReadFile(target), "new contents");
  EXPECT_EQ(ReadFile(mine), "the user's own file");
  EXPECT_FALSE(ExistsExactly(dir.Join("News.url.n01")));
}

TEST(WriteFileAtomically, ReplacesTheFileAndKeepsItsPermissionBits) {
  TempDir dir;
  const std::string path = dir.WriteFile("Bookmarks.PDB", "old");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  WriteFileAtomically(path, "new contents");
  EXPECT_EQ(ReadFile(path), "new contents");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_FALSE(PathExists("", path + ".new"));
}

TEST(ReadFile, RefusesAPipeInsteadOfWaitingForAWriter) {
  TempDir dir;
  const std::string pipe = dir.Join("Shortcut.url");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // Opened without waiting and found empty: nothing is written into the pipe.
  EXPECT_EQ(ReadFile(pipe), "");
}

TEST(ReadFile, RefusesAFolder) {
  TempDir dir;
  const std::string folder = dir.MakeFolder("Links.url");
  try {
    (void)ReadFile(folder);
    FAIL() << "a folder was read as a file";
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find(folder), std::string::npos) << e.what();
  }
}

TEST(ListFolder, ReportsFoldersThroughLinksAndMarksHiddenAndSettingsFiles) {
  TempDir dir;
  dir.MakeFolder("Folder/Sub");
  dir.WriteFile("Folder/a.url", "");
  dir.WriteFile("Folder/.hidden", "");
  dir.WriteFile("Folder/Desktop.ini", "");
  ASSERT_EQ(::symlink("Sub", dir.Join("Folder/Linked").c_str()), 0);
  auto entries = ListFolder(dir.Join("Folder"));
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  ASSERT_EQ(entries.size(), 5u);
  struct Expected {
    const char* name;
    bool isFolder, hidden, system;
  };
  const Expected expected[] = {{".hidden", false, true, false},
                               {"Desktop.ini", false, false, true},
                               {"Linked", true, false, false},
                               {"Sub", true, false, false},
                               {"a.url", false, false, false}};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(entries[i].name, expected[i].name);
    EXPECT_EQ(entries[i].isFolder, expected[i].isFolder);
    EXPECT_EQ(entries[i].hidden, expected[i].hidden);
    EXPECT_EQ(entries[i].system, expected[i].system);
  }
}

#endif

TEST(ReadFile, NamesTheMissingFile) {
  TempDir dir;
  const std::string path = dir.Join("nothing.url");
  try {
    (void)ReadFile(path);
    FAIL() << "a missing file was read";
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
  }
}

TEST(ReadFile, ReadsFilesLargerThanOneBufferWhole) {
  TempDir dir;
  std::string bytes;
  for (int i = 0; i < 30000; ++i) bytes += static_cast<char>(i * 7);
  const std::string path = dir.WriteFile("big.pdb", bytes);
  EXPECT_EQ(ReadFile(path), bytes);
  for (const std::size_t size : {std::size_t{0}, std::size_t{4095}, std::size_t{4096}, std::size_t{4097}}) {
    SCOPED_TRACE(size);
    WriteFile(path, bytes.substr(0, size));
    EXPECT_EQ(ReadFile(path), bytes.substr(0, size));
  }
}

}  // namespace
}  // namespace linkstow::files
