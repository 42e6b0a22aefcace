// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The handheld browser's bookmark database, a Palm database file (PDB), byte by byte. This is
// the one module that knows the layout: the loader, the writer, the information report and the
// console companion all go through it.
//
// Every number is unsigned and big-endian; offsets count bytes from the start of the file.
//
//   offset      size    part
//   0           78      PdbHeader
//   78          8 x n   record list: one PdbRecordEntry per record
//   78 + 8n     2       filler: zero when written, skipped whatever it holds when read
//   80 + 8n     166     application-info block, PageNames: ten folder names of 16 bytes each
//                       (zero-padded; a name of 16 bytes has no zero), then six bytes that
//                       nothing here interprets and a write keeps
//   246 + 8n    rest    the n BookmarkRecords, one after the other, in record-list order
//
//   PdbHeader     0 name[32]  32 attributes u16  34 version u16  36 creation date u32
//                 40 modification date u32  44 last backup date u32  48 modification number u32
//                 52 app-info offset u32  56 sort-info offset u32  60 type[4]  64 creator[4]
//                 68 unique-ID seed u32  72 next record list u32  76 record count u16
//   PdbRecordEntry  0 record offset u32  4 attributes u8 (0x80 deleted, 0x40 dirty, 0x20 busy,
//                   0x10 private, low four bits the category)  5 unique ID[3]
//   BookmarkRecord  0 slot u8 (10 x folder index + position)  1 reserved[7]  8 title, 0,
//                   ExtraText, 0, URL, 0
//
// A record runs from its offset to the next record's offset, the last one to the end of the
// file; its last byte is the URL's terminating zero and not part of the URL. No record starts
// before the end of the folder names. The reader takes the folder names from right after the
// filler and never consults the app-info offset, as the handheld's own files always put them
// there. A header whose attributes have the resource bit (0x0001) belongs to an application's
// resources, not to a database of records, and is refused.
//
// The handheld gives every record its unique ID, from the header's seed; the attributes, the
// unique IDs, the reserved bytes and the six bytes after the folder names are the device's, and a
// write puts them back as they were read, only the dirty bit set.
//
// Texts here are the file's own bytes (Windows-1252); converting them is the caller's business.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace linkstow::pdb {

inline constexpr std::size_t kHeaderSize = 78;
inline constexpr std::size_t kNameSize = 32;
inline constexpr std::size_t kFourCharacterSize = 4;  // type and creator
inline constexpr std::size_t kRecordEntrySize = 8;
inline constexpr std::size_t kUniqueIdSize = 3;
inline constexpr std::size_t kFillerSize = 2;
inline constexpr std::size_t kFolderCount = 10;
inline constexpr std::size_t kFolderNameSize = 16;
inline constexpr std::size_t kPageNamesTailSize = 6;
inline constexpr std::size_t kPageNamesSize = kFolderCount * kFolderNameSize + kPageNamesTailSize;  // 166
inline constexpr std::size_t kReservedSize = 7;
inline constexpr std::size_t kRecordPrefixSize = 1 + kReservedSize;  // the slot and the reserved bytes
// A record's length beyond its three texts: the prefix and the three terminating zeros.
inline constexpr std::size_t kRecordOverhead = kRecordPrefixSize + 3;

inline constexpr int kLinksPerFolder = 10;
inline constexpr int kSlotCount = static_cast<int>(kFolderCount) * kLinksPerFolder;  // slots 0 … 99

// The record attribute that tells the next HotSync a record changed on the computer.
inline constexpr std::uint8_t kRecordDirty = 0x40;
inline constexpr std::uint8_t kRecordPrivate = 0x10;
// The header attribute of a resource database (an application's resources, not records).
inline constexpr std::uint16_t kResourceDatabase = 0x0001;
// A database made whole from its records alone (BuildDatabase without marks) numbers them: the
// unique ID 0x42 0xF0 followed by the record's number in the list.
inline constexpr std::uint8_t kNumberedUniqueIdHigh = 0x42;
inline constexpr std::uint8_t kNumberedUniqueIdMiddle = 0xF0;

// Where the header's fields lie.
namespace header_offset {
inline constexpr std::size_t kName = 0;
inline constexpr std::size_t kAttributes = 32;
inline constexpr std::size_t kVersion = 34;
inline constexpr std::size_t kCreationDate = 36;
inline constexpr std::size_t kModificationDate = 40;
inline constexpr std::size_t kLastBackupDate = 44;
inline constexpr std::size_t kModificationNumber = 48;
inline constexpr std::size_t kAppInfoOffset = 52;
inline constexpr std::size_t kSortInfoOffset = 56;
inline constexpr std::size_t kType = 60;
inline constexpr std::size_t kCreator = 64;
inline constexpr std::size_t kUniqueIdSeed = 68;
inline constexpr std::size_t kNextRecordList = 72;
inline constexpr std::size_t kRecordCount = 76;
}  // namespace header_offset

