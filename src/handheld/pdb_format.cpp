// SPDX-License-Identifier: GPL-3.0-or-later
#include "handheld/pdb_format.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/error.h"
#include "platform/translation.h"

namespace linkstow::pdb {
namespace {

// Reads big-endian numbers and fixed fields at known places. Callers check the extent first;
// the reader never sees more than the bytes it was given.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  // The cast comes first because char may be signed: a byte of 0xFF would otherwise widen to a
  // negative number. at() throws when the place lies past the end, should a caller's own check
  // fall short.
  [[nodiscard]] std::uint8_t U8(std::size_t at) const { return static_cast<std::uint8_t>(bytes_.at(at)); }
  [[nodiscard]] std::uint16_t U16(std::size_t at) const {
    return static_cast<std::uint16_t>((U8(at) << 8) | U8(at + 1));
  }
  [[nodiscard]] std::uint32_t U32(std::size_t at) const {
    // Each byte is widened to 32 unsigned bits before it is shifted; as an int, a top byte of 0x80
    // or more would be shifted into the sign bit.
    return (static_cast<std::uint32_t>(U8(at)) << 24) | (static_cast<std::uint32_t>(U8(at + 1)) << 16) |
           (static_cast<std::uint32_t>(U8(at + 2)) << 8) | static_cast<std::uint32_t>(U8(at + 3));
  }
  template <std::size_t N>
  [[nodiscard]] std::array<std::uint8_t, N> Field(std::size_t at) const {
    std::array<std::uint8_t, N> field{};
    for (std::size_t i = 0; i < N; ++i) field[i] = U8(at + i);
    return field;
  }

