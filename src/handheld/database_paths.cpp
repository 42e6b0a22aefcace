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

}  // namespace

DatabasePaths ChooseDatabasePaths(const Workspace& workspace) {
  if (!workspace.databasePath.empty()) {
    const std::string database = AsOnDisk(workspace.databasePath);
    return {database, AsOnDisk(database + ".2.pdb")};
  }
  std::string base = workspace.palmDesktopFolder;
  if (base.empty() || base.back() != kPathSeparator) base += kPathSeparator;
  base += workspace.users.text;
  const std::string backup = JoinPath(base, "Backup");
  DatabasePaths paths{JoinPath(backup, "Bookmarks.PDB"), JoinPath(backup, "Bookmarks2.PDB")};
  if (!files::PathExists(paths.database, "")) {
    paths = {JoinPath(backup, "Blazer_Bookmarks.PDB"), JoinPath(backup, "Blazer_Bookmarks2.PDB")};
  }
  return {AsOnDisk(paths.database), AsOnDisk(paths.companion)};
}

}  // namespace linkstow
