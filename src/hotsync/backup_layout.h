// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the desktop's backups of the handheld keep the bookmark database: the users a backup
// folder offers for the "User:" box, the database and companion paths for one of them, and how
// a new database reaches the handheld. Each layout is one class: the HotSync folder of the
// Windows desktop software, J-Pilot's folder, and a plain folder of backups such as pilot-link's
// pilot-xfer makes. OpenBackupLayout is the one place that picks which.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "handheld/database_paths.h"
#include "handheld/hand_off.h"

namespace linkstow {

enum class BackupKind {
  None,     // nothing chosen and nothing found: there is no handheld tree to load
  HotSync,  // the HotSync desktop software's folder, with users.dat and <user>/Backup
  JPilot,   // J-Pilot's ~/.jpilot, with the backup/ link to the latest full backup
  Folder,   // a folder of backups, flat, as pilot-xfer -b/-s/-u makes it
};

// How each kind is named in the settings ("hotsync", "jpilot", "folder"), and back; nullopt for
// a name that is none of them (letter case aside).
std::string_view BackupKindName(BackupKind kind);
std::optional<BackupKind> BackupKindFromName(std::string_view name);

class BackupLayout {
 public:
  virtual ~BackupLayout() = default;
  [[nodiscard]] virtual BackupKind Kind() const = 0;
  // The users whose backups the folder holds, in the order the "User:" box lists them. Raises an
  // Error naming what cannot be read. A layout without users lists none.
  [[nodiscard]] virtual std::vector<std::string> Users() const = 0;
  // For a layout without users: what the "User:" box shows instead (the folder's kind and
  // place), the box then disabled. Nullopt when the box lists users.
  [[nodiscard]] virtual std::optional<std::string> UserBoxText() const { return std::nullopt; }
  // The bookmark database of `user` (ignored by a layout without users), and its companion.
  // Paths that exist are spelled as on disk.
  [[nodiscard]] virtual DatabasePaths PathsFor(std::string_view user) const = 0;
  // What the loader says when there is no database at `paths`.
  [[nodiscard]] virtual std::string MissingDatabaseMessage(std::string_view user,
                                                           const DatabasePaths& paths) const;
  // What "Update Bookmarks" does once the new database is in place.
  [[nodiscard]] virtual const HandOff& HandOffAfterUpdate() const { return HotSyncHandOff(); }
};

// pilot-xfer's port when the settings name none.
inline constexpr const char* kDefaultPilotPort = "usb:";

// A backup as the settings or the command line choose it: its kind, its folder (the HotSync
// folder, J-Pilot's folder or the backup folder) and, for a backup folder, pilot-xfer's port
// (empty: kDefaultPilotPort).
struct BackupChoice {
  BackupKind kind = BackupKind::HotSync;
  std::string folder;
  std::string port;
  friend bool operator==(const BackupChoice&, const BackupChoice&) = default;
};

// The layout of the backup in effect. For BackupKind::None the HotSync folder "" stands in, so
// that a database chosen by hand still loads and is handed on as today.
std::unique_ptr<BackupLayout> OpenBackupLayout(const BackupChoice& choice);
// The HotSync folder's layout.
std::unique_ptr<BackupLayout> OpenBackupLayout(std::string_view palmDesktopFolder);

// The database in effect: the hand-chosen `databasePath` when there is one (companion: on
// Windows the same path with ".2.pdb" added; on Linux, and for J-Pilot and a backup folder, in
// the cache folder, since a file chosen by hand may lie in a folder that pilot-xfer syncs), else
// `user`'s in the layout.
DatabasePaths ChooseDatabasePaths(std::string_view databasePath, const BackupLayout& layout,
                                  std::string_view user);

// Whether ChooseDatabasePaths puts the companion in the cache folder (CompanionInCache).
bool CompanionIsInCache(std::string_view databasePath, const BackupLayout& layout);

}  // namespace linkstow
