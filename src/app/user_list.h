#pragma once

#include <string_view>

#include "platform/registry.h"
#include "trees/workspace.h"

namespace linkstow {

// Fills the "User:" list from palmDesktopFolder, separator, "users.dat", selects entry 0 and
// then the user remembered as "LSW-HotSyncID". Raises an Error naming the file on failure.
void LoadHotSyncUsers(Registry& registry, std::string_view palmDesktopFolder, UserList& users);

}  // namespace linkstow
