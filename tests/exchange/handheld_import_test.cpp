// SPDX-License-Identifier: GPL-3.0-or-later
// A collection put into one folder of the handheld tree.

#include "exchange/handheld_import.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handheld/handheld_tree.h"
#include "platform/error.h"
#include "support/fake_progress.h"
#include "support/tree_fixtures.h"

namespace linkstow::exchange {
namespace {

using test_support::HandheldFields;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr text::CodePage kWestern = text::CodePage::Windows1252;

// Gives the texts of the folder's direct children in their order, so one comparison shows both
// which links arrived and where.
std::vector<std::string> Titles(const Node& folder) {
  std::vector<std::string> titles;
  for (const Node* link : folder.ChildNodes()) titles.push_back(link->Text());
  return titles;
}

// Makes links numbered from 0, each with a title, address and extra text of its own: Links(5)
// gives "New 0" to "New 4", the last with the extra text "about 4". The date is 0 for all.
BookmarkCollection Links(int count, const std::string& prefix = "New ") {
  BookmarkCollection collection;
  for (int k = 0; k < count; ++k) {
    collection.AddLink(BookmarkCollection::kRoot, prefix + std::to_string(k),
                       "http://new.example/" + std::to_string(k), 0, "about " + std::to_string(k));
  }
  return collection;
}

// Folder 2 holds seven links already: three more fit, and the other two are listed.
TEST(HandheldImport, FillsTheFolderUpToTenLinksAndListsTheRest) {
  Tree handheld;
  test_support::BuildHandheldTree(handheld, {1, 7});
  const HandheldImport result = ImportIntoHandheldFolder(handheld, 2, Links(5), kWestern);
  EXPECT_EQ(result.imported, 3U);
  ASSERT_EQ(result.skipped.size(), 2U);
  EXPECT_EQ(result.skipped[0].title, "New 3");
  EXPECT_EQ(result.skipped[0].address, "http://new.example/3");
  EXPECT_EQ(result.skipped[0].reason, "the handheld folder \"Folder 2\" is full: it holds at most 10 links");
  const Node& folder = HandheldFolder(handheld, 2);
  ASSERT_EQ(folder.ChildCount(), kMaxLinksPerFolder);
  EXPECT_EQ(folder.ChildNodes()[7]->Text(), "New 0");
  EXPECT_EQ(folder.ChildNodes()[7]->Fields(), HandheldFields("http://new.example/0", "about 0"));
  EXPECT_EQ(HandheldFolder(handheld, 1).ChildCount(), 1);
  EXPECT_NO_THROW(CollectHandheldTree(handheld, kWestern));  // "Update Bookmarks" can write it as it stands
}

// What the database cannot hold is refused in the words "Update Bookmarks" would use, and a
// refused link takes no place from one that fits.
TEST(HandheldImport, LinksTheDatabaseCannotHoldAreListedInTheOwnersWords) {
  Tree handheld;
  test_support::BuildHandheldTree(handheld, {0, 0, 9});
  BookmarkCollection collection;
  collection.AddLink(BookmarkCollection::kRoot, "Nihon \xE6\x97\xA5", "http://a.example/");
  collection.AddLink(BookmarkCollection::kRoot, "wide address", "http://\xE6\x97\xA5.example/");
  collection.AddLink(BookmarkCollection::kRoot, "wide extra", "http://b.example/", 0, "\xE6\x97\xA5");
  collection.AddLink(BookmarkCollection::kRoot, "separator", "http://c.example/\x01more");
  collection.AddLink(BookmarkCollection::kRoot, std::string("ze\0ro", 5), "http://d.example/");
  collection.AddLink(BookmarkCollection::kRoot, "script", "javascript:alert(1)");
  collection.AddLink(BookmarkCollection::kRoot, "nothing", "");
  collection.AddLink(BookmarkCollection::kRoot, "fits", "http://fits.example/");

  const HandheldImport result = ImportIntoHandheldFolder(handheld, 3, collection, kWestern);
  EXPECT_EQ(result.imported, 1U);
  ASSERT_EQ(result.skipped.size(), 7U);
  EXPECT_EQ(result.skipped[0].reason,
            "The title of the link \"Nihon \xE6\x97\xA5\" in the folder \"Folder 3\" holds the character "
            "\"\xE6\x97\xA5\", which the handheld's bookmark database cannot hold.");
  EXPECT_THAT(result.skipped[1].reason, HasSubstr("The URL of the link \"wide address\""));
  EXPECT_THAT(result.skipped[2].reason, HasSubstr("The ExtraText of the link \"wide extra\""));
  EXPECT_THAT(result.skipped[3].reason, HasSubstr("U+0001"));
  EXPECT_THAT(result.skipped[4].reason, HasSubstr("zero character"));
  EXPECT_THAT(result.skipped[5].reason, HasSubstr("javascript:"));
  EXPECT_EQ(result.skipped[6].reason, "it has no address");
  EXPECT_EQ(Titles(HandheldFolder(handheld, 3)).back(), "fits");
  EXPECT_NO_THROW(CollectHandheldTree(handheld, kWestern));
}

TEST(HandheldImport, LinksOfNestedFoldersArePutSideBySideWithANote) {
  Tree handheld;
  test_support::BuildHandheldTree(handheld);
  BookmarkCollection collection;
  collection.AddLink(BookmarkCollection::kRoot, "top", "http://top.example/");
  const std::size_t outer = collection.AddFolder(BookmarkCollection::kRoot, "Outer");
  collection.AddLink(outer, "outer", "http://outer.example/");
  const std::size_t inner = collection.AddFolder(outer, "Inner");
  collection.AddLink(inner, "inner", "http://inner.example/");
  collection.AddFolder(inner, "Empty");

  const HandheldImport result = ImportIntoHandheldFolder(handheld, 10, collection, kWestern);
  EXPECT_THAT(Titles(HandheldFolder(handheld, 10)), ElementsAre("top", "outer", "inner"));
  EXPECT_THAT(
      result.notes,
      ElementsAre(
          "The links of 2 folders were put side by side: a handheld folder holds links, not folders."));
}

TEST(HandheldImport, ANewFolderNameIsCutToWhatTheDatabaseKeeps) {
  Tree handheld;
  test_support::BuildHandheldTree(handheld);
  HandheldImport result =
      ImportIntoHandheldFolder(handheld, 1, Links(1), kWestern, std::string("Imported from Firefox"));
  EXPECT_EQ(HandheldFolder(handheld, 1).Text(), "Imported from Fi");
  EXPECT_THAT(result.notes,
              ElementsAre("The folder's name \"Imported from Firefox\" was cut to \"Imported from "
                          "Fi\": the handheld keeps 16 characters of a folder's name."));

  result = ImportIntoHandheldFolder(handheld, 2, Links(1), kWestern, std::string("\xE6\x97\xA5\xE6\x9C\xAC"));
  EXPECT_EQ(HandheldFolder(handheld, 2).Text(), "Folder 2");
  ASSERT_EQ(result.notes.size(), 1U);
  EXPECT_THAT(result.notes[0], HasSubstr("The folder keeps its name \"Folder 2\""));
  EXPECT_EQ(result.imported, 1U);

  result = ImportIntoHandheldFolder(handheld, 3, Links(1), kWestern, std::string("Short"));
  EXPECT_EQ(HandheldFolder(handheld, 3).Text(), "Short");
  EXPECT_THAT(result.notes, IsEmpty());
}

// A folder renamed by the import is named by its new name in what the import leaves out.
TEST(HandheldImport, WhatIsLeftOutNamesTheFolderByItsNewName) {
  Tree handheld;
  test_support::BuildHandheldTree(handheld, {0, 9});
  BookmarkCollection collection = Links(2);
  collection.AddLink(BookmarkCollection::kRoot, "Nihon \xE6\x97\xA5", "http://a.example/");
  const HandheldImport result =
      ImportIntoHandheldFolder(handheld, 2, collection, kWestern, std::string("Work"));
  ASSERT_EQ(result.skipped.size(), 2U);
  EXPECT_EQ(result.skipped[0].reason, "the handheld folder \"Work\" is full: it holds at most 10 links");
  EXPECT_THAT(result.skipped[1].reason, HasSubstr("in the folder \"Work\""));
  EXPECT_EQ(HandheldFolder(handheld, 2).Text(), "Work");
}

TEST(HandheldImport, CancellingLeavesTheTreeAsItWas) {
  Tree handheld;
  test_support::BuildHandheldTree(handheld, {2});
  const int count = handheld.Count();
  test_support::RecordedProgress progress(4);
  const HandheldImport result =
      ImportIntoHandheldFolder(handheld, 1, Links(6), kWestern, std::string("Renamed"), progress);
  EXPECT_TRUE(result.cancelled);
  EXPECT_EQ(result.imported, 0U);
  using Report = std::pair<std::size_t, std::size_t>;
  EXPECT_EQ(progress.reports, (std::vector<Report>{{1, 6}, {2, 6}, {3, 6}, {4, 6}}));
  EXPECT_EQ(handheld.Count(), count);
  EXPECT_EQ(HandheldFolder(handheld, 1).Text(), "Folder 1");
}

TEST(HandheldImport, KeysStayUniqueWhenTitlesRepeat) {
  Tree handheld;
  test_support::BuildHandheldTree(handheld);
  BookmarkCollection collection;
  for (int k = 0; k < 3; ++k) collection.AddLink(BookmarkCollection::kRoot, "Same", "http://same.example/");
  EXPECT_EQ(ImportIntoHandheldFolder(handheld, 4, collection, kWestern).imported, 3U);
  EXPECT_EQ(ImportIntoHandheldFolder(handheld, 4, collection, kWestern).imported, 3U);
  EXPECT_EQ(HandheldFolder(handheld, 4).ChildCount(), 6);
}

TEST(HandheldImport, NoDatabaseOrNoSuchFolderIsAnError) {
  Tree empty;
  EXPECT_THROW(ImportIntoHandheldFolder(empty, 1, Links(1), kWestern), Error);
  Tree handheld;
  test_support::BuildHandheldTree(handheld);
  EXPECT_THROW(ImportIntoHandheldFolder(handheld, 0, Links(1), kWestern), Error);
  EXPECT_THROW(ImportIntoHandheldFolder(handheld, 11, Links(1), kWestern), Error);
}

}  // namespace
}  // namespace linkstow::exchange
