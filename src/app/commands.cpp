// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands.h"

#include "app/unwritten_changes.h"
#include "handheld/loader.h"
#include "handheld/report.h"
#include "handheld/writer.h"
#include "hotsync/backup_layout.h"
#include "hotsync/flat_backup.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/translation.h"

namespace linkstow {
namespace {

// The Linux layouts, and on Linux a database chosen by hand, keep the companion in the user's
// cache folder, which a fresh account lacks.
void PrepareCompanion(const MainWindowState& state, const BackupLayout& layout, const DatabasePaths& paths) {
  if (CompanionIsInCache(state.session.databasePath, layout)) MakeCompanionFolder(paths.companion);
}

// What the database is before a load reads it; nullopt when it cannot be looked at (the load then
// says why).
std::optional<DatabaseStamp> StampBeforeLoad(const std::string& database) {
  try {
    if (files::PathExists(database, "")) return DiskDatabaseFiles().Stamp(database);
  } catch (const Error&) {
    // Said by the load.
  }
  return std::nullopt;
}

void EnableDatabaseCommands(MainWindowState& state, bool enabled) {
  state.synchronizeEnabled = enabled;
  state.updateEnabled = enabled;
  state.StateChanged();
}

}  // namespace

std::unique_ptr<BackupLayout> OpenBackupLayout(const MainWindowState& state) {
  BackupChoice choice = state.backup;
  if (choice.kind == BackupKind::HotSync || choice.kind == BackupKind::None)
    choice.folder = state.session.palmDesktopFolder;
  return OpenBackupLayout(choice);
}

DatabasePaths ChooseDatabasePaths(const MainWindowState& state) {
  return ChooseDatabasePaths(state.session.databasePath, *OpenBackupLayout(state), state.users.text);
}

void LoadHandheldBookmarks(MainWindowState& state, Seams& seams, CompanionOnLoad companion) {
  Session& session = state.session;
  session.handheld.Clear();
  EnableDatabaseCommands(state, false);
  state.noBackupChosen = state.backup.kind == BackupKind::None && session.databasePath.empty();
  if (state.noBackupChosen) {
    seams.messages.Show(i18n::Tr("Start-up", kNoBackupChosenMessage), MessageButtons::Ok,
                        MessageIcon::Information);
    return;
  }
  const std::unique_ptr<BackupLayout> layout = OpenBackupLayout(state);
  const DatabasePaths paths = ChooseDatabasePaths(session.databasePath, *layout, state.users.text);
  if (companion == CompanionOnLoad::Written) PrepareCompanion(state, *layout, paths);

  // Looked at before the load reads the file: a file written meanwhile then differs from it.
  session.loadedDatabase.clear();
  session.loadedStamp.reset();
  const std::optional<DatabaseStamp> stamp = StampBeforeLoad(paths.database);
  const std::optional<pdb::HeaderBytes> header =
      LoadHandheldTree(session.handheld, paths, session.handheldCodePage, companion);
  if (!header) {
    // A database chosen by hand is named as the HotSync folder has always named it.
    const std::string message = session.databasePath.empty()
                                    ? layout->MissingDatabaseMessage(state.users.text, paths)
                                    : layout->BackupLayout::MissingDatabaseMessage(state.users.text, paths);
    seams.messages.Show(message, MessageButtons::Ok, MessageIcon::Exclamation);
    return;
  }
  session.lastHeader = *header;
  session.loadedDatabase = paths.database;
  session.loadedStamp = stamp;
  EnableDatabaseCommands(state, true);
  MarkHandheldWritten(state);
}

void Refresh(MainWindowState& state, Registry& registry, Seams& seams) {
  try {
    // Only a HotSync folder has users to remember; the other layouts' box shows their folder.
    if (state.backup.kind == BackupKind::HotSync)
      WriteRegValue(registry, RootKey::LocalMachine, kSettingsKey, kRegSz, "LSW-HotsyncID", state.users.text);
  } catch (const Error& e) {
    seams.messages.Show(e.what(), MessageButtons::Ok, MessageIcon::Exclamation);
  }
  try {
    LoadHandheldBookmarks(state, seams);
  } catch (const Error& e) {
    seams.messages.Show(e.what(), MessageButtons::Ok, MessageIcon::Exclamation);
  }
}

SyncOutcome Synchronize(MainWindowState& state, Seams& seams) {
  Session& session = state.session;
  return Synchronize(session.handheld, session.computer, session.favoritesPath, seams);
}

SyncPlan PreviewSynchronize(const MainWindowState& state) {
  const Session& session = state.session;
  return PlanSynchronize(session.handheld, session.computer, session.favoritesPath);
}

int WriteHandheldBookmarks(MainWindowState& state, Seams& seams) {
  return WriteHandheldBookmarks(state, seams, DiskDatabaseFiles());
}

namespace {

// The layout and the paths a write goes to, its companion's folder made; nullptr when they
// cannot be chosen, which is shown as the failure of the write's first step.
std::unique_ptr<BackupLayout> PrepareWrite(const MainWindowState& state, Seams& seams, DatabasePaths& paths) {
  try {
    std::unique_ptr<BackupLayout> layout = OpenBackupLayout(state);
    paths = ChooseDatabasePaths(state.session.databasePath, *layout, state.users.text);
    PrepareCompanion(state, *layout, paths);
    return layout;
  } catch (const Error& e) {
    seams.messages.ShowFailure(WriteFailure(e.Why(), WriteStep::kChoosePaths));
    return nullptr;
  }
}

// What the session knows of the database the tree came from, when it is this one.
std::optional<DatabaseStamp> LoadedStampOf(const Session& session, const std::string& database) {
  if (session.loadedDatabase != database) return std::nullopt;
  return session.loadedStamp;
}

// What the session learns of a write, and the failure that stopped it, shown.
void Remember(Session& session, Seams& seams, const std::string& database, const WriteOutcome& outcome) {
  if (outcome.failure) seams.messages.ShowFailure(*outcome.failure);
  if (outcome.headerInPlace) session.lastHeader = *outcome.headerInPlace;
  if (outcome.stampInPlace) {
    session.loadedDatabase = database;
    session.loadedStamp = outcome.stampInPlace;
  }
}

std::string ChangedOnDiskQuestion(const std::string& database) {
  return i18n::Arg(
      i18n::Tr("Writing",
               "The Bookmarks database \"%1\" has been changed by another program since it was "
               "loaded.\r\n\r\nYes replaces it with the handheld tree shown here; that program's "
               "changes are lost.\r\nNo loads it again; the changes made here are lost.\r\nCancel "
               "leaves both as they are."),
      {database});
}

std::string ChangedOnDiskRefusal(const std::string& database) {
  return i18n::Arg(
      i18n::Tr("Writing",
               "The Bookmarks database \"%1\" was written by another program after it was read here, so "
               "nothing was written: writing now would undo that program's changes. Run the command "
               "again to start from what it wrote."),
      {database});
}

}  // namespace

int WriteHandheldBookmarks(MainWindowState& state, Seams& seams, DatabaseFiles& files) {
  Session& session = state.session;
  DatabasePaths paths;
  const std::unique_ptr<BackupLayout> layout = PrepareWrite(state, seams, paths);
  if (!layout) return 0;
  std::optional<DatabaseStamp> expected = LoadedStampOf(session, paths.database);
  while (true) {
    const WriteOutcome outcome =
        WriteHandheldDatabase(session.handheld, paths, session.handheldCodePage, seams, files,
                              layout->HandOffAfterUpdate(), state.history, expected);
    Remember(session, seams, paths.database, outcome);
    // The file holds the tree now, whatever the steps after it did.
    if (outcome.headerInPlace) MarkHandheldWritten(state);
    if (!outcome.changedOnDisk) return outcome.completed ? 1 : 0;
    if (state.whenChangedOnDisk == WhenChangedOnDisk::Refuse) {
      seams.messages.Show(ChangedOnDiskRefusal(paths.database), MessageButtons::Ok, MessageIcon::Exclamation);
      return 0;
    }
    // Asked without the lock, which nobody should wait on for an answer; a file written again
    // meanwhile is asked about again.
    switch (seams.messages.Show(ChangedOnDiskQuestion(paths.database), MessageButtons::YesNoCancel,
                                MessageIcon::Exclamation)) {
      case Answer::Yes:
        expected = outcome.changedOnDisk;
        continue;
      case Answer::No:
        LoadHandheldBookmarks(state, seams);
        return 0;
      default:
        return 0;
    }
  }
}

std::vector<DatabaseVersion> ListHandheldVersions(const MainWindowState& state) {
  return ListDatabaseVersions(state.history, ChooseDatabasePaths(state).database,
                              state.session.handheldCodePage);
}

int RestoreHandheldBookmarks(MainWindowState& state, Seams& seams, const std::string& id) {
  return RestoreHandheldBookmarks(state, seams, id, DiskDatabaseFiles());
}

int RestoreHandheldBookmarks(MainWindowState& state, Seams& seams, const std::string& id,
                             DatabaseFiles& files) {
  Session& session = state.session;
  DatabasePaths paths;
  const std::unique_ptr<BackupLayout> layout = PrepareWrite(state, seams, paths);
  if (!layout) return 0;
  const std::optional<std::string> version = DatabaseVersionFile(state.history, paths.database, id);
  if (!version) {
    seams.messages.Show(
        i18n::Arg(i18n::Tr("Versions", "There is no kept version \"%1\" of the Bookmarks database \"%2\"."),
                  {id, paths.database}),
        MessageButtons::Ok, MessageIcon::Exclamation);
    return 0;
  }
  const WriteOutcome outcome =
      RestoreDatabaseVersion(*version, paths, seams, state.history, files, layout->HandOffAfterUpdate());
  Remember(session, seams, paths.database, outcome);
  // The tree shows what is in the file now, or a later "Update Bookmarks" would undo the restore.
  if (outcome.headerInPlace) LoadHandheldBookmarks(state, seams);
  return outcome.completed ? 1 : 0;
}

void ShowDatabaseInfo(const MainWindowState& state, Seams& seams) {
  ShowDatabaseInfo(state.session.lastHeader, seams);
}

}  // namespace linkstow
