// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "handheld/database_files.h"
#include "handheld/database_history.h"
#include "handheld/database_paths.h"
#include "handheld/hand_off.h"
#include "handheld/pdb_format.h"
#include "platform/error.h"
#include "platform/ui_seams.h"
#include "trees/tree.h"

namespace linkstow {

// The steps of an update, reported with a failure. The database is locked against every other
// writer first (a second one waits a few seconds, then gives up with a message saying so); the
// new database is written under a staging name of its own beside it and flushed, and only then
// put in the old one's place in one step, so whatever fails the database path holds the old
// database or the new one, whole. Failures name the database, never the staging file.
enum class WriteStep : int {
  kChoosePaths = 0,       // is there a database?
  kReadHeader = 10,       // the lock, the old database's header, and the links gathered from the tree
  kRemoveCompanion = 20,  // the companion file a load left (a companion that stays does no harm)
  kBuild = 30,            // the new database's bytes
  kKeepVersion = 35,      // the old database kept in the history folder
  kWriteCompanion = 40,   // the new database written to its staging file and flushed
  kReplace = 80,          // the staging file put in the old database's place
  kAnnounce = 90,         // "HotSync your device …" (or the layout's own hand-off and message)
  kHandOff = 100,         // the shell's open action on the new file (or what the layout does after)
};

// A failure that stopped an update in `step`, as the edge shows it (MessageBoxes::ShowFailure).
StepFailure WriteFailure(const Failure& failure, WriteStep step);

struct WriteOutcome {
  // The whole update ran to its end. False when the old database was missing, the tree cannot be
  // written as it stands (a folder of more than ten links, a text the file cannot hold), or on a
  // failure.
  bool completed = false;
  // What stopped the update, and in which step; the writer shows refusals itself, but leaves a
  // failure to its caller to show (MessageBoxes::ShowFailure).
  std::optional<StepFailure> failure;
  // The new database's header, from the moment it took the old one's place (even if a later
  // step failed).
  std::optional<pdb::HeaderBytes> headerInPlace;
  // What the new database is, from the same moment: the `expected` of the next write.
  std::optional<DatabaseStamp> stampInPlace;
  // The database on disk was not the one `expected` described (another program wrote it after it
  // was read): nothing was written, and nothing shown. What the file is now.
  std::optional<DatabaseStamp> changedOnDisk;
};

// Writes the handheld tree as a new database in place of the one at `paths.database`, then
// hands it on: by default it says "HotSync your device to update your Internet Bookmarks." and
// hands the file to the shell. A hand-off that keeps the modification time gets the new file
// with the old file's time. With the history on, the old file is kept as a version first, unless
// the newest version holds it already (a version that cannot be kept refuses the write, with a
// message naming the history folder), and
// the versions beyond the history's number go once the new database is in place; a write that
// fails takes its version away again, so failures never push the real versions out. Given
// `expected` (what the file was when the tree was loaded from it), a file that is no longer so
// when the lock is held is left as it is (WriteOutcome::changedOnDisk). The tree's selection
// stays as it was.
WriteOutcome WriteHandheldDatabase(Tree& handheld, const DatabasePaths& paths, Seams& seams,
                                   DatabaseFiles& files = DiskDatabaseFiles(),
                                   const HandOff& handOff = HotSyncHandOff(),
                                   const DatabaseHistory& history = {},
                                   const std::optional<DatabaseStamp>& expected = std::nullopt);

// Puts the kept version `versionFile` back in place of the database at `paths.database`, byte
// for byte, through the same steps as WriteHandheldDatabase: the database it replaces is kept as
// a version too, so the restore can be undone. A kept file that is no sound database is refused
// with a message, and nothing is written.
WriteOutcome RestoreDatabaseVersion(const std::string& versionFile, const DatabasePaths& paths, Seams& seams,
                                    const DatabaseHistory& history,
                                    DatabaseFiles& files = DiskDatabaseFiles(),
                                    const HandOff& handOff = HotSyncHandOff());

}  // namespace linkstow
