// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// J-Pilot's folder, ~/.jpilot ($JPILOT_HOME/.jpilot when JPILOT_HOME is set): every full backup
// goes to a dated folder "backupMMDDhhmm" in it, and the link "backup" is re-pointed there, so
// the latest backup is always "backup". The bookmark database is looked for there, and then in
// the folder itself. A new database reaches the handheld through J-Pilot's install list.

#include <string>
#include <string_view>
#include <vector>

#include "hotsync/backup_layout.h"

namespace linkstow {

// The install list's name in J-Pilot's folder: one absolute path per line, each file installed
// on the handheld at the next sync.
inline constexpr const char* kJPilotInstallList = "jpilot_to_install";

class JPilotFolder final : public BackupLayout {
 public:
  explicit JPilotFolder(std::string folder) : folder_(std::move(folder)) {}

  [[nodiscard]] BackupKind Kind() const override { return BackupKind::JPilot; }
  [[nodiscard]] std::vector<std::string> Users() const override { return {}; }
  // "J-Pilot: " and the folder.
  [[nodiscard]] std::optional<std::string> UserBoxText() const override;
  [[nodiscard]] DatabasePaths PathsFor(std::string_view user) const override;
  [[nodiscard]] std::string MissingDatabaseMessage(std::string_view user,
                                                   const DatabasePaths& paths) const override;
  [[nodiscard]] const HandOff& HandOffAfterUpdate() const override { return handOff_; }

 private:
  // The new database's path goes on the install list, once; the message says J-Pilot will install
  // it at the next sync.
  class InstallList final : public HandOff {
   public:
    explicit InstallList(std::string listPath) : listPath_(std::move(listPath)) {}
    void Announce(const std::string& database, Seams& seams) const override;
    [[nodiscard]] bool KeepsModificationTime() const override { return true; }

   private:
    std::string listPath_;
  };

  [[nodiscard]] std::vector<std::string> SearchedFolders() const;

  std::string folder_;
  InstallList handOff_{JoinInstallList(folder_)};

  static std::string JoinInstallList(const std::string& folder);
};

// Adds `file` to the install list at `listPath` unless a line already names it; the list is
// rewritten in one step (a crash leaves the old list or the new one) and its other lines stay
// as they were, byte for byte. A missing list is created. Returns whether it added the line.
bool AddToInstallList(const std::string& listPath, const std::string& file);

// The J-Pilot folder the environment names: $JPILOT_HOME/.jpilot when JPILOT_HOME is set (not
// empty), else $HOME/.jpilot; empty when neither is known.
std::string DefaultJPilotFolder(std::string_view jpilotHome, std::string_view home);

}  // namespace linkstow
