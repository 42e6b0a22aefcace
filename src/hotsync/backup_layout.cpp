#include "hotsync/backup_layout.h"

#include "hotsync/hotsync_folder.h"
#include "platform/files.h"

namespace linkstow {

std::unique_ptr<BackupLayout> OpenBackupLayout(std::string_view palmDesktopFolder) {
  return std::make_unique<HotSyncFolder>(std::string(palmDesktopFolder));
}

DatabasePaths ChooseDatabasePaths(std::string_view databasePath, const BackupLayout& layout,
                                  std::string_view user) {
  if (databasePath.empty()) return layout.PathsFor(user);
  const std::string database = files::AsOnDisk(databasePath);
  return {database, files::AsOnDisk(database + ".2.pdb")};
}

}  // namespace linkstow
