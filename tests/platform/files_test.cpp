// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/error.h"
#include "support/error_of.h"
#include "support/file_steps.h"
#include "support/temp_dir.h"

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace linkstow::files {
namespace {

using test_support::FileSteps;
using test_support::Step;
using test_support::TempDir;

// The names in the folder, sorted.
std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const FolderEntry& entry : ListFolder(folder)) names.push_back(entry.name);
  std::sort(names.begin(), names.end());
  return names;
}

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

// ReadInPieces, and the read of a file a listing has shown, which must fail as it does.
struct PieceReader {
  const char* name;
  void (*read)(std::string_view path, const std::function<bool(std::string_view piece)>& take);
};
const PieceReader kPieceReaders[] = {{"ReadInPieces", ReadInPieces},
                                     {"ReadListedFileInPieces", ReadListedFileInPieces}};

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

// An import that is taken back removes the folders it made; one that holds anything stays.
TEST(RemoveEmptyFolder, RemovesAnEmptyFolderAndRefusesOneThatHoldsAnything) {
  const TempDir dir;
  const std::string empty = dir.MakeFolder("empty");
  const std::string full = dir.MakeFolder("full");
  dir.WriteFile("full/kept.url", "kept");
  RemoveEmptyFolder(empty);
  EXPECT_FALSE(ExistsExactly(empty));
  EXPECT_THROW(RemoveEmptyFolder(full), Error);
  EXPECT_EQ(ReadFile(dir.Join("full/kept.url")), "kept");
  EXPECT_THROW(RemoveEmptyFolder(dir.Join("missing")), Error);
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
    std::string firstMessage;
    for (const PieceReader& reader : kPieceReaders) {
      SCOPED_TRACE(path + " " + reader.name);
      int pieces = 0;
      try {
        reader.read(path, [&](std::string_view) { return ++pieces > 0; });
        ADD_FAILURE() << "no error was raised";
      } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        if (firstMessage.empty()) firstMessage = e.what();
        EXPECT_EQ(e.what(), firstMessage);
      }
      EXPECT_EQ(pieces, 0);
    }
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

// The rename is in place but its folder could not be flushed: said so, the new file kept.
TEST(WriteFileAtomically, AFailedFlushOfTheFolderIsReported) {
  TempDir dir;
  const std::string path = dir.WriteFile("registry.reg", "old");
  const auto steps = FileSteps::FailAt(Step::kFlushFolder, path, EIO);
  try {
    WriteFileAtomically(path, "new");
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    EXPECT_EQ(e.Why().reason.number, EIO);
  }
  EXPECT_EQ(ReadFile(path), "new");
}

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

