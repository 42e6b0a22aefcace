#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/error.h"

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
void WriteShortcut(std::string_view folderPath, std::string_view name, std::string_view address);

// The text after "URL=" on the first line (lines end at CR) that begins with "URL", exact case;
// empty when there is none. Raises an Error naming the file when it cannot be read.
std::string ReadShortcutUrl(std::string_view filePath);

}  // namespace linkstow
