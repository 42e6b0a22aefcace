#pragma once

#include "handheld/database_files.h"
#include "platform/ui_seams.h"
#include "trees/workspace.h"

namespace linkstow {

// The steps of an update, reported with a failure. The new database is built whole in memory,
// written to the companion file and flushed, and only then put in the old one's place in one
// step, so whatever fails the database path holds the old database or the new one, whole.
enum class WriteStep : int {
  kChoosePaths = 0,       // the database and companion paths; is there a database?
  kReadHeader = 10,       // the old database's header, and the links gathered from the tree
  kRemoveCompanion = 20,  // a companion file left over from a load or an earlier update
  kBuild = 30,            // the new database's bytes
  kWriteCompanion = 40,   // the new database written to the companion file and flushed
  kReplace = 80,          // the companion put in the old database's place
  kAnnounce = 90,         // "HotSync your device …"
  kHandOff = 100,         // the shell's open action on the new file
};

// "Update Bookmarks": writes the handheld tree as a new database in place of the old one, says
// "HotSync your device to update your Internet Bookmarks." and hands the file to the shell.
// 1 when the new database is in place, 0 when the old one was missing, the tree cannot be
// written as it stands (a folder of more than ten links, a text the file cannot hold) or a
// failure was shown. Does nothing while the handheld tree is loading.
int WriteHandheldBookmarks(Workspace& workspace, Seams& seams);
int WriteHandheldBookmarks(Workspace& workspace, Seams& seams, DatabaseFiles& files);

}  // namespace linkstow
