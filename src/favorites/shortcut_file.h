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

// The reason alone of WriteShortcut's refusal (an Error of the kind UnsafeAddress) of an address
// UnsafeAddressReason names, as UnsafeAddressReason gives it; nothing was written.
inline const std::string& RefusedAddressReason(const Error& refusal) { return refusal.Why().reason.words; }

// Creates or replaces folderPath, separator, name, ".url" with the four lines "[Default]",
// "BASEURL=" address, "[InternetShortcut]", "URL=" address, each ended by CR LF, in
// Windows-1252. An address that Windows-1252 cannot hold whole is written there with each
// character it lacks as the %-escapes of its UTF-8 bytes (as a browser sends it), and whole, in
// UTF-7, in the two lines "[InternetShortcut.W]" and "URL=" address that Windows itself adds for
// such an address. Raises an Error of the kind UnsafeAddress, before anything is touched, for an address that
// would change the file's lines; raises an Error naming the file when it cannot be written.
// `known` as files::WriteFileAtomically takes it, for a caller writing many shortcuts into one
// folder that it has listed itself.
void WriteShortcut(std::string_view folderPath, std::string_view name, std::string_view address,
                   const files::KnownFolder& known = {});

// The refusals WriteShortcut makes before it touches anything, raised as it raises them, so a
// plan can tell which shortcuts a write would refuse. Nothing is written.
void CheckShortcutAddress(std::string_view folderPath, std::string_view name, std::string_view address);

// How far into a file its "[InternetShortcut.W]" section is looked for once an address has been
// found: far past any shortcut Windows writes, and a file that only calls itself one (a video
// named ".url") is not read to its end for it.
inline constexpr std::size_t kWideSectionWindow = std::size_t{64} * 1024;

// The address of the shortcut: the text after "URL=" (whatever its fourth character) on the
// first line of the "[InternetShortcut.W]" section (its name in any letter case) that begins with
// "URL", read as UTF-7, when the section has one in the first kWideSectionWindow bytes; else the
// text after "URL=" on the first line outside that section that begins with "URL", exact case,
// in Windows-1252. Empty when there is none. A line ends at a carriage return, a line feed, or
// the two together. The file is read piece by piece, no further than it needs. Raises an Error
// naming the file when it cannot be read.
std::string ReadShortcutUrl(std::string_view filePath);
// As ReadShortcutUrl, for the file `name` of a held folder that a listing of it has just shown
// to be a file (files::HeldFolder::ReadListedFileInPieces); `filePath` is its path.
std::string ReadListedShortcutUrl(const files::HeldFolder& folder, std::string_view name,
                                  std::string_view filePath);

// The reading of ReadShortcutUrl on bytes that come in pieces, cut anywhere. It keeps no more
// than the addresses it finds and the section name it is reading: every other line is passed
// over as it goes by.
class ShortcutAddressFinder {
 public:
  // Takes the next piece of the file; false once nothing more is needed: the wide section's
  // address line has ended, or an address has been found and kWideSectionWindow bytes are read.
  bool Take(std::string_view piece);
  // The address found so far (in UTF-8), or the empty text.
  [[nodiscard]] std::string Address() const;
  // Makes the finder as new, to read another file, keeping the room its texts have grown.
  void Restart();

 private:
  void EndLine();
  [[nodiscard]] bool Done() const;

  enum class Line {
    Start,    // nothing of the line read yet
    Kept,     // a line that may matter: a section name, or one that begins with "URL" so far
    Skipped,  // any other line
  };
  Line line_ = Line::Start;
  std::string kept_;                  // the line so far, while it is Kept
  bool afterCarriageReturn_ = false;  // a line feed next belongs to the line end just met
  bool inWideSection_ = false;        // the lines since "[InternetShortcut.W]"
  std::size_t read_ = 0;              // bytes taken so far
  bool foundAddress_ = false;
  std::string address_;  // as stored, in Windows-1252
  bool foundWideAddress_ = false;
  std::string wideAddress_;  // as stored, in UTF-7
};

}  // namespace linkstow
