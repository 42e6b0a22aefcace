// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Bookmark databases made byte by byte for the handheld tests, the fuzzer's seed corpus and the
// benchmarks: a typical header, records by folder, and the small edits that damage a file in
// one particular way.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "handheld/pdb_format.h"

namespace linkstow::test_support {

// A header such as the handheld's backup holds: every kept field set to something other than
// zero, so a writer that drops one is caught.
inline pdb::PdbHeader SampleHeader() {
  pdb::PdbHeader h;
  h.name = pdb::TextField<pdb::kNameSize>("Blazer Bookmarks");
  h.attributes = 0x0008;  // backup
  h.version = 3;
  h.creationDate = 0xB9E5A0C1;
  h.modificationDate = 0xBA0B1F02;
  h.lastBackupDate = 0xBA0B2003;
  h.modificationNumber = 5;
  h.appInfoOffset = 0;  // recomputed by every writer
  h.sortInfoOffset = 0;
  h.type = pdb::TextField<4>("DATA");
  h.creator = pdb::TextField<4>("BLZ5");
  h.uniqueIdSeed = 0x00F04200;
  h.nextRecordList = 0;
  return h;
}

inline pdb::PageNames SampleFolderNames() {
  pdb::PageNames names;
  for (std::size_t i = 0; i < pdb::kFolderCount; ++i) names.names[i] = "Folder " + std::to_string(i + 1);
  return names;
}

inline pdb::BookmarkRecord Bookmark(std::uint8_t slot, std::string title, std::string url,
                                    std::string extra = "") {
  return {slot, std::move(title), std::move(extra), std::move(url)};
}

// `perFolder[f]` links in folder f + 1, slots in order, titled "Link <k>" with the URL
// "http://example.com/<k>" (padded to `urlLength` when given) and the ExtraText "extra <k>".
// (Texts are appended to rather than made with "literal" + std::string, which GCC 12 wrongly
// warns about in optimised builds.)
inline std::vector<pdb::BookmarkRecord> BookmarksByFolder(const std::vector<int>& perFolder,
                                                          std::size_t urlLength = 0) {
  std::vector<pdb::BookmarkRecord> records;
  int k = 0;
  for (std::size_t f = 0; f < perFolder.size(); ++f) {
    for (int i = 0; i < perFolder[f]; ++i, ++k) {
      const std::string n = std::to_string(k);
      std::string url = "http://example.com/";
      url += n;
      if (url.size() < urlLength) url.append("/").append(urlLength - url.size() - 1, 'p');
      std::string title = "Link ";
      std::string extra = "extra ";
      records.push_back(Bookmark(static_cast<std::uint8_t>(f * 10 + static_cast<std::size_t>(i)), title += n,
                                 url, extra += n));
    }
  }
  return records;
}

// `count` records whose slots cycle through 0 … 99, as a database far larger than the handheld
// keeps may arrive; every folder then holds count / 10 links.
inline std::vector<pdb::BookmarkRecord> CyclingBookmarks(std::size_t count, std::size_t urlLength = 40) {
  std::vector<pdb::BookmarkRecord> records;
  records.reserve(count);
  for (std::size_t k = 0; k < count; ++k) {
    const std::string n = std::to_string(k);
    std::string url = "http://example.com/";
    url.append(n).append("/");
    if (url.size() < urlLength) url.append(urlLength - url.size(), 'q');
    std::string title = "Link ";
    records.push_back(Bookmark(static_cast<std::uint8_t>(k % 100), title += n, url, ""));
  }
  return records;
}

inline std::string SampleDatabase(const std::vector<pdb::BookmarkRecord>& records = {}) {
  return pdb::BuildDatabase(SampleHeader(), SampleFolderNames(), records);
}

// A database as the handheld itself leaves it, with everything the device sets and this
// program never shows: records marked private (0x10) or of another category, one marked dirty
// and one not, unique IDs in no order (two of them the header's seed 0x00F04200 and the one after
// it, as a seed reset on the device leaves them), reserved bytes that are not zero, and six bytes
// after the folder names that are not zero either. Its slots are the ones the handheld gives,
// 10 x folder index + position, as the writer computes them.
struct DeviceFile {
  std::vector<pdb::BookmarkRecord> records;
  std::vector<pdb::RecordMarks> marks;
  std::string bytes;
};
inline DeviceFile DeviceDatabase() {
  DeviceFile file;
  file.records = {Bookmark(0, "News", "http://news", "n"), Bookmark(1, "Mail", "http://mail"),
                  Bookmark(20, "Bank", "https://bank", "private"), Bookmark(90, "Last", "http://last", "e")};
  file.records[0].reserved = {1, 2, 3, 4, 5, 6, 7};
  file.records[1].reserved = {0, 0, 0, 0, 0, 0, 0x80};
  file.records[2].reserved = {0xFF, 0xFE, 0xFD, 0xFC, 0xFB, 0xFA, 0xF9};
  file.marks = {{pdb::kRecordPrivate, {0x00, 0x01, 0x01}},
                {pdb::kRecordDirty | 0x03, {0xF0, 0x42, 0x00}},
                {pdb::kRecordPrivate | 0x0A, {0x12, 0x34, 0x56}},
                {0x00, {0xF0, 0x42, 0x01}}};
  pdb::PageNames names = SampleFolderNames();
  names.tail = {'B', 'L', 'Z', 0, 0x01, 0xFF};
  file.bytes = pdb::BuildDatabase(SampleHeader(), names, file.records, file.marks);
  return file;
}

// Big-endian edits of a file made above.
inline void PutU32At(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<char>((value >> (8 * (3 - i))) & 0xFF);
}
inline void PutU16At(std::string& bytes, std::size_t at, std::uint16_t value) {
  bytes.at(at) = static_cast<char>(value >> 8);
  bytes.at(at + 1) = static_cast<char>(value & 0xFF);
}
inline std::uint32_t U32At(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<std::uint8_t>(bytes.at(at + i));
  return value;
}
inline std::uint16_t U16At(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>((static_cast<std::uint8_t>(bytes.at(at)) << 8) |
                                    static_cast<std::uint8_t>(bytes.at(at + 1)));
}
// Where record-list entry i lies.
inline std::size_t EntryAt(std::size_t i) { return pdb::kHeaderSize + pdb::kRecordEntrySize * i; }

// One way of damaging a database, and the words the loader's message must hold.
struct Damage {
  const char* name;
  std::string bytes;
  const char* expected;  // part of the problem described
  pdb::Refusal refusal = pdb::Refusal::Damaged;
};

// Every damage the loader must recognise, each applied to an otherwise sound three-record file.
inline std::vector<Damage> DamagedDatabases() {
  const std::vector<pdb::BookmarkRecord> three = {Bookmark(0, "abc", "x"), Bookmark(1, "de", "http://y"),
                                                  Bookmark(2, "fgh", "http://z", "more")};
  const std::string good = SampleDatabase(three);
  std::vector<Damage> damages;

  damages.push_back({"Empty", "", "0 bytes long, shorter than its 78-byte header"});
  damages.push_back(
      {"ShorterThanHeader", good.substr(0, 77), "77 bytes long, shorter than its 78-byte header"});

  std::string longList = good;
  PutU16At(longList, pdb::header_offset::kRecordCount, 60);  // 78 + 480 bytes of list
  damages.push_back({"RecordListPastEnd", longList, "record list of 60 records ends at byte 558"});

  damages.push_back({"FolderNamesCut", good.substr(0, EntryAt(3) + 2 + 100), "folder names end at byte 264"});

  // An application's resources are no bookmark records, whatever the bytes after the header say.
  std::string resources = good;
  PutU16At(resources, pdb::header_offset::kAttributes, 0x0009);  // resource database, backup
  damages.push_back({"ResourceDatabase", resources, "its header marks it as a resource database",
                     pdb::Refusal::NotBookmarks});

  // A record offset that points before the end of the folder names (at byte 264 here).
  const struct {
    const char* name;
    std::uint32_t offset;
    const char* expected;
  } intoFront[] = {
      {"OffsetIntoHeader", 10, "offset of record 1 of 3 (10) points into its header"},
      {"OffsetIntoRecordList", 90, "offset of record 1 of 3 (90) points into its record list"},
      {"OffsetIntoFiller", 103, "offset of record 1 of 3 (103) points into its filler"},
      {"OffsetIntoFolderNames", 263, "offset of record 1 of 3 (263) points into its folder names"},
  };
  for (const auto& row : intoFront) {
    std::string bytes = good;
    PutU32At(bytes, EntryAt(0), row.offset);
    damages.push_back({row.name, bytes, row.expected});
  }

  std::string pastEnd = good;
  PutU32At(pastEnd, EntryAt(1), static_cast<std::uint32_t>(good.size() + 1));
  damages.push_back({"OffsetPastEnd", pastEnd, "offset of record 2 of 3"});

  std::string decreasing = good;
  PutU32At(decreasing, EntryAt(2), U32At(good, EntryAt(1)) - 1);
  damages.push_back({"OffsetsDecrease", decreasing, "smaller than that of the record before it"});

  std::string shortRecord = good;
  PutU32At(shortRecord, EntryAt(1), U32At(good, EntryAt(2)) - 7);
  shortRecord.at(U32At(good, EntryAt(2)) - 8) = '\0';  // record 1, grown into record 2, still ends well
  damages.push_back(
      {"RecordShorterThanPrefix", shortRecord, "record 2 of 3 is 7 bytes long, shorter than its 8-byte"});

  std::string emptyLast = good;
  PutU32At(emptyLast, EntryAt(2), static_cast<std::uint32_t>(good.size()));
  damages.push_back({"LastRecordEmpty", emptyLast, "record 3 of 3 is 0 bytes long"});

  std::string slot100 = good;
  slot100.at(U32At(good, EntryAt(1))) = static_cast<char>(100);
  damages.push_back({"Slot100", slot100, "record 2 of 3 has the slot 100"});

  std::string slot255 = good;
  slot255.at(U32At(good, EntryAt(0))) = static_cast<char>(255);
  damages.push_back({"Slot255", slot255, "record 1 of 3 has the slot 255"});

  // The last record cut to its prefix and title, with no zero after the title.
  const std::size_t lastStart = U32At(good, EntryAt(2));
  damages.push_back(
      {"TitleWithoutZero", good.substr(0, lastStart + 8 + 3), "title of record 3 of 3 has no zero"});
  damages.push_back(
      {"ExtraWithoutZero", good.substr(0, lastStart + 8 + 4 + 4), "ExtraText of record 3 of 3"});
  // The ExtraText's zero is the record's last byte: no room for the URL.
  damages.push_back(
      {"NoUrl", good.substr(0, lastStart + 8 + 4 + 5), "record 3 of 3 ends with its ExtraText"});
  // A file cut short inside its last URL: read as it stands, the URL would lose its end.
  damages.push_back({"LastRecordCutShort", good.substr(0, good.size() - 1),
                     "record 3 of 3 does not end with the zero byte that closes its URL"});
  return damages;
}

}  // namespace linkstow::test_support