bool IsLink(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// The mode of the one hidden copy in `folder`, looked at while it is being written.
mode_t ModeOfTheCopyIn(const std::string& folder) {
  for (const FolderEntry& entry : ListFolder(folder)) {
    if (entry.hidden) return ModeOf(JoinPath(folder, entry.name));
  }
  ADD_FAILURE() << "no temporary copy in " << folder;
  return 0;
}

// The new copy has the old file's bits before its first byte is written, whatever the umask, so
// a private file is never readable by others, not even for a moment.
TEST(WriteFileAtomically, TheCopyHasTheOldFilesBitsFromItsFirstByte) {
  for (const mode_t bits : {mode_t{0600}, mode_t{0640}, mode_t{0664}, mode_t{0755}}) {
    SCOPED_TRACE(bits);
    TempDir dir;
    const std::string path = dir.WriteFile("Bookmarks.PDB", "old");
    ASSERT_EQ(::chmod(path.c_str(), bits), 0);
    mode_t during = 0;
    {
      const FileSteps steps([&](Step step, std::string_view) {
        if (step == Step::kWrite) during = ModeOfTheCopyIn(dir.Path());
        return 0;
      });
      const mode_t umask = ::umask(022);
      WriteFileAtomically(path, "new");
      ::umask(umask);
    }
    EXPECT_EQ(during, bits);
    EXPECT_EQ(ModeOf(path), bits);
  }
}

// The loader's companion takes the database's bits, not its own old ones.
TEST(WriteFileAtomically, TakesTheBitsOfTheFileItIsToBeLike) {
  TempDir dir;
  const std::string database = dir.WriteFile("Bookmarks.PDB", "db");
  ASSERT_EQ(::chmod(database.c_str(), 0600), 0);
  const std::string companion = dir.WriteFile("Bookmarks2.PDB", "old companion");
  ASSERT_EQ(::chmod(companion.c_str(), 0644), 0);
  mode_t during = 0;
  const FileSteps steps([&](Step step, std::string_view path) {
    if (step == Step::kWrite && path == companion) during = ModeOfTheCopyIn(dir.Path());
    return 0;
  });
  WriteFileAtomically(companion, "new companion", database);
  EXPECT_EQ(during, 0600U);
  EXPECT_EQ(ModeOf(companion), 0600U);

  // A new file is made with those bits by the create call itself, not changed to them after.
  const std::string fresh = dir.Join("Fresh2.PDB");
  std::vector<unsigned> created;
  detail::SetCreateHook([&](const detail::CreateCall& call) { created.push_back(call.bits); });
  WriteFileDurably(fresh, "new", database);
  WriteFileAtomically(dir.Join("Fresh3.PDB"), "new", database);
  detail::SetCreateHook(nullptr);
  EXPECT_EQ(created, (std::vector<unsigned>{0600U, 0600U}));
  EXPECT_EQ(ModeOf(fresh), 0600U);
}

// A symbolic link is replaced at its target, however it leads there, and stays a link.
TEST(WriteFileAtomically, ReplacesALinksTargetAndKeepsTheLink) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;  // link, what it holds ("@" = the folder)
    std::string target;
  };
  const Case cases[] = {
      {"relative link", {{"Backup/Bookmarks.PDB", "../Real/Bookmarks.PDB"}}, "Real/Bookmarks.PDB"},
      {"absolute link", {{"Backup/Bookmarks.PDB", "@/Real/Bookmarks.PDB"}}, "Real/Bookmarks.PDB"},
      {"chain of two",
       {{"Backup/Bookmarks.PDB", "Middle.PDB"}, {"Backup/Middle.PDB", "../Real/Bookmarks.PDB"}},
       "Real/Bookmarks.PDB"},
      {"dangling link", {{"Backup/Bookmarks.PDB", "../Real/New.PDB"}}, "Real/New.PDB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    dir.MakeFolder("Backup");
    const std::string old = dir.WriteFile("Real/Bookmarks.PDB", "old");
    ASSERT_EQ(::chmod(old.c_str(), 0600), 0);
    for (const auto& [link, held] : c.links) {
      const std::string text = held.front() == '@' ? dir.Path() + held.substr(1) : held;
      ASSERT_EQ(::symlink(text.c_str(), dir.Join(link).c_str()), 0);
    }
    const std::string path = dir.Join(c.links.front().first);
    WriteFileAtomically(path, "new");
    for (const auto& link : c.links) EXPECT_TRUE(IsLink(dir.Join(link.first))) << link.first;
    EXPECT_EQ(ReadFile(dir.Join(c.target)), "new");
    EXPECT_EQ(ReadFile(path), "new");
    if (c.target == "Real/Bookmarks.PDB") {
      EXPECT_EQ(ModeOf(dir.Join(c.target)), 0600U);
    }
    EXPECT_EQ(Names(dir.Join("Backup")).size(), c.links.size());  // no copy left beside the link
  }
}

TEST(ReplaceFile, ReplacesALinksTargetAndKeepsTheLink) {
  TempDir dir;
  const std::string real = dir.WriteFile("Real/Bookmarks.PDB", "old");
  const std::string link = dir.Join("Backup/Bookmarks.PDB");
  dir.MakeFolder("Backup");
  ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
  const std::string companion = dir.WriteFile("Backup/Bookmarks2.PDB", "new");
  ReplaceFile(companion, link);
  EXPECT_TRUE(IsLink(link));
  EXPECT_EQ(ReadFile(real), "new");
  EXPECT_FALSE(ExistsExactly(companion));
}

