#pragma once

#include <string>
#include <string_view>

namespace linkstow {

// Creates or replaces folderPath, separator, name, ".url" with the four lines "[Default]",
// "BASEURL=" address, "[InternetShortcut]", "URL=" address, each ended by CR LF, in
// Windows-1252. Raises an Error naming the file when it cannot be written or the address holds
// a character Windows-1252 cannot hold.
void WriteShortcut(std::string_view folderPath, std::string_view name, std::string_view address);

// The text after "URL=" on the first line (lines end at CR) that begins with "URL", exact case;
// empty when there is none. Raises an Error naming the file when it cannot be read.
std::string ReadShortcutUrl(std::string_view filePath);

}  // namespace linkstow
