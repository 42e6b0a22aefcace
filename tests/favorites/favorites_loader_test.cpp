// SPDX-License-Identifier: GPL-3.0-or-later
#include "favorites/favorites_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/paths.h"
#include "support/error_of.h"
#include "support/fake_progress.h"
#include "support/file_steps.h"
#include "support/temp_dir.h"
#include "trees/tree.h"

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <ostream>
#endif

namespace linkstow {
namespace {

using test_support::ErrorOf;

// Both lines carry the same address, so a test using this helper shows that the address was found
// but not which line it came from.
std::string Shortcut(const std::string& url) {
  return "[Default]\r\nBASEURL=" + url + "\r\n[InternetShortcut]\r\nURL=" + url + "\r\n";
}

class FavoritesLoader : public ::testing::Test {
 protected:
  FavoritesLoader() : root(dir.MakeFolder("Favorites")) {}

  void Load() {
    computer.Add(root, "Favorites", NodeKind::Folder);
    RegisterFolderFiles(computer, root);
  }

  // The node's children as "text|folder or link|key relative to the root".
  std::vector<std::string> ChildrenOf(const std::string& key) const {
    std::vector<std::string> shown;
    for (const Node* child : computer.At(key).ChildNodes()) {
      shown.push_back(child->Text() + "|" + (child->IsFolder() ? "folder" : "link") + "|" +
                      child->Key().substr(root.size() + 1));
    }
    return shown;
  }

  // Every node's key relative to the root, in the order of adding.
  std::vector<std::string> KeysInOrder() const {
    std::vector<std::string> keys;
    // Tree indexes start at 1 and node 1 is the root. Its key is shorter than the cut, so substr
    // would throw if the loop began there.
    for (int i = 2; i <= computer.Count(); ++i) keys.push_back(computer.At(i).Key().substr(root.size() + 1));
    return keys;
  }

  // Gives the full path of an entry, which is also the key its node is looked up by.
  std::string At(const std::string& relative) const { return dir.Join("Favorites/" + relative); }
  void File(const std::string& relative, const std::string& bytes = "") const {
    dir.WriteFile("Favorites/" + relative, bytes);
  }
  void Folder(const std::string& relative) const { dir.MakeFolder("Favorites/" + relative); }