// A target on another file system cannot take a rename: a copy beside it does.
TEST(ReplaceFile, CopiesBesideATargetOnAnotherFileSystem) {
  TempDir dir;
  const std::string database = dir.WriteFile("Real/Bookmarks.PDB", "old");
  ASSERT_EQ(::chmod(database.c_str(), 0600), 0);
  const std::string companion = dir.WriteFile("Backup/Bookmarks2.PDB", "new");
  bool crossed = false;
  const FileSteps steps([&](Step step, std::string_view) {
    if (step != Step::kReplace || crossed) return 0;
    crossed = true;
    return EXDEV;
  });
  ReplaceFile(companion, database);
  EXPECT_TRUE(crossed);
  EXPECT_EQ(ReadFile(database), "new");
  EXPECT_EQ(ModeOf(database), 0600U);
  EXPECT_FALSE(ExistsExactly(companion));
  EXPECT_EQ(Names(dir.Join("Real")), std::vector<std::string>{"Bookmarks.PDB"});
}

// A file nobody may write is refused, as Windows refuses a read-only file, and stays as it was;
// also when the process could write it anyway (as root can).
TEST(WriteFileAtomically, RefusesAReadOnlyFile) {
  TempDir dir;
  const std::string path = dir.WriteFile("News.url", "old");
  const std::string source = dir.WriteFile("News2.url", "new");
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  for (const bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "ReplaceFile" : "WriteFileAtomically");
    try {
      if (replace) {
        ReplaceFile(source, path);
      } else {
        WriteFileAtomically(path, "new");
      }
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_EQ(std::string(e.what()), "Cannot replace \"" + path + "\": the file is read-only");
    }
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(ModeOf(path), 0444U);
  }
  EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"News.url", "News2.url"}));
}

// A call refused for want of permission names the file, gives the system's reason and changes
// nothing. The refusal comes through the hook, so it is checked whoever runs the test (root is
// refused nothing); for any other user the system's own refusal follows and must read the same.
TEST(FileCalls, ARefusedPermissionIsReportedAsTheSystemGivesIt) {
  struct Case {
    const char* what;
    Step step;
    const char* refused;  // what the refusal is for
    mode_t bits;          // the bits of `refused` with which the system refuses the call
    const char* action;   // the first words of the message
    const char* named;    // the path the message names
    std::function<void(const TempDir&)> call;
  };
  const Case cases[] = {
      {"list an unreadable folder", Step::kList, "Locked", 0, "Cannot list the folder", "Locked",
       [](const TempDir& d) { ListFolder(d.Join("Locked")); }},
      {"read an unreadable file", Step::kOpen, "Locked/News.url", 0, "Cannot open", "Locked/News.url",
       [](const TempDir& d) { ReadFile(d.Join("Locked/News.url")); }},
      {"read it in pieces", Step::kOpen, "Locked/News.url", 0, "Cannot open", "Locked/News.url",
       [](const TempDir& d) {
         ReadInPieces(d.Join("Locked/News.url"), [](std::string_view) { return true; });
       }},
      {"read it by its name in its held folder", Step::kOpen, "Locked/News.url", 0, "Cannot open",
       "Locked/News.url",
       [](const TempDir& d) {
         const HeldFolder folder(d.Join("Locked"));
         folder.ReadListedFileInPieces("News.url", d.Join("Locked/News.url"),
                                       [](std::string_view) { return true; });
       }},
      {"delete from a read-only folder", Step::kRemove, "Locked", 0555, "Cannot delete", "Locked/News.url",
       [](const TempDir& d) { RemoveFile(d.Join("Locked/News.url")); }},
      {"write into a read-only folder", Step::kCreate, "Locked", 0555, "Cannot write", "Locked/New.url",
       [](const TempDir& d) { WriteFileDurably(d.Join("Locked/New.url"), "new"); }},
      {"write atomically into it", Step::kCreate, "Locked", 0555, "Cannot write", "Locked/New.url",
       [](const TempDir& d) { WriteFileAtomically(d.Join("Locked/New.url"), "new"); }},
      // The group may write the file, its owner may not.
      {"replace a file this user may not write", Step::kAccess, "Locked/News.url", 0464, "Cannot replace",
       "Locked/News.url", [](const TempDir& d) { WriteFileAtomically(d.Join("Locked/News.url"), "new"); }},
      {"replace it by another file", Step::kAccess, "Locked/News.url", 0464, "Cannot replace",
       "Locked/News.url",
       [](const TempDir& d) { ReplaceFile(d.Join("Other.url"), d.Join("Locked/News.url")); }},
  };
  const auto expectRefused = [](const Case& c, const TempDir& d) {
    try {
      c.call(d);
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_EQ(std::string(e.what()),
                std::string(c.action) + " \"" + d.Join(c.named) + "\": " + std::strerror(EACCES));
      EXPECT_EQ(e.Why().reason.number, EACCES);
    }
  };
  const auto expectUnchanged = [](const TempDir& d) {
    EXPECT_EQ(Names(d.Path()), (std::vector<std::string>{"Locked", "Other.url"}));
    EXPECT_EQ(Names(d.Join("Locked")), std::vector<std::string>{"News.url"});
    EXPECT_EQ(ReadFile(d.Join("Locked/News.url")), "old");
    EXPECT_EQ(ReadFile(d.Join("Other.url")), "other");
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      TempDir d;
      d.WriteFile("Locked/News.url", "old");
      d.WriteFile("Other.url", "other");
      {
        const auto refusal = FileSteps::Refuse(c.step, d.Join(c.refused));
        expectRefused(c, d);
      }
      expectUnchanged(d);
    }
    if (::geteuid() != 0) {
      SCOPED_TRACE("refused by the system");
      TempDir d;
      d.WriteFile("Locked/News.url", "old");
      d.WriteFile("Other.url", "other");
      const std::string refused = d.Join(c.refused);
      const mode_t bits = ModeOf(refused);
      ASSERT_EQ(::chmod(refused.c_str(), c.bits), 0);
      expectRefused(c, d);
      ASSERT_EQ(::chmod(refused.c_str(), bits), 0);
      expectUnchanged(d);
    }
  }
}

