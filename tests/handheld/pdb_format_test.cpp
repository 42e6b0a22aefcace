// SPDX-License-Identifier: GPL-3.0-or-later
#include "handheld/pdb_format.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "handheld/database_fixtures.h"
#include "platform/error.h"
#include "platform/files.h"

namespace linkstow::pdb {
namespace {

using test_support::Bookmark;
using test_support::SampleDatabase;
using test_support::SampleFolderNames;
using test_support::SampleHeader;
using test_support::U16At;
using test_support::U32At;
using ::testing::HasSubstr;

// Takes ints so that values above 127, such as 254 or 0xF0, can be listed without a narrowing
// error. Zeros are kept as bytes, where a string made from a plain literal would end at the first
// one.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (const int v : values) out += static_cast<char>(v);
  return out;
}

// Byte i holds i + 1, so no two bytes are alike and a field read from the wrong place or in the
// wrong byte order gives a different number. The attributes start at byte 32 and read 0x21, 0x22
// as 0x2122, high byte first; the record count takes the last two of the 78 bytes, 0x4D and 0x4E.
TEST(PdbHeader, EveryFieldLiesWhereTheLayoutSays) {
  HeaderBytes bytes{};
  for (std::size_t i = 0; i < kHeaderSize; ++i) bytes[i] = static_cast<std::uint8_t>(i + 1);
  const PdbHeader h = DecodeHeader(bytes);
  EXPECT_EQ(h.name[0], 1);
  EXPECT_EQ(h.name[31], 32);
  EXPECT_EQ(h.attributes, 0x2122);
  EXPECT_EQ(h.version, 0x2324);
  EXPECT_EQ(h.creationDate, 0x25262728U);
  EXPECT_EQ(h.modificationDate, 0x292A2B2CU);
  EXPECT_EQ(h.lastBackupDate, 0x2D2E2F30U);
  EXPECT_EQ(h.modificationNumber, 0x31323334U);
  EXPECT_EQ(h.appInfoOffset, 0x35363738U);
  EXPECT_EQ(h.sortInfoOffset, 0x393A3B3CU);
  EXPECT_EQ(h.type, (std::array<std::uint8_t, 4>{0x3D, 0x3E, 0x3F, 0x40}));
  EXPECT_EQ(h.creator, (std::array<std::uint8_t, 4>{0x41, 0x42, 0x43, 0x44}));
  EXPECT_EQ(h.uniqueIdSeed, 0x45464748U);
  EXPECT_EQ(h.nextRecordList, 0x494A4B4CU);
  EXPECT_EQ(h.recordCount, 0x4D4E);
  EXPECT_EQ(EncodeHeader(h), bytes);
}

// The 246 bytes are 78 of header, 2 of filler, ten folder names of 16 and a tail of 6. With no
// record entries between header and filler, the names start at 78 + 2 = 80, which is what the app
// info offset must say.
TEST(BuildDatabase, EmptyDatabaseEndsAfterItsFolderNames) {
  const std::string db = SampleDatabase();
  ASSERT_EQ(db.size(), 246U);
  EXPECT_EQ(U16At(db, header_offset::kRecordCount), 0);
  EXPECT_EQ(U32At(db, header_offset::kAppInfoOffset), 80U);
  EXPECT_EQ(db.substr(78, 2), Bytes({0, 0}));
  EXPECT_EQ(db.substr(80, 16), std::string("Folder 1") + std::string(8, '\0'));
  EXPECT_EQ(db.substr(240, 6), std::string(6, '\0'));
}

// Written out by hand rather than read back, so an error that the builder and the parser share
// cannot hide.
TEST(BuildDatabase, OneBookmarkGivesTheExactBytes) {
  const std::string db = SampleDatabase({Bookmark(0, "abc", "x")});
  std::string names;
  for (const std::string& name : SampleFolderNames().names)
    names += name + std::string(16 - name.size(), '\0');
  PdbHeader header = SampleHeader();
  header.recordCount = 1;
  // The names follow the header, one entry of eight bytes and the filler: 78 + 8 + 2 = 88.
  header.appInfoOffset = 88;
  const HeaderBytes headerBytes = EncodeHeader(header);
  // The entry holds the record's offset, 88 + 160 + 6 = 254, then the attributes 0x40 and a
  // three-byte id. The record is a prefix of eight bytes, the slot first, then title, extra text
  // and URL, each ended by a zero. The extra text is empty, hence the two zeros after "abc"; 254 +
  // 15 gives the 269 bytes.
  const std::string expected = std::string(headerBytes.begin(), headerBytes.end()) +
                               Bytes({0, 0, 0, 254, 0x40, 0x42, 0xF0, 0x00}) + Bytes({0, 0}) + names +
                               std::string(6, '\0') +
                               Bytes({0, 0, 0, 0, 0, 0, 0, 0, 'a', 'b', 'c', 0, 0, 'x', 0});
  EXPECT_EQ(db.size(), 269U);
  EXPECT_EQ(db, expected);
}

TEST(BuildDatabase, KeepsTheHeaderButCountOffsetsAndSortInfo) {
  PdbHeader header = SampleHeader();
  // These three values do not fit the file being built, so any of them carried over into the
  // output fails the comparison below.
  header.sortInfoOffset = 0x1234;
  header.appInfoOffset = 0x999;
  header.recordCount = 77;
  const std::string db =
      BuildDatabase(header, SampleFolderNames(), {Bookmark(0, "a", "b"), Bookmark(1, "c", "d")});
  HeaderBytes written{};
  std::copy_n(reinterpret_cast<const std::uint8_t*>(db.data()), kHeaderSize, written.begin());
  PdbHeader expected = SampleHeader();
  expected.recordCount = 2;
  // Two entries move the names to 78 + 16 + 2 = 96; their 160 bytes and the tail of 6 then put the
  // first record at 262.
  expected.appInfoOffset = 96;
  expected.sortInfoOffset = 0;
  EXPECT_EQ(DecodeHeader(written), expected);
  // Record offsets follow the record lengths: 11 + 1 + 0 + 1.
  EXPECT_EQ(U32At(db, test_support::EntryAt(0)), 262U);
  EXPECT_EQ(U32At(db, test_support::EntryAt(1)), 275U);
}

// A name that fills its field has no terminator, so the reader must stop at the sixteenth byte.
// Otherwise the first name would run on into the second, which starts at 96.
TEST(BuildDatabase, FolderNameOfSixteenBytesFillsItsFieldWithoutZero) {
  PageNames names;
  names.names[0] = "ABCDEFGHIJKLMNOP";
  names.names[1] = "ABCDEFGHIJKLMNO";
  const std::string db = BuildDatabase(SampleHeader(), names, {});
  EXPECT_EQ(db.substr(80, 16), "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(db.substr(96, 16), std::string("ABCDEFGHIJKLMNO") + '\0');
  const ParseResult parsed = ParseDatabase(db);
  ASSERT_TRUE(parsed.database) << parsed.problem;
  EXPECT_EQ(parsed.database->pageNames, names);
}

// A zero byte ends a folder name, a title or an extra text for the reader, so one inside the text
// would shift or cut what is read back. It is refused, as is a name longer than its field of 16
// bytes.
TEST(BuildDatabase, RefusesWhatTheFileCannotHold) {
  PageNames longName;
  longName.names[3] = std::string(17, 'n');
  EXPECT_THROW(BuildDatabase(SampleHeader(), longName, {}), Error);
  PageNames zeroName;
  zeroName.names[3] = std::string("a\0b", 3);
  EXPECT_THROW(BuildDatabase(SampleHeader(), zeroName, {}), Error);
  for (const BookmarkRecord& record :
       {Bookmark(0, std::string("a\0", 2), "u"), Bookmark(0, "a", "u", std::string("\0e", 2))}) {
    EXPECT_THROW(BuildDatabase(SampleHeader(), SampleFolderNames(), {record}), Error);
  }
  // The header stores the count in 16 bits, so 65535 is the highest it can hold and 65536 would be
  // written as 0.
  EXPECT_THROW(BuildDatabase(SampleHeader(), SampleFolderNames(), std::vector<BookmarkRecord>(65536)), Error);
}

// The URL comes last and is bounded by the record's end, not by its first zero, so zeros within it
// survive. Here the stored bytes are u, 0, v, 0 and the closing zero, and only that last one is
// dropped.
TEST(BuildDatabase, KeepsZeroBytesInsideAUrlAsTheReaderFindsThem) {
  const std::vector<BookmarkRecord> records = {Bookmark(0, "a", std::string("u\0v\0", 4)),
                                               Bookmark(1, "b", "w")};
  const ParseResult parsed = ParseDatabase(SampleDatabase(records));
  ASSERT_TRUE(parsed.database) << parsed.problem;
  EXPECT_EQ(parsed.database->records, records);
}

TEST(BuildDatabase, TenThousandRecordsKeepCountAndNumberTheirIdsByLowByte) {
  const std::string db = SampleDatabase(test_support::CyclingBookmarks(10000));
  EXPECT_EQ(U16At(db, header_offset::kRecordCount), 10000);
  // Byte 7 of an entry is the last byte of its id. Record 257 has 1 there because 257 - 256 = 1.
  EXPECT_EQ(static_cast<std::uint8_t>(db.at(test_support::EntryAt(257) + 7)), 1);
  const ParseResult parsed = ParseDatabase(db);
  ASSERT_TRUE(parsed.database) << parsed.problem;
  EXPECT_EQ(parsed.database->records.size(), 10000U);
  EXPECT_EQ(parsed.database->records[9999].slot, 99);
}

TEST(ParseDatabase, ReadsBackWhatWasBuilt) {
  // The slots 32, 0, 99 are out of order on purpose: records keep the order of the file and are
  // not sorted by slot. The middle record has all its texts empty, and 99 is the highest slot
  // accepted.
  const std::vector<BookmarkRecord> records = {Bookmark(32, "third of four", "http://a", "x\x01y"),
                                               Bookmark(0, "", "", ""), Bookmark(99, "last", "http://b")};
  const std::string db = SampleDatabase(records);
  const ParseResult parsed = ParseDatabase(db);
  ASSERT_TRUE(parsed.database) << parsed.problem;
  PdbHeader header = SampleHeader();
  header.recordCount = 3;
  header.appInfoOffset = 104;
  EXPECT_EQ(parsed.database->header, header);
  EXPECT_EQ(parsed.database->pageNames, SampleFolderNames());
  EXPECT_EQ(parsed.database->records, records);
  ASSERT_EQ(parsed.database->entries.size(), 3U);
  EXPECT_EQ(parsed.database->entries[2],
            (PdbRecordEntry{U32At(db, test_support::EntryAt(2)), 0x40, {0x42, 0xF0, 0x02}}));
}

// Attributes and ids live in the entries and not in the records, so they are collected as marks
// and passed back to the builder. Without them the rebuilt file could not match the device's
// bytes.
TEST(ParseDatabase, ReadsWhatTheDeviceSetsAndBuildDatabaseWritesItBack) {
  const test_support::DeviceFile device = test_support::DeviceDatabase();
  const ParseResult parsed = ParseDatabase(device.bytes);
  ASSERT_TRUE(parsed.database) << parsed.problem;
  const Database& db = *parsed.database;
  EXPECT_EQ(db.records, device.records);  // the reserved bytes among them
  ASSERT_EQ(db.entries.size(), device.marks.size());
  std::vector<RecordMarks> marks;
  for (const PdbRecordEntry& entry : db.entries) marks.push_back({entry.attributes, entry.uniqueId});
  EXPECT_EQ(marks, device.marks);
  EXPECT_EQ(db.pageNames.tail, (std::array<std::uint8_t, 6>{'B', 'L', 'Z', 0, 0x01, 0xFF}));
  EXPECT_EQ(BuildDatabase(db.header, db.pageNames, db.records, marks), device.bytes);
}

// The six bytes are read only as far as they lie before the first record and in the file.
TEST(ParseDatabase, TheBytesAfterTheFolderNamesStopAtTheFirstRecordAndTheEnd) {
  std::string db = test_support::DeviceDatabase().bytes;
  const std::size_t namesEnd = FolderNamesEnd(4);
  db.erase(namesEnd + 2, 4);  // records start two bytes after the names
  // Each offset drops by the four bytes erased before the records. Left as they were, the entries
  // would point four bytes into their records.
  for (std::size_t i = 0; i < 4; ++i) {
    test_support::PutU32At(db, test_support::EntryAt(i), U32At(db, test_support::EntryAt(i)) - 4);
  }
  ParseResult parsed = ParseDatabase(db);
  ASSERT_TRUE(parsed.database) << parsed.problem;
  EXPECT_EQ(parsed.database->pageNames.tail, (std::array<std::uint8_t, 6>{'B', 'L', 0, 0, 0, 0}));
  EXPECT_EQ(parsed.database->records, test_support::DeviceDatabase().records);

  PageNames names = SampleFolderNames();
  names.tail = {1, 2, 3, 4, 5, 6};
  const std::string empty = BuildDatabase(SampleHeader(), names, {});
  // Keeps three of the six tail bytes. Without records only the end of the file limits the tail,
  // so the missing ones read as zero and the database is still accepted.
  parsed = ParseDatabase(std::string_view(empty).substr(0, FolderNamesEnd(0) + 3));
  ASSERT_TRUE(parsed.database) << parsed.problem;
  EXPECT_EQ(parsed.database->pageNames.tail, (std::array<std::uint8_t, 6>{1, 2, 3, 0, 0, 0}));
}

TEST(ParseDatabase, RecordsExtendToTheNextOffsetAndTheLastToTheEnd) {
  // The URL is everything after the second zero up to the record's last byte, which ends it.
  std::string db = SampleDatabase({Bookmark(0, "t", "url"), Bookmark(1, "u", "v")});
  // Overwrites the zero that ended the last URL, so the text runs on through the appended bytes to
  // the new final zero: v, Z, t, a, i.
  db.back() = 'Z';
  db += std::string("tai\0", 4);
  const ParseResult parsed = ParseDatabase(db);
  ASSERT_TRUE(parsed.database) << parsed.problem;
  EXPECT_EQ(parsed.database->records[0].url, "url");
  EXPECT_EQ(parsed.database->records[1].url, std::string("vZtai"));
}

// Names are found by counting from the record entries. The offset 5000 lies far past the end of
// this file, so a reader that followed it would fail.
TEST(ParseDatabase, ReadsFolderNamesAfterTheFillerWhateverTheAppInfoOffsetSays) {
  std::string db = SampleDatabase({Bookmark(0, "t", "u")});
  test_support::PutU32At(db, header_offset::kAppInfoOffset, 5000);
  // With one record, the place where a second entry would start, 78 + 8 = 86, is the first filler
  // byte.
  db[test_support::EntryAt(1)] = 'Q';  // the filler is skipped whatever it holds
  const ParseResult parsed = ParseDatabase(db);
  ASSERT_TRUE(parsed.database) << parsed.problem;
  EXPECT_EQ(parsed.database->pageNames.names[0], "Folder 1");
}

class DamagedDatabase : public ::testing::TestWithParam<test_support::Damage> {};

// The front alone must refuse each row too, since a caller that streams the records relies on that
// check before the first record is handed out.
TEST_P(DamagedDatabase, IsRefusedWithItsReason) {
  const test_support::Damage& damage = GetParam();
  const ParseResult parsed = ParseDatabase(damage.bytes);
  EXPECT_FALSE(parsed.database);
  EXPECT_THAT(parsed.problem, HasSubstr(damage.expected));
  EXPECT_EQ(parsed.refusal, damage.refusal);
  EXPECT_FALSE(ParseDatabaseFront(damage.bytes).database);
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedDatabase, ::testing::ValuesIn(test_support::DamagedDatabases()),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ParseDatabase, EveryTruncationIsReadWithinItsBytes) {
  // Each prefix gets a buffer of exactly its size, so a read past it would be caught by the
  // sanitizers (and by the checked reads) rather than land in the rest of the file.
  const std::string db = SampleDatabase({Bookmark(0, "abc", "x"), Bookmark(11, "de", "http://y", "e")});
  // Stops one short of the full size, because the whole file is valid. The empty prefix gets a
  // buffer of one byte, but its view still has length zero.
  for (std::size_t size = 0; size < db.size(); ++size) {
    const std::unique_ptr<char[]> copy(new char[size == 0 ? 1 : size]);
    std::copy_n(db.data(), size, copy.get());
    const ParseResult parsed = ParseDatabase(std::string_view(copy.get(), size));
    // Whatever is cut, something the reader needs is missing: at the least the zero that ends
    // the last URL.
    EXPECT_FALSE(parsed.database) << size;
    EXPECT_FALSE(parsed.problem.empty()) << size;
  }
}

}  // namespace
// The records RecordPieces hands out for `bytes` fed in pieces of `pieceSize`, as owned records.
std::vector<BookmarkRecord> ReadInPiecesOf(std::string_view bytes, std::size_t pieceSize) {
  // The piece size must be above zero, or the feeding loop never advances. Records are compared
  // without reserved bytes set, as the callback does not copy them.
  const ParseResult front = ParseDatabaseFront(bytes);
  EXPECT_TRUE(front.database) << front.problem;
  std::vector<BookmarkRecord> records;
  // The view's texts are copied into strings, so the result does not depend on how long the bytes
  // behind the view stay valid. Extra text comes before the URL here, as in the file, while
  // Bookmark takes the URL first.
  RecordPieces pieces(*front.database, bytes.size(), [&records](const BookmarkRecordView& r) {
    records.push_back({r.slot, std::string(r.title), std::string(r.extraText), std::string(r.url)});
  });
  for (std::size_t at = 0; at < bytes.size(); at += pieceSize) pieces.Add(bytes.substr(at, pieceSize));
  pieces.Finish();
  return records;
}

TEST(RecordPieces, HandsOutTheRecordsParseDatabaseReadsWhereverThePiecesEnd) {
  // Five records make a front of 78 + 40 + 2 + 160 + 6 = 286 bytes, so a piece of 250 ends inside
  // it. The URL of 70000 bytes spans many pieces of 4096, and the record after it shows that
  // reading resumes at the right offset.
  std::vector<BookmarkRecord> records = {Bookmark(3, "first", "http://a", "x"), Bookmark(0, "", "", ""),
                                         Bookmark(99, "last", std::string("u\0rl", 4), "e")};
  records.push_back(Bookmark(12, "long", std::string(70000, 'L')));
  records.push_back(Bookmark(13, "after the long one", "http://b"));
  const std::string db = SampleDatabase(records);
  // Pieces of one byte, pieces ending inside the front, inside a record's prefix and inside the
  // long record, and one piece holding everything.
  for (const std::size_t size : {std::size_t{1}, std::size_t{7}, std::size_t{250}, std::size_t{4096},
                                 files::kReadPieceSize, db.size()}) {
    SCOPED_TRACE("pieces of " + std::to_string(size));
    EXPECT_EQ(ReadInPiecesOf(db, size), records);
  }
  EXPECT_TRUE(ReadInPiecesOf(SampleDatabase(), 3).empty());
}

// The front is checked first and the records are fed later, so the file can change in between.
// RecordPieces is told the checked size and must throw when the bytes no longer agree with it.
TEST(RecordPieces, RefusesBytesOtherThanTheOnesChecked) {
  const std::string db = SampleDatabase({Bookmark(1, "t", "http://a"), Bookmark(2, "u", "http://b")});
  const ParseResult front = ParseDatabaseFront(db);
  ASSERT_TRUE(front.database);
  // An error may come from either call, so both run inside the same try block below.
  const auto feed = [&](std::string_view bytes) {
    RecordPieces pieces(*front.database, db.size(), [](const BookmarkRecordView&) {});
    pieces.Add(bytes);
    pieces.Finish();
  };
  std::string badSlot = db;
  // The slot is the first byte of a record, and 100 is one past the highest slot, 99. The length
  // stays the same, so only the record's own check can notice the change.
  badSlot[front.database->entries[1].offset] = static_cast<char>(100);
  const struct {
    const char* name;
    std::string bytes;
    const char* expected;
  } cases[] = {
      {"shorter", db.substr(0, db.size() - 3), "bytes long now"},
      {"longer", db + "more", "bytes long now"},
      {"a record changed", badSlot, "has the slot 100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      feed(c.bytes);
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_THAT(e.what(), HasSubstr("changed while it was read"));
      EXPECT_THAT(e.what(), HasSubstr(c.expected));
    }
  }
}

// A writer that streams must give the same bytes as one that holds all records in memory. The
// marks, reserved bytes and tail differ from their usual values so that a dropped one shows.
TEST(DatabaseFront, WithItsRecordsAppendedIsWhatBuildDatabaseMakes) {
  PdbHeader header = SampleHeader();
  header.modificationNumber = 77;
  std::vector<BookmarkRecord> records = {Bookmark(0, "a", "http://a", "x"), Bookmark(10, "", ""),
                                         Bookmark(57, "t\xE9", std::string(3000, 'u'), "extra")};
  records[2].reserved = {1, 2, 3, 4, 5, 6, 7};
  PageNames names = SampleFolderNames();
  names.tail = {0xA1, 0, 0xA3, 0, 0, 0xA6};
  const std::vector<RecordMarks> marks = {{0x50, {0, 0, 9}}, {0x40, {1, 2, 3}}, {0x83, {0xFF, 0xFF, 0xFF}}};
  // The front holds every record's offset and is made before any record is appended, so the
  // lengths must be known beforehand.
  std::vector<RecordSizes> sizes;
  for (const BookmarkRecord& r : records) sizes.push_back(SizesOf(r));
  std::string streamed = DatabaseFront(header, names, sizes, marks);
  for (const BookmarkRecord& r : records) AppendRecord(streamed, r);
  EXPECT_EQ(streamed, BuildDatabase(header, names, records, marks));

  PageNames longName = SampleFolderNames();
  longName.names[3] = std::string(17, 'n');
  EXPECT_THROW(DatabaseFront(header, longName, sizes, marks), Error);
  // The marks match the sizes in number, so the count of 65536 is the only reason left to refuse.
  EXPECT_THROW(
      DatabaseFront(header, SampleFolderNames(), std::vector<RecordSizes>(65536), NumberedMarks(65536)),
      Error);
  // Two marks for three records: there must be one for each.
  EXPECT_THROW(DatabaseFront(header, names, sizes, NumberedMarks(2)), Error);
  std::string out;
  EXPECT_THROW(AppendRecord(out, Bookmark(0, std::string("a\0b", 3), "u")), Error);
}

}  // namespace linkstow::pdb
