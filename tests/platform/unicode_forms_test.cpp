// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-16 (the Windows file system's and console's text) and UTF-7 (the values of a shortcut's
// wide section) beside the program's UTF-8.

#include <gtest/gtest.h>

#include <string>

#include "platform/utf16.h"
#include "platform/utf7.h"

namespace linkstow::text {
namespace {

struct Form {
  const char* name;
  std::string utf8;
  std::u16string utf16;
  std::string utf7;  // as ToUtf7 writes it
};

void PrintTo(const Form& row, std::ostream* os) { *os << row.name; }

class UnicodeForms : public ::testing::TestWithParam<Form> {};

TEST_P(UnicodeForms, ConvertBothWays) {
  const Form& form = GetParam();
  EXPECT_EQ(ToUtf16(form.utf8), form.utf16);
  EXPECT_EQ(FromUtf16(form.utf16), form.utf8);
  EXPECT_EQ(ToUtf7(form.utf8), form.utf7);
  EXPECT_EQ(FromUtf7(form.utf7), form.utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UnicodeForms,
    ::testing::Values(Form{"Empty", "", u"", ""},
                      Form{"Ascii", "http://a.example/x?y=1", u"http://a.example/x?y=1",
                           "http://a.example/x?y=1"},
                      Form{"PlusSign", "a+b", u"a+b", "a+-b"},
                      Form{"Accented", "Caf\u00E9", u"Caf\u00E9", "Caf+AOk-"},
                      Form{"Japanese", "\u65E5\u672C News", u"\u65E5\u672C News", "+ZeVnLA- News"},
                      Form{"Cyrillic", "\u041D\u043E\u0432\u043E\u0441\u0442\u0438",
                           u"\u041D\u043E\u0432\u043E\u0441\u0442\u0438", "+BB0EPgQyBD4EQQRCBDg-"},
                      // Outside the Basic Multilingual Plane: a surrogate pair in UTF-16.
                      Form{"Emoji", "\U0001F600!", u"\U0001F600!", "+2D3eAA-!"},
                      // Neither is a direct character of UTF-7.
                      Form{"BackslashAndTilde", "\\~", u"\\~", "+AFwAfg-"}),
    [](const auto& param) { return std::string(param.param.name); });

// The examples of RFC 2152, as other writers set them down: a run ended by any character that
// is no Base64 digit, without "-", and "-" after a run taken as its end mark.
TEST(Utf7, ReadsRunsEndedWithoutTheirMark) {
  EXPECT_EQ(FromUtf7("A+ImIDkQ."), "A\u2262\u0391.");
  EXPECT_EQ(FromUtf7("Hi Mom -+Jjo--!"), "Hi Mom -\u263A-!");
  EXPECT_EQ(FromUtf7("+ZeVnLIqe-"), "\u65E5\u672C\u8A9E");
  EXPECT_EQ(FromUtf7("+-+-"), "++");
  // A "+" at the very end, and a byte outside ASCII (as Windows-1252), are kept.
  EXPECT_EQ(FromUtf7("a+"), "a");
  EXPECT_EQ(FromUtf7("caf\xE9"), "caf\u00E9");
}

// The two halves of a surrogate pair in runs of their own still make one character, after plain
// text as at the start; plain text alone comes back as it was.
TEST(Utf7, JoinsAPairSplitOverTwoRuns) {
  EXPECT_EQ(FromUtf7("+2D0-+3gA-"), "\U0001F600");
  EXPECT_EQ(FromUtf7("https://x/+2D0-+3gA-?q"), "https://x/\U0001F600?q");
  EXPECT_EQ(FromUtf7("https://example.com/a?b=c"), "https://example.com/a?b=c");
}

// A Windows name may hold a surrogate without its partner: it goes to UTF-8 and back unchanged,
// so the file can still be opened by the name a listing gave.
TEST(Utf16, ALoneSurrogateSurvivesTheRoundTrip) {
  const std::u16string lone{u'a', static_cast<char16_t>(0xD800), u'b', static_cast<char16_t>(0xDC01)};
  EXPECT_EQ(ToUtf16(FromUtf16(lone)), lone);
}

TEST(Utf16, ABrokenUtf8SequenceBecomesTheReplacementCharacter) {
  EXPECT_EQ(ToUtf16("a\xFF"
                    "b\xE6\x97"),
            u"a\uFFFDb\uFFFD\uFFFD");
  EXPECT_EQ(ToUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");  // an overlong "/" is no "/"
}

}  // namespace
}  // namespace linkstow::text
