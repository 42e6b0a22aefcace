// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The folder of the HotSync desktop software: "users.dat" lists the users, and each user's
// "Backup" folder holds the browser's "Bookmarks.PDB" (or, from later handhelds,
// "Blazer_Bookmarks.PDB").

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hotsync/backup_layout.h"
#include "hotsync/hotsync_hand_off.h"

namespace linkstow {

// A HotSync folder and one of its users.
struct HotSyncUserPlace {
  std::string folder;
  std::string user;
  friend bool operator==(const HotSyncUserPlace&, const HotSyncUserPlace&) = default;
};

// When `chosen` is one user's folder of a HotSync folder, or that user's "Backup" folder (names
// matched without regard to letter case, as on Windows): the HotSync folder above it and the
// user whose folder it is. Nothing for a HotSync folder itself, or any other folder.
std::optional<HotSyncUserPlace> HotSyncUserOfFolder(const std::string& chosen);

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
