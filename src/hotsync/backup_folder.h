// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A folder of backups, flat, one file per database: what pilot-link's pilot-xfer makes with
// -b, -s and -u, or what was copied there by hand. pilot-xfer never sends a backup file to the
// handheld on its own, so a new database is installed with "pilot-xfer -i"; until then a
// backup or sync run would bring the handheld's old copy back over it.

#include <string>
#include <string_view>
#include <vector>

#include "hotsync/backup_layout.h"

namespace linkstow {

class BackupFolder final : public BackupLayout {
 public:
  BackupFolder(std::string folder, std::string port)
      : folder_(std::move(folder)), handOff_(port.empty() ? kDefaultPilotPort : std::move(port)) {}

  [[nodiscard]] BackupKind Kind() const override { return BackupKind::Folder; }
  [[nodiscard]] std::vector<std::string> Users() const override { return {}; }
  // "Backup folder: " and the folder.
  [[nodiscard]] std::optional<std::string> UserBoxText() const override;
  [[nodiscard]] DatabasePaths PathsFor(std::string_view user) const override;
  [[nodiscard]] std::string MissingDatabaseMessage(std::string_view user,
                                                   const DatabasePaths& paths) const override;
  [[nodiscard]] const HandOff& HandOffAfterUpdate() const override { return handOff_; }

 private:
  // The message gives the command that installs the file, and the warning.
  class InstallCommand final : public HandOff {
   public:
    explicit InstallCommand(std::string port) : port_(std::move(port)) {}
    void Announce(const std::string& database, Seams& seams) const override;
    [[nodiscard]] bool KeepsModificationTime() const override { return true; }

   private:
    std::string port_;
  };

  std::string folder_;
  InstallCommand handOff_;
};

// The command that installs `file` on the handheld at `port`: pilot-xfer -p PORT -i "FILE", with
// the characters a shell reads inside double quotes escaped, so it can be pasted as it is.
std::string PilotXferInstallCommand(std::string_view port, std::string_view file);

// The message after "Update Bookmarks" for a backup folder: the command, and the warning.
std::string PilotXferInstallMessage(std::string_view port, std::string_view file);

}  // namespace linkstow
