// SPDX-License-Identifier: GPL-3.0-or-later
// A handheld sold in Japan: its bookmark database in Shift-JIS, read, edited, written and read
// back.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/commands.h"
#include "handheld/database_fixtures.h"
#include "handheld/handheld_fixture.h"
#include "handheld/handheld_tree.h"
#include "platform/code_page.h"

namespace linkstow {
namespace {

using test_support::Bookmark;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The Shift-JIS bytes of the texts below.
const std::string kBookmarksSjis = "\x83\x75\x83\x62\x83\x4E\x83\x7D\x81\x5B\x83\x4E";  // ブックマーク
// 日本語のリンク集: eight characters of two bytes, the whole field with no zero byte after it.
const std::string kFullFieldSjis = "\x93\xFA\x96\x7B\x8C\xEA\x82\xCC\x83\x8A\x83\x93\x83\x4E\x8F\x57";
const std::string kNikkeiSjis = "\x93\xFA\x96\x7B\x8C\x6F\x8D\xCF\x90\x56\x95\xB7";  // 日本経済新聞
const std::string kWeatherSjis = "\x93\x56\x8B\x43";                                 // 天気

class ShiftJisDatabase : public test_support::HandheldFixture {
 protected:
  ShiftJisDatabase() { state.session.handheldCodePage = text::CodePage::ShiftJis; }

  static std::string JapaneseDatabase() {
    pdb::PageNames names = test_support::SampleFolderNames();
    names.names[0] = kBookmarksSjis;
    names.names[1] = kFullFieldSjis;
    return pdb::BuildDatabase(test_support::SampleHeader(), names,
                              {Bookmark(0, kNikkeiSjis, "https://www.nikkei.com/", kWeatherSjis),
                               Bookmark(10, "NHK " + kWeatherSjis, "https://www3.nhk.or.jp/")});
  }

  pdb::Database Written() const {
    pdb::ParseResult parsed = pdb::ParseDatabase(files::ReadFile(DatabasePath()));
    EXPECT_TRUE(parsed.database) << parsed.problem;
    return parsed.database ? *parsed.database : pdb::Database{};
  }
};

TEST_F(ShiftJisDatabase, IsReadEditedWrittenAndReadBack) {
  PutDatabase(JapaneseDatabase());
  LoadHandheldBookmarks(state, seams);
  ASSERT_TRUE(state.updateEnabled);
  EXPECT_EQ(FolderNames()[0], "\u30D6\u30C3\u30AF\u30DE\u30FC\u30AF");
  EXPECT_EQ(FolderNames()[1], "\u65E5\u672C\u8A9E\u306E\u30EA\u30F3\u30AF\u96C6");
  EXPECT_THAT(Links(), ElementsAre(test_support::TreeLink{1, "key0", "\u65E5\u672C\u7D4C\u6E08\u65B0\u805E",
                                                          "https://www.nikkei.com/", "\u5929\u6C17"},
                                   test_support::TreeLink{2, "key1", "NHK \u5929\u6C17",
                                                          "https://www3.nhk.or.jp/", ""}));

  // A name of seventeen bytes: "A" and eight characters of two. The field keeps "A" and seven,
  // never the first byte of the eighth.
  HandheldFolder(state.session.handheld, 3).SetText("A\u6771\u4EAC\u306E\u5929\u6C17\u4E88\u5831\u6C17");
  AddLink(3, "\u5929\u6C17\u4E88\u5831", "https://tenki.jp/");
  ASSERT_EQ(WriteHandheldBookmarks(state, seams), 1);

  const pdb::Database db = Written();
  EXPECT_EQ(db.pageNames.names[0], kBookmarksSjis);
  EXPECT_EQ(db.pageNames.names[1], kFullFieldSjis);  // all sixteen bytes, as they were
  EXPECT_EQ(db.pageNames.names[2], "A\x93\x8C\x8B\x9E\x82\xCC\x93\x56\x8B\x43\x97\x5C\x95\xF1");
  ASSERT_EQ(db.records.size(), 3U);
  EXPECT_EQ(db.records[0].title, kNikkeiSjis);
  EXPECT_EQ(db.records[0].extraText, kWeatherSjis);
  EXPECT_EQ(db.records[1].title, "NHK " + kWeatherSjis);
  EXPECT_EQ(db.records[2].title, "\x93\x56\x8B\x43\x97\x5C\x95\xF1");

  LoadHandheldBookmarks(state, seams);
  EXPECT_EQ(FolderNames()[2], "A\u6771\u4EAC\u306E\u5929\u6C17\u4E88\u5831");
  EXPECT_EQ(Links().back().title, "\u5929\u6C17\u4E88\u5831");
}

// A handheld that cut a name inside a double-byte character, and a title written in another set,
// are written back byte for byte when nobody edits them.
TEST_F(ShiftJisDatabase, BytesThatAreNoCharacterAreWrittenBackAsTheyWere) {
  pdb::PageNames names = test_support::SampleFolderNames();
  names.names[0] = kFullFieldSjis.substr(0, 15);
  const std::string western = "Caf\xE9 Ren\xE9";  // Windows-1252 bytes: not Shift-JIS
  PutDatabase(
      pdb::BuildDatabase(test_support::SampleHeader(), names, {Bookmark(0, western, "http://cafe/")}));
  LoadHandheldBookmarks(state, seams);
  ASSERT_EQ(WriteHandheldBookmarks(state, seams), 1);
  const pdb::Database db = Written();
  EXPECT_EQ(db.pageNames.names[0], kFullFieldSjis.substr(0, 15));
  ASSERT_EQ(db.records.size(), 1U);
  EXPECT_EQ(db.records[0].title, western);
}

// A title the set cannot hold is refused naming the character, and nothing is written.
TEST_F(ShiftJisDatabase, ATitleTheSetCannotHoldIsRefusedNamingTheCharacter) {
  PutDatabase(JapaneseDatabase());
  LoadHandheldBookmarks(state, seams);
  const std::string before = files::ReadFile(DatabasePath());
  AddLink(1, "Caf\u00E9 de Flore", "http://flore/");
  EXPECT_EQ(WriteHandheldBookmarks(state, seams), 0);
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_THAT(fakes.messages.shown[0].text, HasSubstr("\"\u00E9\""));
  EXPECT_EQ(files::ReadFile(DatabasePath()), before);
  // Windows-1252 holds it.
  state.session.handheldCodePage = text::CodePage::Windows1252;
  EXPECT_EQ(
      WhyTextCannotBeStored(*state.session.handheld.Find("key0"), "Caf\u00E9", text::CodePage::Windows1252),
      std::nullopt);
  EXPECT_NE(
      WhyTextCannotBeStored(*state.session.handheld.Find("key0"), "Caf\u00E9", text::CodePage::ShiftJis),
      std::nullopt);
}

}  // namespace
}  // namespace linkstow