  // Must stay declared before root: members are initialized in this order, and the constructor
  // makes the Favorites folder through dir to get the value of root.
  test_support::TempDir dir;
  std::string root;
  Tree computer;
};

// Keys hold the platform's separator while the tests write "/", so expected keys pass through
// here. Where the separator is "/", nothing changes.
std::string Rel(std::string path) {
  for (char& c : path) {
    if (c == '/') c = kPathSeparator;
  }
  return path;
}

TEST_F(FavoritesLoader, LinksInNameOrderIgnoringCaseThenFolders) {
  File("b.url", Shortcut("http://b/"));
  File("A.url", Shortcut("http://a/"));
  Folder("z");
  Folder("M");
  Load();
  EXPECT_EQ(ChildrenOf(root),
            (std::vector<std::string>{"A|link|A.url", "b|link|b.url", "M|folder|M", "z|folder|z"}));
  EXPECT_EQ(computer.At(At("A.url")).Address(), "http://a/");
  EXPECT_EQ(computer.At(At("b.url")).Address(), "http://b/");
  EXPECT_EQ(computer.At(At("M")).Address(), "");
  EXPECT_EQ(computer.At(At("z")).ChildCount(), 0);
}

TEST_F(FavoritesLoader, TextsFollowTheDotsOfTheNames) {
  File("readme", "no address in here");
  File("a.b.url", Shortcut("http://ab/"));
  File("notes.txt", "URL=http://notes/\r\n");
  Folder("my.sites");
  Load();
  EXPECT_EQ(ChildrenOf(root), (std::vector<std::string>{"a.b|link|a.b.url", "notes|link|notes.txt",
                                                        "|link|readme", "my.sites|folder|my.sites"}));
  EXPECT_EQ(computer.At(At("readme")).Address(), "");
  EXPECT_EQ(computer.At(At("notes.txt")).Address(), "http://notes/");
}

TEST_F(FavoritesLoader, LeavesOutHiddenAndSystemFiles) {
#ifdef _WIN32
  GTEST_SKIP() << "hidden and system are file attributes on Windows, not names";
#endif
  File("desktop.ini", "[.ShellClassInfo]\r\n");
  File("Desktop.INI", "[.ShellClassInfo]\r\n");
  File(".hidden.url", Shortcut("http://hidden/"));
  File("shown.url", Shortcut("http://shown/"));
  Folder(".state");
  File(".state/inside.url", Shortcut("http://inside/"));
  Load();
  EXPECT_EQ(ChildrenOf(root), (std::vector<std::string>{"shown|link|shown.url"}));
  EXPECT_EQ(computer.Count(), 2);
}

TEST_F(FavoritesLoader, WalksDepthFirstEachSubtreeCompleteBeforeTheNextFolder) {
  File("top.url");
  File("One/one.url");
  File("One/Two/two.url");
  File("One/Two/Three/three.url");
  Folder("One/Two/Three/Empty");
  File("One/Two/Three/x.url");
  File("One/Zed/zed.url");
  File("Other/other.url");
  Load();
  // Within a folder the links come first, then each subfolder with all it holds. So x.url precedes
  // Empty although "Empty" sorts before "x", and One/Zed waits until everything under One/Two is
  // done.
  EXPECT_EQ(KeysInOrder(), (std::vector<std::string>{
                               Rel("top.url"), Rel("One"), Rel("One/one.url"), Rel("One/Two"),
                               Rel("One/Two/two.url"), Rel("One/Two/Three"), Rel("One/Two/Three/three.url"),
                               Rel("One/Two/Three/x.url"), Rel("One/Two/Three/Empty"), Rel("One/Zed"),
                               Rel("One/Zed/zed.url"), Rel("Other"), Rel("Other/other.url")}));
  EXPECT_EQ(computer.At(At("One/Two/Three/three.url")).Parent()->Key(), At("One/Two/Three"));
  EXPECT_EQ(computer.At(At("One/Two/Three/Empty")).ChildCount(), 0);
  EXPECT_EQ(computer.At(At("One/Two/Three")).Text(), "Three");
}

// After each folder it lists the walk says how many links it has found; the total is not known.
TEST_F(FavoritesLoader, TellsTheLinksFoundAfterEachFolder) {
  File("a.url", Shortcut("http://a/"));
  File("b.url", Shortcut("http://b/"));
  File("One/c.url", Shortcut("http://c/"));
  Folder("One/Empty");
  File("Two/d.url", Shortcut("http://d/"));
  computer.Add(root, "Favorites", NodeKind::Folder);
  test_support::RecordedProgress progress;
  EXPECT_TRUE(RegisterFolderFiles(computer, root, progress));
  using Report = std::pair<std::size_t, std::size_t>;
  EXPECT_EQ(progress.reports, (std::vector<Report>{{2, 0}, {3, 0}, {3, 0}, {4, 0}}));
  EXPECT_EQ(computer.Count(), 8);
}

// Stopped between two folders, at any of them, the walk leaves the tree as it found it: no node
// of a half-read Favorites folder (nor one without its address) is left for a window to show.
TEST_F(FavoritesLoader, AWalkStoppedBetweenFoldersLeavesTheTreeAsItWas) {
  File("a.url", Shortcut("http://a/"));
  File("One/c.url", Shortcut("http://c/"));
  File("One/Deeper/e.url", Shortcut("http://e/"));
  File("Two/d.url", Shortcut("http://d/"));
  for (std::size_t stopAfter = 1; stopAfter <= 3; ++stopAfter) {
    SCOPED_TRACE(stopAfter);
    Tree tree;
    tree.Add("elsewhere", "Elsewhere", NodeKind::Folder);
    tree.Add(root, "Favorites", NodeKind::Folder);
    test_support::RecordedProgress progress(stopAfter);
    EXPECT_FALSE(RegisterFolderFiles(tree, root, progress));
    EXPECT_EQ(progress.reports.size(), stopAfter);
    EXPECT_EQ(tree.Count(), 2);
    EXPECT_EQ(tree.At(root).ChildCount(), 0);
  }
  // Asked at the last folder, the walk is whole and says so.
  test_support::RecordedProgress late(4);
  computer.Add(root, "Favorites", NodeKind::Folder);
  EXPECT_TRUE(RegisterFolderFiles(computer, root, late));
  EXPECT_EQ(computer.At(At("One/Deeper/e.url")).Address(), "http://e/");
}

TEST_F(FavoritesLoader, EmptyFolderGivesNoNodes) {
  Load();
  // The one node is the root that Load added itself.
  EXPECT_EQ(computer.Count(), 1);
}

TEST_F(FavoritesLoader, NamesDifferingOnlyInCaseKeepAStableOrder) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows file names ignore letter case";
#endif
  File("news.url");
  File("News.url");
  File("NEWS.url");
  File("Apple.url");
  Load();
  EXPECT_EQ(ChildrenOf(root), (std::vector<std::string>{"Apple|link|Apple.url", "NEWS|link|NEWS.url",
                                                        "News|link|News.url", "news|link|news.url"}));
}

// Names in Japanese, Cyrillic and emoji show as they are, on Windows too, where the names come
// from the file system in UTF-16.
TEST_F(FavoritesLoader, KeepsNamesWindows1252CannotHoldAsTheyAre) {
  File("Ünïcödé ā 日本.url", Shortcut("http://unicode/"));
  File("Новости \U0001F4F0.url", Shortcut("http://news.example/"));
  File("Zürich.url", Shortcut("http://z\xFCrich/"));
  Folder("Ordner ğ");
  Load();
  // Ordered by their lower-cased UTF-8 bytes: "z" before "ü".
  EXPECT_EQ(ChildrenOf(root),
            (std::vector<std::string>{"Zürich|link|Zürich.url", "Ünïcödé ā 日本|link|Ünïcödé ā 日本.url",
                                      "Новости \U0001F4F0|link|Новости \U0001F4F0.url",
                                      "Ordner ğ|folder|Ordner ğ"}));
  EXPECT_EQ(computer.At(At("Ünïcödé ā 日本.url")).Address(), "http://unicode/");
  EXPECT_EQ(computer.At(At("Zürich.url")).Address(), "http://zürich/");
}

// The files are read on several threads while the walk goes on; what they read must land on
// the link of its own file, in every folder, whatever thread read it and whenever.
TEST_F(FavoritesLoader, EveryLinkGetsTheAddressOfItsOwnFileInTreeOrder) {
  for (int f = 0; f < 6; ++f) {
    const std::string folder = "f" + std::to_string(f) + (f % 2 == 0 ? "" : "/deeper");
    Folder("f" + std::to_string(f));
    if (f % 2 != 0) Folder(folder);
    for (int i = 0; i < 3 + 40 * f; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "%03d", i);
      File(folder + "/" + name + ".url", Shortcut("http://" + folder + "/" + name));
    }
  }
  Load();
  int links = 0;
  for (int i = 1; i <= computer.Count(); ++i) {
    const Node& node = computer.At(i);
    if (node.Kind() != NodeKind::Link) continue;
    ++links;
    std::string relative = node.Key().substr(root.size() + 1);
    std::replace(relative.begin(), relative.end(), kPathSeparator, '/');
    EXPECT_EQ(node.Address(), "http://" + relative.substr(0, relative.size() - 4)) << relative;
    if (i > 2 && computer.At(i - 1).Kind() == NodeKind::Link) {
      EXPECT_LT(computer.At(i - 1).Key(), node.Key());
    }
  }
  EXPECT_EQ(links, 6 * 3 + 40 * 15);
}