using HeaderBytes = std::array<std::uint8_t, kHeaderSize>;

struct PdbHeader {
  std::array<std::uint8_t, kNameSize> name{};  // zero-padded
  std::uint16_t attributes = 0;
  std::uint16_t version = 0;
  std::uint32_t creationDate = 0;  // seconds
  std::uint32_t modificationDate = 0;
  std::uint32_t lastBackupDate = 0;
  std::uint32_t modificationNumber = 0;
  std::uint32_t appInfoOffset = 0;
  std::uint32_t sortInfoOffset = 0;
  std::array<std::uint8_t, kFourCharacterSize> type{};
  std::array<std::uint8_t, kFourCharacterSize> creator{};
  std::uint32_t uniqueIdSeed = 0;
  std::uint32_t nextRecordList = 0;
  std::uint16_t recordCount = 0;

  friend bool operator==(const PdbHeader&, const PdbHeader&) = default;
};

HeaderBytes EncodeHeader(const PdbHeader& header);
PdbHeader DecodeHeader(const HeaderBytes& bytes);

// The bytes of a fixed text field up to its first zero byte (all of them when there is none).
template <std::size_t N>
std::string FieldText(const std::array<std::uint8_t, N>& field) {
  std::size_t end = 0;
  while (end < N && field[end] != 0) ++end;
  return std::string(reinterpret_cast<const char*>(field.data()), end);
}

// A fixed text field holding `text`, zero-padded; a longer text is cut to the field.
template <std::size_t N>
std::array<std::uint8_t, N> TextField(std::string_view text) {
  std::array<std::uint8_t, N> field{};
  for (std::size_t i = 0; i < N && i < text.size(); ++i) field[i] = static_cast<std::uint8_t>(text[i]);
  return field;
}

using UniqueId = std::array<std::uint8_t, kUniqueIdSize>;

// A unique ID as the number it spells, big-endian, and back (the low 24 bits).
constexpr std::uint32_t UniqueIdNumber(const UniqueId& id) {
  return (static_cast<std::uint32_t>(id[0]) << 16) | (static_cast<std::uint32_t>(id[1]) << 8) | id[2];
}
constexpr UniqueId UniqueIdOf(std::uint32_t number) {
  return {static_cast<std::uint8_t>((number >> 16) & 0xFF), static_cast<std::uint8_t>((number >> 8) & 0xFF),
          static_cast<std::uint8_t>(number & 0xFF)};
}

struct PdbRecordEntry {
  std::uint32_t offset = 0;
  std::uint8_t attributes = 0;
  UniqueId uniqueId{};

  friend bool operator==(const PdbRecordEntry&, const PdbRecordEntry&) = default;
};

// What a record-list entry says of its record besides where it lies, as a writer gives it.
struct RecordMarks {
  std::uint8_t attributes = kRecordDirty;
  UniqueId uniqueId{};

  friend bool operator==(const RecordMarks&, const RecordMarks&) = default;
};

// The application-info block: the ten folder names, as their bytes without padding (at most 16
// each), and the six bytes after them. A file whose first record starts before those six end
// gives zeros for the bytes it lacks.
struct PageNames {
  std::array<std::string, kFolderCount> names;
  std::array<std::uint8_t, kPageNamesTailSize> tail{};

  friend bool operator==(const PageNames&, const PageNames&) = default;
};

struct BookmarkRecord {
  std::uint8_t slot = 0;
  std::string title;
  std::string extraText;
  std::string url;
  std::array<std::uint8_t, kReservedSize> reserved{};  // the bytes after the slot

  friend bool operator==(const BookmarkRecord&, const BookmarkRecord&) = default;
};

// A record's texts as views into the bytes it was read from.
struct BookmarkRecordView {
  std::uint8_t slot = 0;
  std::string_view title;
  std::string_view extraText;
  std::string_view url;
  std::array<std::uint8_t, kReservedSize> reserved{};
};

// Folder number, 1 … 10, that a slot below kSlotCount places its record in.
constexpr int FolderOfSlot(std::uint8_t slot) { return slot / kLinksPerFolder + 1; }

struct Database {
  PdbHeader header;
  std::vector<PdbRecordEntry> entries;  // in record-list order
  PageNames pageNames;
  std::vector<BookmarkRecord> records;  // one per entry, in the same order
};

// Why bytes were refused: they are a damaged bookmark database, or no bookmark database at all
// (a resource database).
enum class Refusal { Damaged, NotBookmarks };

