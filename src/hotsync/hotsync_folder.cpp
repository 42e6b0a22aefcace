// SPDX-License-Identifier: GPL-3.0-or-later
#include "hotsync/hotsync_folder.h"

#include "hotsync/users_dat.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace linkstow {
namespace {

// The user's folder name as it goes into the path. The name comes from users.dat, outside
// input: a separator, "." or ".." in it would lead out of the HotSync folder to another file,
// which "Update Bookmarks" would then replace. Such characters become "_", so the path can
// only name a folder inside the HotSync folder.
std::string UserFolderName(std::string_view user) {
  std::string name(user);
  if (name == "." || name == "..") return std::string(name.size(), '_');
  for (char& c : name) {
    if (c == '/' || c == '\\') c = '_';
  }
  return name;
}

}  // namespace

std::vector<std::string> HotSyncFolder::Users() const {
  const std::string path = JoinPath(folder_, kUsersFileName);
  // An empty desktop folder leaves the file at the top of the file system.
  const std::string folder = folder_.empty() ? std::string(1, kPathSeparator) : folder_;
  if (!files::IsFolder(folder)) {
    throw Error(
        "Cannot read the HotSync user list \"" + path + "\": the folder \"" + folder + "\" does not exist.",
        "users.dat");
  }
  // A desktop folder without users yet lists no one: the file reads as empty.
  const std::string bytes = files::PathExists("", path) ? files::ReadFile(path) : std::string();
  return ParseHotSyncUsers(bytes, path);
}

DatabasePaths HotSyncFolder::PathsFor(std::string_view user) const {
  std::string base = folder_;
  if (base.empty() || base.back() != kPathSeparator) base += kPathSeparator;
  base += UserFolderName(user);
  // A backup copied from Windows may spell the user's folder or "Backup" in other letter case;
  // the companion is written there, beside the database, so both start from the folder as the
  // disk spells it.
  const std::string backup = files::ResolveExisting(JoinPath(base, "Backup"));
  const auto inBackup = [&backup](std::string_view name) { return files::AsOnDisk(JoinPath(backup, name)); };
  DatabasePaths paths{inBackup("Bookmarks.PDB"), inBackup("Bookmarks2.PDB")};
  if (!files::PathExists(paths.database, "")) {
    paths = {inBackup("Blazer_Bookmarks.PDB"), inBackup("Blazer_Bookmarks2.PDB")};
  }
  return paths;
}

}  // namespace linkstow