// A folder or a file this user may not read ends the walk, named; refused through the file
// helpers' hook, as root and on Windows too.
TEST_F(FavoritesLoader, AnUnreadableFolderIsNamed) {
  File("Locked/secret.url", Shortcut("http://secret/"));
  const auto refusal = test_support::FileSteps::Refuse(test_support::Step::kList, At("Locked"));
  const std::string message = ErrorOf([&] { Load(); });
  EXPECT_NE(message.find(At("Locked")), std::string::npos) << message;
}

TEST_F(FavoritesLoader, AnUnreadableFileIsNamed) {
  File("secret.url", Shortcut("http://secret/"));
  const auto refusal = test_support::FileSteps::Refuse(test_support::Step::kOpen, At("secret.url"));
  const std::string message = ErrorOf([&] { Load(); });
  EXPECT_NE(message.find(At("secret.url")), std::string::npos) << message;
}

#ifndef _WIN32

// One entry of a Favorites folder made for a case: a file, a folder, or a symbolic link.
struct Made {
  enum { File, Folder, Link } kind;
  const char* path;
  const char* target = "";  // of a link
};

struct LinkedFoldersCase {
  const char* name;
  std::vector<Made> made;
  std::vector<std::string> keys;  // every node in the order of adding, relative to the root
};

