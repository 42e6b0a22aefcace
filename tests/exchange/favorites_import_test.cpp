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
#include "platform/paths.h"
#include "support/fake_progress.h"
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
      // The path so far is handed down as the prefix, so a file two levels down comes back as
      // "Imported/Inner/Link 0.url".
      for (std::string& inner : Listing(JoinPath(folder, entry.name), relative + "/")) names.push_back(inner);
    } else {
      names.push_back(relative);
    }
  }
  // The order is by byte value, so capitals come before small letters: "Sub" stands before
  // "a.url". The expected lists below depend on this, not on the order in which the system lists a
  // folder.
  std::sort(names.begin(), names.end());
  return names;
}

// Every test imports into an empty Favorites folder of its own.
class FavoritesImportTest : public ::testing::Test {
 protected:
  test_support::TempDir temp;
  // Uses temp while it is being initialised, so it has to be declared after it.
  std::string favorites = temp.MakeFolder("Favorites");
};

TEST_F(FavoritesImportTest, MakesAFolderWithAShortcutPerLinkAndAFolderPerFolder) {
  BookmarkCollection collection;
  collection.AddLink(BookmarkCollection::kRoot, "Alpha", "http://alpha.example/");
  // AddFolder returns the new entry's index, which later calls pass as the parent.
  const std::size_t news = collection.AddFolder(BookmarkCollection::kRoot, "News");
  // Taken as a path, this title would lead out of its folder. The slashes become underscores and
  // the dots stay, which gives the single name "Local_.._Escape".
  const std::size_t local = collection.AddFolder(news, "Local/../Escape");
  // The colon and both quotes are each replaced by an underscore and the space stays: "Town_
  // _Hall_".
  collection.AddLink(local, "Town: \"Hall\"", "http://town.example/");
  collection.AddLink(news, "Daily", "http://daily.example/?a=1&b=2");

  const FavoritesImport result = ImportIntoFavorites(collection, favorites, "bookmarks.html 2026-12-21");
  EXPECT_FALSE(result.cancelled);
  // Three links; the two folders are not counted.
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
  // "Imported" is taken by this folder and "imported (2)" by a file in other letter case, so the
  // first free name is "Imported (3)".
  temp.MakeFolder("Favorites/Imported");
  temp.WriteFile("Favorites/imported (2)", "a file of that name");
  temp.WriteFile("Favorites/Imported/Same.url", "untouched");
  BookmarkCollection collection;
  // The three links differ at most in case, so they share one series of numbers: "Same", "same
  // (2)", "Same (3)". Each keeps its own spelling.
  collection.AddLink(BookmarkCollection::kRoot, "Same", "http://one.example/");
  collection.AddLink(BookmarkCollection::kRoot, "same", "http://two.example/");
  collection.AddLink(BookmarkCollection::kRoot, "Same", "http://three.example/");
  // A folder has no .url ending and does not clash with "Same.url", so the first keeps its name;
  // the second clashes with that folder and becomes "SAME (2)".
  collection.AddFolder(BookmarkCollection::kRoot, "Same");
  collection.AddFolder(BookmarkCollection::kRoot, "SAME");
  // Two equal titles that are too long for a file name: they are cut to 50 characters and the
  // number is added after the cut, so that it is not lost.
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
  // Five shortcuts and two folders: no entry has replaced another.
  EXPECT_EQ(Listing(into).size(), 7U);
}

// The numbers go on past those already taken, whether by an earlier link of the title, by a
// title that is itself numbered, or by one alike but for letter case.
TEST_F(FavoritesImportTest, ATitleMetManyTimesIsNumberedOnPastTheNumbersTaken) {
  BookmarkCollection collection;
  // The second title takes number 3 before the series gets there. The next "Dup" becomes 2, the
  // one after finds 3 taken and becomes 4, then 5; "DUP" counts as the same name and becomes 6,
  // and the last is 7.
  for (const char* title : {"Dup", "Dup (3)", "Dup", "Dup", "Dup", "DUP", "Dup"})
    collection.AddLink(BookmarkCollection::kRoot, title, "http://example.com/");

  const FavoritesImport result = ImportIntoFavorites(collection, favorites, "Imported");
  std::vector<std::string> names;
  // The placed list follows the order of the collection, so the names can be compared without
  // sorting.
  for (const PlacedBookmark& placed : result.placed) names.push_back(FileNameFromPath(placed.place));
  EXPECT_THAT(names, ElementsAre("Dup.url", "Dup (3).url", "Dup (2).url", "Dup (4).url", "Dup (5).url",
                                 "DUP (6).url", "Dup (7).url"));
}

