// SPDX-License-Identifier: GPL-3.0-or-later
#include "hotsync/hotsync_folder.h"

#include "hotsync/users_dat.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/translation.h"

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

// The folder above `path`; empty at the top.
std::string Parent(std::string path) {
  while (path.size() > 1 && path.back() == kPathSeparator) path.pop_back();
  const auto separator = path.rfind(kPathSeparator);
  if (separator == std::string::npos || separator == 0)
    return separator == 0 ? std::string(1, kPathSeparator) : "";
  return path.substr(0, separator);
}

// The user of the HotSync folder `folder` whose folder is named `name`.
std::optional<std::string> UserNamed(const std::string& folder, const std::string& name) {
  const std::string users = JoinPath(folder, kUsersFileName);
  if (!files::PathExists(users, "")) return std::nullopt;
  try {
    for (const std::string& user : ReadHotSyncUsersFile(files::AsOnDisk(users))) {
      if (text::EqualsIgnoreCase(UserFolderName(user), name)) return user;
    }
  } catch (const Error&) {
    // A damaged users.dat names no user.
  }
  return std::nullopt;
}

}  // namespace

std::optional<HotSyncUserPlace> HotSyncUserOfFolder(const std::string& chosen) {
  std::string folder = chosen;
  while (folder.size() > 1 && folder.back() == kPathSeparator) folder.pop_back();
  // The user's Backup folder first, then the user's own folder (a user may be named "Backup").
  std::vector<std::string> userFolders;
  if (text::EqualsIgnoreCase(FileNameFromPath(folder), "Backup")) userFolders.push_back(Parent(folder));
  userFolders.push_back(folder);
  for (const std::string& userFolder : userFolders) {
    const std::string hotSync = Parent(userFolder);
    if (hotSync.empty() || userFolder.empty()) continue;
    if (auto user = UserNamed(hotSync, FileNameFromPath(userFolder))) return HotSyncUserPlace{hotSync, *user};
  }
  return std::nullopt;
}

std::vector<std::string> HotSyncFolder::Users() const {
  const std::string path = JoinPath(folder_, kUsersFileName);
  // An empty desktop folder leaves the file at the top of the file system.
  const std::string folder = folder_.empty() ? std::string(1, kPathSeparator) : folder_;
  if (!files::IsFolder(folder)) {
    throw Error(Failure{
        .kind = FailureKind::Program,
        .file = path,
        .reason = {},
        .message = {i18n::Tr("Backups",
                             "Cannot read the HotSync user list \"%1\": the folder \"%2\" does not exist."),
                    {path, folder}}});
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