 private:
  // Only a view: the bytes must outlive the reader.
  std::string_view bytes_;
};

void PutU8(std::string& out, std::uint8_t value) { out += static_cast<char>(value); }
void PutU16(std::string& out, std::uint16_t value) {
  PutU8(out, static_cast<std::uint8_t>(value >> 8));
  PutU8(out, static_cast<std::uint8_t>(value & 0xFF));
}
void PutU32(std::string& out, std::uint32_t value) {
  PutU16(out, static_cast<std::uint16_t>(value >> 16));
  PutU16(out, static_cast<std::uint16_t>(value & 0xFFFF));
}
template <std::size_t N>
void PutField(std::string& out, const std::array<std::uint8_t, N>& field) {
  for (const std::uint8_t byte : field) PutU8(out, byte);
}
void PutZeros(std::string& out, std::size_t count) { out.append(count, '\0'); }

// The view borrows the array's bytes, so the array must live as long as the view is used.
std::string_view AsView(const HeaderBytes& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Turns a zero-based index into the number people count by: index 0 of 3 reads "record 1 of 3".
std::string Ordinal(std::size_t index, std::size_t count) {
  return i18n::Arg(i18n::Tr("Handheld database", "record %1 of %2"),
                   {std::to_string(index + 1), std::to_string(count)});
}

// Why bytes are refused, as ParseResult says it.
struct Refused {
  std::string problem;
  // Damaged stands unless a refusal names another kind; here only the resource database does.
  Refusal refusal = Refusal::Damaged;
};

// The header, the record list and the folder names: everything before the records.
std::optional<Refused> ParseFront(std::string_view bytes, Database& db) {
  // Every part is checked to lie inside the file before it is read. A refusal may leave `db`
  // partly filled, so callers must drop it then.
  const std::size_t size = bytes.size();
  if (size < kHeaderSize) {
    return Refused{
        i18n::Arg(i18n::Tr("Handheld database", "it is %n bytes long, shorter than its %1-byte header",
                           "it is %n byte long, shorter than its %1-byte header", size),
                  {std::to_string(kHeaderSize)})};
  }
  HeaderBytes headerBytes{};
  std::copy_n(reinterpret_cast<const std::uint8_t*>(bytes.data()), kHeaderSize, headerBytes.begin());
  db.header = DecodeHeader(headerBytes);
  // A resource database's record list has entries of another size and no folder names: nothing
  // after its header means what it would mean here.
  if ((db.header.attributes & kResourceDatabase) != 0) {
    return Refused{i18n::Tr("Handheld database",
                            "its header marks it as a resource database (an application's resources), not a "
                            "database of bookmark records"),
                   Refusal::NotBookmarks};
  }

  // The count comes from a 16-bit field, so it is at most 65535; together with the check of the
  // list's end, this bounds the memory reserved below, whatever the file claims.
  const std::size_t count = db.header.recordCount;
  const std::size_t listEnd = kHeaderSize + kRecordEntrySize * count;
  if (listEnd > size) {
    return Refused{
        i18n::Arg(i18n::Tr("Handheld database",
                           "its record list of %n records ends at byte %1, past the end of the file "
                           "(%2 bytes)",
                           "its record list of %n record ends at byte %1, past the end of the file "
                           "(%2 bytes)",
                           count),
                  {std::to_string(listEnd), std::to_string(size)})};
  }
  const ByteReader in(bytes);
  db.entries.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    // An entry is a four-byte offset, one attribute byte at 4 and the unique id from 5 on.
    const std::size_t at = kHeaderSize + kRecordEntrySize * i;
    PdbRecordEntry entry;
    entry.offset = in.U32(at);
    entry.attributes = in.U8(at + 4);
    entry.uniqueId = in.Field<kUniqueIdSize>(at + 5);
    db.entries.push_back(entry);
  }

  // The folder names are found by their place after the record list; the header's appInfoOffset is
  // not consulted. Even a database with no records must hold the filler and all the names.
  const std::size_t namesStart = listEnd + kFillerSize;
  const std::size_t namesEnd = namesStart + kFolderCount * kFolderNameSize;
  if (namesEnd > size) {
    return Refused{i18n::Arg(
        i18n::Tr("Handheld database", "its folder names end at byte %1, past the end of the file (%2 bytes)"),
        {std::to_string(namesEnd), std::to_string(size)})};
  }
  for (std::size_t i = 0; i < kFolderCount; ++i) {
    db.pageNames.names[i] = FieldText(in.Field<kFolderNameSize>(namesStart + kFolderNameSize * i));
  }
  return std::nullopt;
}

// The part of the front that an offset before the end of the folder names points into.
std::string FrontPart(std::size_t offset, std::size_t count) {
  // The parts are tested in file order, so each test needs only its upper end. The last return
  // relies on the caller passing only offsets before the end of the folder names.
  if (offset < kHeaderSize) return i18n::Tr("Handheld database", "header", "a part of the file");
  if (offset < kHeaderSize + kRecordEntrySize * count)
    return i18n::Tr("Handheld database", "record list", "a part of the file");
  if (offset < kHeaderSize + kRecordEntrySize * count + kFillerSize)
    return i18n::Tr("Handheld database", "filler before the folder names", "a part of the file");
  return i18n::Tr("Handheld database", "folder names", "a part of the file");
}

// Establishes what RecordBytes and RecordPieces rely on: offsets lie behind the folder names,
// inside the file, and never decrease. Without that, a record's end minus its start could wrap
// round to a huge length.
std::optional<std::string> CheckRecordOffsets(const std::vector<PdbRecordEntry>& entries, std::size_t size) {
  const std::size_t namesEnd = FolderNamesEnd(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::uint32_t offset = entries[i].offset;
    if (offset < namesEnd) {
      return i18n::Arg(
          i18n::Tr("Handheld database",
                   "the offset of %1 (%2) points into its %3, but records start after the folder "
                   "names, at byte %4 or later"),
          {Ordinal(i, entries.size()), std::to_string(offset), FrontPart(offset, entries.size()),
           std::to_string(namesEnd)});
    }
    // An offset equal to the file size passes here; the record is then empty, and ParseRecord
    // refuses it as shorter than its prefix.
    if (offset > size) {
      return i18n::Arg(
          i18n::Tr("Handheld database", "the offset of %1 (%2) lies past the end of the file (%3 bytes)"),
          {Ordinal(i, entries.size()), std::to_string(offset), std::to_string(size)});
    }
    // Equal offsets pass too. With offsets 500, 500 and 540 the first record is zero bytes long,
    // which ParseRecord refuses.
    if (i > 0 && offset < entries[i - 1].offset) {
      return i18n::Arg(
          i18n::Tr("Handheld database",
                   "the offset of %1 (%2) is smaller than that of the record before it (%3)"),
          {Ordinal(i, entries.size()), std::to_string(offset), std::to_string(entries[i - 1].offset)});
    }
  }
  return std::nullopt;
}

// One record, the bytes from its offset to the next record's (or the end of the file); the
// texts found are views into `record`.
std::optional<std::string> ParseRecord(std::string_view record, const std::string& which,
                                       BookmarkRecordView& out) {
  // Must come first: the prefix bytes below are read with unchecked indexing. From here on, a
  // failure may leave `out` partly set, so it counts only when no problem is returned.
  if (record.size() < kRecordPrefixSize) {
    return i18n::Arg(i18n::Tr("Handheld database", "%1 is %n bytes long, shorter than its %2-byte prefix",
                              "%1 is %n byte long, shorter than its %2-byte prefix", record.size()),
                     {which, std::to_string(kRecordPrefixSize)});
  }
  out.slot = static_cast<std::uint8_t>(record[0]);
  // Kept as found, so that AppendRecord can write the same bytes back.
  for (std::size_t i = 0; i < kReservedSize; ++i) out.reserved[i] = static_cast<std::uint8_t>(record[1 + i]);
  if (out.slot >= kSlotCount) {
    return i18n::Arg(i18n::Tr("Handheld database", "%1 has the slot %2, but slots run from 0 to %3"),
                     {which, std::to_string(out.slot), std::to_string(kSlotCount - 1)});
  }
  // With P for the prefix size, title "AB", an empty ExtraText and URL "u" lie as A, B, 0, 0, u, 0
  // from P on. titleEnd is P+2, extraStart and extraEnd are both P+3, urlStart is P+4 and the
  // record is P+6 long, which leaves a URL of one byte.
  const std::size_t titleStart = kRecordPrefixSize;
  const std::size_t titleEnd = record.find('\0', titleStart);
  if (titleEnd == std::string_view::npos)
    return i18n::Arg(i18n::Tr("Handheld database", "the title of %1 has no zero byte at its end"), {which});
  const std::size_t extraStart = titleEnd + 1;
  const std::size_t extraEnd = record.find('\0', extraStart);
  if (extraEnd == std::string_view::npos)
    return i18n::Arg(i18n::Tr("Handheld database", "the ExtraText of %1 has no zero byte at its end"),
                     {which});
  // The URL runs up to the record's last byte, which ends it; the ExtraText's zero must not be
  // that last byte.
  const std::size_t urlStart = extraEnd + 1;
  // An empty URL still needs its own zero byte: urlStart is then the last byte and the URL's
  // length comes out as 0.
  if (urlStart >= record.size())
    return i18n::Arg(i18n::Tr("Handheld database", "%1 ends with its ExtraText and holds no URL"), {which});
  // Without it the URL would lose its last character; a file cut short ends so.
  if (record.back() != '\0') {
    return i18n::Arg(
        i18n::Tr("Handheld database",
                 "%1 does not end with the zero byte that closes its URL: it has been cut short"),
        {which});
  }
  out.title = record.substr(titleStart, titleEnd - titleStart);
  out.extraText = record.substr(extraStart, extraEnd - extraStart);
  // Only the final byte is dropped. The URL ends where the record ends, not at its first zero
  // byte, so a zero inside it stays part of the text.
  out.url = record.substr(urlStart, record.size() - 1 - urlStart);
  return std::nullopt;
}

// Parses into views and then copies the texts, so the result no longer depends on the bytes it
// came from. `out` is left untouched when there is a problem.
std::optional<std::string> ParseRecord(std::string_view record, const std::string& which,
                                       BookmarkRecord& out) {
  BookmarkRecordView view;
  if (auto problem = ParseRecord(record, which, view)) return problem;
  out.slot = view.slot;
  out.title = std::string(view.title);
  out.extraText = std::string(view.extraText);
  out.url = std::string(view.url);
  out.reserved = view.reserved;
  return std::nullopt;
}

// A zero byte inside a title or ExtraText would move the split when the record is read back: a
// title of "A", zero, "B" would return as the title "A" with the ExtraText "B", and the real
// ExtraText would run into the URL.
void CheckText(std::string_view text, const std::string& what) {
  if (text.find('\0') != std::string_view::npos) {
    throw Error(FailureKind::Program,
                Message{i18n::Tr("Handheld database",
                                 "%1 holds a zero byte, which ends a text in the bookmark database"),
                        {what}});
  }
}

}  // namespace