TEST_F(FavoritesImportTest, LinksAShortcutCannotHoldAreListedAndTheRestWritten) {
  BookmarkCollection collection;
  collection.AddLink(BookmarkCollection::kRoot, "script", "javascript:alert(1)");
  collection.AddLink(BookmarkCollection::kRoot, "page", "data:text/html,hi");
  // A shortcut is a text file of lines, so a line break in the address would begin a line of its
  // own, here one that sets IconFile.
  collection.AddLink(BookmarkCollection::kRoot, "lines", "http://a.example/\r\nIconFile=\\\\evil\\x.ico");
  // The length has to be given: 17 characters of address, the zero and the "x" make 19. Without it
  // the text would end at the zero and be an ordinary address.
  collection.AddLink(BookmarkCollection::kRoot, "zero", std::string("http://a.example/\0x", 19));
  collection.AddLink(BookmarkCollection::kRoot, "wide", "http://\xE6\x97\xA5\xE6\x9C\xAC.example/");
  collection.AddLink(BookmarkCollection::kRoot, "empty", "");
  collection.AddLink(BookmarkCollection::kRoot, "fine", "http://fine.example/");

  const FavoritesImport result = ImportIntoFavorites(collection, favorites, "Imported");
  EXPECT_EQ(result.imported, 2U);
  ASSERT_EQ(result.skipped.size(), 5U);
  EXPECT_THAT(result.skipped[0].reason, HasSubstr("javascript:"));
  EXPECT_THAT(result.skipped[1].reason, HasSubstr("data:"));
  // Entry 0 is the root, so the links count from 1: "lines" is entry 3, "zero" is 4 and "wide" is
  // 5.
  EXPECT_EQ(result.skipped[2].reason, UnsafeAddressReason(collection.At(3).address));
  EXPECT_EQ(result.skipped[3].reason, UnsafeAddressReason(collection.At(4).address));
  EXPECT_EQ(result.skipped[4].reason, "it has no address");
  // A skipped link leaves no file at all, not even an empty one.
  EXPECT_THAT(Listing(result.folderPath), ElementsAre("fine.url", "wide.url"));
  // The address beyond Windows-1252 is carried in the shortcut's wide section.
  EXPECT_EQ(ReadShortcutUrl(JoinPath(result.folderPath, "wide.url")), collection.At(5).address);
}

// The dry run promises what the import then does, for names and addresses in any script and for
// paths far longer than 260 characters: the same links written, to the same files, and the same
// ones left out for the same reasons.
TEST_F(FavoritesImportTest, ThePlanListsExactlyWhatTheImportDoes) {
  BookmarkCollection collection;
  collection.AddLink(BookmarkCollection::kRoot, "\u65E5\u672C Guide", "https://jp.example/");
  collection.AddLink(BookmarkCollection::kRoot, "\u041D\u043E\u0432\u043E\u0441\u0442\u0438",
                     "https://ru.example/\u043D\u043E\u0432\u043E\u0441\u0442\u0438");
  collection.AddLink(BookmarkCollection::kRoot, "Smile \U0001F600", "https://emoji.example/\U0001F600");
  // Repeats the first title, so the plan also has to foresee the number that the import will add.
  collection.AddLink(BookmarkCollection::kRoot, "\u65E5\u672C Guide", "https://jp2.example/");
  collection.AddLink(BookmarkCollection::kRoot, "script", "javascript:alert(1)");
  collection.AddLink(BookmarkCollection::kRoot, "lines", "http://a.example/\r\nURL=http://b.example/");
  std::size_t folder = BookmarkCollection::kRoot;
  // Each folder becomes the parent of the next, giving a chain twelve deep. A Cyrillic letter
  // takes two bytes in UTF-8, so the first name alone is 10 + 8 + 1 = 19 bytes.
  for (int depth = 1; depth <= 12; ++depth) {
    folder = collection.AddFolder(folder, "\u041F\u0430\u043F\u043A\u0430 folder " + std::to_string(depth));
  }
  collection.AddLink(folder, "\u6DF1\u3044 deep", "https://deep.example/");

  // The plan has to come first: once the import has made "Imported", a plan would settle on a
  // numbered name and the two would differ.
  const FavoritesImport plan = PlanFavoritesImport(collection, favorites, "Imported");
  // Planning creates nothing, not even the import folder.
  EXPECT_TRUE(Listing(favorites).empty());
  const FavoritesImport result = ImportIntoFavorites(collection, favorites, "Imported");
  EXPECT_EQ(result.folderPath, plan.folderPath);
  // Seven links were added, of which the javascript: one and the one with a line break are left
  // out.
  EXPECT_EQ(result.imported, 5U);
  EXPECT_EQ(plan.imported, result.imported);
  EXPECT_EQ(plan.placed, result.placed);
  // The sizes are asserted because the loop uses one index for both lists.
  ASSERT_EQ(plan.skipped.size(), result.skipped.size());
  ASSERT_EQ(result.skipped.size(), 2U);
  for (std::size_t i = 0; i < plan.skipped.size(); ++i) {
    EXPECT_EQ(plan.skipped[i].title, result.skipped[i].title);
    EXPECT_EQ(plan.skipped[i].reason, result.skipped[i].reason);
  }
  // The deepest link was added last, so it is the last one placed.
  const std::string& deepest = result.placed.back().place;
  // size() counts bytes, not characters.
  EXPECT_GT(deepest.size(), 300U);
  for (const PlacedBookmark& placed : result.placed) {
    // Reads each file back from the path in the report, which shows that the long and non-Latin
    // names are really on disk.
    EXPECT_EQ(ReadShortcutUrl(placed.place), placed.address) << placed.place;
  }
  EXPECT_EQ(files::ListFolder(result.folderPath).size(), 5U);  // four links and the first folder
}

