#pragma once

#include <string>

#include "handheld/pdb_format.h"
#include "platform/registry.h"
#include "platform/ui_seams.h"
#include "trees/workspace.h"

namespace linkstow {

struct DatabasePaths {
  std::string database;
  std::string companion;
};

// The database in effect and its companion file: the hand-chosen DatabasePath, else the
// selected user's "Bookmarks.PDB" (or "Blazer_Bookmarks.PDB") in its Backup folder.
DatabasePaths ChooseDatabasePaths(const Workspace& workspace);

// Reads and checks the whole database file; raises an Error naming the file and what is wrong
// with it when it cannot be read or is damaged.
pdb::Database ReadDatabaseFile(const std::string& path);

// Rebuilds the handheld tree from the database and enables or disables "Synchronize" and
// "Update Bookmarks". Raises an Error naming the file when the database is damaged; the tree
// is then left empty and both buttons disabled.
void LoadHandheldBookmarks(Workspace& workspace, Seams& seams);

// "Refresh": remembers the "User:" text as "LSW-HotsyncID", then reloads.
void Refresh(Workspace& workspace, Registry& registry, Seams& seams);

}  // namespace linkstow
