// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "handheld/database_paths.h"
#include "handheld/pdb_format.h"
#include "trees/tree.h"

namespace linkstow {

// Reads and checks the whole database file; raises an Error naming the file and what is wrong
// with it when it cannot be read, is damaged or is no bookmark database.
pdb::Database ReadDatabaseFile(const std::string& path);
// As ReadDatabaseFile for a file's bytes already read, every record checked but none kept: the
// records stay in `bytes` for pdb::EachRecord.
pdb::Database CheckDatabaseFront(const std::string& path, std::string_view bytes);

// Whether a load leaves the companion file the database's header and record list, or writes
// nothing at all (a dry run).
enum class CompanionOnLoad { Written, Untouched };

// Empties the handheld tree and fills it anew from the database at `paths.database`, in one go (a
// database holds at most a hundred links); the companion file gets the database's header and
// record list unless `companion` says otherwise. Returns the header it read, or nullopt when there is no
// database file (the tree is then left empty). The whole file is read and checked before the tree is touched;
// a damaged database, or one that holds no bookmarks, raises an Error naming the file, and the tree is left
// empty.
std::optional<pdb::HeaderBytes> LoadHandheldTree(Tree& handheld, const DatabasePaths& paths,
                                                 CompanionOnLoad companion = CompanionOnLoad::Written);

}  // namespace linkstow
