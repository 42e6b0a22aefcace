// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/main_window_state.h"
#include "hotsync/backup_detection.h"
#include "platform/pass_progress.h"
#include "platform/registry.h"
#include "platform/ui_seams.h"

namespace linkstow {

// How far the start-up sequence runs: the window runs it all; the console companion stops
// before the parts that only the window needs.
enum class StartUpThrough { ComputerTree = 6, HandheldTree = 8, All = 9 };

// The start-up sequence, steps 1 to 9 in order: the Favorites and HotSync folders from the
// registry, the user list, the computer tree's root, the bookmark folders, the computer tree,
// the database path, the handheld tree, and the "User:" box disabled when a database was chosen
// by hand. Any failure raises an Error whose description says what failed and which path; the
// caller shows it and ends the program.
// Step 2 chooses the backup (backup_settings.h ChooseBackup): `backupForThisRun` when given, else
// the stored choice, the registry's HotSync folder or what is detected in `places`. With no
// backup at all the "User:" box stays empty and disabled and step 8 says kNoBackupChosenMessage
// instead of loading (state.noBackupChosen). A `databaseForThisRun` (a database named on the
// command line) takes the place of the one the registry names in step 7, for this run alone: it
// is not stored.
void RunStartUp(MainWindowState& state, Registry& registry, Seams& seams,
                StartUpThrough through = StartUpThrough::All,
                const std::optional<BackupChoice>& backupForThisRun = std::nullopt,
                const std::optional<std::string>& databaseForThisRun = std::nullopt);
void RunStartUp(MainWindowState& state, Registry& registry, Seams& seams, StartUpThrough through,
                const std::optional<BackupChoice>& backupForThisRun, const DetectionPlaces& places,
                const std::optional<std::string>& databaseForThisRun = std::nullopt);

// RunStartUp in two halves around step 6, the walk of the Favorites folder, for a window that
// walks it on a worker thread: steps 1 to 5 (the computer tree left at its root), then steps 7 to
// 9. Run between them, ReadFavoritesApart and ShowFavorites make step 6.
void StartUpBeforeFavorites(MainWindowState& state, Registry& registry,
                            const std::optional<BackupChoice>& backupForThisRun,
                            const DetectionPlaces& places);
void StartUpAfterFavorites(MainWindowState& state, Registry& registry, Seams& seams, StartUpThrough through,
                           const std::optional<std::string>& databaseForThisRun = std::nullopt);
// The Favorites folder walked into a tree of its own whose root is the Favorites folder, which
// no view follows, so that a worker thread can walk it while the window shows the session's.
// `progress` as RegisterFolderFiles takes it; null when it stopped the walk.
std::unique_ptr<Tree> ReadFavoritesApart(const std::string& favoritesPath,
                                         PassProgress& progress = NoPassProgress());
// The walk's tree taken over by the computer tree (Tree::TakeOver), which held only the root
// that StartUpBeforeFavorites made: as a walk into it would have left it.
void ShowFavorites(Tree& computer, Tree& read);

// Steps 1 to 8 as RunStartUp runs them, writing nothing, for a dry run: a Favorites or bookmark
// folder that start-up would make is only added to the computer tree, empty, and the handheld
// tree is loaded without its companion.
void LookAtStartUp(MainWindowState& state, Registry& registry, Seams& seams,
                   const std::optional<BackupChoice>& backupForThisRun, const DetectionPlaces& places);

// Steps 2 and 3 alone: the backup chosen (state.backup, session.palmDesktopFolder) and the
// "User:" box filled for it. Reads only; for callers that need the handheld side without the
// Favorites.
void StartUpBackup(MainWindowState& state, Registry& registry,
                   const std::optional<BackupChoice>& backupForThisRun, const DetectionPlaces& places);

// The history of the database (state.history): the versions kept in DefaultHistoryFolder, as many
// as the settings say. A setting that holds no number is said in a message and the default
// number is kept; with no home folder known, the folder stays empty and a write that needs it is
// refused. RunStartUp does this as part of step 7.
void StartUpHistory(MainWindowState& state, Registry& registry, Seams& seams);
// The handheld's character set (session.handheldCodePage): state.codePageForThisRun when given,
// else the setting's. A setting that names no set is said in a message and Windows-1252 is kept.
// RunStartUp does this as part of step 7, before the handheld tree is loaded.
void StartUpCodePage(MainWindowState& state, Registry& registry, Seams& seams);
// The history before the settings are read: DefaultHistoryFolder (empty when no home folder is
// known), kDefaultHistoryVersions.
DatabaseHistory DefaultHistory();

// The steps that only read, for callers that want the values without the side effects of the
// whole sequence (creating folders, walking Favorites).
// Step 1: the Favorites folder chosen in the program ("LSW-Favorites"), else the Windows Shell
// Folders value, else DefaultFavoritesPath.
std::string FindFavoritesPath(Registry& registry);      // step 1
std::string FindPalmDesktopFolder(Registry& registry);  // step 2
std::string FindDatabasePath(Registry& registry);       // step 7
// Step 2's cut of an open command down to the folder that holds the installer.
std::string PalmDesktopFolderFromCommand(std::string command);

// Where Favorites lives when the registry names none: the folder "Favorites" in the user's home.
std::string DefaultFavoritesPath();

}  // namespace linkstow
