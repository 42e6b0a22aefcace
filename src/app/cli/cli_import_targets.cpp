// The destinations of the import commands, until the exchange room can put a collection into
// the two trees: each refuses, and nothing is written.

#include "app/cli/cli_import_targets.h"

#include "platform/error.h"

namespace linkstow::cli {

ImportReport ImportIntoFavorites(const exchange::BookmarkCollection& /*bookmarks*/,
                                 const FavoritesDestination& destination, Cli& /*cli*/) {
  throw Error("This build cannot put bookmarks into the Favorites folder \"" + destination.favoritesFolder +
              "\" yet; nothing was written. --dump prints what was read.");
}

ImportReport ImportIntoHandheld(const exchange::BookmarkCollection& /*bookmarks*/,
                                const HandheldDestination& destination, Cli& /*cli*/) {
  throw Error("This build cannot put bookmarks into the bookmark database \"" + destination.databaseFile +
              "\" yet; nothing was written. --dump prints what was read.");
}

}  // namespace linkstow::cli
