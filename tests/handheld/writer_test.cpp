// SPDX-License-Identifier: GPL-3.0-or-later
#include "handheld/writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "app/commands.h"
#include "editing/handheld_drop.h"
#include "handheld/database_fixtures.h"
#include "handheld/handheld_fixture.h"
#include "handheld/loader.h"
#include "platform/error.h"
#include "support/file_steps.h"
#include "support/hotsync_hand_off.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace linkstow {
namespace {

using test_support::Bookmark;
using test_support::SampleDatabase;
using test_support::TreeLink;
using test_support::U16At;
using test_support::U32At;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Writer : public test_support::HandheldFixture {
 protected:
  // Loads `db` as John's database.
  void Load(const std::string& db) {
    PutDatabase(db);
    LoadHandheldBookmarks(state, seams);
    // A fatal assertion leaves only this helper, so the calling test goes on after a failed load,
    // though it is marked as failed.
    ASSERT_TRUE(state.updateEnabled);
  }
  pdb::Database Written() const {
    pdb::ParseResult parsed = pdb::ParseDatabase(files::ReadFile(DatabasePath()));
    // ASSERT_TRUE needs a function that returns void. An unreadable file gives an empty Database
    // instead, and the caller's own checks still run.
    EXPECT_TRUE(parsed.database) << parsed.problem;
    return parsed.database ? *parsed.database : pdb::Database{};
  }
  // The backup folder's entries, sorted.
  std::vector<std::string> BackupFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : files::ListFolder(dir.Join("Palm/John/Backup"))) names.push_back(entry.name);
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(Writer, WritesFoldersInOrderWithSlotsAndUniqueIds) {
  Load(SampleDatabase());
  AddLink(2, "a", "http://a");
  AddLink(2, "b", "http://b");
  AddLink(5, "d", "http://d");
  AddLink(2, "c", "http://c");
  EXPECT_EQ(WriteHandheldBookmarks(state, seams), 1);

  const pdb::Database db = Written();
  std::vector<int> slots;
  std::vector<std::string> titles;
  for (const auto& r : db.records) {
    slots.push_back(r.slot);
    titles.push_back(r.title);
  }
  EXPECT_THAT(slots, ElementsAre(10, 11, 12, 40));
  EXPECT_THAT(titles, ElementsAre("a", "b", "c", "d"));
  // New records, dirty, category 0, numbered from the header's seed in writing order.
  ASSERT_EQ(db.entries.size(), 4U);
  const std::uint32_t seed = test_support::SampleHeader().uniqueIdSeed;
  for (std::size_t j = 0; j < 4; ++j) {
    EXPECT_EQ(db.entries[j].attributes, 0x40);
    EXPECT_EQ(pdb::UniqueIdNumber(db.entries[j].uniqueId), seed + j);
  }
  EXPECT_EQ(db.header.uniqueIdSeed, seed + 4);
  EXPECT_EQ(db.entries[0].offset, 246U + 32U);
  EXPECT_EQ(db.header.appInfoOffset, 80U + 32U);
  EXPECT_EQ(db.header.recordCount, 4);
}

// --- What the handheld set stays as it was -------------------------------------------------------

TEST_F(Writer, ARewriteWithoutEditsChangesOnlyTheModificationNumberAndTheDirtyBits) {
  const std::string old = test_support::DeviceDatabase().bytes;
  Load(old);
  ASSERT_EQ(WriteHandheldBookmarks(state, seams), 1);
  std::string expected = old;
  test_support::PutU32At(expected, pdb::header_offset::kModificationNumber, 6);
  for (std::size_t i = 0; i < 4; ++i) {
    char& attributes = expected.at(test_support::EntryAt(i) + 4);
    attributes = static_cast<char>(attributes | pdb::kRecordDirty);
  }
  EXPECT_EQ(files::ReadFile(DatabasePath()), expected);
}

// A written record as the next test compares it.
struct WrittenRecord {
  std::string title;
  int slot;
  int attributes;
  std::uint32_t uniqueId;
  std::array<std::uint8_t, 7> reserved;
  friend bool operator==(const WrittenRecord&, const WrittenRecord&) = default;
  friend std::ostream& operator<<(std::ostream& out, const WrittenRecord& w) {
    return out << w.title << " slot " << w.slot << " attributes " << w.attributes << " id " << w.uniqueId;
  }
};

// Renamed or moved, a link is still the record the handheld knows; a link that came from
// elsewhere is a new one, with an ID that no record of the file uses.
TEST_F(Writer, MovedAndRenamedLinksStayTheirRecordsAndNewOnesGetUnusedIds) {
  Load(test_support::DeviceDatabase().bytes);
  Tree& tree = state.session.handheld;
  tree.At("key0").SetText("Headlines");
  DropOnHandheldTree(state.session, seams, &tree.At("Bookmarks5"), &tree.At("key2"), TreeSide::Handheld);
  AddLink(1, "Copied", "http://copied");
  AddLink(10, "Imported", "http://imported", "notes");
  ASSERT_EQ(WriteHandheldBookmarks(state, seams), 1);

  const pdb::Database db = Written();
  std::vector<WrittenRecord> written;
  for (std::size_t i = 0; i < db.records.size(); ++i) {
    written.push_back({db.records[i].title, db.records[i].slot, db.entries[i].attributes,
                       pdb::UniqueIdNumber(db.entries[i].uniqueId), db.records[i].reserved});
  }
  // The header's seed 0xF04200 and the one after it are Mail's and Last's: the new links get the
  // two after those, and the seed moves past them.
  EXPECT_THAT(
      written,
      ElementsAre(WrittenRecord{"Headlines", 0, 0x50, 0x000101, {1, 2, 3, 4, 5, 6, 7}},
                  WrittenRecord{"Mail", 1, 0x43, 0xF04200, {0, 0, 0, 0, 0, 0, 0x80}},
                  WrittenRecord{"Copied", 2, 0x40, 0xF04202, {}},
                  WrittenRecord{"Bank", 40, 0x5A, 0x123456, {0xFF, 0xFE, 0xFD, 0xFC, 0xFB, 0xFA, 0xF9}},
                  WrittenRecord{"Last", 90, 0x40, 0xF04201, {}},
                  WrittenRecord{"Imported", 91, 0x40, 0xF04203, {}}));
  EXPECT_EQ(db.header.uniqueIdSeed, 0xF04204U);
  EXPECT_EQ(db.pageNames.tail, (std::array<std::uint8_t, 6>{'B', 'L', 'Z', 0, 0x01, 0xFF}));
}

// Unique IDs have 24 bits, the seed's low ones, and the handheld never gives 0.
TEST_F(Writer, NewIdsTakeTheSeedsLowBitsAndSkipZero) {
  pdb::PdbHeader header = test_support::SampleHeader();
  header.uniqueIdSeed = 0x01FFFFFF;
  Load(pdb::BuildDatabase(header, test_support::SampleFolderNames(), {}));
  AddLink(1, "a", "http://a");
  AddLink(1, "b", "http://b");
  ASSERT_EQ(WriteHandheldBookmarks(state, seams), 1);
  const pdb::Database db = Written();
  ASSERT_EQ(db.entries.size(), 2U);
  EXPECT_EQ(pdb::UniqueIdNumber(db.entries[0].uniqueId), 0xFFFFFFU);
  EXPECT_EQ(pdb::UniqueIdNumber(db.entries[1].uniqueId), 1U);
  EXPECT_EQ(db.header.uniqueIdSeed, 0x02000002U);
}

// The window keeps its tree after an update: a link added before it is a record of the written
// database from then on, and a second update without a change gives it the same ID again and
// leaves the seed where it was, so the device never takes it for a new record.
TEST_F(Writer, ALinkWrittenOnceKeepsItsIdThroughTheNextWrites) {
  Load(SampleDatabase({Bookmark(0, "kept", "http://kept")}));
  AddLink(1, "new", "http://new");
  ASSERT_EQ(WriteHandheldBookmarks(state, seams), 1);
  const pdb::Database first = Written();
  ASSERT_EQ(WriteHandheldBookmarks(state, seams), 1);
  ASSERT_EQ(WriteHandheldBookmarks(state, seams), 1);
  const pdb::Database third = Written();
  ASSERT_EQ(third.entries.size(), 2U);
  EXPECT_EQ(third.entries[1].uniqueId, first.entries[1].uniqueId);
  EXPECT_EQ(third.entries[1].attributes, first.entries[1].attributes);
  EXPECT_EQ(third.header.uniqueIdSeed, first.header.uniqueIdSeed);
}

// The records go out in pieces of about a megabyte; records of 40 KB end and begin inside them.
TEST_F(Writer, ALargeDatabaseWrittenInPiecesIsTheOneBuiltWhole) {
  // A hundred records fill the ten folders to their limit in slot order, so the writer gives them
  // the slots they came with and the file can be compared with one built from the same list.
  std::vector<pdb::BookmarkRecord> records = test_support::CyclingBookmarks(100, 40000);
  records[7].title += " caf\xE9";
  records[50].extraText = "notes";
  pdb::PdbHeader header = test_support::SampleHeader();
  Load(pdb::BuildDatabase(header, test_support::SampleFolderNames(), records));
  ASSERT_EQ(WriteHandheldBookmarks(state, seams), 1);
  ++header.modificationNumber;
  const std::string expected = pdb::BuildDatabase(header, test_support::SampleFolderNames(), records);
  const std::string written = files::ReadFile(DatabasePath());
  EXPECT_EQ(written.size(), expected.size());
  // EXPECT_TRUE keeps a mismatch from printing two strings of about 4 MB each.
  EXPECT_TRUE(written == expected);
}

TEST_F(Writer, KeepsTheOldHeaderButModificationNumberCountAndOffsets) {
  pdb::PdbHeader old = test_support::SampleHeader();
  old.modificationNumber = 5;
  old.sortInfoOffset = 250;  // a sort-info block that the new file will not have
  old.nextRecordList = 7;
  Load(pdb::BuildDatabase(old, test_support::SampleFolderNames(), {Bookmark(0, "a", "u")}));
  // The header is read afresh from the file on disk, not from the load (the file changed on disk,
  // and the user chooses to replace it).
  std::string onDisk = files::ReadFile(DatabasePath());
  test_support::PutU32At(onDisk, pdb::header_offset::kSortInfoOffset, 250);
  files::WriteFile(DatabasePath(), onDisk);
  fakes.messages.answers = {Answer::Yes};

  ASSERT_EQ(WriteHandheldBookmarks(state, seams), 1);
  pdb::PdbHeader expected = old;
  expected.modificationNumber = 6;
  expected.recordCount = 1;
  expected.appInfoOffset = 88;
  expected.sortInfoOffset = 0;
  EXPECT_EQ(Written().header, expected);
  EXPECT_EQ(state.session.lastHeader, pdb::EncodeHeader(expected));
}

// A tree without links is written like any other and is no error: 78 + 2 + 160 + 6 = 246 bytes.
TEST_F(Writer, EmptyTreeGivesTheSmallestDatabase) {
  Load(SampleDatabase({Bookmark(0, "a", "u")}));
  state.session.handheld.Remove(state.session.handheld.At("key0").Index());
  ASSERT_EQ(WriteHandheldBookmarks(state, seams), 1);
  const std::string bytes = files::ReadFile(DatabasePath());
  EXPECT_EQ(bytes.size(), 246U);
  EXPECT_EQ(U16At(bytes, pdb::header_offset::kRecordCount), 0);
  EXPECT_EQ(U32At(bytes, pdb::header_offset::kAppInfoOffset), 80U);
}

struct FieldsCase {
  const char* name;
  Link fields;
  std::string url;
  std::string extra;
};

class WriterFields : public Writer, public ::testing::WithParamInterface<FieldsCase> {};

// A link that never was a record (one from the computer tree) is written with an empty ExtraText.
TEST_P(WriterFields, WritesTheAddressAndTheExtraText) {
  Load(SampleDatabase());
  AddLink(1, "t", GetParam().fields.address, GetParam().fields.extraText);
  ASSERT_EQ(WriteHandheldBookmarks(state, seams), 1);
  const pdb::Database db = Written();
  ASSERT_EQ(db.records.size(), 1U);
  EXPECT_EQ(db.records[0].url, GetParam().url);
  EXPECT_EQ(db.records[0].extraText, GetParam().extra);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WriterFields,
    ::testing::Values(FieldsCase{"FromComputer", {"http://pc", std::nullopt}, "http://pc", ""},
                      FieldsCase{"EmptyExtraText", {"http://u", ""}, "http://u", ""},
                      FieldsCase{"Extra", {"http://u", "x"}, "http://u", "x"},
                      FieldsCase{"Empty", {"", std::nullopt}, "", ""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Writer, EndsWithTheNewDatabaseAloneAndHandsItOn) {
  Load(SampleDatabase({Bookmark(0, "a", "u")}));
  ASSERT_EQ(WriteHandheldBookmarks(state, seams), 1);
  EXPECT_THAT(BackupFolder(), ElementsAre("Bookmarks.PDB"));  // no companion, no .Bak
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_EQ(fakes.messages.shown[0].text, test_support::HotSyncFolderMessage(DatabasePath()));
  EXPECT_EQ(fakes.messages.shown[0].icon, MessageIcon::Information);
  EXPECT_EQ(fakes.messages.shown[0].buttons, MessageButtons::Ok);
  EXPECT_EQ(test_support::OpenedTargets(fakes.shell), test_support::HotSyncFolderOpens(DatabasePath()));
  for (const auto& opened : fakes.shell.opened) EXPECT_EQ(opened.showCommand, ShowCommand::Maximized);
}

TEST_F(Writer, WritesAHandChosenDatabaseWithoutTouchingTheUsersBackupFolder) {
  const std::string chosen =
      dir.WriteFile("Elsewhere/bookmarks.pdb", SampleDatabase({Bookmark(0, "a", "u")}));
  state.session.databasePath = chosen;
  LoadHandheldBookmarks(state, seams);
#ifndef _WIN32
  // A file opened by hand may lie in a folder that pilot-xfer syncs: its companion goes to the
  // cache folder, and nothing new appears beside the file, neither after the load nor after the
  // write.
  const auto besideTheFile = [&] {
    std::vector<std::string> names;
    for (const auto& entry : files::ListFolder(dir.Join("Elsewhere"))) names.push_back(entry.name);
    return names;
  };
  EXPECT_THAT(besideTheFile(), ElementsAre("bookmarks.pdb"));
#endif
  AddLink(3, "new", "http://new");
  ASSERT_EQ(WriteHandheldBookmarks(state, seams), 1);
  EXPECT_TRUE(BackupFolder().empty());
  EXPECT_FALSE(Exists(chosen + ".2.pdb"));
#ifndef _WIN32
  EXPECT_THAT(besideTheFile(), ElementsAre("bookmarks.pdb"));
#endif
  EXPECT_EQ(test_support::OpenedTargets(fakes.shell), test_support::HotSyncFolderOpens(chosen));
  pdb::ParseResult parsed = pdb::ParseDatabase(files::ReadFile(chosen));
  ASSERT_TRUE(parsed.database);
  EXPECT_EQ(parsed.database->records.size(), 2U);
}

// Both files go after the load, so the last look at the folder shows what the write left. The
// message names Blazer_Bookmarks.PDB although the file taken away is Bookmarks.PDB.
TEST_F(Writer, MissingDatabaseIsReportedAndNothingWritten) {
  Load(SampleDatabase({Bookmark(0, "a", "u")}));
  files::RemoveFile(DatabasePath());
  files::RemoveFile(BackupPath("Bookmarks2.PDB"));
  EXPECT_EQ(WriteHandheldBookmarks(state, seams), 0);
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_EQ(fakes.messages.shown[0].text,
            "The Bookmarks database does not exist for this user: " + BackupPath("Blazer_Bookmarks.PDB"));
  EXPECT_EQ(fakes.messages.shown[0].icon, MessageIcon::Exclamation);
  EXPECT_TRUE(BackupFolder().empty());
  EXPECT_TRUE(fakes.shell.opened.empty());
}

// The edit runs after the load and turns the tree into one that must not reach the disk. All the
// expected parts have to appear in a single message.
struct RefusalCase {
  const char* name;
  std::function<void(test_support::HandheldFixture&, Tree&)> edit;
  std::vector<std::string> expected;  // parts of the message
};

class WriterRefusals : public Writer, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(WriterRefusals, WriteNothing) {
  Load(SampleDatabase(test_support::BookmarksByFolder({1, 2})));
  const std::string before = files::ReadFile(DatabasePath());
  // Removed first, so that a Bookmarks2.PDB seen afterwards can only have been left by the refused
  // write.
  files::RemoveFile(BackupPath("Bookmarks2.PDB"));
  GetParam().edit(*this, state.session.handheld);

  EXPECT_EQ(WriteHandheldBookmarks(state, seams), 0);
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  for (const std::string& part : GetParam().expected)
    EXPECT_THAT(fakes.messages.shown[0].text, HasSubstr(part));
  EXPECT_THAT(fakes.messages.shown[0].text, HasSubstr("Nothing was written."));
  EXPECT_EQ(fakes.messages.shown[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(files::ReadFile(DatabasePath()), before);
  EXPECT_THAT(BackupFolder(), ElementsAre("Bookmarks.PDB"));
  EXPECT_TRUE(fakes.shell.opened.empty());
}

void AddLinks(test_support::HandheldFixture& f, int folder, int count) {
  for (int i = 0; i < count; ++i) f.AddLink(folder, "more " + std::to_string(i), "http://more");
}

INSTANTIATE_TEST_SUITE_P(
    Table, WriterRefusals,
    ::testing::Values(
        RefusalCase{"ElevenLinks",
                    [](auto& f, Tree& tree) {
                      tree.At("Bookmarks2").SetText("Busy");
                      AddLinks(f, 2, 9);
                    },
                    {"The folder \"Busy\" holds 11 links", "at most 10"}},
        RefusalCase{
            "FortyLinks", [](auto& f, Tree&) { AddLinks(f, 7, 40); }, {"\"Folder 7\" holds 40 links"}},
        RefusalCase{"TitleOutsideWindows1252",
                    [](auto& f, Tree&) { f.AddLink(3, "Snow \u2603", "http://s"); },
                    {"The title of the link \"Snow \u2603\" in the folder \"Folder 3\"", "\"\u2603\""}},
        RefusalCase{"UrlOutsideWindows1252",
                    [](auto& f, Tree&) { f.AddLink(3, "s", "http://\u4E2D.cn"); },
                    {"The URL of the link \"s\" in the folder \"Folder 3\"", "\u4E2D"}},
        RefusalCase{"ExtraOutsideWindows1252",
                    [](auto& f, Tree&) { f.AddLink(3, "s", "http://s", "\u0394"); },
                    {"The ExtraText of the link \"s\"", "\u0394"}},
        RefusalCase{
            "FolderNameOutsideWindows1252",
            [](auto&, Tree& tree) { tree.At("Bookmarks9").SetText("\u041F\u0430\u043F\u043A\u0430"); },
            {"The name of the folder \"\u041F\u0430\u043F\u043A\u0430\""}},
        RefusalCase{"ZeroInTitle",
                    [](auto& f, Tree&) { f.AddLink(3, std::string("ab\0cd", 5), "http://s"); },
                    {"The title of the link \"ab\" in the folder \"Folder 3\" holds a zero character"}},
        RefusalCase{"ZeroInFolderName",
                    [](auto&, Tree& tree) { tree.At("Bookmarks4").SetText(std::string("A\0B", 3)); },
                    {"The name of the folder \"A\"", "zero character"}},
        // U+0001 may mark where an older copy cut an address from its ExtraText.
        RefusalCase{"SeparatorInUrl",
                    [](auto& f, Tree&) {
                      f.AddLink(3, "s",
                                "http://a/\x01"
                                "b",
                                "extra");
                    },
                    {"The URL or the ExtraText of the link \"s\" in the folder \"Folder 3\"", "U+0001"}},
        RefusalCase{"SeparatorInUrlWithoutExtraText",
                    [](auto& f, Tree&) {
                      f.AddLink(6, "t",
                                "http://a/\x01"
                                "b");
                    },
                    {"the link \"t\" in the folder \"Folder 6\"", "U+0001"}},
        RefusalCase{"SeparatorInExtraText",
                    [](auto& f, Tree&) { f.AddLink(3, "s", "http://a/", "x\x01y"); },
                    {"the link \"s\" in the folder \"Folder 3\"", "U+0001"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Writer, AUrlHoldingTheSeparatorIsRefusedNotSplit) {
  const std::string old = SampleDatabase({Bookmark(14, "Split", "http://a/\x01rest", "extra")});
  Load(old);
  EXPECT_EQ(WriteHandheldBookmarks(state, seams), 0);
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_THAT(fakes.messages.shown[0].text, HasSubstr("the link \"Split\" in the folder \"Folder 2\""));
  EXPECT_THAT(fakes.messages.shown[0].text, HasSubstr("Nothing was written."));
  EXPECT_EQ(files::ReadFile(DatabasePath()), old);
  EXPECT_TRUE(fakes.shell.opened.empty());
}

TEST_F(Writer, KeepsAZeroByteInsideAUrl) {
  // The URL runs to its record's last byte, so a file can hold one with a zero inside; it is
  // written back as it was.
  const std::string old = SampleDatabase({Bookmark(0, "t", std::string("http://a\0tail", 13), "e")});
  Load(old);
  EXPECT_EQ(Links().at(0).address, std::string("http://a\0tail", 13));
  EXPECT_EQ(Links().at(0).extraText, "e");
  ASSERT_EQ(WriteHandheldBookmarks(state, seams), 1);
  std::string expected = old;
  test_support::PutU32At(expected, pdb::header_offset::kModificationNumber, 6);
  EXPECT_EQ(files::ReadFile(DatabasePath()), expected);
}

// The limit counts characters, not UTF-8 bytes. The first letter takes two bytes in the tree, so a
// cut at 16 bytes would lose the last accented letter. A long name is shortened here, while other
// texts that do not fit the file are refused.
TEST_F(Writer, CutsFolderNamesToSixteenCharacters) {
  Load(SampleDatabase());
  state.session.handheld.At("Bookmarks1").SetText("\u00C9tude des march\u00E9s financiers");
  ASSERT_EQ(WriteHandheldBookmarks(state, seams), 1);
  EXPECT_EQ(Written().pageNames.names[0], "\xC9tude des march\xE9");
}

TEST_F(Writer, LoadWriteLoadKeepsFoldersLinksTextsAndOrder) {
  pdb::PageNames names = test_support::SampleFolderNames();
  names.names[3] = "ABCDEFGHIJKLMNOP";
  std::vector<pdb::BookmarkRecord> records =
      test_support::BookmarksByFolder({10, 0, 3, 1, 0, 0, 0, 0, 0, 10}, 200);
  // Slots 27 and 20 both belong to folder 3 and come in falling order. The tree keeps them in
  // record order behind the folder's three other links, and the write numbers by position, so they
  // become 23 and 24.
  records.push_back(Bookmark(27, "\x80\xE9\xFF", "http://\xE4/x", ""));
  records.push_back(Bookmark(20, "placed by list order", "u", "\x02 extra"));
  Load(pdb::BuildDatabase(test_support::SampleHeader(), names, records));
  const std::vector<TreeLink> links = Links();
  const std::vector<std::string> folders = FolderNames();

  ASSERT_EQ(WriteHandheldBookmarks(state, seams), 1);
  LoadHandheldBookmarks(state, seams);
  EXPECT_EQ(FolderNames(), folders);
  // Keys number the links afresh in writing order; compare what the user sees per folder.
  auto byFolder = [](std::vector<TreeLink> list) {
    // The stable sort groups the links by folder but keeps their order inside each one, which is
    // part of what must survive.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.folder < b.folder; });
    for (auto& link : list) link.key.clear();
    return list;
  };
  EXPECT_EQ(byFolder(Links()), byFolder(links));
}

TEST_F(Writer, EveryByteFromOneTo255RoundTripsByteForByte) {
  std::string all;
  for (int b = 1; b <= 255; ++b) all += static_cast<char>(b);
  pdb::PageNames names;
  for (std::size_t f = 0; f < pdb::kFolderCount; ++f) names.names[f] = all.substr(16 * f + 95, 16);
  // Neither a URL nor an ExtraText can hold U+0001: the tag would no longer tell where the URL
  // ends (AUrlHoldingTheSeparatorIsRefusedNotSplit).
  const std::string old =
      pdb::BuildDatabase(test_support::SampleHeader(), names,
                         {Bookmark(0, all, all.substr(1), all.substr(1)), Bookmark(1, "", "", "")});
  Load(old);
  ASSERT_EQ(WriteHandheldBookmarks(state, seams), 1);
  // The same file but for the modification number, 5 then 6.
  std::string expected = old;
  test_support::PutU32At(expected, pdb::header_offset::kModificationNumber, 6);
  EXPECT_EQ(files::ReadFile(DatabasePath()), expected);
}

#ifndef _WIN32
TEST_F(Writer, KeepsTheOldFilesPermissions) {
  Load(SampleDatabase({Bookmark(0, "a", "u")}));
  ASSERT_EQ(::chmod(DatabasePath().c_str(), 0640), 0);
  ASSERT_EQ(WriteHandheldBookmarks(state, seams), 1);
  struct stat info {};
  ASSERT_EQ(::stat(DatabasePath().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640U);
}
#endif

#ifndef _WIN32
// The new database is staged under a hidden name of its own, never the companion's (which a load
// writes), created exclusively with the database's bits: a 0600 database is never readable by
// others while it is written, not even between the creation and a change of mode.
TEST_F(Writer, StagesTheNewDatabaseExclusivelyWithItsFinalBits) {
  Load(SampleDatabase({Bookmark(0, "a", "u")}));
  ASSERT_EQ(::chmod(DatabasePath().c_str(), 0600), 0);
  std::vector<files::detail::CreateCall> created;
  std::vector<std::string> names;
  files::detail::SetCreateHook([&](const files::detail::CreateCall& call) {
    created.push_back(call);
    names.emplace_back(call.file);
  });
  mode_t whileWritten = 0;
  const auto steps = test_support::FileSteps([&](test_support::Step step, std::string_view path) {
    struct stat info {};
    if (step == test_support::Step::kWrite && path == DatabasePath() && !names.empty() &&
        ::stat(names.back().c_str(), &info) == 0)
      whileWritten = info.st_mode & 0777;
    return 0;
  });
  const int written = WriteHandheldBookmarks(state, seams);
  files::detail::SetCreateHook(nullptr);
  ASSERT_EQ(written, 1);
  ASSERT_EQ(created.size(), 1U);
  EXPECT_TRUE(created[0].exclusive);
  EXPECT_EQ(created[0].bits, 0600U);
  EXPECT_EQ(whileWritten, 0600U);
  EXPECT_EQ(names[0].rfind(BackupPath(".linkstow-"), 0), 0U) << names[0];
  EXPECT_THAT(BackupFolder(), ElementsAre("Bookmarks.PDB"));
}

// A database reached through a symbolic link is replaced at its target; the link stays.
TEST_F(Writer, ReplacesADatabaseThatIsALinkAtItsTarget) {
  const std::string real = dir.WriteFile("Elsewhere/Bookmarks.PDB", SampleDatabase({Bookmark(0, "a", "u")}));
  ASSERT_EQ(::symlink(real.c_str(), DatabasePath().c_str()), 0);
  LoadHandheldBookmarks(state, seams);
  AddLink(2, "new", "http://new");
  ASSERT_EQ(WriteHandheldBookmarks(state, seams), 1);
  struct stat info {};
  // lstat looks at the link itself, where stat would follow it. A plain rename onto this path
  // would have put a file in the link's place and left the target old.
  ASSERT_EQ(::lstat(DatabasePath().c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_EQ(Written().header.recordCount, 2);
  EXPECT_EQ(files::ReadFile(real), files::ReadFile(DatabasePath()));
}

// A read-only database is refused, as Windows refuses it, and stays as it was.
TEST_F(Writer, RefusesAReadOnlyDatabase) {
  const std::string old = SampleDatabase({Bookmark(0, "a", "u")});
  Load(old);
  ASSERT_EQ(::chmod(DatabasePath().c_str(), 0444), 0);
  AddLink(2, "new", "http://new");
  EXPECT_EQ(WriteHandheldBookmarks(state, seams), 0);
  EXPECT_EQ(files::ReadFile(DatabasePath()), old);
  ASSERT_EQ(fakes.messages.failures.size(), 1U);
  const Failure& failure = fakes.messages.failures[0].failure;
  EXPECT_THAT(failure.Text(), HasSubstr("\"" + DatabasePath() + "\": the file is read-only"));
  EXPECT_EQ(failure.kind, FailureKind::FileSystem);
  EXPECT_EQ(failure.file, DatabasePath());
  EXPECT_FALSE(Exists(BackupPath("Bookmarks2.PDB")));
}
#endif

// The writer reads only the old database's header: the rest may be anything, and a file too
// short to hold the header is refused as damaged and left as it was.
TEST_F(Writer, ReadsTheOldHeaderAloneAndRefusesAFileShorterThanIt) {
  const std::string old = SampleDatabase();
  Load(old);
  // Only the header's modification number moves on; what follows it is not the writer's to read.
  files::WriteFile(DatabasePath(), old.substr(0, pdb::kHeaderSize) + std::string(100000, '\xFF'));
  // The file changed on disk since the load; each time the user chooses to replace it.
  fakes.messages.answers = {Answer::Yes};
  EXPECT_EQ(WriteHandheldBookmarks(state, seams), 1);
  const pdb::ParseResult before = pdb::ParseDatabase(old);
  ASSERT_TRUE(before.database);
  EXPECT_EQ(Written().header.modificationNumber, before.database->header.modificationNumber + 1);

  const std::string shortFile = old.substr(0, 20);
  files::WriteFile(DatabasePath(), shortFile);
  fakes.messages.shown.clear();
  fakes.messages.answers = {Answer::Yes};
  EXPECT_EQ(WriteHandheldBookmarks(state, seams), 0);
  EXPECT_EQ(files::ReadFile(DatabasePath()), shortFile);
  ASSERT_EQ(fakes.messages.shown.size(), 1U);  // the question whether to replace it
  ASSERT_EQ(fakes.messages.failures.size(), 1U);
  EXPECT_THAT(fakes.messages.failures[0].failure.Text(),
              HasSubstr("is 20 bytes long, shorter than its 78-byte header"));
  EXPECT_EQ(fakes.messages.failures[0].failure.file, DatabasePath());
  EXPECT_EQ(fakes.messages.failures[0].step, static_cast<int>(WriteStep::kReadHeader));
}

TEST(DiskDatabaseFiles, ReadStartGivesTheFirstBytesOrTheWholeShorterFile) {
  test_support::TempDir dir;
  std::string big;
  for (int i = 0; i < 200000; ++i) big += static_cast<char>('a' + i % 26);
  const std::string path = dir.WriteFile("big.pdb", big);
  EXPECT_EQ(DiskDatabaseFiles().ReadStart(path, pdb::kHeaderSize), big.substr(0, pdb::kHeaderSize));
  // More than one piece of a read.
  EXPECT_EQ(DiskDatabaseFiles().ReadStart(path, 70000), big.substr(0, 70000));
  // Asking for more than the file holds gives the whole file and no error. The caller has to
  // compare the length itself, as the writer does with a file shorter than the header.
  EXPECT_EQ(DiskDatabaseFiles().ReadStart(path, 300000), big);
  const std::string small = dir.WriteFile("small.pdb", "tiny");
  EXPECT_EQ(DiskDatabaseFiles().ReadStart(small, pdb::kHeaderSize), "tiny");
}

// The real files, with one operation made to fail: the n-th call (from 1) raises an Error, and a
// write that fails leaves half of its bytes behind, as a full disk or a crash would.
class FailingFiles : public DatabaseFiles {
 public:
  explicit FailingFiles(int failAt) : failAt_(failAt) {}
  bool Exists(const std::string& path) override {
    Step("Exists", path);
    return DiskDatabaseFiles().Exists(path);
  }
  std::string ReadStart(const std::string& path, std::size_t count) override {
    Step("Read", path);
    return DiskDatabaseFiles().ReadStart(path, count);
  }
  void Remove(const std::string& path) override {
    Step("Remove", path);
    DiskDatabaseFiles().Remove(path);
  }
  files::WriteLock Lock(const std::string& database) override {
    Step("Lock", database);
    return DiskDatabaseFiles().Lock(database);
  }
  std::unique_ptr<StagedDatabase> Stage(const std::string& database, const files::PieceWriter& pieces,
                                        std::optional<files::FileTime> time) override {
    if (Fails()) {
      failedOn = database;
      // Half of the bytes are out when the disk fills up.
      files::StagedFile staged(database);
      std::string bytes;
      pieces([&bytes](std::string_view piece) { bytes.append(piece); });
      staged.Write(
          [&](const files::PieceSink& put) { put(std::string_view(bytes).substr(0, bytes.size() / 2)); });
      throw Error("Cannot write \"" + database + "\": No space left on device", "FileSystem", 28);
    }
    return DiskDatabaseFiles().Stage(database, pieces, time);
  }
  void PutInPlace(StagedDatabase& staged) override {
    Step("Replace", "the staged database");
    DiskDatabaseFiles().PutInPlace(staged);
  }
  int calls = 0;
  std::string failedOn;  // the file of the operation that failed

 private:
  bool Fails() { return ++calls == failAt_; }
  void Step(const char* what, const std::string& path) {
    if (!Fails()) return;
    failedOn = path;
    throw Error(std::string(what) + " failed here", "FileSystem", 5);
  }
  int failAt_;
};

// The real files, but a writer that finds the lock held gives up at once instead of waiting.
class ImpatientFiles : public FailingFiles {
 public:
  ImpatientFiles() : FailingFiles(0) {}
  files::WriteLock Lock(const std::string& database) override {
    return files::LockForWriting(database, [this](int /*attempts*/) {
      ++waits;
      return false;
    });
  }
  int waits = 0;
};

TEST_F(Writer, ASecondWriterGivesUpSayingAnotherProgramIsWritingTheDatabase) {
  Load(SampleDatabase({Bookmark(0, "a", "u")}));
  const std::string before = files::ReadFile(DatabasePath());
  AddLink(2, "new", "http://new");
  const files::WriteLock other = files::LockForWriting(DatabasePath());
  ImpatientFiles impatient;

  EXPECT_EQ(WriteHandheldBookmarks(state, seams, impatient), 0);
  EXPECT_EQ(impatient.waits, 1);
  EXPECT_EQ(files::ReadFile(DatabasePath()), before);
  ASSERT_EQ(fakes.messages.shown.size(), 1U);
  EXPECT_EQ(
      fakes.messages.shown[0].text,
      "Another program is writing \"" + DatabasePath() +
          "\": it was still at it after 5 seconds. Nothing was written; try again once it has finished.");
  EXPECT_EQ(fakes.messages.shown[0].icon, MessageIcon::Exclamation);
  EXPECT_TRUE(fakes.shell.opened.empty());
  // Nothing staged is left; the companion is the load's.
  EXPECT_THAT(BackupFolder(), ElementsAre("Bookmarks.PDB", "Bookmarks2.PDB"));
}

TEST_F(Writer, AFailureAtAnyStepLeavesTheOldOrTheNewDatabaseWhole) {
  const std::string old = SampleDatabase(test_support::BookmarksByFolder({2, 1}));
  auto prepare = [&](test_support::HandheldFixture& f) {
    f.PutDatabase(old);
    LoadHandheldBookmarks(f.state, f.seams);
    f.AddLink(3, "new", "http://new", "x");
  };

  // The file a run without failures produces, and how many file operations it takes.
  prepare(*this);
  FailingFiles counting(0);
  ASSERT_EQ(WriteHandheldBookmarks(state, seams, counting), 1);
  const std::string fresh = files::ReadFile(DatabasePath());
  ASSERT_NE(fresh, old);
  ASSERT_GE(counting.calls, 5);

  std::set<int> stepsReported;
  for (int failAt = 1; failAt <= counting.calls; ++failAt) {
    SCOPED_TRACE("failure at file operation " + std::to_string(failAt));
    class Fresh : public test_support::HandheldFixture {
      void TestBody() override {}
    } run;
    prepare(run);
    FailingFiles failing(failAt);
    const int result = WriteHandheldBookmarks(run.state, run.seams, failing);
    if (failing.failedOn == run.BackupPath("Bookmarks2.PDB")) {
      // The companion a load left is only cleared away: one that cannot be stops nothing.
      EXPECT_EQ(result, 1);
      EXPECT_EQ(files::ReadFile(run.DatabasePath()), fresh);
      continue;
    }
    EXPECT_EQ(result, 0);
    // Every file operation comes before the new database takes the old one's place.
    EXPECT_EQ(files::ReadFile(run.DatabasePath()), old);
    // One failure, handed to the edge with its kind, reason and step; no other message.
    EXPECT_TRUE(run.fakes.messages.shown.empty());
    ASSERT_EQ(run.fakes.messages.failures.size(), 1U);
    const StepFailure& failure = run.fakes.messages.failures[0];
    EXPECT_EQ(failure.failure.kind, FailureKind::FileSystem);
    EXPECT_TRUE(failure.failure.reason.number == 5 || failure.failure.reason.number == 28)
        << failure.failure.reason.number;
    stepsReported.insert(failure.step);
    // A new database that never took the old one's place is not left behind, and the message
    // names the database alone.
    for (const auto& entry : files::ListFolder(run.dir.Join("Palm/John/Backup")))
      EXPECT_FALSE(entry.name.starts_with(".linkstow-")) << entry.name;
    EXPECT_THAT(failure.failure.Text(), ::testing::Not(HasSubstr("Bookmarks2.PDB")));
    EXPECT_FALSE(Exists(run.BackupPath("Bookmarks.Bak")));
    EXPECT_TRUE(run.fakes.shell.opened.empty());
  }
  // Every step that touches a file was reached by a failure. (A companion that cannot be removed
  // stops nothing: no database is built in it.)
  EXPECT_THAT(stepsReported, ::testing::IsSupersetOf({0, 10, 40, 80}));
}

}  // namespace
}  // namespace linkstow
