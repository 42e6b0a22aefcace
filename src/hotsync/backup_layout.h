#pragma once

// Where the desktop's backups of the handheld keep the bookmark database: the users a backup
// folder offers for the "User:" box, and the database and companion paths for one of them. The
// HotSync folder of the Windows desktop software is one such layout; each layout is one class,
// and OpenBackupLayout is the one place that picks which.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "handheld/database_paths.h"

namespace linkstow {

class BackupLayout {
 public:
  virtual ~BackupLayout() = default;
  // The users whose backups the folder holds, in the order the "User:" box lists them. Raises an
  // Error naming what cannot be read.
  [[nodiscard]] virtual std::vector<std::string> Users() const = 0;
  // The bookmark database of `user`, and its companion. Paths that exist are spelled as on disk.
  [[nodiscard]] virtual DatabasePaths PathsFor(std::string_view user) const = 0;
};

// The layout of the backup folder that start-up found (today always the HotSync folder).
std::unique_ptr<BackupLayout> OpenBackupLayout(std::string_view palmDesktopFolder);

// The database in effect: the hand-chosen `databasePath` (companion: the same path with
// ".2.pdb" added) when there is one, else `user`'s in the layout.
DatabasePaths ChooseDatabasePaths(std::string_view databasePath, const BackupLayout& layout,
                                  std::string_view user);

}  // namespace linkstow