// GoogleTest finds this overload by its name and argument type and uses it to print the row;
// otherwise it would dump the bytes of the struct.
void PrintTo(const LinkedFoldersCase& row, std::ostream* os) { *os << row.name; }

class LinkedFolders : public FavoritesLoader, public ::testing::WithParamInterface<LinkedFoldersCase> {};

// A folder reached through a link shows what it holds, as its target does; only a link back to
// a folder the walk is inside shows as a folder without children.
TEST_P(LinkedFolders, ShowTheirContentsUnlessTheyLeadBackUp) {
  for (const Made& made : GetParam().made) {
    switch (made.kind) {
      case Made::File:
        File(made.path, Shortcut(std::string("http://") + made.path));
        break;
      case Made::Folder:
        Folder(made.path);
        break;
      case Made::Link:
        ASSERT_EQ(::symlink(made.target, At(made.path).c_str()), 0) << made.path;
        break;
    }
  }
  Load();
  EXPECT_EQ(KeysInOrder(), GetParam().keys);
  for (int i = 2; i <= computer.Count(); ++i) {
    const Node& node = computer.At(i);
    if (node.Kind() != NodeKind::Link) continue;
    SCOPED_TRACE(node.Key());
    // Every link reads the file it stands for, through any link on the way.
    EXPECT_EQ(node.Address().substr(0, 7), "http://");
  }
}

// Whether a linked folder is opened depends only on the folders the walk is inside at that point,
// not on those it has finished. In TwoFoldersLinkedToEachOther, X/toY/toX leads back to X, which
// is still open, and stays empty; Y/toX is listed in full, since X was done by then. In the loop
// case B is a second way into A, so B/Self and B/Up lead to folders already open and stay empty.
INSTANTIATE_TEST_SUITE_P(
    Walk, LinkedFolders,
    ::testing::Values(LinkedFoldersCase{"AnAliasBeforeItsTarget",
                                        {{Made::File, "real/r.url"}, {Made::Link, "alias", "real"}},
                                        {"alias", "alias/r.url", "real", "real/r.url"}},
                      LinkedFoldersCase{"AnAliasAfterItsTarget",
                                        {{Made::File, "a-real/r.url"}, {Made::Link, "z-alias", "a-real"}},
                                        {"a-real", "a-real/r.url", "z-alias", "z-alias/r.url"}},
                      LinkedFoldersCase{"AnAliasOfAFolderFurtherDown",
                                        {{Made::File, "Deep/Er/e.url"}, {Made::Link, "Short", "Deep/Er"}},
                                        {"Deep", "Deep/Er", "Deep/Er/e.url", "Short", "Short/e.url"}},
                      LinkedFoldersCase{"LoopsToTheRootAndToItselfAndASecondWayIn",
                                        {{Made::File, "A/a.url"},
                                         {Made::Link, "A/Up", ".."},
                                         {Made::Link, "A/Self", "."},
                                         {Made::Link, "B", "A"},
                                         {Made::File, "C/c.url"}},
                                        {"A", "A/a.url", "A/Self", "A/Up", "B", "B/a.url", "B/Self", "B/Up",
                                         "C", "C/c.url"}},
                      LinkedFoldersCase{"TwoFoldersLinkedToEachOther",
                                        {{Made::File, "X/x.url"},
                                         {Made::File, "Y/y.url"},
                                         {Made::Link, "X/toY", "../Y"},
                                         {Made::Link, "Y/toX", "../X"}},
                                        {"X", "X/x.url", "X/toY", "X/toY/y.url", "X/toY/toX", "Y", "Y/y.url",
                                         "Y/toX", "Y/toX/x.url", "Y/toX/toY"}},
                      LinkedFoldersCase{"ALinkToTheFolderAboveTheRoot",
                                        {{Made::Link, "Out", ".."}},
                                        {"Out", "Out/Favorites"}}),
    [](const auto& param) { return std::string(param.param.name); });

