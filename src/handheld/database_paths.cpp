#include "handheld/loader.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace linkstow {
namespace {

// A path as it is spelled on disk when it exists (a backup copied from Windows may say
// "Bookmarks.pdb" where "Bookmarks.PDB" is asked for), else as asked.
std::string AsOnDisk(const std::string& path) {
  return files::PathExists(path, "") ? files::ResolveExisting(path) : path;
}

// The user's folder name as it goes into the path. The name comes from users.dat, outside
// input: a separator, "." or ".." in it would lead out of the HotSync folder to another file,
// which "Update Bookmarks" would then replace. Such characters become "_", so the path can
// only name a folder inside the HotSync folder.
std::string UserFolderName(std::string name) {
  if (name == "." || name == "..") return std::string(name.size(), '_');
  for (char& c : name) {
    if (c == '/' || c == '\\') c = '_';
  }
  return name;
}

}  // namespace

DatabasePaths ChooseDatabasePaths(const Workspace& workspace) {
  if (!workspace.databasePath.empty()) {
    const std::string database = AsOnDisk(workspace.databasePath);
    return {database, AsOnDisk(database + ".2.pdb")};
  }
  std::string base = workspace.palmDesktopFolder;
  if (base.empty() || base.back() != kPathSeparator) base += kPathSeparator;
  base += UserFolderName(workspace.users.text);
  const std::string backup = JoinPath(base, "Backup");
  DatabasePaths paths{JoinPath(backup, "Bookmarks.PDB"), JoinPath(backup, "Bookmarks2.PDB")};
  if (!files::PathExists(paths.database, "")) {
    paths = {JoinPath(backup, "Blazer_Bookmarks.PDB"), JoinPath(backup, "Blazer_Bookmarks2.PDB")};
  }
  return {AsOnDisk(paths.database), AsOnDisk(paths.companion)};
}

}  // namespace linkstow
