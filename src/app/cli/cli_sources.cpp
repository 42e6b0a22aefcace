// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/cli_sources.h"

#include "app/cli/cli_backup.h"
#include "app/commands.h"
#include "exchange/tree_collections.h"
#include "favorites/favorites_loader.h"
#include "handheld/handheld_tree.h"
#include "platform/paths.h"

namespace linkstow::cli {
namespace {

// Reads bookmarks from a Favorites folder or a bookmark database into one collection, by filling a
// local tree from the chosen source and converting that tree before it goes out of scope.
constexpr const char* kFavoritesRootText = "Favorites";

}  // namespace

// The size check stops the trimming at one character: where the separator is "/", "/home/fav//"
// becomes "/home/fav" but "/" stays "/".
std::string RootKeyOf(std::string folder) {
  while (folder.size() > 1 && folder.back() == kPathSeparator) folder.pop_back();
  return folder;
}

void BuildComputerTree(Tree& computer, const std::string& folder) {
  const std::string rootKey = RootKeyOf(folder);
  computer.Add(rootKey, kFavoritesRootText, NodeKind::Folder);
  RegisterFolderFiles(computer, rootKey);
}

exchange::BookmarkCollection CollectionFromSource(const std::optional<std::string>& favorites,
                                                  const std::optional<std::string>& database,
                                                  const std::optional<std::string>& codePage) {
  // The folder wins if both sources are set; without it `database` is dereferenced below, so it
  // must hold a value.
  if (favorites) {
    Tree computer;
    BuildComputerTree(computer, *favorites);
    return exchange::CollectionFromComputerTree(*computer.Roots().front());
  }
  Tree handheld;
  BuildHandheldTree(handheld, ReadDatabaseFile(*database), CodePageForThisRun(codePage, std::nullopt));
  return exchange::CollectionFromHandheldTree(handheld);
}

}  // namespace linkstow::cli
