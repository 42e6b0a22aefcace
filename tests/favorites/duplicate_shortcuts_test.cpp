// SPDX-License-Identifier: GPL-3.0-or-later
#include "favorites/duplicate_shortcuts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "favorites/comparable_address.h"

namespace linkstow {
namespace {

// Pins down when two favorites count as the same page, and how shortcuts are grouped by that rule.
// The parameterized cases put pairs of addresses through ComparableAddress and compare the
// results. The later tests hand whole lists to FindDuplicateShortcuts, whose report separates
// groups sharing an address from shortcuts that have none. Everything runs on literal strings, so
// no files are touched.
struct AddressCase {
  const char* a;
  const char* b;
  bool same;
};

class AddressComparison : public ::testing::TestWithParam<AddressCase> {};

TEST_P(AddressComparison, TellsTheSamePageByItsAddress) {
  const AddressCase& c = GetParam();
  // Comparing the equality with `same` lets one body check pairs that must match and pairs that
  // must differ.
  EXPECT_EQ(ComparableAddress(c.a) == ComparableAddress(c.b), c.same) << c.a << " / " << c.b;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddressComparison,
    ::testing::Values(AddressCase{"HTTP://Example.COM/", "http://example.com", true},
                      AddressCase{"http://example.com/news/", "http://example.com/news", true},
                      AddressCase{"http://example.com/?q=1", "http://example.com?q=1", true},
                      AddressCase{"  http://example.com  ", "http://example.com", true},
                      AddressCase{"http://User@EXAMPLE.com/", "http://User@example.com", true},
                      AddressCase{"http://example.com:8080/", "http://EXAMPLE.com:8080", true},
                      // What follows the host is case-sensitive: these may be two pages.
                      AddressCase{"http://example.com/A", "http://example.com/a", false},
                      AddressCase{"http://example.com/?q=A", "http://example.com/?q=a", false},
                      AddressCase{"http://user@example.com/", "http://USER@example.com/", false},
                      AddressCase{"http://example.com", "https://example.com", false},
                      AddressCase{"http://example.com//", "http://example.com", false},
                      AddressCase{"http://example.com/#Top", "http://example.com#top", false},
                      AddressCase{"MAILTO:Jane@Example.com", "mailto:Jane@Example.com", true},
                      AddressCase{"file:///C:/Docs/", "FILE:///C:/Docs", true}));

TEST(DuplicateShortcuts, GroupsSharedAddressesAndListsShortcutsWithoutOne) {
  // The expectations below pick entries by position, so a new entry belongs at the end: 0, 3 and 5
  // share one address, 1 and 6 another, 2 and 4 have none, and 7 stands alone.
  const std::vector<ShortcutEntry> shortcuts{
      {"/f/News.url", "News", "http://news.example/"},
      {"/f/Mail.url", "Mail", "http://mail.example"},
      {"/f/Empty.url", "Empty", ""},
      {"/f/Old/News.url", "News", "HTTP://NEWS.example"},
      {"/f/Old/Blank.url", "Blank", "   "},
      {"/f/Old/Deep/news again.url", "news again", "http://news.example"},
      {"/f/Mail2.url", "Mail", "http://mail.example/"},
      {"/f/Alone.url", "Alone", "http://alone.example"},
  };
  const DuplicateReport report = FindDuplicateShortcuts(shortcuts);
  // Stops the test here on a wrong count, since the next lines index both groups.
  ASSERT_EQ(report.duplicates.size(), 2U);
  // The group carries the comparable form, not the text of its first shortcut, which ends in a
  // slash.
  EXPECT_EQ(report.duplicates[0].address, "http://news.example");
  EXPECT_EQ(report.duplicates[0].shortcuts,
            (std::vector<ShortcutEntry>{shortcuts[0], shortcuts[3], shortcuts[5]}));
  EXPECT_EQ(report.duplicates[1].shortcuts, (std::vector<ShortcutEntry>{shortcuts[1], shortcuts[6]}));
  // An address of spaces counts as none, and the two blanks don't form a group of duplicates.
  EXPECT_EQ(report.withoutAddress, (std::vector<ShortcutEntry>{shortcuts[2], shortcuts[4]}));
}

TEST(DuplicateShortcuts, FindsNothingInAFolderWithoutDuplicates) {
  const DuplicateReport report =
      FindDuplicateShortcuts({{"/f/A.url", "A", "http://a.example"}, {"/f/B.url", "B", "http://b.example"}});
  EXPECT_TRUE(report.duplicates.empty());
  EXPECT_TRUE(report.withoutAddress.empty());
}

}  // namespace
}  // namespace linkstow
