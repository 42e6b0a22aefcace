// SPDX-License-Identifier: GPL-3.0-or-later
#include "favorites/shortcut_file.h"

#include <algorithm>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/translation.h"
#include "platform/utf7.h"

namespace linkstow {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
// The address starts at the fifth character of its line, whatever the fourth one is (the "="
// of a well-formed line).
constexpr std::string_view kAddressLinePrefix = "URL";
constexpr char kSectionStart = '[';
// The section Windows adds for an address beyond the ANSI code page, its values in UTF-7.
constexpr std::string_view kWideSectionName = "[InternetShortcut.W]";

// The Internet shortcut as Internet Explorer reads it: a [Default] section that repeats the
// address as BASEURL, then the [InternetShortcut] section with the address itself.
// An address beyond Windows-1252 adds the section Windows adds for one, with the whole address
// in UTF-7; the other lines then carry it as the %-escapes a browser would send.
std::string ShortcutBytes(std::string_view address, std::string_view wideAddress = {}) {
  std::string bytes;
  bytes.reserve(64 + 2 * address.size() + wideAddress.size());
  bytes.append("[Default]").append(kLineEnd);
  bytes.append("BASEURL=").append(address).append(kLineEnd);
  bytes.append("[InternetShortcut]").append(kLineEnd);
  bytes.append("URL=").append(address).append(kLineEnd);
  if (!wideAddress.empty()) {
    bytes.append(kWideSectionName).append(kLineEnd);
    bytes.append("URL=").append(wideAddress).append(kLineEnd);
  }
  return bytes;
}

// The address in Windows-1252 with every character it lacks as the %-escapes of its UTF-8 bytes.
std::string EscapedForWindows1252(std::string_view address) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (std::size_t pos = 0; pos < address.size();) {
    const std::size_t start = pos;
    (void)text::NextCodePoint(address, pos);
    const std::string_view character = address.substr(start, pos - start);
    if (const auto single = text::ToWindows1252(character)) {
      out += *single;
      continue;
    }
    for (const char byte : character) {
      const auto value = static_cast<unsigned char>(byte);
      out += '%';
      out += kHex[value >> 4];
      out += kHex[value & 0x0F];
    }
  }
  return out;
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
    return i18n::Tr(
        "Shortcut files",
        "its address holds a line break (a carriage return or a line feed), which would add lines "
        "of its own to the shortcut file",
        "words after \"the link was not copied:\"");
  }
  if (address.find('\0') != std::string_view::npos) {
    return i18n::Tr("Shortcut files", "its address holds a zero character, which a shortcut file cannot hold",
                    "words after \"the link was not copied:\"");
  }
  return {};
}

namespace {

// The file's bytes, or the refusal of an address it cannot hold. Converted before the file is
// touched, so an address the file cannot hold leaves any old shortcut of that name as it was.
std::string CheckedShortcutBytes(const std::string& path, std::string_view address) {
  if (std::string reason = UnsafeAddressReason(address); !reason.empty()) {
    throw Error(Failure{
        .kind = FailureKind::UnsafeAddress,
        .file = path,
        .reason = {0, reason},
        .message = {i18n::Tr("Shortcut files", "Cannot write the shortcut \"%1\": %2."), {path, reason}}});
  }
  if (auto single = text::ToWindows1252(address)) return ShortcutBytes(*single);
  return ShortcutBytes(EscapedForWindows1252(address), text::ToUtf7(address));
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
    throw Error(e.Why(),
                {i18n::Tr("Shortcut files", "Cannot write the shortcut \"%1\" (%2)"), {path, e.what()}});
  }
}

