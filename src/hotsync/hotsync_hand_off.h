// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a new database in a HotSync folder reaches the handheld. On Windows the shell's open
// action hands it to the HotSync install tool, which queues it for the next HotSync. On Linux
// the desktop's opener is never asked: the program that opens Palm databases there is this one
// (or, failing it, a browser). A HotSync folder inside a Wine prefix has the HotSync software of
// that prefix, so the file goes to the prefix's own association; any other HotSync folder on
// Linux has no HotSync beside it, and the user is told where the file is and what it needs.

#include <optional>
#include <string>
#include <string_view>

#include "handheld/hand_off.h"

namespace linkstow {

enum class HostSystem { Windows, Linux };

#ifdef _WIN32
inline constexpr HostSystem kThisHost = HostSystem::Windows;
#else
inline constexpr HostSystem kThisHost = HostSystem::Linux;
#endif

// The Wine prefix that `path` lies in: the folder above its "drive_c" that holds the prefix's
// "system.reg". Nullopt when the path is in none.
std::optional<std::string> WinePrefixOf(std::string_view path);

// The message for a database handed to the HotSync software of a Wine prefix.
std::string WineHandOffMessage(std::string_view prefix, std::string_view file);
// The message for a database that no HotSync on this computer can carry to the handheld.
std::string NoHotSyncHereMessage(std::string_view file);

// What "Update Bookmarks" and a restore do once a database of a HotSync folder is in place, on
// `host`: on Windows HotSyncHandOff(); on Linux, for a database inside a Wine prefix, the
// message WineHandOffMessage and `env WINEPREFIX=PREFIX wine start /unix FILE`, and for any other
// the message NoHotSyncHereMessage alone.
const HandOff& HotSyncFolderHandOff(HostSystem host = kThisHost);

}  // namespace linkstow