// The order and widths of these calls are the layout. They must agree with the offsets
// DecodeHeader reads from, or a header would not survive being decoded and encoded again.
HeaderBytes EncodeHeader(const PdbHeader& h) {
  std::string out;
  out.reserve(kHeaderSize);
  PutField(out, h.name);
  PutU16(out, h.attributes);
  PutU16(out, h.version);
  PutU32(out, h.creationDate);
  PutU32(out, h.modificationDate);
  PutU32(out, h.lastBackupDate);
  PutU32(out, h.modificationNumber);
  PutU32(out, h.appInfoOffset);
  PutU32(out, h.sortInfoOffset);
  PutField(out, h.type);
  PutField(out, h.creator);
  PutU32(out, h.uniqueIdSeed);
  PutU32(out, h.nextRecordList);
  PutU16(out, h.recordCount);
  HeaderBytes bytes{};
  // Takes kHeaderSize bytes from `out`, so the fields written above must add up to that size.
  std::copy_n(reinterpret_cast<const std::uint8_t*>(out.data()), kHeaderSize, bytes.begin());
  return bytes;
}

// Accepts whatever values the bytes hold; judging them, such as the resource attribute or the
// record count, is left to ParseFront.
PdbHeader DecodeHeader(const HeaderBytes& bytes) {
  namespace at = header_offset;
  const ByteReader in(AsView(bytes));
  PdbHeader h;
  h.name = in.Field<kNameSize>(at::kName);
  h.attributes = in.U16(at::kAttributes);
  h.version = in.U16(at::kVersion);
  h.creationDate = in.U32(at::kCreationDate);
  h.modificationDate = in.U32(at::kModificationDate);
  h.lastBackupDate = in.U32(at::kLastBackupDate);
  h.modificationNumber = in.U32(at::kModificationNumber);
  h.appInfoOffset = in.U32(at::kAppInfoOffset);
  h.sortInfoOffset = in.U32(at::kSortInfoOffset);
  h.type = in.Field<kFourCharacterSize>(at::kType);
  h.creator = in.Field<kFourCharacterSize>(at::kCreator);
  h.uniqueIdSeed = in.U32(at::kUniqueIdSeed);
  h.nextRecordList = in.U32(at::kNextRecordList);
  h.recordCount = in.U16(at::kRecordCount);
  return h;
}

