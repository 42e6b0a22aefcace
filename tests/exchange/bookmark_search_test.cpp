// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/bookmark_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace linkstow::exchange {
namespace {

// Checks that a search over a small bookmark tree matches titles and addresses whatever their
// letter case, and that each hit carries the folders above it, outermost first, without the root.
// Every call builds the same tree afresh: three links at three depths and three folders, the last
// of them holding nothing.
BookmarkCollection Sample() {
  BookmarkCollection c("Favorites");
  c.AddLink(BookmarkCollection::kRoot, "Le Café", "http://cafe.example/");
  const std::size_t news = c.AddFolder(BookmarkCollection::kRoot, "Nachrichten");
  const std::size_t world = c.AddFolder(news, "Welt");
  c.AddLink(world, "Tagesschau", "https://www.tagesschau.de/");
  c.AddLink(news, "Heise", "https://www.heise.de/CAFE");
  c.AddFolder(BookmarkCollection::kRoot, "Café (empty)");
  return c;
}

TEST(BookmarkSearch, FindsByTitleOrAddressWithTheFoldersOnTheWay) {
  // Both hits come from the address, "cafe.example" and "/CAFE"; the folder "Café (empty)" is no
  // hit, and a link directly below the root has an empty folder list.
  const std::vector<FoundBookmark> found = FindBookmarks(Sample(), "cafe");
  EXPECT_EQ(found, (std::vector<FoundBookmark>{{"Le Café", "http://cafe.example/", {}},
                                               {"Heise", "https://www.heise.de/CAFE", {"Nachrichten"}}}));
  EXPECT_EQ(
      FindBookmarks(Sample(), "TAGES"),
      (std::vector<FoundBookmark>{{"Tagesschau", "https://www.tagesschau.de/", {"Nachrichten", "Welt"}}}));
}

TEST(BookmarkSearch, NeverMatchesAcrossTheEndOfTheTitle) {
  // "Heise" + "https" would read "heisehttps" if the two were run together.
  EXPECT_TRUE(FindBookmarks(Sample(), "seht").empty());
}

TEST(BookmarkSearch, NothingTypedFindsEveryLinkButNoFolder) {
  EXPECT_EQ(FindBookmarks(Sample(), "").size(), 3U);
  EXPECT_TRUE(FindBookmarks(Sample(), "empty").empty());
}

}  // namespace
}  // namespace linkstow::exchange
