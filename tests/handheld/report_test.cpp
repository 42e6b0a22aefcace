// SPDX-License-Identifier: GPL-3.0-or-later
#include "handheld/report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/commands.h"
#include "handheld/database_fixtures.h"
#include "handheld/palm_date.h"
#include "support/fake_seams.h"

namespace linkstow {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// One row of the table: seconds since the start of 1970 and the date they stand for. The date goes
// down to minutes only.
struct DateCase {
  std::uint32_t seconds;
  DateTime expected;
};

class PalmDates : public ::testing::TestWithParam<DateCase> {};

TEST_P(PalmDates, CountUnsignedSecondsFrom1970) {
  EXPECT_EQ(PalmSecondsToDate(GetParam().seconds), GetParam().expected);
}

// Leftover seconds are dropped, not rounded: 86399 is 23:59:59 and gives 23:59. From 0x80000000
// on, a signed 32-bit reading would turn negative and give a date before 1970, so the last two
// steps of the range are tried as well.
INSTANTIATE_TEST_SUITE_P(Table, PalmDates,
                         ::testing::Values(DateCase{0, {1970, 1, 1, 0, 0}},
                                           DateCase{86400, {1970, 1, 2, 0, 0}},
                                           DateCase{86399, {1970, 1, 1, 23, 59}},
                                           DateCase{0x80000000U, {2038, 1, 19, 3, 14}},
                                           DateCase{951782400, {2000, 2, 29, 0, 0}},  // a leap day
                                           DateCase{0xFFFFFFFFU, {2106, 2, 7, 6, 28}}));

// Hour 0 shows as 12 AM and hour 12 as 12 PM; later hours lose 12, so 23 becomes 11 PM. Month, day
// and hour are padded to two digits.
TEST(FormatDateTime, ShowsMonthDayYearAndTwelveHourTime) {
  EXPECT_EQ(FormatDateTime({1970, 1, 1, 0, 0}), "01/01/1970 12:00 AM");
  EXPECT_EQ(FormatDateTime({2038, 1, 19, 3, 14}), "01/19/2038 03:14 AM");
  EXPECT_EQ(FormatDateTime({2004, 12, 31, 12, 5}), "12/31/2004 12:05 PM");
  EXPECT_EQ(FormatDateTime({2004, 7, 4, 23, 59}), "07/04/2004 11:59 PM");
}

pdb::HeaderBytes Header(const pdb::PdbHeader& h) { return pdb::EncodeHeader(h); }

// Most number fields are shown as text: their stored bytes, high byte first, up to the first zero.
// The seed 0x31320033 gives "12" and its last byte is never reached, while the offset 0x00000058
// starts with a zero and shows nothing.
TEST(DatabaseInfoReport, ListsEveryFieldAsThePartSays) {
  pdb::PdbHeader h;
  h.name = pdb::TextField<32>("Blazer Bookmarks");
  h.attributes = 0x4142;  // "AB"
  h.version = 0x0031;     // a zero first byte: nothing shown
  h.creationDate = 0;
  h.modificationDate = 86400;
  h.lastBackupDate = 0x80000000U;
  h.modificationNumber = 0x41004200;  // two 16-bit characters, low byte first: U+0041, U+0042
  h.appInfoOffset = 0x00000058;
  h.sortInfoOffset = 0x61626364;
  h.type = pdb::TextField<4>("DATA");
  h.creator = {0, 'B', 'L', 'Z'};
  h.uniqueIdSeed = 0x31320033;
  h.nextRecordList = 0;
  // Only the low byte of the count is reported: 300 is 0x012C, and 0x2C is 44.
  h.recordCount = 300;
  EXPECT_EQ(DatabaseInfoReport(Header(h)),
            "name: Blazer Bookmarks\r\n"
            "attrib: AB\r\n"
            "version: \r\n"
            "creationdate: 01/01/1970 12:00 AM\r\n"
            "moddate: 01/02/1970 12:00 AM\r\n"
            "lastbackup: 01/19/2038 03:14 AM\r\n"
            "modnumber: AB\r\n"
            "app: \r\n"
            "sort: abcd\r\n"
            "type: DATA\r\n"
            "creator: \r\n"
            "unique: 12\r\n"
            "next: \r\n"
            "records: 44\r\n");
}

TEST(DatabaseInfoReport, ShowsFieldTextsFromWindows1252AndWideModificationNumbers) {
  pdb::PdbHeader h;
  h.name = pdb::TextField<32>(std::string(32, '\xE9'));  // no zero byte: all 32 shown
  h.modificationNumber = 0x06000000;                     // modification number 0x06000000: U+0006
  std::string expectedName;
  for (int i = 0; i < 32; ++i) expectedName += "\u00E9";
  const std::string report = DatabaseInfoReport(Header(h));
  EXPECT_THAT(report, StartsWith("name: " + expectedName + "\r\n"));
  EXPECT_THAT(report, HasSubstr("\r\nmodnumber: \x06\r\n"));

  // The stored bytes 3D D8 00 DC pair up as 0xD83D and 0xDC00, which join to 0x10000 + 0x3D *
  // 0x400 + 0 = 0x1F400.
  h.modificationNumber = 0x3DD800DC;  // U+D83D U+DC00: one character beyond the 16-bit range
  EXPECT_THAT(DatabaseInfoReport(Header(h)), HasSubstr("\r\nmodnumber: \U0001F400\r\n"));
  // The zero first byte does not end the text here, because the unit 00 DC as a whole is not zero.
  // It becomes the replacement character and the "A" after it is still shown.
  h.modificationNumber = 0x00DC4100;  // a lone low surrogate
  EXPECT_THAT(DatabaseInfoReport(Header(h)), HasSubstr("\r\nmodnumber: \uFFFDA\r\n"));
  h.modificationNumber = 5;  // the usual case: the first byte is zero
  EXPECT_THAT(DatabaseInfoReport(Header(h)), HasSubstr("\r\nmodnumber: \r\n"));
}

// Each call shows two messages, the text "32" and then the report, so two calls leave four.
TEST(ShowDatabaseInfo, ShowsThirtyTwoThenTheReportOfTheLastHeader) {
  MainWindowState state;
  test_support::FakeSeams fakes;
  // An all-zero header is still reported: texts are empty and the dates read as the start of 1970.
  ShowDatabaseInfo(state, fakes.seams);  // before any load the header is all zero
  pdb::PdbHeader h = test_support::SampleHeader();
  state.session.lastHeader = Header(h);
  ShowDatabaseInfo(state, fakes.seams);

  ASSERT_EQ(fakes.messages.shown.size(), 4U);
  EXPECT_EQ(fakes.messages.shown[0].text, "32");
  EXPECT_THAT(fakes.messages.shown[1].text, StartsWith("name: \r\nattrib: \r\nversion: \r\n"
                                                       "creationdate: 01/01/1970 12:00 AM\r\n"));
  EXPECT_EQ(fakes.messages.shown[2].text, "32");
  EXPECT_EQ(fakes.messages.shown[3].text, DatabaseInfoReport(Header(h)));
  for (const auto& message : fakes.messages.shown) {
    EXPECT_EQ(message.buttons, MessageButtons::Ok);
    EXPECT_EQ(message.icon, MessageIcon::None);
    EXPECT_EQ(message.title, kProgramTitle);
  }
}

}  // namespace
}  // namespace linkstow
