#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/registry.h"
#include "trees/workspace.h"

namespace linkstow {

// Fills the "User:" list from palmDesktopFolder, separator, "users.dat", selects entry 0 and
// then the user remembered as "LSW-HotSyncID". Raises an Error naming the file on failure.
void LoadHotSyncUsers(Registry& registry, std::string_view palmDesktopFolder, UserList& users);

// The user names that users.dat's bytes hold, in file order, converted from Windows-1252. Raises
// an Error naming `path` when the bytes cannot be read as the file (a negative class-name length).
std::vector<std::string> ParseHotSyncUsers(std::string_view bytes, const std::string& path);

// The same from a user file given by its path; a missing file is an error here.
void LoadHotSyncUsersFromFile(Registry& registry, const std::string& usersFile, UserList& users);

}  // namespace linkstow
