// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/code_page.h"

#include <gtest/gtest.h>

#include <string>

namespace linkstow::text {
namespace {

struct Sample {
  CodePage codePage;
  std::string utf8;
  std::string bytes;
};

// "Bookmarks" in each set's own language, and the bytes a handheld sold there holds for it.
const Sample kSamples[] = {
    {CodePage::Windows1252, "Lesezeichen f\u00FCr Caf\u00E9s \u20AC", "Lesezeichen f\xFCr Caf\xE9s \x80"},
    {CodePage::ShiftJis, "\u30D6\u30C3\u30AF\u30DE\u30FC\u30AF",
     "\x83\x75\x83\x62\x83\x4E\x83\x7D\x81\x5B\x83\x4E"},
    {CodePage::ShiftJis, "\u65E5\u672C\u8A9E \uFF71",
     "\x93\xFA\x96\x7B\x8C\xEA \xB1"},  // half-width kana: 1 byte
    {CodePage::Gbk, "\u4E66\u7B7E", "\xCA\xE9\xC7\xA9"},
    {CodePage::Big5, "\u66F8\u7C64", "\xAE\xD1\xC5\xD2"},
    {CodePage::Windows1250, "Zak\u0142adki",
     "Zak\xB3"
     "adki"},
    {CodePage::Windows1251, "\u0417\u0430\u043A\u043B\u0430\u0434\u043A\u0438",
     "\xC7\xE0\xEA\xEB\xE0\xE4\xEA\xE8"},
    {CodePage::Windows1253, "\u03A3\u03B5\u03BB\u03B9\u03B4\u03BF\u03B4\u03B5\u03AF\u03BA\u03C4\u03B5\u03C2",
     "\xD3\xE5\xEB\xE9\xE4\xEF\xE4\xE5\xDF\xEA\xF4\xE5\xF2"},
};

TEST(CodePage, EachSetReadsAndWritesItsOwnLanguage) {
  for (const Sample& s : kSamples) {
    SCOPED_TRACE(std::string(CodePageName(s.codePage)));
    EXPECT_EQ(Decode(s.codePage, s.bytes), s.utf8);
    EXPECT_EQ(Encode(s.codePage, s.utf8), s.bytes);
    EXPECT_EQ(EncodedSize(s.codePage, s.utf8), s.bytes.size());
    EXPECT_EQ(FirstUnencodable(s.codePage, s.utf8), "");
    // ASCII around the characters stays ASCII, even where a trail byte of a double-byte set
    // would be an ASCII letter.
    EXPECT_EQ(Decode(s.codePage, "http://x/" + s.bytes + "?q=A"), "http://x/" + s.utf8 + "?q=A");
  }
}

// A byte that is no part of a character (a name the handheld cut inside a double-byte
// character, a title written in another set) reads as a character of its own and is written
// back as the byte it was.
TEST(CodePage, AByteThatIsNoCharacterSurvivesTheRoundTrip) {
  const std::string cutInHalf = "\x93\xFA\x96";  // 日 and the first byte of 本
  const std::string badTrail =
      "\x83\x20"
      "A\xFD";  // a lead byte before a space; 0xFD leads nothing
  for (const std::string& bytes : {cutInHalf, badTrail}) {
    const std::string utf8 = Decode(CodePage::ShiftJis, bytes);
    EXPECT_EQ(Encode(CodePage::ShiftJis, utf8), bytes);
    EXPECT_EQ(FirstUnencodable(CodePage::ShiftJis, utf8), "");
  }
  EXPECT_EQ(Decode(CodePage::ShiftJis, cutInHalf), "\u65E5\U0010FF96");
  // 0xED 0x40 and 0xFA 0x5C are one kanji, which is written as 0xFA 0x5C: the first is kept.
  EXPECT_EQ(Decode(CodePage::ShiftJis, "\xED\x40\xFA\x5C"), "\U0010FFED\U0010FF40\u7E8A");
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  for (const CodePage codePage : kCodePages) {
    SCOPED_TRACE(std::string(CodePageName(codePage)));
    EXPECT_EQ(Encode(codePage, Decode(codePage, all)), all);
  }
}

TEST(CodePage, ACharacterTheSetLacksIsNamed) {
  const struct {
    CodePage codePage;
    std::string utf8;
    std::string lacking;
  } cases[] = {
      {CodePage::Windows1252, "\u65E5\u672C", "\u65E5"},
      {CodePage::ShiftJis, "Caf\u00E9 \u65E5", "\u00E9"},  // no best fit: é is not written as e
      {CodePage::Gbk, "\u4E66\u0142", "\u0142"},
      {CodePage::Big5, "\u66F8\u30D6", "\u30D6"},
      {CodePage::Windows1251, "\u0417\u00E9", "\u00E9"},
      {CodePage::Windows1253, "\u03A3\u0416", "\u0416"},
      {CodePage::ShiftJis, "ok \xC3", "\xC3"},  // cut-off UTF-8
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(CodePageName(c.codePage)) + " " + c.utf8);
    EXPECT_EQ(Encode(c.codePage, c.utf8), std::nullopt);
    EXPECT_EQ(EncodedSize(c.codePage, c.utf8), std::nullopt);
    EXPECT_EQ(FirstUnencodable(c.codePage, c.utf8), c.lacking);
  }
}

// A field of 16 bytes takes eight characters of two bytes, and never the first half of a ninth.
TEST(CodePage, AFixedFieldIsCutAtACharacterBoundary) {
  const std::string kana = "\u30D6\u30C3\u30AF\u30DE\u30FC\u30AF\u96C6\u4E00\u89A7";  // 9 × 2 bytes
  EXPECT_EQ(LeftFitting(CodePage::ShiftJis, kana, 16), "\u30D6\u30C3\u30AF\u30DE\u30FC\u30AF\u96C6\u4E00");
  EXPECT_EQ(LeftFitting(CodePage::ShiftJis, "A" + kana, 16), "A\u30D6\u30C3\u30AF\u30DE\u30FC\u30AF\u96C6");
  EXPECT_EQ(LeftFitting(CodePage::ShiftJis, "\uFF71\uFF72" + kana, 16),
            "\uFF71\uFF72\u30D6\u30C3\u30AF\u30DE\u30FC\u30AF\u96C6");
  EXPECT_EQ(LeftFitting(CodePage::ShiftJis, "News", 16), "News");
  // Windows-1252 counts one byte a character, as the field always has.
  EXPECT_EQ(LeftFitting(CodePage::Windows1252, "Caf\u00E9s and bars of Paris", 16), "Caf\u00E9s and bars o");
  // A character the set lacks stays in the cut, so that the refusal can name it.
  EXPECT_EQ(LeftFitting(CodePage::ShiftJis, "\u0142" + kana, 16),
            "\u0142\u30D6\u30C3\u30AF\u30DE\u30FC\u30AF\u96C6");
}

TEST(CodePage, IsNamedByItsUsualNamesAndNumbers) {
  for (const CodePage codePage : kCodePages) {
    EXPECT_EQ(CodePageFromText(CodePageName(codePage)), codePage);
    EXPECT_EQ(CodePageFromText(std::to_string(CodePageNumber(codePage))), codePage);
  }
  EXPECT_EQ(CodePageFromText("Shift_JIS"), CodePage::ShiftJis);
  EXPECT_EQ(CodePageFromText("CP932"), CodePage::ShiftJis);
  EXPECT_EQ(CodePageFromText("GB2312"), CodePage::Gbk);
  EXPECT_EQ(CodePageFromText("Big5"), CodePage::Big5);
  EXPECT_EQ(CodePageFromText("utf-8"), std::nullopt);
  EXPECT_EQ(CodePageFromText(""), std::nullopt);
  EXPECT_EQ(CodePageFromText("437"), std::nullopt);
}

}  // namespace
}  // namespace linkstow::text