// Entries that are neither files nor folders are no shortcuts: the walk leaves them out,
// without opening them, and goes on.
TEST_F(FavoritesLoader, LeavesOutWhatIsNeitherAFileNorAFolder) {
  File("a.url", Shortcut("http://a/"));
  File("Sub/b.url", Shortcut("http://b/"));
  const auto link = [&](const char* target, const char* name) {
    ASSERT_EQ(::symlink(target, At(name).c_str()), 0) << name;
  };
  link("nowhere.url", "broken.url");
  link("Missing", "Gone");
  link("circle.url", "round.url");
  link("round.url", "circle.url");
  link("/dev/null", "Sub/device.url");
  ASSERT_EQ(::mkfifo(At("pipe.url").c_str(), 0600), 0);
  link("pipe.url", "Sub/to-pipe.url");
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = At("Sub/socket.url");
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
  Load();
  EXPECT_EQ(KeysInOrder(), (std::vector<std::string>{"a.url", "Sub", "Sub/b.url"}));
  EXPECT_EQ(computer.At(At("Sub/b.url")).Address(), "http://b/");
}

TEST_F(FavoritesLoader, ALinkToAFileIsALink) {
  File("Real/target.url", Shortcut("http://target/"));
  ASSERT_EQ(::symlink("Real/target.url", At("alias.url").c_str()), 0);
  Load();
  EXPECT_EQ(computer.At(At("alias.url")).Address(), "http://target/");
  EXPECT_EQ(computer.At(At("alias.url")).Kind(), NodeKind::Link);
}

// A file that exists but cannot be read still ends the walk, named. The first page of the
// process's own memory is never mapped, so reading it fails, for root as well.
TEST_F(FavoritesLoader, AFileThatCannotBeReadIsNamed) {
  File("a.url", Shortcut("http://a/"));
  ASSERT_EQ(::symlink("/proc/self/mem", At("broken.url").c_str()), 0);
  const std::string message = ErrorOf([&] { Load(); });
  EXPECT_NE(message.find(At("broken.url")), std::string::npos) << message;
  // What was added before the failure stays, as start-up leaves it.
  EXPECT_TRUE(computer.Contains(At("a.url")));
}

// /proc/self/mem refuses a read from its start even to root: a file that cannot be read in the
// middle of a large folder, with more folders after it.
TEST_F(FavoritesLoader, AFileThatCannotBeReadEndsTheTreeWhereAReadInOrderWouldStop) {
  if (!files::PathExists("/proc/self/mem", "")) GTEST_SKIP() << "no /proc/self/mem";
  for (int i = 100; i < 130; ++i) {
    if (i != 115) File("A/" + std::to_string(i) + ".url", Shortcut("http://a/"));
  }
  ASSERT_EQ(::symlink("/proc/self/mem", At("A/115.url").c_str()), 0);
  File("A/Inner/x.url", Shortcut("http://x/"));
  File("B/y.url", Shortcut("http://y/"));
  File("z.url", Shortcut("http://z/"));
  const std::string message = ErrorOf([&] { Load(); });
  EXPECT_NE(message.find(At("A/115.url")), std::string::npos) << message;
  // The root's link, the folder A and its links up to the one that failed, which has no address.
  std::vector<std::string> keys = {"z.url", "A"};
  for (int i = 100; i <= 115; ++i) keys.push_back(Rel("A/" + std::to_string(i) + ".url"));
  EXPECT_EQ(KeysInOrder(), keys);
  EXPECT_EQ(computer.At(At("A/114.url")).Address(), "http://a/");
  EXPECT_EQ(computer.At(At("A/115.url")).Address(), "");
}

TEST_F(FavoritesLoader, AMissingFavoritesFolderIsNamed) {
  // The constructor has already made Favorites; replacing root makes Load use a folder that does
  // not exist.
  root = dir.Join("NoFavorites");
  const std::string message = ErrorOf([&] { Load(); });
  EXPECT_NE(message.find(root), std::string::npos) << message;
}

#endif

}  // namespace
}  // namespace linkstow
