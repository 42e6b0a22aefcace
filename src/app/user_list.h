#pragma once

#include <string>
#include <string_view>

#include "platform/registry.h"
#include "trees/workspace.h"

namespace linkstow {

// Fills the "User:" list from palmDesktopFolder, separator, "users.dat", selects entry 0 and
// then the user remembered as "LSW-HotSyncID". Raises an Error naming the file on failure.
void LoadHotSyncUsers(Registry& registry, std::string_view palmDesktopFolder, UserList& users);

// The same from a user file given by its path; a missing file is an error here.
void LoadHotSyncUsersFromFile(Registry& registry, const std::string& usersFile, UserList& users);

}  // namespace linkstow
