// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the import commands put what they read: a new folder under a Favorites folder, with a
// shortcut file per link, or a folder of the handheld's bookmark database, written back as
// "Update Bookmarks" writes it. Each answers how many links went in and what was left out.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/cli_commands.h"
#include "exchange/bookmark_collection.h"

namespace linkstow::cli {

struct ImportReport {
  std::size_t imported = 0;
  std::vector<exchange::SkippedBookmark> skipped;
  std::vector<std::string> notes;  // what else the destination could not keep, in sentences
};

struct FavoritesDestination {
  std::string favoritesFolder;
  // The new folder's name; without one, it names `sourceName` and the date.
  std::optional<std::string> folderName;
  std::string sourceName;  // "Firefox", "Google Chrome" …
  bool dryRun = false;     // the report of what would be written; nothing is
};

struct HandheldDestination {
  std::string databaseFile;
  int folder = 1;  // 1 … 10
  bool dryRun = false;
  std::optional<std::string> registryFile;  // where the history's setting is read
};

// Raise an Error, naming what failed, when nothing could be put in; messages on the way go to
// the Cli streams.
ImportReport ImportIntoFavorites(const exchange::BookmarkCollection& bookmarks,
                                 const FavoritesDestination& destination, Cli& cli);
ImportReport ImportIntoHandheld(const exchange::BookmarkCollection& bookmarks,
                                const HandheldDestination& destination, Cli& cli);

}  // namespace linkstow::cli
