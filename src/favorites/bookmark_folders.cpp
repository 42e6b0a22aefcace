// SPDX-License-Identifier: GPL-3.0-or-later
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

namespace {

// folder, name as the folder's listing spells it.
std::string JoinAsOnDisk(std::string_view folder, std::string_view name) {
  return JoinPath(folder, files::EntryNameOnDisk(folder, name).value_or(std::string(name)));
}

}  // namespace

std::string BookmarksFolderPath(std::string_view favoritesPath) {
  return JoinAsOnDisk(favoritesPath, kBookmarksFolderName);
}

std::string LinksFolderPath(std::string_view favoritesPath, int n) {
  return JoinAsOnDisk(BookmarksFolderPath(favoritesPath), LinksFolderName(n));
}

std::vector<std::string> BookmarkFolderPaths(std::string_view favoritesPath) {
  std::vector<std::string> paths{BookmarksFolderPath(favoritesPath)};
  for (int n = 1; n <= kLinksFolderCount; ++n) paths.push_back(LinksFolderPath(favoritesPath, n));
  return paths;
}

void CreateMissingBookmarkFolders(std::string_view favoritesPath) {
  // Each path is looked up once the folder above it is there, so a Links folder goes into the
  // "Bookmarks" that is on disk, however it is spelled.
  const auto createIfMissing = [](const std::string& path) {
    if (!files::PathExists("", path)) files::CreateFolder(path);
  };
  createIfMissing(BookmarksFolderPath(favoritesPath));
  for (int n = 1; n <= kLinksFolderCount; ++n) createIfMissing(LinksFolderPath(favoritesPath, n));
}

}  // namespace linkstow
