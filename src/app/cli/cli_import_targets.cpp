// SPDX-License-Identifier: GPL-3.0-or-later
// The destinations of the import commands: a new folder under a Favorites folder, or a folder of
// a bookmark database loaded, filled and written back as the window's "Update Bookmarks" does.

#include "app/cli/cli_import_targets.h"

#include <ctime>
#include <ostream>

#include "app/cli/cli_backup.h"
#include "app/cli/cli_sources.h"
#include "app/cli/console_seams.h"
#include "app/commands.h"
#include "exchange/favorites_import.h"
#include "exchange/handheld_import.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "platform/translation.h"

namespace linkstow::cli {

ImportReport ImportIntoFavorites(const exchange::BookmarkCollection& bookmarks,
                                 const FavoritesDestination& destination, Cli& /*cli*/) {
  const std::string name = destination.folderName
                               ? *destination.folderName
                               : exchange::ImportFolderName(destination.sourceName, std::time(nullptr));
  const std::string parent = RootKeyOf(destination.favoritesFolder);
  const exchange::FavoritesImport result = destination.dryRun
                                               ? exchange::PlanFavoritesImport(bookmarks, parent, name)
                                               : exchange::ImportIntoFavorites(bookmarks, parent, name);
  return {result.imported, result.skipped, {}};
}

// The messages of the load and the write go to the error stream, so that the report stands alone
// on the output stream.
ImportReport ImportIntoHandheld(const exchange::BookmarkCollection& bookmarks,
                                const HandheldDestination& destination, Cli& cli) {
  ConsoleSeams console(cli.err, cli.err);
  Seams& seams = console.seams;
  MainWindowState state;
  state.whenChangedOnDisk = WhenChangedOnDisk::Refuse;
  state.session.databasePath = destination.databaseFile;
  state.codePageForThisRun = CodePageOption(destination.codePage);
  StartUpHistoryForThisRun(state, destination.registryFile, seams);
  LoadHandheldBookmarks(state, seams,
                        destination.dryRun ? CompanionOnLoad::Untouched : CompanionOnLoad::Written);
  if (!state.updateEnabled) {  // the loader has said why
    throw Error(
        FailureKind::Program,
        Message{i18n::Tr("Console", "No bookmark database was loaded from \"%1\", so nothing was imported."),
                {destination.databaseFile}});
  }
  exchange::HandheldImport result = exchange::ImportIntoHandheldFolder(
      state.session.handheld, destination.folder, bookmarks, state.session.handheldCodePage);
  if (!destination.dryRun && WriteHandheldBookmarks(state, seams) != 1) {
    throw Error(
        FailureKind::Program,
        Message{i18n::Tr("Console", "The bookmark database \"%1\" was not written, so nothing was imported."),
                {destination.databaseFile}});
  }
  return {result.imported, std::move(result.skipped), std::move(result.notes)};
}

}  // namespace linkstow::cli
