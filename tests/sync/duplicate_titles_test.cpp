// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/duplicate_titles.h"

#include <gtest/gtest.h>

#include "app/commands.h"
#include "platform/text.h"
#include "sync/sync_fixture.h"

namespace linkstow::test_support {
namespace {

using DuplicateTitles = SyncFixture;

TEST_F(DuplicateTitles, EachPartnerIsReportedUnderItsOwnFolderInTheOrderTheOuterLoopMeetsIt) {
  AddHandheldLink(1, "News", "http://a/");
  AddHandheldLink(3, "News", "http://b/");
  EXPECT_EQ(DuplicateTitleReport(state.session.handheld), "Bookmark 03: News\r\nBookmark 01: News\r\n");
}

TEST_F(DuplicateTitles, ThreeLinksOfOneTitleGiveSixLinesAndTheSameFolderCountsToo) {
  AddHandheldLink(2, "Mail", "http://1/");
  AddHandheldLink(2, "Mail", "http://2/");
  AddHandheldLink(10, "Mail", "http://3/");
  AddHandheldLink(4, "Other", "http://4/");
  EXPECT_EQ(DuplicateTitleReport(state.session.handheld),
            "Bookmark 02: Mail\r\nBookmark 10: Mail\r\n"    // partners of the first link of folder 2
            "Bookmark 02: Mail\r\nBookmark 10: Mail\r\n"    // of the second
            "Bookmark 02: Mail\r\nBookmark 02: Mail\r\n");  // of the link in folder 10
}

TEST_F(DuplicateTitles, TitlesThatDifferInLetterCaseOnlyAreNotDuplicates) {
  AddHandheldLink(1, "News", "http://a/");
  AddHandheldLink(1, "news", "http://a/");
  AddHandheldLink(2, "News ", "http://a/");
  EXPECT_EQ(DuplicateTitleReport(state.session.handheld), "");
}

TEST_F(DuplicateTitles, TheReportIsBuiltOnlyUntilItIsLongerThanTheLimit) {
  for (int i = 0; i < 4; ++i) AddHandheldLink(1, "Same", "http://s/");
  const std::string whole = DuplicateTitleReport(state.session.handheld);
  EXPECT_EQ(whole.size(), 12 * 19U);
  EXPECT_EQ(DuplicateTitleReport(state.session.handheld, 38), whole.substr(0, 57));  // three lines: past 38
  EXPECT_EQ(DuplicateTitleReport(state.session.handheld, 37), whole.substr(0, 38));  // two lines: past 37
}

TEST_F(DuplicateTitles, ThousandsOfLinksOfOneTitleGiveTheCutWarning) {
  // The whole report would hold 20000 x 19999 lines; only its first 127 characters are shown.
  for (int i = 0; i < 20000; ++i) AddHandheldLink(1 + i % 10, "Same", "http://s/");
  fakes.messages.answers = {Answer::No};
  EXPECT_EQ(Synchronize(state, fakes.seams).end, SyncEnd::Declined);
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  std::string lines;  // the first link's partners in its own folder come first
  for (int i = 0; i < 7; ++i) lines += "Bookmark 01: Same\r\n";
  EXPECT_EQ(fakes.messages.shown[0].text,
            std::string(kDuplicateWarning) + "\r\n\r\n" + lines.substr(0, 127) + "...");
}

TEST(DuplicateTitleWarning, HoldsTheAdviceTwoLineBreaksAndTheReport) {
  EXPECT_EQ(
      DuplicateTitleWarning("Bookmark 03: News\r\n"),
      "We advise you to rename duplicate title links (even though URL links are different) on your Palm "
      "device to avoid conflicts during synchronization.  Are you sure you want to continue?\r\n\r\n"
      "Bookmark 03: News\r\n");
}

TEST(DuplicateTitleWarning, ReportsLongerThan127CharactersAreCutAndEndInDots) {
  const std::string prefix = std::string(kDuplicateWarning) + "\r\n\r\n";
  const std::string exact(127, 'x');
  EXPECT_EQ(DuplicateTitleWarning(exact), prefix + exact);
  EXPECT_EQ(DuplicateTitleWarning(exact + "y"), prefix + exact + "...");

  // Characters are counted, not bytes: 127 two-byte letters stay whole.
  std::string wide;
  for (int i = 0; i < 130; ++i) wide += "\u00E9";
  const std::string shown = DuplicateTitleWarning(wide).substr(prefix.size());
  EXPECT_EQ(text::CharacterCount(shown), 130U);
  EXPECT_EQ(shown, text::LeftCharacters(wide, 127) + "...");
}

TEST(DuplicateTitleWarning, TheCutMayFallBetweenCarriageReturnAndLineFeed) {
  // Seven lines of 16 characters and the eighth up to its CR make 127; the LF is cut off.
  std::string report;
  for (int i = 0; i < 8; ++i) report += "Bookmark 01: M\r\n";
  const std::string shown = DuplicateTitleWarning(report).substr(std::string(kDuplicateWarning).size() + 4);
  EXPECT_EQ(shown.size(), 130U);
  EXPECT_EQ(shown.substr(shown.size() - 5), "M\r...");
}

}  // namespace
}  // namespace linkstow::test_support
