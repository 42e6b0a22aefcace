#pragma once

#include "platform/ui_seams.h"
#include "trees/workspace.h"

namespace linkstow {

// "Update Bookmarks": writes the handheld tree as a new database in place of the old one, says
// "HotSync your device to update your Internet Bookmarks." and hands the file to the shell.
// 1 when the new database is in place, 0 when the old one was missing or a failure was shown.
int WriteHandheldBookmarks(Workspace& workspace, Seams& seams);

}  // namespace linkstow
