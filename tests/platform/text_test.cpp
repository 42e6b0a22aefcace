// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "platform/error.h"

namespace linkstow::text {
namespace {

TEST(Windows1252, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = FromWindows1252(all);
  EXPECT_EQ(ToWindows1252(utf8), all);
}

TEST(Windows1252, MapsTheHighRangeToUnicode) {
  EXPECT_EQ(FromWindows1252("\x80"), "\u20AC");
  EXPECT_EQ(FromWindows1252("caf\xE9"), "caf\u00E9");
  EXPECT_EQ(FromWindows1252("\x9F"), "\u0178");
  EXPECT_EQ(FromWindows1252("\x81"), "\u0081");
}

TEST(Windows1252, ReportsCharactersItCannotHold) {
  EXPECT_EQ(ToWindows1252("\u65E5\u672C"), std::nullopt);
  EXPECT_EQ(FirstUnrepresentable("ab\u65E5c"), "\u65E5");
  EXPECT_EQ(FirstUnrepresentable("caf\u00E9"), "");
  EXPECT_EQ(ToWindows1252("\xC3"), std::nullopt);  // cut-off UTF-8
  try {
    ToWindows1252OrThrow("a\u2603", "The title");
    FAIL() << "no error raised";
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find("\u2603"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("The title"), std::string::npos);
  }
}

TEST(CaseFolding, CoversTheWindows1252Letters) {
  EXPECT_EQ(ToLower("Bookmarks.PDB"), "bookmarks.pdb");
  EXPECT_EQ(ToLower("\u00C9T\u00C9 \u0160\u0152\u017D\u0178"), "\u00E9t\u00E9 \u0161\u0153\u017E\u00FF");
  EXPECT_EQ(ToLower("\u00D7"), "\u00D7");  // the multiplication sign is no letter
  EXPECT_TRUE(EqualsIgnoreCase("LSW-HotsyncID", "LSW-HotSyncID"));
  EXPECT_LT(CompareIgnoreCase("A.url", "b.url"), 0);
  EXPECT_GT(CompareIgnoreCase("a", "A"), 0);  // ties broken by the exact text
}

// Long runs of ASCII are converted whole, eight bytes at a time: wherever a byte of another kind
// falls in such a run, at every offset, the whole text converts as its characters do one by one.
TEST(Conversions, ARunOfAsciiGivesWhatTheCharactersGiveOneByOne) {
  const std::string odd[] = {"\xE9", "\x80", "\x9F", "\x81"};  // Windows-1252 bytes
  for (const std::string& byte : odd) {
    for (std::size_t before = 0; before <= 17; ++before) {
      for (const std::size_t after : {0U, 3U, 8U, 9U}) {
        const std::string cp1252 = std::string(before, 'A') + byte + std::string(after, 'z');
        std::string expectedUtf8;
        for (const char c : cp1252) expectedUtf8 += FromWindows1252(std::string(1, c));
        const std::string utf8 = FromWindows1252(cp1252);
        EXPECT_EQ(utf8, expectedUtf8) << before << " " << after;
        EXPECT_EQ(ToWindows1252(utf8), cp1252) << before << " " << after;
        EXPECT_TRUE(IsUtf8(utf8));
        EXPECT_FALSE(IsUtf8(cp1252)) << before << " " << after;
        EXPECT_EQ(FromUtf8OrWindows1252(cp1252), utf8) << before << " " << after;
        EXPECT_EQ(FromUtf8OrWindows1252(utf8), utf8) << before << " " << after;
        EXPECT_EQ(ToLower(utf8),
                  std::string(before, 'a') + ToLower(FromWindows1252(byte)) + std::string(after, 'z'));
        EXPECT_EQ(ToWindows1252(std::string(before, 'a') + "\u2603" + std::string(after, 'b')), std::nullopt);
      }
    }
  }
  // A cut-off sequence after a long run is kept byte for byte by ToLower, refused by the others.
  const std::string cut = std::string(12, 'Q') + "\xC3";
  EXPECT_EQ(ToLower(cut), std::string(12, 'q') + "\xC3");
  EXPECT_EQ(ToWindows1252(cut), std::nullopt);
  EXPECT_FALSE(IsUtf8(cut));
}

// IsUtf8 accepts exactly the texts NextCodePoint decodes whole (every lead byte with every second
// byte, the rest continuation bytes, cut off or not); EqualsIgnoreCase, which folds ASCII texts
// letter by letter, answers as comparing the lower-cased texts does.
TEST(Conversions, IsUtf8AcceptsWhatTheDecoderDecodes) {
  const auto decodes = [](std::string_view bytes) {
    for (std::size_t pos = 0; pos < bytes.size();) {
      if (!NextCodePoint(bytes, pos)) return false;
    }
    return true;
  };
  for (int lead = 0x80; lead <= 0xFF; ++lead) {
    for (int second = 0; second <= 0xFF; ++second) {
      for (const std::size_t tail : {0U, 1U, 2U}) {
        const std::string bytes = "ab" + std::string(1, static_cast<char>(lead)) +
                                  std::string(1, static_cast<char>(second)) + std::string(tail, '\x80') + "z";
        EXPECT_EQ(IsUtf8(bytes), decodes(bytes)) << lead << " " << second << " " << tail;
        const std::string cut = bytes.substr(0, bytes.size() - 1 - tail);
        EXPECT_EQ(IsUtf8(cut), decodes(cut)) << lead << " " << second << " cut";
      }
    }
  }
  for (const auto& [a, b] : {std::pair{"[InternetShortcut.W]", "[internetshortcut.w]"},
                             {"Desktop.INI", "desktop.ini"},
                             {"abc", "abd"},
                             {"abc", "abcd"},
                             {"\u00C9t\u00E9", "\u00E9T\u00C9"},
                             {"\u0130", "i"}}) {
    EXPECT_EQ(EqualsIgnoreCase(a, b), ToLower(a) == ToLower(b)) << a << " " << b;
  }
}

TEST(Characters, CountAndCutByCodePoint) {
  EXPECT_EQ(CharacterCount("caf\u00E9"), 4U);
  EXPECT_EQ(LeftCharacters("\u00E9\u00E9\u00E9", 2), "\u00E9\u00E9");
  EXPECT_EQ(LeftCharacters("abc", 16), "abc");
}

}  // namespace
}  // namespace linkstow::text
