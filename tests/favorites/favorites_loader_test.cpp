#include "favorites/favorites_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/paths.h"
#include "support/error_of.h"
#include "support/temp_dir.h"
#include "trees/tree.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace linkstow {
namespace {

using test_support::ErrorOf;

std::string Shortcut(const std::string& url) {
  return "[Default]\r\nBASEURL=" + url + "\r\n[InternetShortcut]\r\nURL=" + url + "\r\n";
}

class FavoritesLoader : public ::testing::Test {
 protected:
  FavoritesLoader() : root(dir.MakeFolder("Favorites")) {}

  void Load() {
    computer.Add(root, "Favorites", kImageFolder);
    RegisterFolderFiles(computer, root);
  }

  // The node's children as "text|image|key relative to the root".
  std::vector<std::string> ChildrenOf(const std::string& key) const {
    std::vector<std::string> shown;
    for (const Node* child : computer.At(key).ChildNodes()) {
      shown.push_back(child->Text() + "|" + std::to_string(child->Image()) + "|" +
                      child->Key().substr(root.size() + 1));
    }
    return shown;
  }

  // Every node's key relative to the root, in the order of adding.
  std::vector<std::string> KeysInOrder() const {
    std::vector<std::string> keys;
    for (int i = 2; i <= computer.Count(); ++i) keys.push_back(computer.At(i).Key().substr(root.size() + 1));
    return keys;
  }

  std::string At(const std::string& relative) const { return dir.Join("Favorites/" + relative); }
  void File(const std::string& relative, const std::string& bytes = "") const {
    dir.WriteFile("Favorites/" + relative, bytes);
  }
  void Folder(const std::string& relative) const { dir.MakeFolder("Favorites/" + relative); }

  test_support::TempDir dir;
  std::string root;
  Tree computer;
};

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
  EXPECT_EQ(ChildrenOf(root), (std::vector<std::string>{"A|3|A.url", "b|3|b.url", "M|1|M", "z|1|z"}));
  EXPECT_EQ(computer.At(At("A.url")).Tag(), "http://a/");
  EXPECT_EQ(computer.At(At("b.url")).Tag(), "http://b/");
  EXPECT_EQ(computer.At(At("M")).Tag(), "");
  EXPECT_EQ(computer.At(At("z")).ChildCount(), 0);
}

TEST_F(FavoritesLoader, TextsFollowTheDotsOfTheNames) {
  File("readme", "no address in here");
  File("a.b.url", Shortcut("http://ab/"));
  File("notes.txt", "URL=http://notes/\r\n");
  Folder("my.sites");
  Load();
  EXPECT_EQ(ChildrenOf(root), (std::vector<std::string>{"a.b|3|a.b.url", "notes|3|notes.txt", "|3|readme",
                                                        "my.sites|1|my.sites"}));
  EXPECT_EQ(computer.At(At("readme")).Tag(), "");
  EXPECT_EQ(computer.At(At("notes.txt")).Tag(), "http://notes/");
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
  EXPECT_EQ(ChildrenOf(root), (std::vector<std::string>{"shown|3|shown.url"}));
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
  EXPECT_EQ(KeysInOrder(), (std::vector<std::string>{
                               Rel("top.url"), Rel("One"), Rel("One/one.url"), Rel("One/Two"),
                               Rel("One/Two/two.url"), Rel("One/Two/Three"), Rel("One/Two/Three/three.url"),
                               Rel("One/Two/Three/x.url"), Rel("One/Two/Three/Empty"), Rel("One/Zed"),
                               Rel("One/Zed/zed.url"), Rel("Other"), Rel("Other/other.url")}));
  EXPECT_EQ(computer.At(At("One/Two/Three/three.url")).Parent()->Key(), At("One/Two/Three"));
  EXPECT_EQ(computer.At(At("One/Two/Three/Empty")).ChildCount(), 0);
  EXPECT_EQ(computer.At(At("One/Two/Three")).Text(), "Three");
}

