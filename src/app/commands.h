#pragma once

// What the main window's buttons do, on its state: load the handheld tree, "Refresh",
// "Synchronize", "Update Bookmarks" and "Info". Each enables or disables the buttons as its
// outcome asks, and holds off while a load of the handheld tree is in progress.

#include "app/main_window_state.h"
#include "handheld/database_files.h"
#include "handheld/database_paths.h"
#include "platform/registry.h"
#include "platform/ui_seams.h"
#include "sync/synchronize.h"

namespace linkstow {

// The database in effect and its companion: the hand-chosen DatabasePath, else the selected
// user's database in the backup folder.
DatabasePaths ChooseDatabasePaths(const MainWindowState& state);

// Rebuilds the handheld tree from the database and enables or disables "Synchronize" and
// "Update Bookmarks". A missing database is said in a message; a damaged one raises an Error
// naming the file. Either way the tree is left empty and both buttons disabled.
void LoadHandheldBookmarks(MainWindowState& state, Seams& seams);

// "Refresh": remembers the "User:" text as "LSW-HotsyncID", then reloads.
void Refresh(MainWindowState& state, Registry& registry, Seams& seams);

// "Synchronize" on the two trees of the session.
SyncOutcome Synchronize(MainWindowState& state, Seams& seams);

// "Update Bookmarks": writes the handheld tree as a new database in place of the old one. 1 when
// the new database is in place, else 0.
int WriteHandheldBookmarks(MainWindowState& state, Seams& seams);
int WriteHandheldBookmarks(MainWindowState& state, Seams& seams, DatabaseFiles& files);

// "Info": the report of the header last read or written.
void ShowDatabaseInfo(const MainWindowState& state, Seams& seams);

}  // namespace linkstow
