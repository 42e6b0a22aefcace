// SPDX-License-Identifier: GPL-3.0-or-later
#include "handheld/report.h"

#include <string_view>
#include <vector>

#include "handheld/palm_date.h"
#include "handheld/pdb_format.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace linkstow {
namespace {

using pdb::HeaderBytes;
namespace at = pdb::header_offset;

// A field's bytes as characters of the file's code page, up to the first zero byte.
std::string Characters(const HeaderBytes& header, std::size_t offset, std::size_t size) {
  // The view is bounded by the field's size because a full field carries no zero; without that
  // bound the text would run on into the next field.
  const std::string_view bytes(reinterpret_cast<const char*>(header.data()) + offset, size);
  return text::FromWindows1252(TrimAtNul(bytes));
}

// The header is big-endian, so the first byte is the highest: 00 01 02 03 gives 0x00010203, or
// 66051. Each byte is widened before its shift, since a promoted int cannot hold a first byte of
// 0x80 or more moved up 24 bits.
std::uint32_t Number32(const HeaderBytes& header, std::size_t offset) {
  return (static_cast<std::uint32_t>(header[offset]) << 24) |
         (static_cast<std::uint32_t>(header[offset + 1]) << 16) |
         (static_cast<std::uint32_t>(header[offset + 2]) << 8) |
         static_cast<std::uint32_t>(header[offset + 3]);
}

std::string Date(const HeaderBytes& header, std::size_t offset) {
  return FormatDateTime(PalmSecondsToDate(Number32(header, offset)));
}

// The modification number read as two 16-bit characters, the first byte of each pair the low
// half, up to the first zero character. A surrogate that pairs with nothing shows as U+FFFD.
std::string TwoWideCharacters(const HeaderBytes& header, std::size_t offset) {
  std::vector<char16_t> units;
  for (std::size_t i = 0; i < 2; ++i) {
    // The bytes 41 00 42 00 read as "AB". A number below 65536 has two leading zero bytes, so its
    // first unit is zero and the result is empty.
    const auto unit = static_cast<char16_t>(header[offset + 2 * i] | (header[offset + 2 * i + 1] << 8));
    if (unit == 0) break;
    units.push_back(unit);
  }
  std::string out;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t unit = units[i];
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
    // The bounds test comes first, so a high surrogate in the last unit never reads past the end.
    // D83D followed by DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
    if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      text::AppendUtf8(out,
                       0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      // The low half is used up here; visited again, it would add a stray U+FFFD.
      ++i;
    } else {
      text::AppendUtf8(out, high || low ? char32_t{0xFFFD} : char32_t{unit});
    }
  }
  return out;
}

}  // namespace

std::string DatabaseInfoReport(const pdb::HeaderBytes& header) {
  // Fields read by Characters show as text, not digits: a version stored as 00 01 starts with a
  // zero byte and leaves its label alone on the line.
  const struct {
    const char* label;
    std::string value;
  } lines[] = {
      {"name: ", Characters(header, at::kName, pdb::kNameSize)},
      {"attrib: ", Characters(header, at::kAttributes, 2)},
      {"version: ", Characters(header, at::kVersion, 2)},
      {"creationdate: ", Date(header, at::kCreationDate)},
      {"moddate: ", Date(header, at::kModificationDate)},
      {"lastbackup: ", Date(header, at::kLastBackupDate)},
      {"modnumber: ", TwoWideCharacters(header, at::kModificationNumber)},
      {"app: ", Characters(header, at::kAppInfoOffset, 4)},
      {"sort: ", Characters(header, at::kSortInfoOffset, 4)},
      {"type: ", Characters(header, at::kType, 4)},
      {"creator: ", Characters(header, at::kCreator, 4)},
      {"unique: ", Characters(header, at::kUniqueIdSeed, 4)},
      {"next: ", Characters(header, at::kNextRecordList, 4)},
      {"records: ", std::to_string(header[at::kRecordCount + 1])},
  };
  std::string report;
  for (const auto& line : lines) report += line.label + line.value + "\r\n";
  return report;
}

void ShowDatabaseInfo(const pdb::HeaderBytes& lastHeader, Seams& seams) {
  // This is the fixed width of the name field, whatever the length of the name in it.
  seams.messages.Show(std::to_string(pdb::kNameSize), MessageButtons::Ok, MessageIcon::None);
  seams.messages.Show(DatabaseInfoReport(lastHeader), MessageButtons::Ok, MessageIcon::None);
}

}  // namespace linkstow