// A real full disk: the number is that of the write, not of an earlier call.
TEST(WriteFile, AFullDiskIsReportedWithItsOwnNumber) {
  if (!PathExists("/dev/full", "")) GTEST_SKIP() << "no /dev/full";
  try {
    WriteFileDurably("/dev/full", "bytes");
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.Why().reason.number, ENOSPC) << e.what();
  }
}

TEST(WriteFileDurablyInPieces, WritesThePiecesInOrderAndFailsWithTheFirstPiecesError) {
  TempDir dir;
  const std::string path = dir.Join("pieces.bin");
  const std::string large(70000, 'c');
  WriteFileDurablyInPieces(path, [&](const PieceSink& put) {
    put("ab");
    put("");
    put(large);
    put("d");
  });
  EXPECT_EQ(ReadFile(path), "ab" + large + "d");

  // What the pieces after a failed one do meanwhile does not change the error reported.
  if (PathExists("/dev/full", "")) {
    try {
      WriteFileDurablyInPieces("/dev/full", [](const PieceSink& put) {
        put("first");
        errno = EINVAL;
        put("second");
      });
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_EQ(e.Why().reason.number, ENOSPC) << e.what();
    }
  }

  // A failure of whoever makes the pieces is raised as it is.
  EXPECT_THROW(WriteFileDurablyInPieces(path,
                                        [](const PieceSink& put) {
                                          put("half");
                                          throw std::runtime_error("cannot make the rest");
                                        }),
               std::runtime_error);
}