// Cancelled after the third of five links: the three shortcut files written are kept, each
// whole, and counted; nothing after them is made, and what was there before is as it was.
TEST_F(FavoritesImportTest, CancellingKeepsTheLinksWrittenSoFar) {
  temp.WriteFile("Favorites/kept.url", "kept");
  BookmarkCollection collection;
  const std::size_t folder = collection.AddFolder(BookmarkCollection::kRoot, "Inner");
  for (int k = 0; k < 5; ++k) collection.AddLink(folder, "Link " + std::to_string(k), "http://a.example/");
  collection.AddFolder(folder, "Empty after");
  // Asks to cancel at the third report, and a link is reported once it has been dealt with; so
  // "Link 2", the third, is already written.
  test_support::RecordedProgress progress(3);
  const FavoritesImport result = ImportIntoFavorites(collection, favorites, "Imported", progress);
  EXPECT_TRUE(result.cancelled);
  EXPECT_EQ(result.imported, 3U);
  EXPECT_EQ(result.placed.size(), 3U);
  using Report = std::pair<std::size_t, std::size_t>;
  // The total of 5 counts links only; the two folders do not appear in the progress.
  EXPECT_THAT(progress.reports, ElementsAre(Report{1, 5}, Report{2, 5}, Report{3, 5}));
  // "Empty after" is missing because it comes after the point of cancelling, and the kept.url from
  // before is still there.
  EXPECT_THAT(Listing(favorites),
              ElementsAre("Imported/", "Imported/Inner/", "Imported/Inner/Link 0.url",
                          "Imported/Inner/Link 1.url", "Imported/Inner/Link 2.url", "kept.url"));
  EXPECT_EQ(ReadShortcutUrl(JoinPath(result.folderPath, "Inner/Link 2.url")), "http://a.example/");
}

// Cancelled before its first link went in, an import takes back the folders it made.
TEST_F(FavoritesImportTest, CancellingBeforeAnyLinkLeavesNothingBehind) {
  temp.WriteFile("Favorites/kept.url", "kept");
  BookmarkCollection collection;
  const std::size_t folder = collection.AddFolder(BookmarkCollection::kRoot, "Inner");
  collection.AddLink(folder, "bad", "");  // left out, but heard
  collection.AddLink(folder, "good", "http://a.example/");
  // The skipped link still makes a report, so the cancel arrives after "bad" and before "good",
  // when no shortcut has been written yet.
  test_support::RecordedProgress progress(1);
  const FavoritesImport result = ImportIntoFavorites(collection, favorites, "Imported", progress);
  EXPECT_TRUE(result.cancelled);
  // An empty path tells the caller that there is no folder to show.
  EXPECT_TRUE(result.folderPath.empty());
  EXPECT_EQ(result.imported, 0U);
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
  // The path the import is going to use for Sub, worked out in advance so that the hook below can
  // occupy it.
  const std::string taken = JoinPath(JoinPath(favorites, "Imported"), "Sub");
  test_support::RecordedProgress progress;
  // The hook runs inside the import. After the first link "a" is written and before Sub is made,
  // it puts a plain file where the folder should go.
  progress.onReport = [&taken](std::size_t done) {
    if (done == 1) files::WriteFile(taken, "not a folder");
  };
  const FavoritesImport result = ImportIntoFavorites(collection, favorites, "Imported", progress);
  // "a" and "d" go in, so the walk continues past the folder that failed.
  EXPECT_EQ(result.imported, 2U);
  ASSERT_EQ(result.skipped.size(), 2U);
  EXPECT_EQ(result.skipped[0].title, "b");
  EXPECT_THAT(result.skipped[0].reason, HasSubstr("its folder \"Sub\" could not be made: "));
  EXPECT_EQ(result.skipped[1].title, "c");
  // "c" sits in Inner, which could not be made only because Sub was missing. Its reason therefore
  // names Sub, the folder that really failed.
  EXPECT_EQ(result.skipped[1].reason, result.skipped[0].reason);
  EXPECT_EQ(files::ReadFile(taken), "not a folder");
  // Listing adds a slash to folders, so a bare "Sub" shows that the file is still a file.
  EXPECT_THAT(Listing(result.folderPath), ElementsAre("Sub", "a.url", "d.url"));
}