namespace {

// The bytes of record i of `count`: from its offset to the next record's, the last to the end.
std::string_view RecordBytes(std::string_view bytes, const std::vector<PdbRecordEntry>& entries,
                             std::size_t i) {
  // A record stores no length of its own. With offsets 400 and 430 in a file of 470 bytes, the
  // records are 30 and 40 bytes long. The offsets must have passed CheckRecordOffsets for the
  // subtraction to hold.
  const std::size_t start = entries[i].offset;
  const std::size_t end = i + 1 < entries.size() ? entries[i + 1].offset : bytes.size();
  return bytes.substr(start, end - start);
}

// The header, the record list and the folder names with the bytes after them, the record
// offsets checked.
std::optional<Refused> ParseFrontAndOffsets(std::string_view bytes, Database& db) {
  // The order matters: the offsets can be checked only once the record list is read.
  if (auto refused = ParseFront(bytes, db)) return refused;
  if (auto problem = CheckRecordOffsets(db.entries, bytes.size())) return Refused{*std::move(problem)};
  db.pageNames.tail = PageNamesTail(bytes);
  return std::nullopt;
}

ParseResult Refuse(Refused refused) { return {std::nullopt, std::move(refused.problem), refused.refusal}; }

}  // namespace

// Collects the bytes that follow the folder names. It works on the beginning of a file alone and
// takes the count from the header bytes, so no parsed Database is needed; whatever `start` does
// not reach stays zero.
std::array<std::uint8_t, kPageNamesTailSize> PageNamesTail(std::string_view start) {
  std::array<std::uint8_t, kPageNamesTailSize> tail{};
  if (start.size() < kHeaderSize) return tail;
  const ByteReader in(start);
  const std::size_t count = in.U16(header_offset::kRecordCount);
  const std::size_t namesEnd = FolderNamesEnd(count);
  std::size_t end = std::min(start.size(), namesEnd + kPageNamesTailSize);
  // The first record's offset is the first field of the record list. A record that begins inside
  // the tail's space cuts the tail short, so record bytes are not taken for it: if it starts two
  // bytes after the names, at most tail[0] and tail[1] are filled.
  if (count > 0 && kHeaderSize + 4 <= start.size()) end = std::min<std::size_t>(end, in.U32(kHeaderSize));
  // When `end` lies before the end of the names, the loop does not run and the tail is all zeros.
  for (std::size_t at = namesEnd; at < end; ++at) tail[at - namesEnd] = in.U8(at);
  return tail;
}

