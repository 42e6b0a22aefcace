#include "platform/files.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/error.h"
#include "support/temp_dir.h"

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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

TEST(ReadInPieces, RefusesWhatIsNoRegularFileWithoutWaiting) {
  TempDir dir;
  const std::string pipe = dir.Join("Pipe.url");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string folder = dir.MakeFolder("Folder.url");
  for (const std::string& path : {pipe, folder}) {
    SCOPED_TRACE(path);
    int pieces = 0;
    try {
      ReadInPieces(path, [&](std::string_view) { return ++pieces > 0; });
      ADD_FAILURE() << "no error was raised";
    } catch (const Error& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
    EXPECT_EQ(pieces, 0);
  }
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

// A socket bound at `path`, which stays in the folder after the socket is closed.
void MakeSocketAt(const std::string& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.size(), sizeof address.sun_path);
  std::copy(path.begin(), path.end(), address.sun_path);
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
}

TEST(ListFolder, TellsFilesFoldersAndEverythingElseApartThroughLinks) {
  TempDir dir;
  dir.MakeFolder("Folder/Sub");
  dir.WriteFile("Folder/a.url", "");
  dir.WriteFile("Folder/.hidden", "");
  dir.WriteFile("Folder/Desktop.ini", "");
  const auto in = [&](const char* name) { return dir.Join(std::string("Folder/") + name); };
  const auto link = [&](const char* target, const char* name) {
    ASSERT_EQ(::symlink(target, in(name).c_str()), 0) << name;
  };
  link("Sub", "Linked");
  link("a.url", "linked.url");
  link("nowhere", "dangling.url");
  link("round.url", "circle.url");
  link("circle.url", "round.url");
  ASSERT_EQ(::mkfifo(in("pipe.url").c_str(), 0600), 0);
  link("pipe.url", "to-pipe.url");
  ASSERT_NO_FATAL_FAILURE(MakeSocketAt(in("socket.url")));
  link("/dev/null", "device.url");

  auto entries = ListFolder(dir.Join("Folder"));
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  struct Expected {
    const char* name;
    EntryKind kind;
    bool hidden, system;
  };
  const std::vector<Expected> expected = {
      {".hidden", EntryKind::File, true, false},        {"Desktop.ini", EntryKind::File, false, true},
      {"Linked", EntryKind::Folder, false, false},      {"Sub", EntryKind::Folder, false, false},
      {"a.url", EntryKind::File, false, false},         {"circle.url", EntryKind::Other, false, false},
      {"dangling.url", EntryKind::Other, false, false}, {"device.url", EntryKind::Other, false, false},
      {"linked.url", EntryKind::File, false, false},    {"pipe.url", EntryKind::Other, false, false},
      {"round.url", EntryKind::Other, false, false},    {"socket.url", EntryKind::Other, false, false},
      {"to-pipe.url", EntryKind::Other, false, false}};
  ASSERT_EQ(entries.size(), expected.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(entries[i].name, expected[i].name);
    EXPECT_EQ(entries[i].kind, expected[i].kind);
    EXPECT_EQ(entries[i].hidden, expected[i].hidden);
    EXPECT_EQ(entries[i].system, expected[i].system);
  }
}

TEST(ListFolder, ALinkToATargetItMayNotLookAtIsAFileToBeRead) {
  if (::geteuid() == 0) GTEST_SKIP() << "root looks into every folder";
  TempDir dir;
  dir.WriteFile("Locked/inside.url", "");
  dir.MakeFolder("Folder");
  ASSERT_EQ(::symlink(dir.Join("Locked/inside.url").c_str(), dir.Join("Folder/link.url").c_str()), 0);
  ASSERT_EQ(::chmod(dir.Join("Locked").c_str(), 0), 0);
  const auto entries = ListFolder(dir.Join("Folder"));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].kind, EntryKind::File);
}

TEST(FolderIdentity, IsTheSameThroughEveryPathToTheFolder) {
  TempDir dir;
  dir.MakeFolder("Real/Inner");
  ASSERT_EQ(::symlink("Real", dir.Join("Alias").c_str()), 0);
  EXPECT_EQ(FolderIdentity(dir.Join("Alias")), FolderIdentity(dir.Join("Real")));
  EXPECT_EQ(FolderIdentity(dir.Join("Alias/Inner/..")), FolderIdentity(dir.Join("Real")));
  EXPECT_NE(FolderIdentity(dir.Join("Real/Inner")), FolderIdentity(dir.Join("Real")));
  EXPECT_EQ(FolderIdentity(dir.Join("Missing")), std::nullopt);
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

// The whole file in order, in pieces of at most kReadPieceSize bytes; and not one piece more once
// the taker has had enough.
TEST(ReadInPieces, HandsOverTheFileInBoundedPiecesAndStopsWhenAsked) {
  TempDir dir;
  std::string bytes;
  for (std::size_t i = 0; i < 3 * kReadPieceSize + 123; ++i) bytes += static_cast<char>(i * 7 + i / 251);
  const std::string path = dir.WriteFile("big.url", bytes);
  std::string seen;
  std::size_t largest = 0;
  ReadInPieces(path, [&](std::string_view piece) {
    seen.append(piece);
    largest = std::max(largest, piece.size());
    return true;
  });
  EXPECT_EQ(seen, bytes);
  EXPECT_LE(largest, kReadPieceSize);

  for (const int wanted : {1, 2}) {
    SCOPED_TRACE(wanted);
    int pieces = 0;
    ReadInPieces(path, [&](std::string_view) { return ++pieces < wanted; });
    EXPECT_EQ(pieces, wanted);
  }

  int pieces = 0;
  ReadInPieces(dir.WriteFile("empty.url", ""), [&](std::string_view) { return ++pieces > 0; });
  EXPECT_EQ(pieces, 0);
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
