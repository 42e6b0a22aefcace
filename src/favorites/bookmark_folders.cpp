#include "favorites/bookmark_folders.h"

#include "platform/files.h"
#include "platform/paths.h"

namespace linkstow {

std::string TwoDigits(int number) {
  std::string digits = std::to_string(number);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return digits;
}

std::string LinksFolderName(int n) { return "Links " + TwoDigits(n); }

std::string BookmarksFolderPath(std::string_view favoritesPath) {
  return JoinPath(favoritesPath, kBookmarksFolderName);
}

std::string LinksFolderPath(std::string_view favoritesPath, int n) {
  return JoinPath(BookmarksFolderPath(favoritesPath), LinksFolderName(n));
}

std::vector<std::string> BookmarkFolderPaths(std::string_view favoritesPath) {
  std::vector<std::string> paths{BookmarksFolderPath(favoritesPath)};
  for (int n = 1; n <= kLinksFolderCount; ++n) paths.push_back(LinksFolderPath(favoritesPath, n));
  return paths;
}

void CreateMissingBookmarkFolders(std::string_view favoritesPath) {
  for (const std::string& path : BookmarkFolderPaths(favoritesPath)) {
    if (!files::PathExists("", path)) files::CreateFolder(path);
  }
}

}  // namespace linkstow