TEST(WriteNewPrivateFileInPieces, CopiesALargeFileForItsUserAloneOrLeavesNoFileBehind) {
  TempDir dir;
  const std::string original =
      dir.WriteFile("Bookmarks.PDB", std::string(3 * kReadPieceSize + 17, 'x') + "end");
  ASSERT_EQ(::chmod(original.c_str(), 0664), 0);
  const std::string copy = dir.Join("copy.pdb");
  WriteNewPrivateFileInPieces(
      copy,
      [&](const PieceSink& put) {
        ReadInPieces(original, [&](std::string_view piece) {
          put(piece);
          return true;
        });
      },
      original);
  EXPECT_EQ(ReadFile(copy), ReadFile(original));
  struct stat info {};
  ASSERT_EQ(::stat(copy.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600U);  // the user's own bits of the original, none for others

  // The name is taken: refused, and the file there is left as it was.
  EXPECT_THROW(WriteNewPrivateFileInPieces(
                   copy, [](const PieceSink& put) { put("other"); }, original),
               Error);
  EXPECT_EQ(ReadFile(copy), ReadFile(original));

  // Whoever makes the pieces fails half way: raised as it is, and no half copy stays.
  const std::string half = dir.Join("half.pdb");
  EXPECT_THROW(WriteNewPrivateFileInPieces(
                   half,
                   [](const PieceSink& put) {
                     put("half");
                     throw std::runtime_error("cannot read the rest");
                   },
                   original),
               std::runtime_error);
  EXPECT_FALSE(PathExists(half, ""));
}

// The file has its name only once it is whole: while its bytes are written nothing stands under
// that name, and a file another writer puts there meanwhile is never replaced.
TEST(WriteNewPrivateFileInPieces, TakesItsNameOnlyWhenWholeAndNeverOverAnotherFile) {
  TempDir dir;
  const std::string file = dir.Join("version.pdb");
  std::vector<bool> namedWhileWritten;
  {
    const FileSteps steps([&](Step step, std::string_view path) {
      if (step == Step::kWrite || step == Step::kFlush) namedWhileWritten.push_back(ExistsExactly(path));
      return 0;
    });
    WriteNewPrivateFileInPieces(file, [](const PieceSink& put) { put("whole"); }, {});
  }
  EXPECT_EQ(namedWhileWritten, (std::vector<bool>{false, false}));
  EXPECT_EQ(ReadFile(file), "whole");

  const std::string taken = dir.Join("taken.pdb");
  {
    const FileSteps steps([&](Step step, std::string_view path) {
      if (step == Step::kReplace) WriteFile(path, "the other writer's");
      return 0;
    });
    try {
      WriteNewPrivateFileInPieces(taken, [](const PieceSink& put) { put("mine"); }, {});
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_EQ(e.Why().reason.number, EEXIST) << e.what();
    }
  }
  EXPECT_EQ(ReadFile(taken), "the other writer's");
  EXPECT_EQ(ListFolder(dir.Path()).size(), 2U) << "no temporary copy stays behind";
}

// A link whose target this user may not look at still stands for something: it counts as a
// file, so that reading it tells the user what is wrong. The target is a folder, so only the
// refusal makes it a file; refused through the hook for every user, and by the system for any
// user but root.
TEST(ListFolder, ALinkToATargetItMayNotLookAtIsAFileToBeRead) {
  TempDir dir;
  dir.MakeFolder("Locked/Inner");
  dir.MakeFolder("Folder");
  const std::string link = dir.Join("Folder/link");
  ASSERT_EQ(::symlink(dir.Join("Locked/Inner").c_str(), link.c_str()), 0);
  const auto kindOfTheLink = [&] {
    const auto entries = ListFolder(dir.Join("Folder"));
    EXPECT_EQ(entries.size(), 1U);
    return entries.empty() ? EntryKind::Other : entries[0].kind;
  };
  EXPECT_EQ(kindOfTheLink(), EntryKind::Folder);
  {
    const auto refusal = FileSteps::Refuse(Step::kLookThrough, link);
    EXPECT_EQ(kindOfTheLink(), EntryKind::File);
  }
  if (::geteuid() != 0) {
    ASSERT_EQ(::chmod(dir.Join("Locked").c_str(), 0), 0);
    EXPECT_EQ(kindOfTheLink(), EntryKind::File);
    ASSERT_EQ(::chmod(dir.Join("Locked").c_str(), 0755), 0);
  }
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

// Two writers of one file at once, the second stepping in at a chosen step of the first: neither
// takes the other's temporary copy, and neither one's clean-up removes what the other put in
// place. Before, both wrote "X.new", the first rename took it, the second failed, and its
// clean-up deleted the file the first had just put there.
TEST(WriteFileAtomically, TwoWritersAtOnceNeverRemoveEachOthersFile) {
  struct Case {
    const char* what;
    Step secondWritesAt;
    int firstFailsWith;
    const char* left;
  };
  const Case cases[] = {
      {"both succeed, the later rename wins", Step::kReplace, 0, "first"},
      {"the first fails after the second is in place", Step::kReplace, EIO, "second"},
      {"the first fails to write after the second is in place", Step::kWrite, ENOSPC, "second"},
      {"the first fails to flush after the second is in place", Step::kFlush, EIO, "second"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string path = dir.WriteFile("Links 01/News.url", "old");
    bool secondRan = false;
    const FileSteps steps([&](Step step, std::string_view) {
      if (step != c.secondWritesAt || secondRan) return 0;
      secondRan = true;
      WriteFileAtomically(path, "second");
      return c.firstFailsWith;
    });
    if (c.firstFailsWith == 0) {
      WriteFileAtomically(path, "first");
    } else {
      EXPECT_THROW(WriteFileAtomically(path, "first"), Error);
    }
    EXPECT_TRUE(secondRan);
    EXPECT_EQ(ReadFile(path), c.left);
    EXPECT_EQ(Names(dir.Join("Links 01")), std::vector<std::string>{"News.url"});
  }
}

// The same with real threads: many files of one folder, and one file they all write.
TEST(WriteFileAtomically, WritersInManyThreadsLoseNoFile) {
  TempDir dir;
  const std::string folder = dir.MakeFolder("Links 01");
  constexpr int kThreads = 4;
  constexpr int kFiles = 40;
  std::vector<std::thread> threads;
  std::vector<std::string> failures(kThreads);
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      try {
        for (int i = 0; i < kFiles; ++i) {
          WriteFileAtomically(JoinPath(folder, "link " + std::to_string(i) + ".url"), "same link");
          WriteFileAtomically(JoinPath(folder, "shared.url"), "thread " + std::to_string(t));
        }
      } catch (const Error& e) {
        failures[t] = e.what();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (const std::string& failure : failures) EXPECT_EQ(failure, "");
  const std::vector<std::string> names = Names(folder);
  EXPECT_EQ(names.size(), static_cast<std::size_t>(kFiles + 1));
  for (int i = 0; i < kFiles; ++i) {
    EXPECT_EQ(ReadFile(JoinPath(folder, "link " + std::to_string(i) + ".url")), "same link");
  }
  EXPECT_EQ(ReadFile(JoinPath(folder, "shared.url")).substr(0, 7), "thread ");
}

// While it is written, the copy is hidden from a listing (the Favorites walk leaves hidden
// entries out); afterwards only the file itself is there.
TEST(WriteFileAtomically, TheTemporaryCopyIsHiddenWhileItIsWritten) {
  TempDir dir;
  const std::string folder = dir.MakeFolder("Favorites");
  const std::string path = JoinPath(folder, "News.url");
  std::vector<FolderEntry> during;
  {
    const FileSteps steps([&](Step step, std::string_view) {
      if (step == Step::kFlush) during = ListFolder(folder);
      return 0;
    });
    WriteFileAtomically(path, "URL=http://news.example/\r\n");
  }
  ASSERT_EQ(during.size(), 1U);
  EXPECT_TRUE(during[0].hidden) << during[0].name;
  EXPECT_EQ(Names(folder), std::vector<std::string>{"News.url"});
  const std::vector<FolderEntry> after = ListFolder(folder);
  EXPECT_FALSE(after[0].hidden);
}

// A copy that a killed writer left behind is cleared by the next write in its folder; files
// that only look alike are not.
TEST(WriteFileAtomically, TheNextWriteClearsACopyAKilledWriterLeftBehind) {
  TempDir dir;
  const std::string left = dir.WriteFile("Links 01/.linkstow-0123456789abcdef.tmp", "");
  // Left there an hour ago (Windows clears only copies nobody has written for a while).
  std::filesystem::last_write_time(left,
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  dir.WriteFile("Links 01/News.url.new", "the user's own");
  dir.WriteFile("Links 01/.linkstow-notmine.tmp", "the user's own");
  WriteFileAtomically(dir.Join("Links 01/Weather.url"), "new");
  EXPECT_EQ(Names(dir.Join("Links 01")),
            (std::vector<std::string>{".linkstow-notmine.tmp", "News.url.new", "Weather.url"}));
}

// A writer that has cleared the folder with its first write skips the listing for the rest:
// the leftover stays until a write that clears.
TEST(WriteFileAtomically, AWriteAfterTheFolderWasClearedLeavesTheListingOut) {
  TempDir dir;
  const std::string left = dir.WriteFile("Links 01/.linkstow-0123456789abcdef.tmp", "");
  std::filesystem::last_write_time(left,
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  WriteFileAtomically(dir.Join("Links 01/News.url"), "new", {}, KnownFolder{.abandonedCopiesCleared = true});
  EXPECT_EQ(Names(dir.Join("Links 01")),
            (std::vector<std::string>{".linkstow-0123456789abcdef.tmp", "News.url"}));
  WriteFileAtomically(dir.Join("Links 01/Weather.url"), "new", {}, KnownFolder{});
  EXPECT_EQ(Names(dir.Join("Links 01")), (std::vector<std::string>{"News.url", "Weather.url"}));
}

// A failure at any step of a write raises an error that names the file and carries the number
// of the call that failed; a replacement leaves nothing beside the file.
TEST(WriteFiles, AFailedStepIsReportedWithItsOwnNumber) {
  struct Case {
    const char* what;
    Step step;
    int number;
    bool atomically;
  };
  const Case cases[] = {
      {"create", Step::kCreate, EACCES, false},    {"write", Step::kWrite, ENOSPC, false},
      {"flush", Step::kFlush, EIO, false},         {"close", Step::kClose, EFBIG, false},
      {"create copy", Step::kCreate, EROFS, true}, {"write copy", Step::kWrite, ENOSPC, true},
      {"flush copy", Step::kFlush, EIO, true},     {"rename", Step::kReplace, EBUSY, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string path = dir.WriteFile("Bookmarks.PDB", "old");
    const auto steps = FileSteps::FailAt(c.step, path, c.number);
    try {
      if (c.atomically) {
        WriteFileAtomically(path, "new");
      } else {
        WriteFileDurably(path, "new");
      }
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_EQ(e.Why().reason.number, c.number);
      EXPECT_NE(std::string(e.what()).find("\"" + path + "\": " + std::strerror(c.number)), std::string::npos)
          << e.what();
    }
    if (c.atomically) {
      EXPECT_EQ(ReadFile(path), "old");
      EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"Bookmarks.PDB"});
    }
  }
}

TEST(CreateFolder, AFolderThatIsAlreadyThereIsFineAFileIsNot) {
  TempDir dir;
  const std::string folder = dir.MakeFolder("Bookmarks");
  EXPECT_NO_THROW(CreateFolder(folder));
  const std::string file = dir.WriteFile("Links 01", "a file");
  EXPECT_THROW(CreateFolder(file), Error);
  EXPECT_THROW(CreateFolder(dir.Join("Missing/Links 01")), Error);
}

// Two start-ups creating the same folders at the same moment both succeed.
TEST(CreateFolder, ManyThreadsCreatingTheSameFoldersAllSucceed) {
  TempDir dir;
  std::vector<std::string> folders{dir.Join("Bookmarks")};
  for (int n = 1; n <= 10; ++n) folders.push_back(dir.Join("Bookmarks/Links " + std::to_string(n)));
  std::vector<std::thread> threads;
  std::vector<std::string> failures(4);
  for (std::size_t t = 0; t < failures.size(); ++t) {
    threads.emplace_back([&, t] {
      try {
        for (const std::string& folder : folders) {
          if (!PathExists("", folder)) CreateFolder(folder);
        }
      } catch (const Error& e) {
        failures[t] = e.what();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (const std::string& failure : failures) EXPECT_EQ(failure, "");
  for (const std::string& folder : folders) EXPECT_TRUE(IsFolder(folder)) << folder;
}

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
  for (const std::size_t size :
       {std::size_t{1}, kReadPieceSize - 1, kReadPieceSize, kReadPieceSize + 1, 3 * kReadPieceSize + 123}) {
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i) bytes += static_cast<char>(i * 7 + i / 251);
    const std::string path = dir.WriteFile("big.url", bytes);
    for (const PieceReader& reader : kPieceReaders) {
      SCOPED_TRACE(std::to_string(size) + " bytes, " + reader.name);
      std::string seen;
      std::size_t largest = 0;
      reader.read(path, [&](std::string_view piece) {
        seen.append(piece);
        largest = std::max(largest, piece.size());
        return true;
      });
      EXPECT_EQ(seen, bytes);
      EXPECT_LE(largest, kReadPieceSize);

      const int pieceCount = static_cast<int>((size + kReadPieceSize - 1) / kReadPieceSize);
      for (const int wanted : {1, 2}) {
        SCOPED_TRACE(wanted);
        int pieces = 0;
        reader.read(path, [&](std::string_view) { return ++pieces < wanted; });
        EXPECT_EQ(pieces, std::min(wanted, pieceCount));
      }
    }
  }

  for (const PieceReader& reader : kPieceReaders) {
    SCOPED_TRACE(reader.name);
    int pieces = 0;
    reader.read(dir.WriteFile("empty.url", ""), [&](std::string_view) { return ++pieces > 0; });
    EXPECT_EQ(pieces, 0);
  }
}

// A file of a held folder is opened by its name there and read as by its path; where the folder
// could not be held, or the name as written is not there, its path is used, which finds it
// whatever its letter case.
TEST(HeldFolder, ReadsAFileByItsNameAsByItsPath) {
  TempDir dir;
  dir.MakeFolder("Links");
  const std::string path =
      dir.WriteFile("Links/News.url", "[InternetShortcut]\r\nURL=http://news.example/\r\n");
  const auto read = [](const HeldFolder& folder, std::string_view name, std::string_view filePath) {
    std::string seen;
    folder.ReadListedFileInPieces(name, filePath, [&](std::string_view piece) {
      seen.append(piece);
      return true;
    });
    return seen;
  };
  const std::string bytes = ReadFile(path);
  EXPECT_EQ(read(HeldFolder(dir.Join("Links")), "News.url", path), bytes);
  EXPECT_EQ(read(HeldFolder(dir.Join("Nowhere")), "News.url", path), bytes);
  EXPECT_EQ(read(HeldFolder(dir.Join("Links")), "NEWS.URL", dir.Join("links/news.url")), bytes);
  EXPECT_THROW(read(HeldFolder(dir.Join("Links")), "Gone.url", dir.Join("Links/Gone.url")), Error);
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

namespace linkstow::files {
namespace {

// The lock on writing a file: one writer at a time. The next waits as its wait says, takes the
// lock once the holder lets go, and when its wait gives up says that another program is writing.
TEST(WriteLock, TheNextWriterTakesTheLockOnceTheHolderLetsGo) {
  const TempDir dir;
  const std::string path = dir.WriteFile("Bookmarks.PDB", "database");
  std::optional<WriteLock> holder = LockForWriting(path);
  std::vector<int> waits;
  const WriteLock next = LockForWriting(path, [&](int attempts) {
    waits.push_back(attempts);
    if (attempts == 2) holder.reset();
    return true;
  });
  EXPECT_EQ(waits, (std::vector<int>{1, 2}));
  EXPECT_TRUE(next.Held());
  // Now the next one keeps everyone else out.
  EXPECT_EQ(test_support::FailureOf([&] { LockForWriting(path, [](int) { return false; }); }).kind,
            FailureKind::FileBusy);
}

TEST(WriteLock, AWriterWhoseWaitGivesUpSaysAnotherProgramIsWritingTheFile) {
  const TempDir dir;
  const std::string path = dir.WriteFile("Bookmarks.PDB", "database");
  const WriteLock holder = LockForWriting(path);
  int waits = 0;
  try {
    LockForWriting(path, [&](int attempts) {
      waits = attempts;
      return attempts < 3;
    });
    ADD_FAILURE() << "the lock was taken twice";
  } catch (const Error& busy) {
    EXPECT_EQ(busy.Why().kind, FailureKind::FileBusy);
    EXPECT_EQ(busy.Why().file, path);
    EXPECT_EQ(std::string(busy.what()),
              "Another program is writing \"" + path + "\": it was still at it after 5 seconds.");
  }
  EXPECT_EQ(waits, 3);
  // The lock is the file's, not a file beside it.
  EXPECT_EQ(ListFolder(dir.Path()).size(), 1U);
}

// A staged file takes the file's place only when told; until then, and when it is dropped, the
// file stays as it was and the staging file goes.
TEST(StagedFile, ReplacesTheFileOnlyWhenPutInPlaceAndLeavesNothingWhenDropped) {
  const TempDir dir;
  const std::string path = dir.WriteFile("Bookmarks.PDB", "old");
  {
    StagedFile dropped(path);
    dropped.Write([](const PieceSink& put) { put("never"); });
  }
  EXPECT_EQ(ReadFile(path), "old");
  EXPECT_EQ(ListFolder(dir.Path()).size(), 1U);

  StagedFile staged(path);
  staged.Write(
      [](const PieceSink& put) {
        put("ne");
        put("w");
      },
      FileTime{1'000'000'000'000'000'000});
  EXPECT_EQ(ReadFile(path), "old");
  staged.PutInPlace();
  EXPECT_EQ(ReadFile(path), "new");
  EXPECT_EQ(ModificationTime(path) / 1'000'000'000, 1'000'000'000);
  EXPECT_EQ(ListFolder(dir.Path()).size(), 1U);
}

}  // namespace
}  // namespace linkstow::files