ParseResult ParseDatabase(std::string_view bytes) {
  Database db;
  if (auto refused = ParseFrontAndOffsets(bytes, db)) return Refuse(*std::move(refused));
  const std::size_t count = db.entries.size();
  // Sized up front so that each record is parsed straight into its place. The first bad record
  // refuses the whole database; no partial result is returned.
  db.records.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (auto problem = ParseRecord(RecordBytes(bytes, db.entries, i), Ordinal(i, count), db.records[i])) {
      return {std::nullopt, *std::move(problem)};
    }
  }
  return {std::move(db), {}};
}

ParseResult ParseDatabaseFront(std::string_view bytes) {
  Database db;
  if (auto refused = ParseFrontAndOffsets(bytes, db)) return Refuse(*std::move(refused));
  const std::size_t count = db.entries.size();
  // Overwritten by each record and then dropped: the records go through the same checks as in
  // ParseDatabase, but no text is copied and db.records stays empty.
  BookmarkRecordView scratch;
  for (std::size_t i = 0; i < count; ++i) {
    if (auto problem = ParseRecord(RecordBytes(bytes, db.entries, i), Ordinal(i, count), scratch)) {
      return {std::nullopt, *std::move(problem)};
    }
  }
  return {std::move(db), {}};
}

void EachRecord(std::string_view bytes, const Database& front,
                const std::function<void(const BookmarkRecord&)>& take) {
  const std::size_t count = front.entries.size();
  // One record serves every round, so `take` must copy what it wants to keep: the next round
  // replaces the contents.
  BookmarkRecord record;
  for (std::size_t i = 0; i < count; ++i) {
    // Sound, as ParseDatabaseFront found, unless the caller hands other bytes.
    if (auto problem = ParseRecord(RecordBytes(bytes, front.entries, i), Ordinal(i, count), record)) {
      throw Error(
          FailureKind::Program,
          Message{i18n::Tr("Handheld database", "The bookmark database changed while it was read: %1"),
                  {*problem}});
    }
    take(record);
  }
}

namespace {

void CheckCountAndNames(std::size_t count, const PageNames& folderNames, std::size_t markCount) {
  // The header holds the count in 16 bits; 65536 records would be written as 0.
  if (count > std::numeric_limits<std::uint16_t>::max()) {
    throw Error(
        FailureKind::Program,
        Message{i18n::Tr("Handheld database", "A bookmark database holds at most 65535 records, not %1"),
                {std::to_string(count)}});
  }
  // FrontBytes reads marks[j] for every record without checking, so the two lists must be equally
  // long.
  if (markCount != count) {
    throw Error(
        FailureKind::Program,
        Message{i18n::Tr("Handheld database", "A bookmark database of %n records was given the marks of %1",
                         "A bookmark database of %n record was given the marks of %1", count),
                {std::to_string(markCount)}});
  }
  for (std::size_t i = 0; i < kFolderCount; ++i) {
    const std::string& name = folderNames.names[i];
    // A name that fills the whole field is allowed and gets no zero byte after it. A longer one
    // would make the padding count in FrontBytes wrap below zero.
    if (name.size() > kFolderNameSize) {
      throw Error(
          FailureKind::Program,
          Message{i18n::Tr("Handheld database",
                           "The name of folder %1 is %n bytes long; the bookmark database holds at most %2",
                           "The name of folder %1 is %n byte long; the bookmark database holds at most %2",
                           name.size()),
                  {std::to_string(i + 1), std::to_string(kFolderNameSize)}});
    }
    CheckText(name,
              i18n::Arg(i18n::Tr("Handheld database", "The name of folder %1"), {std::to_string(i + 1)}));
  }
}

// Must equal the number of bytes AppendRecord writes for the same record, its prefix and three
// closing zeros included: the offsets in the record list are sums of these lengths.
std::size_t RecordLength(const RecordSizes& r) { return kRecordOverhead + r.title + r.extraText + r.url; }

// The header, the record list, the filler and the folder names, the count and the names
// checked already.
std::string FrontBytes(const PdbHeader& header, const PageNames& folderNames,
                       const std::vector<RecordSizes>& sizes, const std::vector<RecordMarks>& marks) {
  const std::size_t count = sizes.size();
  const std::size_t appInfoOffset = kHeaderSize + kRecordEntrySize * count + kFillerSize;
  const std::size_t firstRecordOffset = appInfoOffset + kPageNamesSize;
  std::size_t total = firstRecordOffset;
  for (const RecordSizes& r : sizes) total += RecordLength(r);
  // Every record offset must fit in 32 bits; the last one lies before the end.
  if (total > std::numeric_limits<std::uint32_t>::max()) {
    throw Error(
        FailureKind::Program,
        Message{i18n::Tr("Handheld database",
                         "The bookmarks would make a database of %1 bytes, more than its 32-bit offsets can "
                         "address"),
                {std::to_string(total)}});
  }

  // The caller's header is copied and only what depends on the contents is set anew, so its dates,
  // name, type and the rest pass through. The sort offset is 0 because no sort block is written.
  PdbHeader h = header;
  h.recordCount = static_cast<std::uint16_t>(count);
  h.appInfoOffset = static_cast<std::uint32_t>(appInfoOffset);
  h.sortInfoOffset = 0;

  std::string out;
  // Also the length the front must end up with: the first record's offset is true only if
  // everything appended below adds up to it.
  out.reserve(firstRecordOffset);
  const HeaderBytes headerBytes = EncodeHeader(h);
  out.append(AsView(headerBytes));

  // Offsets run on from the end of the front. If the first record starts at 500 and is 40 bytes
  // long, the first two entries hold 500 and 540.
  std::size_t offset = firstRecordOffset;
  for (std::size_t j = 0; j < count; ++j) {
    PutU32(out, static_cast<std::uint32_t>(offset));
    PutU8(out, marks[j].attributes);
    PutField(out, marks[j].uniqueId);
    offset += RecordLength(sizes[j]);
  }
  PutZeros(out, kFillerSize);

  for (const std::string& name : folderNames.names) {
    out += name;
    // The padding keeps each name at its fixed place; the subtraction relies on the length check
    // in CheckCountAndNames.
    PutZeros(out, kFolderNameSize - name.size());
  }
  // Written in full even when it is all zeros, since firstRecordOffset counts its bytes.
  PutField(out, folderNames.tail);
  return out;
}

}  // namespace