bool ShortcutAddressFinder::Take(std::string_view piece) {
  LineEnds lineEnds(piece);
  std::size_t pos = 0;
  while (pos < piece.size() && !Done()) {
    const char c = piece[pos];
    if (afterCarriageReturn_) {
      afterCarriageReturn_ = false;
      if (c == '\n') {
        ++pos;
        ++read_;
        continue;
      }
    }
    if (IsLineEnd(c)) {
      EndLine();
      afterCarriageReturn_ = c == '\r';
      ++pos;
      ++read_;
      continue;
    }
    if (line_ == Line::Start) {
      if (c == kSectionStart) inWideSection_ = false;  // any section ends the wide one
      line_ = c == kSectionStart || c == kAddressLinePrefix.front() ? Line::Kept : Line::Skipped;
    }
    // The rest of the line within this piece, then a look at what it has become.
    std::size_t end = lineEnds.From(pos);
    if (foundAddress_ && read_ + (end - pos) > kWideSectionWindow) end = pos + (kWideSectionWindow - read_);
    if (line_ == Line::Kept) {
      kept_.append(piece.substr(pos, end - pos));
      const bool section = kept_.front() == kSectionStart;
      const std::size_t prefix = std::min(kept_.size(), kAddressLinePrefix.size());
      if (section ? kept_.size() > kWideSectionName.size()
                  : kept_.compare(0, prefix, kAddressLinePrefix, 0, prefix) != 0) {
        line_ = Line::Skipped;
        kept_.clear();
      }
    }
    read_ += end - pos;
    pos = end;
  }
  if (foundAddress_ && !foundWideAddress_ && read_ >= kWideSectionWindow) {
    line_ = Line::Skipped;  // cut off at the window, so no address of it
    kept_.clear();
  }
  return !Done();
}

bool ShortcutAddressFinder::Done() const {
  return foundWideAddress_ || (foundAddress_ && read_ >= kWideSectionWindow);
}

void ShortcutAddressFinder::EndLine() {
  if (line_ == Line::Kept && kept_.front() == kSectionStart) {
    inWideSection_ = text::EqualsIgnoreCase(kept_, kWideSectionName);
  } else if (line_ == Line::Kept && kept_.size() >= kAddressLinePrefix.size()) {
    // Assigned in place, so a finder used again keeps the room its texts already have.
    const std::size_t valueStart = std::min(kept_.size(), kAddressLinePrefix.size() + 1);
    if (inWideSection_ && !foundWideAddress_) {
      wideAddress_.assign(kept_, valueStart);
      foundWideAddress_ = true;
    } else if (!inWideSection_ && !foundAddress_) {
      address_.assign(kept_, valueStart);
      foundAddress_ = true;
    }
  }
  line_ = Line::Start;
  kept_.clear();
}

std::string ShortcutAddressFinder::Address() const {
  // The last line may lack its line end: it is read here as though it had one. Only then is a
  // copy made to end it on; nearly every file ends with its line end.
  if (line_ != Line::Start) {
    ShortcutAddressFinder ended = *this;
    ended.EndLine();
    return ended.Address();
  }
  if (foundWideAddress_) return text::FromUtf7(wideAddress_);
  // ASCII is the same in Windows-1252 and UTF-8 and is copied in long runs; nearly every address
  // is ASCII.
  return text::FromWindows1252(address_);
}

void ShortcutAddressFinder::Restart() {
  // Room for the lines of any ordinary shortcut is kept; what one odd file grew is given back.
  constexpr std::size_t kKeptRoom = 4096;
  auto empty = [](std::string& text) {
    if (text.capacity() > kKeptRoom) {
      std::string().swap(text);
    } else {
      text.clear();
    }
  };
  line_ = Line::Start;
  empty(kept_);
  afterCarriageReturn_ = false;
  inWideSection_ = false;
  read_ = 0;
  foundAddress_ = false;
  empty(address_);
  foundWideAddress_ = false;
  empty(wideAddress_);
}

std::string ReadShortcutUrl(std::string_view filePath) {
  ShortcutAddressFinder finder;
  files::ReadInPieces(filePath, [&finder](std::string_view piece) { return finder.Take(piece); });
  return finder.Address();
}

std::string ReadListedShortcutUrl(const files::HeldFolder& folder, std::string_view name,
                                  std::string_view filePath) {
  // One finder for each thread, used again for file after file, so reading a shortcut costs no
  // allocation but that of the address it gives.
  thread_local ShortcutAddressFinder finder;
  finder.Restart();
  folder.ReadListedFileInPieces(name, filePath, [](std::string_view piece) { return finder.Take(piece); });
  std::string address = finder.Address();
  finder.Restart();
  return address;
}

}  // namespace linkstow
