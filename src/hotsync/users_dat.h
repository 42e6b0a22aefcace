// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace linkstow {

inline constexpr std::string_view kUsersFileName = "users.dat";

// The user names that users.dat's bytes hold, in file order, converted from Windows-1252. Raises
// an Error naming `path` when the bytes cannot be read as the file (a negative class-name length).
std::vector<std::string> ParseHotSyncUsers(std::string_view bytes, const std::string& path);

// The same from the file at `path`; a missing file is an error here.
std::vector<std::string> ReadHotSyncUsersFile(const std::string& path);

}  // namespace linkstow