RecordSizes SizesOf(const BookmarkRecord& record) {
  return {record.title.size(), record.extraText.size(), record.url.size()};
}

std::vector<RecordMarks> NumberedMarks(std::size_t count) {
  std::vector<RecordMarks> marks(count);
  for (std::size_t j = 0; j < count; ++j) {
    // Only the low byte of the index enters the id, which tells up to 256 records apart: index 0
    // ends in 0x00 and index 255 in 0xFF. The attributes keep their default.
    marks[j].uniqueId = {kNumberedUniqueIdHigh, kNumberedUniqueIdMiddle, static_cast<std::uint8_t>(j & 0xFF)};
  }
  return marks;
}

std::string BuildDatabase(const PdbHeader& header, const PageNames& folderNames,
                          const std::vector<BookmarkRecord>& records) {
  return BuildDatabase(header, folderNames, records, NumberedMarks(records.size()));
}

std::string BuildDatabase(const PdbHeader& header, const PageNames& folderNames,
                          const std::vector<BookmarkRecord>& records, const std::vector<RecordMarks>& marks) {
  const std::size_t count = records.size();
  CheckCountAndNames(count, folderNames, marks.size());
  // All records are measured before any is written, because the record list with their offsets
  // stands in front of them.
  std::vector<RecordSizes> sizes;
  sizes.reserve(count);
  std::size_t total = 0;
  for (std::size_t j = 0; j < count; ++j) {
    const BookmarkRecord& r = records[j];
    // AppendRecord checks the same texts again, but cannot tell which bookmark it holds; checking
    // here lets the error give its number.
    const std::string number = std::to_string(j + 1);
    const std::string of = std::to_string(count);
    CheckText(r.title,
              i18n::Arg(i18n::Tr("Handheld database", "The bookmark %1 of %2 (its title)"), {number, of}));
    CheckText(r.extraText, i18n::Arg(i18n::Tr("Handheld database", "The bookmark %1 of %2 (its ExtraText)"),
                                     {number, of}));
    sizes.push_back(SizesOf(r));
    total += RecordLength(sizes.back());
  }
  std::string out = FrontBytes(header, folderNames, sizes, marks);
  out.reserve(out.size() + total);
  for (const BookmarkRecord& r : records) AppendRecord(out, r);
  return out;
}

