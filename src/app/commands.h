// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the main window's buttons do, on its state: load the handheld tree, "Refresh",
// "Synchronize", "Update Bookmarks" and "Info". Each enables or disables the buttons as its
// outcome asks, and holds off while a load of the handheld tree is in progress.

#include <memory>
#include <string>
#include <vector>

#include "app/main_window_state.h"
#include "handheld/database_files.h"
#include "handheld/database_history.h"
#include "handheld/database_paths.h"
#include "handheld/loader.h"
#include "hotsync/backup_layout.h"
#include "platform/registry.h"
#include "platform/ui_seams.h"
#include "sync/synchronize.h"

namespace linkstow {

// Said instead of loading when no backup is chosen and none was found.
inline constexpr const char* kNoBackupChosenMessage =
    "No backup of your handheld was found. Choose where your backups are in File > Settings..., and the "
    "handheld's bookmarks will load.";

// The layout of the backup in effect (state.backup, the HotSync folder being
// session.palmDesktopFolder).
std::unique_ptr<BackupLayout> OpenBackupLayout(const MainWindowState& state);

// The database in effect and its companion: the hand-chosen DatabasePath, else the selected
// user's database in the backup folder.
DatabasePaths ChooseDatabasePaths(const MainWindowState& state);

// Rebuilds the handheld tree from the database and enables or disables "Synchronize" and
// "Update Bookmarks". A missing database is said in a message (the layout's); a damaged one
// raises an Error naming the file. Either way the tree is left empty and both buttons disabled.
// With no backup chosen and no database chosen by hand, kNoBackupChosenMessage is said instead.
// With CompanionOnLoad::Untouched nothing is written, not even the companion's folder.
void LoadHandheldBookmarks(MainWindowState& state, Seams& seams,
                           CompanionOnLoad companion = CompanionOnLoad::Written);

// "Refresh": remembers the "User:" text as "LSW-HotsyncID" (for a HotSync folder, the one
// layout with users), then reloads.
void Refresh(MainWindowState& state, Registry& registry, Seams& seams);

// "Synchronize" on the two trees of the session.
SyncOutcome Synchronize(MainWindowState& state, Seams& seams);

// What "Synchronize" would do on the two trees of the session, writing nothing (PlanSynchronize),
// for "Preview Synchronize...". An empty plan without a database.
SyncPlan PreviewSynchronize(const MainWindowState& state);

// "Update Bookmarks": writes the handheld tree as a new database in place of the old one and
// hands it on as the backup's layout does. 1 when the new database is in place and handed on,
// else 0.
int WriteHandheldBookmarks(MainWindowState& state, Seams& seams);
int WriteHandheldBookmarks(MainWindowState& state, Seams& seams, DatabaseFiles& files);

// The kept versions of the database in effect (ChooseDatabasePaths), newest first, each
// compared with the database as it is now (database_history.h). Raises an Error when the
// history folder cannot be listed.
std::vector<DatabaseVersion> ListHandheldVersions(const MainWindowState& state);

// Puts version `id` of the database in effect back as "Update Bookmarks" writes a database (the
// replaced one kept as a version too, the hand-off of the backup's layout), then loads the
// handheld tree from it. An id the history does not hold is said in a message. 1 when the
// version is in place and handed on, else 0.
int RestoreHandheldBookmarks(MainWindowState& state, Seams& seams, const std::string& id);
int RestoreHandheldBookmarks(MainWindowState& state, Seams& seams, const std::string& id,
                             DatabaseFiles& files);

// "Info": the report of the header last read or written.
void ShowDatabaseInfo(const MainWindowState& state, Seams& seams);

}  // namespace linkstow
