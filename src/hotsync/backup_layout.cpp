// SPDX-License-Identifier: GPL-3.0-or-later
#include "hotsync/backup_layout.h"

#include "hotsync/backup_folder.h"
#include "hotsync/flat_backup.h"
#include "hotsync/hotsync_folder.h"
#include "hotsync/jpilot_folder.h"
#include "platform/files.h"
#include "platform/text.h"

namespace linkstow {

// Turns backup kinds into settings names and back, picks the layout class for a choice, and
// settles which database and companion paths are in effect. A database path chosen by hand wins
// over the layout's own, and CompanionIsInCache then decides where its companion goes.
std::string_view BackupKindName(BackupKind kind) {
  switch (kind) {
    case BackupKind::HotSync:
      return "hotsync";
    case BackupKind::JPilot:
      return "jpilot";
    case BackupKind::Folder:
      return "folder";
    case BackupKind::None:
      break;
  }
  return "";
}

std::optional<BackupKind> BackupKindFromName(std::string_view name) {
  // None is left out because its name is empty: an empty setting would match it instead of giving
  // nullopt.
  for (const BackupKind kind : {BackupKind::HotSync, BackupKind::JPilot, BackupKind::Folder}) {
    if (text::EqualsIgnoreCase(name, BackupKindName(kind))) return kind;
  }
  return std::nullopt;
}

std::string BackupLayout::MissingDatabaseMessage(std::string_view user, const DatabasePaths& paths) const {
  return "The Bookmarks database does not exist for this user: " + std::string(user) + "\r\n" +
         paths.database;
}

std::unique_ptr<BackupLayout> OpenBackupLayout(const BackupChoice& choice) {
  switch (choice.kind) {
    case BackupKind::JPilot:
      return std::make_unique<JPilotFolder>(choice.folder);
    case BackupKind::Folder:
      return std::make_unique<BackupFolder>(choice.folder, choice.port);
    case BackupKind::HotSync:
    case BackupKind::None:
      break;
  }
  return std::make_unique<HotSyncFolder>(choice.folder);
}

std::unique_ptr<BackupLayout> OpenBackupLayout(std::string_view palmDesktopFolder) {
  return std::make_unique<HotSyncFolder>(std::string(palmDesktopFolder));
}

bool CompanionIsInCache([[maybe_unused]] std::string_view databasePath, const BackupLayout& layout) {
  // Tested ahead of the platform split, so these two kinds use the cache on Windows too.
  if (layout.Kind() == BackupKind::JPilot || layout.Kind() == BackupKind::Folder) return true;
#ifdef _WIN32
  return false;
#else
  // With no path chosen by hand, the HotSync layout's own paths apply, and those put the companion
  // in the user's Backup folder.
  return !databasePath.empty();
#endif
}

DatabasePaths ChooseDatabasePaths(std::string_view databasePath, const BackupLayout& layout,
                                  std::string_view user) {
  if (databasePath.empty()) return layout.PathsFor(user);
  const std::string database = files::AsOnDisk(databasePath);
  // A file chosen by hand may well lie in a backup folder, where no companion belongs.
  if (CompanionIsInCache(databasePath, layout)) return {database, CompanionInCache(database)};
  // Reached only in a Windows build. The suffix follows the whole name, extension included:
  // Bookmarks.pdb gets Bookmarks.pdb.2.pdb.
  return {database, files::AsOnDisk(database + ".2.pdb")};
}

}  // namespace linkstow
