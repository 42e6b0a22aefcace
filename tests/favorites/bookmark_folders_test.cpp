// SPDX-License-Identifier: GPL-3.0-or-later
#include "favorites/bookmark_folders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/paths.h"
#include "support/error_of.h"
#include "support/temp_dir.h"

namespace linkstow {
namespace {

using ::testing::ElementsAre;

// "F", then the platform separator between the parts.
std::string UnderF(std::initializer_list<const char*> parts) {
  std::string path = "F";
  // The separator goes in front of each part, so none trails: with '/' the parts "Bookmarks" and
  // "Links 01" give "F/Bookmarks/Links 01".
  for (const char* part : parts) path.append(1, kPathSeparator).append(part);
  return path;
}

struct LinksFolderCase {
  int n;
  const char* name;
};

class LinksFolders : public ::testing::TestWithParam<LinksFolderCase> {};

// The test makes no folder "F"; the paths are expected in the standard spelling without one on
// disk.
TEST_P(LinksFolders, AreNamedAndPlacedByTheirNumberInTwoDigits) {
  EXPECT_EQ(LinksFolderName(GetParam().n), GetParam().name);
  EXPECT_EQ(LinksFolderPath("F", GetParam().n), UnderF({"Bookmarks", GetParam().name}));
}

// 9 and 10 lie on either side of the padding: 9 gets a zero in front, 10 already has two digits.
INSTANTIATE_TEST_SUITE_P(Table, LinksFolders,
                         ::testing::Values(LinksFolderCase{1, "Links 01"}, LinksFolderCase{9, "Links 09"},
                                           LinksFolderCase{10, "Links 10"}),
                         [](const auto& row) { return std::to_string(row.param.n); });

// ElementsAre checks order as well as content, so Bookmarks must come before the folders inside
// it.
TEST(BookmarkFolders, ComeBookmarksFirstThenTheLinksFoldersInOrder) {
  EXPECT_THAT(
      BookmarkFolderPaths("F"),
      ElementsAre(UnderF({"Bookmarks"}), UnderF({"Bookmarks", "Links 01"}), UnderF({"Bookmarks", "Links 02"}),
                  UnderF({"Bookmarks", "Links 03"}), UnderF({"Bookmarks", "Links 04"}),
                  UnderF({"Bookmarks", "Links 05"}), UnderF({"Bookmarks", "Links 06"}),
                  UnderF({"Bookmarks", "Links 07"}), UnderF({"Bookmarks", "Links 08"}),
                  UnderF({"Bookmarks", "Links 09"}), UnderF({"Bookmarks", "Links 10"})));
}

// The names in a folder, sorted.
std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : files::ListFolder(folder)) names.push_back(entry.name);
  // Sorted because ElementsAre compares in order, and the tests should not depend on the order of
  // the listing.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(BookmarkFolders, CreatingMakesTheMissingOnesAndKeepsWhatTheOthersHold) {
  const test_support::TempDir dir;
  const std::string favorites = dir.MakeFolder("Favorites");
  // The first call starts from an empty Favorites folder and has to make all eleven folders.
  CreateMissingBookmarkFolders(favorites);
  // The paths checked come from BookmarkFolderPaths, so creating the folders and naming them have
  // to agree.
  for (const std::string& folder : BookmarkFolderPaths(favorites))
    EXPECT_TRUE(files::IsFolder(folder)) << folder;
  EXPECT_THAT(Entries(favorites), ElementsAre("Bookmarks"));

  // Some folders gone, others holding links and folders of the user's.
  dir.WriteFile("Favorites/Bookmarks/Links 03/News.url", "[InternetShortcut]\r\nURL=http://news\r\n");
  dir.MakeFolder("Favorites/Bookmarks/Links 03/Mine");
  dir.WriteFile("Favorites/Bookmarks/Notes.url", "[InternetShortcut]\r\nURL=http://notes\r\n");
  // std::filesystem::remove deletes a directory only if it is empty. That holds for these two,
  // which nothing has been written to since the first call made them.
  std::filesystem::remove(dir.Join("Favorites/Bookmarks/Links 01"));
  std::filesystem::remove(dir.Join("Favorites/Bookmarks/Links 10"));
  // Now the first and last Links folders are missing, while Bookmarks and the other eight exist,
  // so one call has to do both: make and leave alone.
  CreateMissingBookmarkFolders(favorites);

  for (const std::string& folder : BookmarkFolderPaths(favorites))
    EXPECT_TRUE(files::IsFolder(folder)) << folder;
  // Links 03 was there already, so its link and its subfolder must still be in it, with nothing
  // added.
  EXPECT_THAT(Entries(dir.Join("Favorites/Bookmarks/Links 03")), ElementsAre("Mine", "News.url"));
  EXPECT_EQ(files::ReadFile(dir.Join("Favorites/Bookmarks/Links 03/News.url")),
            "[InternetShortcut]\r\nURL=http://news\r\n");
  EXPECT_EQ(files::ReadFile(dir.Join("Favorites/Bookmarks/Notes.url")),
            "[InternetShortcut]\r\nURL=http://notes\r\n");
  EXPECT_EQ(Entries(dir.Join("Favorites/Bookmarks")).size(), 11U);  // ten Links folders and Notes.url
}

TEST(BookmarkFolders, AFolderThatCannotBeMadeIsAnErrorNamingIt) {
  const test_support::TempDir dir;
  // Join gives a path without making the folder. The Favorites folder itself is thus missing, and
  // the call is expected to fail rather than make it.
  const std::string favorites = dir.Join("NoFavorites");
  // The message must hold the path of the Bookmarks folder, the first one that cannot be made, not
  // merely that of its parent.
  EXPECT_THAT(test_support::ErrorOf([&] { CreateMissingBookmarkFolders(favorites); }),
              ::testing::HasSubstr(BookmarksFolderPath(favorites)));
}

}  // namespace
}  // namespace linkstow
