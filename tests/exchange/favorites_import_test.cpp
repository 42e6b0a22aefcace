// SPDX-License-Identifier: GPL-3.0-or-later
// A collection put into a new folder under Favorites.

#include "exchange/favorites_import.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "favorites/shortcut_file.h"
#include "platform/error.h"
#include "platform/files.h"
#include "support/temp_dir.h"

namespace linkstow::exchange {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Every entry below `folder`, as relative paths with "/", folders ending in "/", sorted.
std::vector<std::string> Listing(const std::string& folder, const std::string& prefix = {}) {
  std::vector<std::string> names;
  for (const files::FolderEntry& entry : files::ListFolder(folder)) {
    const std::string relative = prefix + entry.name;
    if (entry.kind == files::EntryKind::Folder) {
      names.push_back(relative + "/");
      for (std::string& inner : Listing(JoinPath(folder, entry.name), relative + "/")) names.push_back(inner);
    } else {
      names.push_back(relative);
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

class FavoritesImportTest : public ::testing::Test {
 protected:
  test_support::TempDir temp;
  std::string favorites = temp.MakeFolder("Favorites");
};

TEST_F(FavoritesImportTest, MakesAFolderWithAShortcutPerLinkAndAFolderPerFolder) {
  BookmarkCollection collection;
  collection.AddLink(BookmarkCollection::kRoot, "Alpha", "http://alpha.example/");
  const std::size_t news = collection.AddFolder(BookmarkCollection::kRoot, "News");
  const std::size_t local = collection.AddFolder(news, "Local/../Escape");
  collection.AddLink(local, "Town: \"Hall\"", "http://town.example/");
  collection.AddLink(news, "Daily", "http://daily.example/?a=1&b=2");

  const FavoritesImport result = ImportIntoFavorites(collection, favorites, "bookmarks.html 2026-12-21");
  EXPECT_FALSE(result.cancelled);
  EXPECT_EQ(result.imported, 3U);
  EXPECT_THAT(result.skipped, IsEmpty());
  EXPECT_EQ(result.folderName, "bookmarks.html 2026-12-21");
  EXPECT_EQ(result.folderPath, JoinPath(favorites, "bookmarks.html 2026-12-21"));
  EXPECT_THAT(Listing(favorites),
              ElementsAre("bookmarks.html 2026-12-21/", "bookmarks.html 2026-12-21/Alpha.url",
                          "bookmarks.html 2026-12-21/News/", "bookmarks.html 2026-12-21/News/Daily.url",
                          "bookmarks.html 2026-12-21/News/Local_.._Escape/",
                          "bookmarks.html 2026-12-21/News/Local_.._Escape/Town_ _Hall_.url"));
  EXPECT_EQ(ReadShortcutUrl(JoinPath(result.folderPath, "News/Daily.url")), "http://daily.example/?a=1&b=2");
}

// Nothing that exists is written over: neither a folder of the name asked for (in any letter
// case) nor a link of a title met twice.
TEST_F(FavoritesImportTest, NamesAlreadyTakenGetNumbers) {
  temp.MakeFolder("Favorites/Imported");
  temp.WriteFile("Favorites/imported (2)", "a file of that name");
  temp.WriteFile("Favorites/Imported/Same.url", "untouched");
  BookmarkCollection collection;
  collection.AddLink(BookmarkCollection::kRoot, "Same", "http://one.example/");
  collection.AddLink(BookmarkCollection::kRoot, "same", "http://two.example/");
  collection.AddLink(BookmarkCollection::kRoot, "Same", "http://three.example/");
  collection.AddFolder(BookmarkCollection::kRoot, "Same");
  collection.AddFolder(BookmarkCollection::kRoot, "SAME");
  collection.AddLink(BookmarkCollection::kRoot, std::string(120, 'x'), "http://long.example/1");
  collection.AddLink(BookmarkCollection::kRoot, std::string(120, 'x'), "http://long.example/2");

  const FavoritesImport result = ImportIntoFavorites(collection, favorites, "Imported");
  EXPECT_EQ(result.folderName, "Imported (3)");
  EXPECT_EQ(result.imported, 5U);
  EXPECT_EQ(files::ReadFile(temp.Join("Favorites/Imported/Same.url")), "untouched");
  const std::string into = result.folderPath;
  EXPECT_EQ(ReadShortcutUrl(JoinPath(into, "Same.url")), "http://one.example/");
  EXPECT_EQ(ReadShortcutUrl(JoinPath(into, "same (2).url")), "http://two.example/");
  EXPECT_EQ(ReadShortcutUrl(JoinPath(into, "Same (3).url")), "http://three.example/");
  EXPECT_TRUE(files::IsFolder(JoinPath(into, "Same")));
  EXPECT_TRUE(files::IsFolder(JoinPath(into, "SAME (2)")));
  EXPECT_EQ(ReadShortcutUrl(JoinPath(into, std::string(50, 'x') + " (2).url")), "http://long.example/2");
  EXPECT_EQ(Listing(into).size(), 7U);
}

TEST_F(FavoritesImportTest, LinksAShortcutCannotHoldAreListedAndTheRestWritten) {
  BookmarkCollection collection;
  collection.AddLink(BookmarkCollection::kRoot, "script", "javascript:alert(1)");
  collection.AddLink(BookmarkCollection::kRoot, "page", "data:text/html,hi");
  collection.AddLink(BookmarkCollection::kRoot, "lines", "http://a.example/\r\nIconFile=\\\\evil\\x.ico");
  collection.AddLink(BookmarkCollection::kRoot, "zero", std::string("http://a.example/\0x", 19));
  collection.AddLink(BookmarkCollection::kRoot, "wide", "http://\xE6\x97\xA5\xE6\x9C\xAC.example/");
  collection.AddLink(BookmarkCollection::kRoot, "empty", "");
  collection.AddLink(BookmarkCollection::kRoot, "fine", "http://fine.example/");

  const FavoritesImport result = ImportIntoFavorites(collection, favorites, "Imported");
  EXPECT_EQ(result.imported, 1U);
  ASSERT_EQ(result.skipped.size(), 6U);
  EXPECT_THAT(result.skipped[0].reason, HasSubstr("javascript:"));
  EXPECT_THAT(result.skipped[1].reason, HasSubstr("data:"));
  EXPECT_EQ(result.skipped[2].reason, UnsafeAddressReason(collection.At(3).address));
  EXPECT_EQ(result.skipped[3].reason, UnsafeAddressReason(collection.At(4).address));
  EXPECT_THAT(result.skipped[4].reason, HasSubstr("\xE6\x97\xA5"));
  EXPECT_EQ(result.skipped[5].reason, "it has no address");
  EXPECT_EQ(result.skipped[4].title, "wide");
  EXPECT_THAT(Listing(result.folderPath), ElementsAre("fine.url"));
}

// Cancelled after the third of five links: the folder and everything made in it are gone, and
// what was there before is as it was.
TEST_F(FavoritesImportTest, CancellingLeavesNothingBehind) {
  temp.WriteFile("Favorites/kept.url", "kept");
  BookmarkCollection collection;
  const std::size_t folder = collection.AddFolder(BookmarkCollection::kRoot, "Inner");
  for (int k = 0; k < 5; ++k) collection.AddLink(folder, "Link " + std::to_string(k), "http://a.example/");
  collection.AddFolder(folder, "Empty after");
  std::vector<std::size_t> heard;
  const FavoritesImport result =
      ImportIntoFavorites(collection, favorites, "Imported", [&heard](std::size_t done, std::size_t total) {
        heard.push_back(done * 10 + total);
        return done < 3;
      });
  EXPECT_TRUE(result.cancelled);
  EXPECT_TRUE(result.folderPath.empty());
  EXPECT_EQ(result.imported, 0U);
  EXPECT_THAT(heard, ElementsAre(15, 25, 35));
  EXPECT_THAT(Listing(favorites), ElementsAre("kept.url"));
}

// Something takes the name of a folder before it is made: its links are listed, with the
// reason, and the import goes on without writing over what took the name.
TEST_F(FavoritesImportTest, ASubfolderThatCannotBeMadeCostsOnlyWhatItHolds) {
  BookmarkCollection collection;
  collection.AddLink(BookmarkCollection::kRoot, "a", "http://a.example/");
  const std::size_t sub = collection.AddFolder(BookmarkCollection::kRoot, "Sub");
  collection.AddLink(sub, "b", "http://b.example/");
  const std::size_t inner = collection.AddFolder(sub, "Inner");
  collection.AddLink(inner, "c", "http://c.example/");
  collection.AddLink(BookmarkCollection::kRoot, "d", "http://d.example/");
  const std::string taken = JoinPath(JoinPath(favorites, "Imported"), "Sub");
  const FavoritesImport result =
      ImportIntoFavorites(collection, favorites, "Imported", [&taken](std::size_t done, std::size_t) {
        if (done == 1) files::WriteFile(taken, "not a folder");
        return true;
      });
  EXPECT_EQ(result.imported, 2U);
  ASSERT_EQ(result.skipped.size(), 2U);
  EXPECT_EQ(result.skipped[0].title, "b");
  EXPECT_THAT(result.skipped[0].reason, HasSubstr("its folder \"Sub\" could not be made: "));
  EXPECT_EQ(result.skipped[1].title, "c");
  EXPECT_EQ(result.skipped[1].reason, result.skipped[0].reason);
  EXPECT_EQ(files::ReadFile(taken), "not a folder");
  EXPECT_THAT(Listing(result.folderPath), ElementsAre("Sub", "a.url", "d.url"));
}

TEST_F(FavoritesImportTest, AFolderThatCannotBeMadeRaisesAnErrorAndLeavesNothing) {
  BookmarkCollection collection;
  collection.AddLink(BookmarkCollection::kRoot, "a", "http://a.example/");
  EXPECT_THROW(ImportIntoFavorites(collection, temp.Join("Favorites/missing/deeper"), "Imported"), Error);
  EXPECT_THAT(Listing(favorites), IsEmpty());
}

TEST_F(FavoritesImportTest, TheComputerTreeShowsTheNewFolderAsALoadWould) {
  BookmarkCollection collection;
  const std::size_t folder = collection.AddFolder(BookmarkCollection::kRoot, "Inner");
  collection.AddLink(folder, "b", "http://b.example/");
  collection.AddLink(BookmarkCollection::kRoot, "a", "http://a.example/");
  Tree computer;
  computer.Add(favorites, "Favorites", NodeKind::Folder);
  const FavoritesImport result = ImportIntoFavorites(collection, favorites, "Imported");
  ShowImportedFolder(computer, favorites, result);
  const Node& added = computer.At(result.folderPath);
  EXPECT_EQ(added.Text(), "Imported");
  EXPECT_EQ(added.Parent(), computer.Roots().front());
  ASSERT_EQ(added.ChildCount(), 2);
  EXPECT_EQ(added.ChildNodes()[0]->Text(), "a");
  EXPECT_EQ(added.ChildNodes()[0]->Address(), "http://a.example/");
  EXPECT_EQ(added.ChildNodes()[1]->Text(), "Inner");
  EXPECT_EQ(added.ChildNodes()[1]->ChildNodes().at(0)->Address(), "http://b.example/");

  FavoritesImport cancelled;
  cancelled.cancelled = true;
  const int count = computer.Count();
  ShowImportedFolder(computer, favorites, cancelled);
  EXPECT_EQ(computer.Count(), count);
}

TEST(ImportFolderName, NamesTheSourceAndTheLocalDate) {
  std::tm day{};
  day.tm_year = 2026 - 1900;
  day.tm_mon = 11;
  day.tm_mday = 21;
  day.tm_hour = 12;
  day.tm_isdst = -1;
  EXPECT_EQ(ImportFolderName("bookmarks.html", std::mktime(&day)), "bookmarks.html 2026-12-21");
}

}  // namespace
}  // namespace linkstow::exchange