// For a caller that appends the records itself. `sizes` must describe those records in the order
// they will follow, since the offsets are worked out from it alone.
std::string DatabaseFront(const PdbHeader& header, const PageNames& folderNames,
                          const std::vector<RecordSizes>& sizes, const std::vector<RecordMarks>& marks) {
  CheckCountAndNames(sizes.size(), folderNames, marks.size());
  return FrontBytes(header, folderNames, sizes, marks);
}

void AppendRecord(std::string& out, const BookmarkRecord& record) {
  // Both texts are checked before the first byte goes out, so a refused record leaves `out` as it
  // was. The URL needs no such check: it is read up to the record's last byte.
  CheckText(record.title, i18n::Tr("Handheld database", "The title of a bookmark"));
  CheckText(record.extraText, i18n::Tr("Handheld database", "The ExtraText of a bookmark"));
  PutU8(out, record.slot);
  PutField(out, record.reserved);
  out += record.title;
  PutZeros(out, 1);
  out += record.extraText;
  PutZeros(out, 1);
  out += record.url;
  PutZeros(out, 1);
}

RecordPieces::RecordPieces(const Database& front, std::size_t fileSize, Take take)
    : front_(front), fileSize_(fileSize), take_(std::move(take)) {}

// The last record runs to the end of the file, as in RecordBytes, but by the size noted when the
// file was first read.
std::size_t RecordPieces::RecordEnd(std::size_t i) const {
  return i + 1 < front_.entries.size() ? front_.entries[i + 1].offset : fileSize_;
}

// Pieces must come in file order without gaps and may be cut anywhere. `read_` counts the file's
// bytes seen so far, `next_` is the record being awaited, and `gathered_` holds what earlier
// pieces brought of it.
void RecordPieces::Add(std::string_view piece) {
  const std::size_t count = front_.entries.size();
  while (!piece.empty() && next_ < count) {
    const std::size_t start = front_.entries[next_].offset;
    const std::size_t end = RecordEnd(next_);
    if (read_ < start) {  // the front, before the first record
      // With the first record at 500 and 300 bytes read, a piece of 256 loses 200 bytes here, and
      // the other 56 go to the record in the next round.
      const std::size_t skipped = std::min(piece.size(), start - read_);
      piece.remove_prefix(skipped);
      read_ += skipped;
      continue;
    }
    const std::size_t wanted = end - read_;
    // substr stops at the end of the piece, so the part may be shorter than wanted; bytes beyond
    // the record stay in `piece` for the next one.
    const std::string_view part = piece.substr(0, wanted);
    piece.remove_prefix(part.size());
    read_ += part.size();
    // A record that lies whole in the piece is read where it lies.
    std::string_view record;
    if (gathered_.empty() && part.size() == end - start) {
      record = part;
    } else {
      // For a record from 500 to 540 and a piece that ends at 520, 20 bytes are gathered and the
      // loop ends with the piece used up. The next piece brings the other 20, and the record is
      // then parsed from `gathered_`.
      gathered_.append(part);
      if (read_ < end) continue;
      record = gathered_;
    }
    BookmarkRecordView view;
    if (auto problem = ParseRecord(record, Ordinal(next_, count), view)) {
      throw Error(
          FailureKind::Program,
          Message{i18n::Tr("Handheld database", "The bookmark database changed while it was read: %1"),
                  {*problem}});
    }
    // The texts are views into the piece or into `gathered_`, so the callback must copy what it
    // keeps, and the clearing has to wait until it returns.
    take_(view);
    gathered_.clear();
    ++next_;
  }
  // After the last record, bytes may be left over when the file has grown. They are counted so
  // that Finish sees the difference.
  read_ += piece.size();
}

// To be called after the last piece: Add cannot tell a file that ended early from one with more to
// come. If 520 of 540 bytes arrived, the last record was never handed over and `read_` is 520.
// Earlier records have already gone to the callback by then, so the caller must discard them when
// this throws.
void RecordPieces::Finish() const {
  if (next_ != front_.entries.size() || read_ != fileSize_) {
    throw Error(
        FailureKind::Program,
        Message{i18n::Tr("Handheld database",
                         "The bookmark database changed while it was read: it is %1 bytes long now, not %2"),
                {std::to_string(read_), std::to_string(fileSize_)}});
  }
}

}  // namespace linkstow::pdb
