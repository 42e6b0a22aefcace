// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "platform/error.h"
#include "platform/files.h"

namespace linkstow {

// Addresses come from outside (the handheld database, other shortcut files) and stand on lines
// of their own in the file. A line break inside one would end its line and add lines of the
// address's choosing (another "URL=", an "IconFile=" on a network share), and a zero character
// ends the text early for the programs that read shortcuts.
//
// Why `address` cannot go into a shortcut file, in words that follow "the link was not copied:"
// ("its address holds ..."); empty when it can.
std::string UnsafeAddressReason(std::string_view address);

// WriteShortcut's refusal of an address UnsafeAddressReason names; nothing was written.
class UnsafeShortcutAddress : public Error {
 public:
  explicit UnsafeShortcutAddress(const std::string& path, std::string reason)
      : Error("Cannot write the shortcut \"" + path + "\": " + reason + "."), reason_(std::move(reason)) {}

  // The reason alone, as UnsafeAddressReason gives it.
  [[nodiscard]] const std::string& Reason() const { return reason_; }

 private:
  std::string reason_;
};

// Creates or replaces folderPath, separator, name, ".url" with the four lines "[Default]",
// "BASEURL=" address, "[InternetShortcut]", "URL=" address, each ended by CR LF, in
// Windows-1252. Raises UnsafeShortcutAddress, before anything is touched, for an address that
// would change the file's lines; raises an Error naming the file when it cannot be written or
// the address holds a character Windows-1252 cannot hold.
// `known` as files::WriteFileAtomically takes it, for a caller writing many shortcuts into one
// folder that it has listed itself.
void WriteShortcut(std::string_view folderPath, std::string_view name, std::string_view address,
                   const files::KnownFolder& known = {});

// The refusals WriteShortcut makes before it touches anything, raised as it raises them, so a
// plan can tell which shortcuts a write would refuse. Nothing is written.
void CheckShortcutAddress(std::string_view folderPath, std::string_view name, std::string_view address);

// The text after "URL=" on the first line that begins with "URL", exact case; empty when there
// is none. A line ends at a carriage return, a line feed, or the two together. The file is read
// piece by piece as far as the end of that line and no further. Raises an Error naming the file
// when it cannot be read.
std::string ReadShortcutUrl(std::string_view filePath);

// The reading of ReadShortcutUrl on bytes that come in pieces, cut anywhere. It keeps no more
// than the address it finds: every other line is passed over as it goes by.
class ShortcutAddressFinder {
 public:
  // Takes the next piece of the file; false once the address line has ended and nothing more
  // is needed.
  bool Take(std::string_view piece);
  // The address found so far (in UTF-8), or the empty text.
  [[nodiscard]] std::string Address() const;

 private:
  void EndLine(char lineEnd);

  enum class Place {
    LineStart,  // within the first three characters of a line, all of them "URL" so far
    Fourth,     // after "URL", at the character before the address
    Address,    // within the address
    OtherLine,  // within a line that is not the address line
    Done,       // past the end of the address line
  };
  Place place_ = Place::LineStart;
  std::size_t matched_ = 0;           // characters of "URL" met at the start of this line
  bool afterCarriageReturn_ = false;  // a line feed next belongs to the line end just met
  std::string address_;               // as stored, in Windows-1252
};

}  // namespace linkstow