// A parsed database, or what is wrong with the bytes: for a damaged one in words that can
// follow "is damaged: ", for one that is not a bookmark database in words that can follow "is not
// a bookmark database: ".
struct ParseResult {
  std::optional<Database> database;
  std::string problem;
  Refusal refusal = Refusal::Damaged;
};

// Reads a whole database. Every length and offset is checked against the bytes before it is
// used; nothing outside `bytes` is ever read.
ParseResult ParseDatabase(std::string_view bytes);

// As ParseDatabase, every record checked, but the records are left in `bytes`: the database
// returned holds none, and EachRecord hands them out one at a time. A reader that prints a large
// file as it goes so needs room for the file alone.
ParseResult ParseDatabaseFront(std::string_view bytes);
// Every record of `bytes`, which ParseDatabaseFront found sound and described as `front`, in
// record-list order.
void EachRecord(std::string_view bytes, const Database& front,
                const std::function<void(const BookmarkRecord&)>& take);

// The records of a database file read again in pieces (files::ReadInPieces) once
// ParseDatabaseFront has found the whole file sound and described it as `front`: each record is
// gathered from the pieces, checked again and handed to `take` in record-list order, so the
// records never stand in memory together and the file need not either. Raises an Error when
// the pieces are not the bytes that were checked (the file changed meanwhile).
class RecordPieces {
 public:
  using Take = std::function<void(const BookmarkRecordView&)>;
  RecordPieces(const Database& front, std::size_t fileSize, Take take);
  // The next piece of the file, from its start on.
  void Add(std::string_view piece);
  // At the end of the file: raises when a record or a byte is missing.
  void Finish() const;

 private:
  [[nodiscard]] std::size_t RecordEnd(std::size_t i) const;

  const Database& front_;
  std::size_t fileSize_;
  Take take_;
  std::size_t next_ = 0;  // the record being gathered
  std::size_t read_ = 0;  // bytes of the file passed so far
  std::string gathered_;  // the part of a record that began in an earlier piece
};

// The lengths of a record's three texts in the file.
struct RecordSizes {
  std::size_t title = 0;
  std::size_t extraText = 0;
  std::size_t url = 0;
};
RecordSizes SizesOf(const BookmarkRecord& record);

// The bytes of a database with these folder names and records, in this order, record j's entry
// holding marks[j]. The header is kept as given except for the record count, the app-info offset
// (80 + 8n) and the sort-info offset (0: no sort-info block is written); the modification number
// and the unique-ID seed are the caller's. Raises an Error when a folder name is longer than 16
// bytes, a folder name, title or ExtraText holds a zero byte, the records do not fit the format's
// 16-bit count and 32-bit offsets, or there are not as many marks as records. A URL may hold
// zero bytes: it runs to the record's last byte, so they read back as they were (a file from the
// handheld can hold such a URL, and the reader keeps it).
std::string BuildDatabase(const PdbHeader& header, const PageNames& folderNames,
                          const std::vector<BookmarkRecord>& records, const std::vector<RecordMarks>& marks);
// The same with NumberedMarks: a database made from its records alone.
std::string BuildDatabase(const PdbHeader& header, const PageNames& folderNames,
                          const std::vector<BookmarkRecord>& records);
// The marks of `count` records that nothing older gives any: the attributes 0x40 and the unique
// IDs 0x42 0xF0 j (j's low byte).
std::vector<RecordMarks> NumberedMarks(std::size_t count);

// Where the folder names of a database of `count` records end, and the bytes before its records
// at the least: the header, the record list, the filler and the application-info block.
constexpr std::size_t FolderNamesEnd(std::size_t count) {
  return kHeaderSize + kRecordEntrySize * count + kFillerSize + kFolderCount * kFolderNameSize;
}
constexpr std::size_t FrontSize(std::size_t count) { return FolderNamesEnd(count) + kPageNamesTailSize; }

// The six bytes after the folder names of the database whose file begins with `start` (at least
// its first FrontSize bytes for the count its header gives, or the whole file), as far as they lie
// before its first record; zeros for the rest, and for a start too short to tell.
std::array<std::uint8_t, kPageNamesTailSize> PageNamesTail(std::string_view start);

// BuildDatabase in pieces, for a database too large to be made whole beside what it is made
// from: the bytes before the records of one whose records have these sizes and marks, in order,
// checked as BuildDatabase checks the count, the folder names and the size; then each record, in
// the same order, appended by AppendRecord. A record's title and ExtraText must hold no zero byte
// (AppendRecord raises an Error), and its sizes must be the ones given here.
std::string DatabaseFront(const PdbHeader& header, const PageNames& folderNames,
                          const std::vector<RecordSizes>& sizes, const std::vector<RecordMarks>& marks);
void AppendRecord(std::string& out, const BookmarkRecord& record);

}  // namespace linkstow::pdb
