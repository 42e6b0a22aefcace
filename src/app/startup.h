#pragma once

#include "platform/registry.h"
#include "platform/ui_seams.h"
#include "trees/workspace.h"

namespace linkstow {

// Which steps of the start-up sequence to run: the console companion stops before the
// handheld tree or the "User:" box's state matters to it.
enum class StartUpThrough { UserList = 3, ComputerTree = 6, DatabasePath = 7, HandheldTree = 8, All = 9 };

// The start-up sequence, steps 1 to 9 in order: the Favorites and HotSync folders from the
// registry, the user list, the computer tree's root, the bookmark folders, the computer tree,
// the database path, the handheld tree, and the "User:" box disabled when a database was chosen
// by hand. Any failure raises an Error whose description says what failed and which path; the
// caller shows it and ends the program.
void RunStartUp(Workspace& workspace, Registry& registry, Seams& seams,
                StartUpThrough through = StartUpThrough::All);

}  // namespace linkstow