TEST_F(FavoritesImportTest, AFolderThatCannotBeMadeRaisesAnErrorAndLeavesNothing) {
  BookmarkCollection collection;
  collection.AddLink(BookmarkCollection::kRoot, "a", "http://a.example/");
  // Neither "missing" nor "deeper" exists, and the import does not create the parents of its
  // folder. Without an import folder there is nowhere for any link to go, so this is an error and
  // not a list of skipped links.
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
  // Links come before folders in the tree, although Inner was added to the collection first.
  ASSERT_EQ(added.ChildCount(), 2);
  // The text is the file name without its .url ending.
  EXPECT_EQ(added.ChildNodes()[0]->Text(), "a");
  EXPECT_EQ(added.ChildNodes()[0]->Address(), "http://a.example/");
  EXPECT_EQ(added.ChildNodes()[1]->Text(), "Inner");
  EXPECT_EQ(added.ChildNodes()[1]->ChildNodes().at(0)->Address(), "http://b.example/");

  // Stands for an import that was cancelled with nothing kept: its folderPath is empty, and
  // showing it must leave the tree as it is.
  FavoritesImport cancelled;
  cancelled.cancelled = true;
  const int count = computer.Count();
  ShowImportedFolder(computer, favorites, cancelled);
  EXPECT_EQ(computer.Count(), count);

  // Read apart (as a worker thread reads it) and then shown, it shows just the same.
  Tree apart;
  apart.Add(favorites, "Favorites", NodeKind::Folder);
  const std::unique_ptr<Tree> read = ReadImportedFolder(result);
  ASSERT_NE(read, nullptr);
  // The import folder, "a", Inner and "b"; the Favorites folder above them is not part of what was
  // read.
  EXPECT_EQ(read->Count(), 4);
  // Only a plain pointer is passed, so the tree that was read still belongs to the unique_ptr
  // here.
  ShowReadFolder(apart, favorites, read.get());
  std::vector<std::string> shown;
  std::vector<std::string> loaded;
  // Nodes are numbered from 1, so the loop includes Count() itself. Key, text and address are
  // joined so that a difference shows up as one readable line.
  for (int i = 1; i <= apart.Count(); ++i) {
    shown.push_back(apart.At(i).Key() + "|" + apart.At(i).Text() + "|" + apart.At(i).Address());
    loaded.push_back(computer.At(i).Key() + "|" + computer.At(i).Text() + "|" + computer.At(i).Address());
  }
  EXPECT_EQ(shown, loaded);
  // With nothing imported there is no tree to read, which is told by a null pointer.
  EXPECT_EQ(ReadImportedFolder(cancelled), nullptr);
}

TEST(ImportFolderName, NamesTheSourceAndTheLocalDate) {
  // A tm counts years from 1900 and months from 0, so 126 and 11 stand for December 2026.
  std::tm day{};
  day.tm_year = 2026 - 1900;
  day.tm_mon = 11;
  day.tm_mday = 21;
  // Noon is far enough from midnight that an hour's shift for summer time could not change the
  // date.
  day.tm_hour = 12;
  // -1 leaves it to mktime to find out whether summer time applies.
  day.tm_isdst = -1;
  // mktime reads the fields as local time and the name is made from the local date, so the result
  // is the same in every time zone.
  EXPECT_EQ(ImportFolderName("bookmarks.html", std::mktime(&day)), "bookmarks.html 2026-12-21");
}

}  // namespace
}  // namespace linkstow::exchange
