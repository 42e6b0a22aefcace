// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the console's commands read bookmarks from: a Favorites folder, as start-up builds the
// computer tree from it, or a bookmark database, as the handheld tree shows it.

#include <optional>
#include <string>

#include "exchange/bookmark_collection.h"
#include "trees/tree.h"

namespace linkstow::cli {

// The folder as the tree's root key: without trailing separators, as start-up keeps it.
std::string RootKeyOf(std::string folder);

// Fills the empty `computer` from the Favorites folder `folder`; raises an Error naming what
// could not be read.
void BuildComputerTree(Tree& computer, const std::string& folder);

// The bookmarks of the Favorites folder, or else of the bookmark database, its texts read in the
// character set `codePage` names (--code-page), else the one the settings name; exactly one of
// the two sources is given.
exchange::BookmarkCollection CollectionFromSource(const std::optional<std::string>& favorites,
                                                  const std::optional<std::string>& database,
                                                  const std::optional<std::string>& codePage);

}  // namespace linkstow::cli
