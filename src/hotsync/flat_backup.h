// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the two Linux layouts share: a folder where every database of the handheld lies flat, one
// file each, named after the database as pilot-link names it; and a companion file kept in the
// user's cache folder, since pilot-xfer's sync would take any file of its folder that the
// handheld lacks for one to restore or delete.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "handheld/database_paths.h"

namespace linkstow {

// The names the browser's bookmark database has in a flat folder, in the order preferred.
inline constexpr std::string_view kFlatDatabaseNames[] = {"Bookmarks.pdb", "Blazer Bookmarks.pdb",
                                                          "Blazer_Bookmarks.pdb"};

// A file name as pilot-xfer writes it, read as what it stands for: "=2F" is "/", "=3D" is "=",
// "=0A" and "=0D" are a line feed and a carriage return (hex digits in either case). Anything
// else stays as it is.
std::string UnescapePilotName(std::string_view fileName);

// The bookmark database in `folder`: the file whose unescaped name is one of kFlatDatabaseNames
// in any letter case, the earlier name preferred (and among files of one name, the smallest
// spelling, so the answer does not depend on the folder's order). Nullopt when there is none or
// the folder cannot be listed.
std::optional<std::string> FindFlatDatabase(std::string_view folder);

// The database's companion in the user's cache folder (UserCacheFolder), whose name tells
// databases of different folders apart. Raises an Error when no home folder is known.
std::string CompanionInCache(std::string_view database);

// Makes the folder that `companion` lies in, and the one above it, when they are missing
// (~/.cache/linkstow on a fresh account), as far as they can be made: a folder that cannot be
// made is said by whoever then writes there.
void MakeCompanionFolder(std::string_view companion);

// "No bookmark database was found in …": the folders searched and the names looked for.
std::string NoFlatDatabaseMessage(const std::vector<std::string>& folders);

// `database` found in the first of `folders` that holds one; else the first folder's
// "Bookmarks.pdb", which does not exist. The companion lies in the cache folder either way.
DatabasePaths FlatDatabasePaths(const std::vector<std::string>& folders);

}  // namespace linkstow