TEST_F(FavoritesLoader, EmptyFolderGivesNoNodes) {
  Load();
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
  EXPECT_EQ(ChildrenOf(root), (std::vector<std::string>{"Apple|3|Apple.url", "NEWS|3|NEWS.url",
                                                        "News|3|News.url", "news|3|news.url"}));
}

TEST_F(FavoritesLoader, KeepsNamesWindows1252CannotHoldAsTheyAre) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows names pass through the ANSI code page";
#endif
  File("Ünïcödé ā 日本.url", Shortcut("http://unicode/"));
  File("Zürich.url", Shortcut("http://z\xFCrich/"));
  Folder("Ordner ğ");
  Load();
  // Ordered by their lower-cased UTF-8 bytes: "z" before "ü".
  EXPECT_EQ(ChildrenOf(root),
            (std::vector<std::string>{"Zürich|3|Zürich.url", "Ünïcödé ā 日本|3|Ünïcödé ā 日本.url",
                                      "Ordner ğ|1|Ordner ğ"}));
  EXPECT_EQ(computer.At(At("Ünïcödé ā 日本.url")).Tag(), "http://unicode/");
  EXPECT_EQ(computer.At(At("Zürich.url")).Tag(), "http://zürich/");
}

#ifndef _WIN32

TEST_F(FavoritesLoader, SymbolicLinkLoopsShowOnceAndEndTheWalk) {
  File("A/a.url");
  ASSERT_EQ(::symlink("..", At("A/Up").c_str()), 0);   // back to the root
  ASSERT_EQ(::symlink(".", At("A/Self").c_str()), 0);  // to itself
  ASSERT_EQ(::symlink("A", At("B").c_str()), 0);       // a second way into A
  File("C/c.url");
  Load();
  EXPECT_EQ(KeysInOrder(), (std::vector<std::string>{"A", "A/a.url", "A/Self", "A/Up", "B", "C", "C/c.url"}));
  EXPECT_EQ(computer.At(At("A/Up")).Image(), kImageFolder);
  EXPECT_EQ(computer.At(At("A/Up")).ChildCount(), 0);
  EXPECT_EQ(computer.At(At("B")).ChildCount(), 0);
}

TEST_F(FavoritesLoader, ALinkToAFileIsALink) {
  File("Real/target.url", Shortcut("http://target/"));
  ASSERT_EQ(::symlink("Real/target.url", At("alias.url").c_str()), 0);
  Load();
  EXPECT_EQ(computer.At(At("alias.url")).Tag(), "http://target/");
  EXPECT_EQ(computer.At(At("alias.url")).Image(), kImageLink);
}

TEST_F(FavoritesLoader, AFileThatCannotBeOpenedIsNamed) {
  File("a.url", Shortcut("http://a/"));
  ASSERT_EQ(::symlink("nowhere.url", At("broken.url").c_str()), 0);
  const std::string message = ErrorOf([&] { Load(); });
  EXPECT_NE(message.find(At("broken.url")), std::string::npos) << message;
  // What was added before the failure stays, as start-up leaves it.
  EXPECT_TRUE(computer.Contains(At("a.url")));
}

TEST_F(FavoritesLoader, AnUnreadableFolderIsNamed) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every folder";
  File("Locked/secret.url");
  ASSERT_EQ(::chmod(At("Locked").c_str(), 0), 0);
  const std::string message = ErrorOf([&] { Load(); });
  EXPECT_NE(message.find(At("Locked")), std::string::npos) << message;
}

TEST_F(FavoritesLoader, AnUnreadableFileIsNamed) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  File("secret.url", Shortcut("http://secret/"));
  ASSERT_EQ(::chmod(At("secret.url").c_str(), 0), 0);
  const std::string message = ErrorOf([&] { Load(); });
  EXPECT_NE(message.find(At("secret.url")), std::string::npos) << message;
}

TEST_F(FavoritesLoader, AMissingFavoritesFolderIsNamed) {
  root = dir.Join("NoFavorites");
  const std::string message = ErrorOf([&] { Load(); });
  EXPECT_NE(message.find(root), std::string::npos) << message;
}

#endif

}  // namespace
}  // namespace linkstow
