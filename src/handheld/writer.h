#pragma once

#include <optional>

#include "handheld/database_files.h"
#include "handheld/database_paths.h"
#include "handheld/hand_off.h"
#include "handheld/pdb_format.h"
#include "platform/error.h"
#include "platform/ui_seams.h"
#include "trees/tree.h"

namespace linkstow {

// The steps of an update, reported with a failure. The new database is built whole in memory,
// written to the companion file and flushed, and only then put in the old one's place in one
// step, so whatever fails the database path holds the old database or the new one, whole.
enum class WriteStep : int {
  kChoosePaths = 0,       // is there a database?
  kReadHeader = 10,       // the old database's header, and the links gathered from the tree
  kRemoveCompanion = 20,  // a companion file left over from a load or an earlier update
  kBuild = 30,            // the new database's bytes
  kWriteCompanion = 40,   // the new database written to the companion file and flushed
  kReplace = 80,          // the companion put in the old database's place
  kAnnounce = 90,         // "HotSync your device …" (or the layout's own hand-off and message)
  kHandOff = 100,         // the shell's open action on the new file (or what the layout does after)
};

// The four-line failure message of an update: the failing component, its number, the
// description and the step.
void ShowWriteFailure(Seams& seams, const Error& error, WriteStep step);

struct WriteOutcome {
  // The whole update ran to its end. False when the old database was missing, the tree cannot be
  // written as it stands (a folder of more than ten links, a text the file cannot hold) or a
  // failure was shown.
  bool completed = false;
  // The new database's header, from the moment it took the old one's place (even if a later
  // step failed).
  std::optional<pdb::HeaderBytes> headerInPlace;
};

// Writes the handheld tree as a new database in place of the one at `paths.database`, then
// hands it on: by default it says "HotSync your device to update your Internet Bookmarks." and
// hands the file to the shell. A hand-off that keeps the modification time gets the new file
// with the old file's time.
WriteOutcome WriteHandheldDatabase(Tree& handheld, const DatabasePaths& paths, Seams& seams,
                                   DatabaseFiles& files = DiskDatabaseFiles(),
                                   const HandOff& handOff = HotSyncHandOff());

}  // namespace linkstow
