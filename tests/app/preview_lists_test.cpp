// SPDX-License-Identifier: GPL-3.0-or-later
// What the preview windows list: Synchronize's plan and an import's, as summary and rows.

#include "app/preview_lists.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace linkstow {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using Rows = std::vector<std::vector<std::string>>;

// SynchronizePreview is fed a hand-built plan, so the expected rows depend on nothing but the
// values below. Each copy becomes four cells and each skip three, in the order of the plan.
TEST(SynchronizePreview, ListsEachCopyWithItsFileAndEachSkipWithItsReason) {
  SyncPlan plan;
  // The first number counts folders from 1 while the names count from 0: folder 3 takes names[2],
  // "Daily", and pairs with "Links 03", and folder 10 takes names[9].
  plan.copies.push_back({3, 0, "Mail", "http://mail/", "", "F\\Links 03", "F\\Links 03\\Mail.url", {}});
  plan.copies.push_back({10, 4, "", "http://untitled/", "", "F\\Links 10", "F\\Links 10\\_.url", {}});
  // The text in the skip's last cell is the sentence given here, not one made from the SkipReason
  // value.
  plan.skipped.push_back({1, "News", SkipReason::FolderMissing, "no folder \"Links 01\"", 0});
  // The folders by the names the handheld tree shows, with the Favorites folder each pairs with;
  // one without a name by its number.
  std::vector<std::string> names = {"News", "Mail", "Daily", "", "", "", "", "", "", ""};
  const PreviewLists lists = SynchronizePreview(plan, "", names);

  EXPECT_EQ(lists.title, "Preview Synchronize");
  EXPECT_EQ(lists.summary,
            "Synchronize would copy 2 links to the computer and skip 1.\nNothing has been written.");
  // An ASSERT, because the lines below index both tables and would read past the end if one were
  // absent.
  ASSERT_EQ(lists.tables.size(), 2U);
  EXPECT_EQ(lists.tables[0].caption, "To be copied (2):");
  EXPECT_EQ(lists.tables[0].columns, (std::vector<std::string>{"Folder", "Title", "Address", "File"}));
  EXPECT_EQ(lists.tables[0].rows,
            (Rows{{"Daily (Links 03)", "Mail", "http://mail/", "F\\Links 03\\Mail.url"},
                  {"Bookmark 10 (Links 10)", "(no title)", "http://untitled/", "F\\Links 10\\_.url"}}));
  EXPECT_EQ(lists.tables[1].caption, "Not to be copied (1):");
  EXPECT_EQ(lists.tables[1].rows, (Rows{{"News (Links 01)", "News", "no folder \"Links 01\""}}));
  EXPECT_EQ(PairedFolderName(names, 1), "News (Links 01)");
  // The percent signs belong to the name. Were the name put into a pattern first and the number
  // filled in afterwards, its own %2 and %1 would be replaced too.
  names[1] = "50%2 off %1";
  EXPECT_EQ(PairedFolderName(names, 2), "50%2 off %1 (Links 02)");
  EXPECT_EQ(PairedFolderName({}, 7), "Bookmark 07 (Links 07)");  // a tree without a database
}

TEST(SynchronizePreview, SummarySaysWhenThereIsNothingToDoAndWhenThePassWillAskFirst) {
  SyncPlan oneCopy;
  oneCopy.copies.push_back({1, 0, "A", "http://a/", "", "k", "k\\A.url", {}});
  // The name is printed when a case fails. The duplicates text only switches the warning on: its
  // own line, "Bookmark 01: A", does not appear in the expected summary.
  const struct {
    const char* name;
    SyncPlan plan;
    const char* duplicates;
    std::string summary;
  } cases[] = {
      {"nothing to do",
       {},
       "",
       "Synchronize would copy nothing: every handheld link is in its \"Links\" folder already.\n"
       "Nothing has been written."},
      {"one link", oneCopy, "",
       "Synchronize would copy 1 link to the computer and skip 0.\nNothing has been written."},
      {"duplicates", oneCopy, "Bookmark 01: A\r\n",
       "Synchronize would copy 1 link to the computer and skip 0.\nSome handheld links share a title: "
       "Synchronize will first ask whether to go on. The lists are what it does when the answer is Yes.\n"
       "Nothing has been written."},
  };
  // No folder names are passed, although the plan has a copy for folder 1: a short name list must
  // not break the preview.
  for (const auto& c : cases)
    EXPECT_EQ(SynchronizePreview(c.plan, c.duplicates, {}).summary, c.summary) << c.name;
}

TEST(ImportPreview, ListsWhereEachLinkGoesWhatIsLeftOutAndTheNotes) {
  ImportOutcome planned;
  planned.intoHandheld = true;
  planned.folderName = "Work";
  // The count is a field apart from the list of placed links, so the two are kept equal by hand
  // here and again where one link is taken away.
  planned.imported = 2;
  planned.placed = {{"Docs", "https://docs/", "Work"}, {"", "https://x/", "Work"}};
  planned.skipped = {{"Run", "javascript:x", "it is a bookmarklet"}};
  planned.notes = {"The folder's name was cut."};
  const PreviewLists lists = ImportPreview(planned);

  EXPECT_EQ(lists.title, "Import Bookmarks");
  EXPECT_EQ(
      lists.summary,
      "2 links would be imported into handheld folder \"Work\", 1 left out.\nThe folder's name was cut.\n"
      "Nothing has been imported yet: \"Import\" goes on, \"Cancel\" leaves everything as it is.");
  ASSERT_EQ(lists.tables.size(), 2U);
  EXPECT_EQ(lists.tables[0].caption, "To be imported (2):");
  EXPECT_EQ(lists.tables[0].columns, (std::vector<std::string>{"Title", "Address", "Into"}));
  EXPECT_EQ(lists.tables[0].rows,
            (Rows{{"Docs", "https://docs/", "Work"}, {"(no title)", "https://x/", "Work"}}));
  EXPECT_EQ(lists.tables[1].caption, "Not to be imported (1):");
  EXPECT_EQ(lists.tables[1].rows, (Rows{{"Run", "javascript:x", "it is a bookmarklet"}}));

  planned.imported = 1;
  planned.placed.pop_back();
  EXPECT_THAT(ImportPreview(planned).summary, HasSubstr("1 link would be imported"));
  // Checks the plural by its absence: "1 link would" does not contain "links would", so a sentence
  // that always used the plural would fail here.
  EXPECT_THAT(ImportPreview(planned).summary, Not(HasSubstr("links would")));
}

}  // namespace
}  // namespace linkstow
