#include "platform/text.h"

#include <gtest/gtest.h>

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

TEST(Characters, CountAndCutByCodePoint) {
  EXPECT_EQ(CharacterCount("caf\u00E9"), 4U);
  EXPECT_EQ(LeftCharacters("\u00E9\u00E9\u00E9", 2), "\u00E9\u00E9");
  EXPECT_EQ(LeftCharacters("abc", 16), "abc");
}

}  // namespace
}  // namespace linkstow::text
