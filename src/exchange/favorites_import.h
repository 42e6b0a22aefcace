// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A collection put into the Favorites folder: a new folder, below it a folder for each of the
// collection's folders and a shortcut file for each link, named through the same safe file
// names as a drop onto the computer tree and refusing the same addresses. Nothing that exists
// is ever written over: the new folder's name is one that nothing holds yet, and two links (or
// folders) of one title in one folder get names of their own, "Title (2)" and on.

#include <cstddef>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/bookmark_collection.h"
#include "platform/pass_progress.h"
#include "trees/tree.h"

namespace linkstow::exchange {

struct FavoritesImport {
  std::string folderPath;  // the new folder; empty when the import was cancelled before a link
  std::string folderName;  // its name on disk
  std::size_t imported = 0;
  std::vector<PlacedBookmark> placed;    // the links written, each with its shortcut file
  std::vector<SkippedBookmark> skipped;  // links not written, and why
  bool cancelled = false;
};

// The default name of an import's folder: the source's name and the local date on `when`, as
// "bookmarks.html 2026-12-21".
std::string ImportFolderName(std::string_view source, std::time_t when);

// Makes the folder `folderName` (made safe as a file name; with " (2)" and on when the name is
// taken, in any letter case) in `parentFolder` and writes the collection into it. A link whose
// address is not to be carried, would change a shortcut file's lines (a line break, a zero
// character), or whose file cannot be written, is left out and listed; so is
// everything in a folder below the new one that cannot be made. `progress` hears after each
// link and is asked then whether to stop: a stopped import keeps the shortcut files it has
// written, each whole, and the result says so and counts them; one stopped before its first
// link takes its new folder away again. When the new folder itself cannot be made, an Error
// names it and nothing is left behind.
FavoritesImport ImportIntoFavorites(const BookmarkCollection& collection, std::string_view parentFolder,
                                    std::string_view folderName, PassProgress& progress = NoPassProgress());

// What ImportIntoFavorites would make of the collection, through the same steps, writing nothing:
// the new folder's name and path, the links it would write and the ones it would leave out. A
// folder or file that cannot be made only when it is written (a full disk, a path too long for
// Windows) is not foreseen.
FavoritesImport PlanFavoritesImport(const BookmarkCollection& collection, std::string_view parentFolder,
                                    std::string_view folderName);

// The computer tree shown the new folder as a load would show it: a folder node under the node
// keyed `parentKey`, with everything in it. Does nothing when no folder was kept.
void ShowImportedFolder(Tree& computer, std::string_view parentKey, const FavoritesImport& result);

// The new folder as a load reads it, into a tree of its own whose one root it is, so that a
// worker thread can read it while the computer tree stays the window's; ShowReadFolder then
// puts it under the node keyed `parentKey`. Null when no folder was kept.
std::unique_ptr<Tree> ReadImportedFolder(const FavoritesImport& result);
void ShowReadFolder(Tree& computer, std::string_view parentKey, const Tree* read);

}  // namespace linkstow::exchange
