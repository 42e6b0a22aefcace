// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/search_fold.h"

#include <gtest/gtest.h>

#include <string>

namespace linkstow::text {
namespace {

struct FindCase {
  const char* typed;
  const char* text;
  bool found;
};

class SearchFolding : public ::testing::TestWithParam<FindCase> {};

TEST_P(SearchFolding, FindsWhatACollationAtFirstStrengthSeesAsEqual) {
  const FindCase& c = GetParam();
  EXPECT_EQ(SearchNeedle(c.typed).FoundInUnfolded(c.text), c.found) << c.typed << " in " << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchFolding,
    ::testing::Values(FindCase{"cafe", "Le Café du Coin", true},   // accent
                      FindCase{"CAFÉ", "le cafe", true},           // case and accent in the typed text
                      FindCase{"strasse", "Hauptstraße 5", true},  // ß reads as ss
                      FindCase{"abc", "ＡＢＣニュース", true},     // full width
                      FindCase{"москва", "МОСКВА сегодня", true},  // Cyrillic case
                      FindCase{"αθηνα", "Αθήνα", true},            // Greek case and tonos
                      FindCase{"日本", "日本 News", true},         // no case: as it is
                      FindCase{"fish", "ﬁsh market", true},        // the ligature reads as its letters
                      FindCase{"fi", "ﬁsh market", true}, FindCase{"news", "Nachrichten", false},
                      FindCase{"  cafe  ", "café", true},  // blanks around the typed text
                      FindCase{"caf e", "café", false}));

TEST(SearchFolding, NothingTypedFindsEverything) {
  EXPECT_TRUE(SearchNeedle("").Empty());
  EXPECT_TRUE(SearchNeedle("   ").Empty());
  EXPECT_TRUE(SearchNeedle(" ").FoundInUnfolded("anything"));
  EXPECT_TRUE(SearchNeedle("").FoundInUnfolded(""));
}

TEST(SearchFolding, KeepsBytesThatAreNoUtf8AndFindsThemAsTheyAre) {
  const std::string stray = "caf\xE9 \xFF";
  EXPECT_EQ(FoldForSearch(stray), stray);
  EXPECT_TRUE(SearchNeedle("CAF").FoundInUnfolded(stray));
  EXPECT_EQ(FoldForSearch("Caf\xC3"), "caf\xC3");  // cut in the middle of a character
}

}  // namespace
}  // namespace linkstow::text
