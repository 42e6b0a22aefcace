// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The folder of the HotSync desktop software: "users.dat" lists the users, and each user's
// "Backup" folder holds the browser's "Bookmarks.PDB" (or, from later handhelds,
// "Blazer_Bookmarks.PDB").

#include <string>
#include <string_view>
#include <vector>

#include "hotsync/backup_layout.h"
#include "hotsync/hotsync_hand_off.h"

namespace linkstow {

class HotSyncFolder final : public BackupLayout {
 public:
  explicit HotSyncFolder(std::string folder) : folder_(std::move(folder)) {}

  [[nodiscard]] BackupKind Kind() const override { return BackupKind::HotSync; }
  // The users of folder, separator, "users.dat"; a folder without that file lists no one. Raises
  // an Error when the folder does not exist or the file is damaged.
  [[nodiscard]] std::vector<std::string> Users() const override;
  // folder, user, "Backup", "Bookmarks.PDB" and "Bookmarks2.PDB"; when there is no such database,
  // "Blazer_Bookmarks.PDB" and "Blazer_Bookmarks2.PDB".
  [[nodiscard]] DatabasePaths PathsFor(std::string_view user) const override;
  // HotSyncFolderHandOff of this computer: on Linux the desktop's opener is never asked.
  [[nodiscard]] const HandOff& HandOffAfterUpdate() const override { return HotSyncFolderHandOff(); }

 private:
  std::string folder_;
};

}  // namespace linkstow
