// SPDX-License-Identifier: GPL-3.0-or-later
#include "favorites/shortcut_file.h"

#include <algorithm>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace linkstow {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
// The address starts at the fifth character of its line, whatever the fourth one is (the "="
// of a well-formed line).
constexpr std::string_view kAddressLinePrefix = "URL";

// The Internet shortcut as Internet Explorer reads it: a [Default] section that repeats the
// address as BASEURL, then the [InternetShortcut] section with the address itself.
std::string ShortcutBytes(std::string_view address) {
  std::string bytes;
  bytes.reserve(64 + 2 * address.size());
  bytes.append("[Default]").append(kLineEnd);
  bytes.append("BASEURL=").append(address).append(kLineEnd);
  bytes.append("[InternetShortcut]").append(kLineEnd);
  bytes.append("URL=").append(address).append(kLineEnd);
  return bytes;
}

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The line ends of one piece, found at the speed of a memory search. The last place found for
// each of the two characters is kept until it is passed, so a piece of many short lines is not
// searched again to its end for a character it does not hold.
class LineEnds {
 public:
  explicit LineEnds(std::string_view piece) : piece_(piece) {}

  // Where the line running at `from` ends within the piece: its line end, or the piece's end.
  std::size_t From(std::size_t from) {
    if (!searched_ || carriageReturn_ < from) carriageReturn_ = piece_.find('\r', from);
    if (!searched_ || lineFeed_ < from) lineFeed_ = piece_.find('\n', from);
    searched_ = true;
    return std::min({carriageReturn_, lineFeed_, piece_.size()});
  }

 private:
  std::string_view piece_;
  bool searched_ = false;
  std::size_t carriageReturn_ = 0;
  std::size_t lineFeed_ = 0;
};

}  // namespace

std::string UnsafeAddressReason(std::string_view address) {
  if (address.find_first_of("\r\n") != std::string_view::npos) {
    return "its address holds a line break (a carriage return or a line feed), which would add lines of its "
           "own to the shortcut file";
  }
  if (address.find('\0') != std::string_view::npos) {
    return "its address holds a zero character, which a shortcut file cannot hold";
  }
  return {};
}

namespace {

// The file's bytes, or the refusal of an address it cannot hold. Converted before the file is
// touched, so an address the file cannot hold leaves any old shortcut of that name as it was.
std::string CheckedShortcutBytes(const std::string& path, std::string_view address) {
  if (std::string reason = UnsafeAddressReason(address); !reason.empty()) {
    throw UnsafeShortcutAddress(path, std::move(reason));
  }
  return ShortcutBytes(text::ToWindows1252OrThrow(address, "Cannot write \"" + path + "\": the address"));
}

}  // namespace

void CheckShortcutAddress(std::string_view folderPath, std::string_view name, std::string_view address) {
  (void)CheckedShortcutBytes(JoinPath(folderPath, std::string(name) + ".url"), address);
}

void WriteShortcut(std::string_view folderPath, std::string_view name, std::string_view address,
                   const files::KnownFolder& known) {
  const std::string path = JoinPath(folderPath, std::string(name) + ".url");
  const std::string bytes = CheckedShortcutBytes(path, address);
  // Written beside the old file and renamed over it, so a failure halfway never leaves a
  // shortcut cut short. The failure is told in terms of the shortcut, not of the temporary file.
  try {
    files::WriteFileAtomically(path, bytes, {}, known);
  } catch (const Error& e) {
    throw Error(e.Why(), {"Cannot write the shortcut \"%1\" (%2)", {path, e.what()}});
  }
}

bool ShortcutAddressFinder::Take(std::string_view piece) {
  LineEnds lineEnds(piece);
  std::size_t pos = 0;
  while (pos < piece.size() && place_ != Place::Done) {
    const char c = piece[pos];
    if (afterCarriageReturn_) {
      afterCarriageReturn_ = false;
      if (c == '\n') {
        ++pos;
        continue;
      }
    }
    if (IsLineEnd(c)) {
      EndLine(c);
      ++pos;
      continue;
    }
    switch (place_) {
      case Place::LineStart:
        if (c != kAddressLinePrefix[matched_]) {
          place_ = Place::OtherLine;
        } else if (++matched_ == kAddressLinePrefix.size()) {
          place_ = Place::Fourth;
        }
        ++pos;
        break;
      case Place::Fourth:
        place_ = Place::Address;
        ++pos;
        break;
      case Place::Address: {
        const std::size_t end = lineEnds.From(pos);
        address_.append(piece.substr(pos, end - pos));
        pos = end;
        break;
      }
      case Place::OtherLine:
        pos = lineEnds.From(pos);
        break;
      case Place::Done:
        break;
    }
  }
  return place_ != Place::Done;
}

void ShortcutAddressFinder::EndLine(char lineEnd) {
  if (place_ == Place::Fourth || place_ == Place::Address) {
    place_ = Place::Done;
    return;
  }
  place_ = Place::LineStart;
  matched_ = 0;
  afterCarriageReturn_ = lineEnd == '\r';
}

std::string ShortcutAddressFinder::Address() const {
  // ASCII is the same in Windows-1252 and UTF-8, and nearly every address is ASCII.
  const bool ascii = std::all_of(address_.begin(), address_.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  return ascii ? address_ : text::FromWindows1252(address_);
}

std::string ReadShortcutUrl(std::string_view filePath) {
  ShortcutAddressFinder finder;
  files::ReadInPieces(filePath, [&finder](std::string_view piece) { return finder.Take(piece); });
  return finder.Address();
}

}  // namespace linkstow
