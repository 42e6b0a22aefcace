// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "favorites/bookmark_folders.h"
#include "platform/paths.h"
#include "support/temp_dir.h"

namespace linkstow {
namespace {

using Names = std::set<std::string>;

// Checks that the bookmark folders are found in whatever letter case the disk holds them, made
// only where missing, and named in paths as the disk spells them. Each table row gives the folders
// to make first and the spellings expected afterwards. The test makes them in a fresh temporary
// folder, runs the creation once, then compares the names on disk and the paths returned. Names
// are read into a set, so the order in which the directory lists them does not matter.
Names Listing(const std::string& folder) {
  Names names;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(folder)))
    names.insert(entry.path().filename().string());
  return names;
}

struct FoldersRow {
  const char* name;
  std::vector<std::string> existing;  // folders under Favorites before start-up
  const char* bookmarks;              // "Bookmarks" as on disk afterwards
  std::vector<std::string> links;     // its ten Links folders as on disk afterwards
};

std::vector<std::string> TenLinks(std::vector<std::pair<int, std::string>> spelledOtherwise = {}) {
  std::vector<std::string> links;
  for (int n = 1; n <= kLinksFolderCount; ++n) links.push_back(LinksFolderName(n));
  // Numbers start at 1 and indexes at 0: {4, "links 04"} replaces links[3].
  for (auto& [n, name] : spelledOtherwise) links[static_cast<std::size_t>(n - 1)] = name;
  return links;
}

class BookmarkFoldersOnDisk : public ::testing::TestWithParam<FoldersRow> {};

// Start-up makes only what is missing in every letter case, inside the folders as the disk
// spells them, and every path to them spells them so too.
TEST_P(BookmarkFoldersOnDisk, MadeWhereMissingAndFoundInAnyLetterCase) {
  test_support::TempDir dir;
  const std::string favorites = dir.MakeFolder("Favorites");
  // Rows may name a nested folder without its parent, as "Bookmarks/Links 01" does, so MakeFolder
  // has to make the parents too.
  for (const std::string& folder : GetParam().existing) dir.MakeFolder("Favorites/" + folder);

  CreateMissingBookmarkFolders(favorites);

  const std::string bookmarks = JoinPath(favorites, GetParam().bookmarks);
  // The whole set is compared, so a second "Bookmarks" made beside "bookmarks" would fail here.
  EXPECT_EQ(Listing(favorites), Names{GetParam().bookmarks});
  const std::vector<std::string>& links = GetParam().links;
  EXPECT_EQ(Listing(bookmarks), Names(links.begin(), links.end()));
  EXPECT_EQ(BookmarksFolderPath(favorites), bookmarks);
  std::vector<std::string> expected{bookmarks};
  for (int n = 1; n <= kLinksFolderCount; ++n) {
    // Bookmarks is already in front, so the list grows into the order BookmarkFolderPaths must
    // return: Bookmarks, then folders 1 to 10.
    expected.push_back(JoinPath(bookmarks, links[static_cast<std::size_t>(n - 1)]));
    EXPECT_EQ(LinksFolderPath(favorites, n), expected.back());
  }
  EXPECT_EQ(BookmarkFolderPaths(favorites), expected);
}

// In the last row folder 05 exists in the usual spelling and so needs no entry in TenLinks. 04 and
// 10 keep theirs, and the seven missing ones are made inside "BOOKMARKS".
INSTANTIATE_TEST_SUITE_P(
    Table, BookmarkFoldersOnDisk,
    ::testing::Values(
        FoldersRow{"None", {}, "Bookmarks", TenLinks()},
        FoldersRow{"AllAsAsked", {"Bookmarks/Links 01", "Bookmarks/Links 10"}, "Bookmarks", TenLinks()},
        FoldersRow{"BookmarksInSmallLetters", {"bookmarks"}, "bookmarks", TenLinks()},
        FoldersRow{"SomeLinksInOtherCase",
                   {"BOOKMARKS/links 04", "BOOKMARKS/LINKS 10", "BOOKMARKS/Links 05"},
                   "BOOKMARKS",
                   TenLinks({{4, "links 04"}, {10, "LINKS 10"}})}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(BookmarkFolderPaths, SpellTheFoldersAsAskedWhileTheyAreMissing) {
  test_support::TempDir dir;
  const std::string favorites = dir.MakeFolder("Favorites");
  EXPECT_EQ(LinksFolderPath(favorites, 3), JoinPath(JoinPath(favorites, "Bookmarks"), "Links 03"));
  // Here even the Favorites folder is missing: asking for a path neither needs it nor fails
  // without it.
  EXPECT_EQ(LinksFolderPath(dir.Join("Nowhere"), 10), JoinPath(dir.Join("Nowhere/Bookmarks"), "Links 10"));
}

}  // namespace
}  // namespace linkstow
