// SPDX-License-Identifier: GPL-3.0-or-later
#include "hotsync/backup_detection.h"

#include <algorithm>
#include <utility>

#include "hotsync/jpilot_folder.h"
#include "hotsync/users_dat.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace linkstow {
namespace {

std::string Variable(const char* name) { return EnvironmentValue(name).value_or(std::string()); }

#ifndef _WIN32
bool HoldsUsersFile(const std::string& folder);

// The folders of `folder` that hold a users.dat, in name order.
std::vector<std::string> HotSyncFoldersIn(const std::string& folder) {
  std::vector<std::string> found;
  const std::string resolved = files::ResolveExisting(folder);
  for (const std::string& name : SubfolderNames(folder)) {
    const std::string candidate = JoinPath(resolved, name);
    if (HoldsUsersFile(candidate)) found.push_back(candidate);
  }
  return found;
}

bool HoldsUsersFile(const std::string& folder) {
  return files::PathExists(JoinPath(folder, kUsersFileName), "");
}

// A HotSync folder copied from Windows into the home folder: ~/Palm or ~/HotSync (in any letter
// case) when it is one or holds one, and any other folder of the home that holds a users.dat.
// Hidden folders are passed over: they are programs' own (a Wine prefix is searched apart).
std::vector<std::string> HotSyncFoldersInHome(const std::string& home) {
  std::vector<std::string> found;
  const auto add = [&found](const std::string& folder) {
    if (std::find(found.begin(), found.end(), folder) == found.end()) found.push_back(folder);
  };
  for (const char* usual : {"Palm", "HotSync"}) {
    // As the home's listing spells it, so the folder is not found twice where case is ignored.
    const auto name = files::EntryNameOnDisk(home, usual);
    if (!name) continue;
    const std::string folder = JoinPath(files::ResolveExisting(home), *name);
    if (!files::IsFolder(folder)) continue;
    if (HoldsUsersFile(folder)) add(folder);
    for (const std::string& inside : HotSyncFoldersIn(folder)) add(inside);
  }
  for (const std::string& folder : HotSyncFoldersIn(home)) {
    if (FileNameFromPath(folder).starts_with('.')) continue;
    add(folder);
  }
  return found;
}
#endif

}  // namespace

std::vector<std::string> SubfolderNames(const std::string& folder) {
  std::vector<files::FolderEntry> entries;
  try {
    entries = files::ListFolder(files::ResolveExisting(folder));
  } catch (const Error&) {
    return {};
  }
  std::vector<std::string> names;
  for (files::FolderEntry& entry : entries) {
    if (entry.kind == files::EntryKind::Folder) names.push_back(std::move(entry.name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

DetectionPlaces DetectionPlacesFromEnvironment() {
  return {Variable("HOME"), Variable("JPILOT_HOME"), Variable("WINEPREFIX")};
}

std::string FindBookmarkDatabase(const BackupChoice& choice) {
  // Needed before the layout is opened, since OpenBackupLayout answers None with a HotSync layout.
  if (choice.kind == BackupKind::None) return {};
  try {
    const std::unique_ptr<BackupLayout> layout = OpenBackupLayout(choice);
    std::vector<std::string> users = layout->Users();
    // A layout with its own box text has no users to list. One empty name makes the loop below run
    // once, and PathsFor ignores it.
    if (layout->UserBoxText()) users = {std::string()};
    for (const std::string& user : users) {
      std::string database = layout->PathsFor(user).database;
      if (files::PathExists(database, "")) return database;
    }
  } catch (const Error&) {
    // A folder that cannot be read holds no database that could be loaded.
  }
  return {};
}

BackupCandidate Candidate(const BackupChoice& choice, std::string origin) {
  // The flag starts as false and is set from the path on the next line, so the two agree.
  BackupCandidate candidate{choice, std::move(origin), false, FindBookmarkDatabase(choice)};
  candidate.databaseFound = !candidate.database.empty();
  return candidate;
}

std::vector<BackupCandidate> DetectBackups(const DetectionPlaces& places) {
  std::vector<BackupCandidate> found;
  const std::string jpilot = DefaultJPilotFolder(places.jpilotHome, places.home);
  if (!jpilot.empty() && files::IsFolder(jpilot)) {
    found.push_back(Candidate({BackupKind::JPilot, jpilot, ""}, kOriginJPilot));
  }
#ifndef _WIN32  // copies in the home and Wine's prefixes are a Linux user's; Windows has neither
  if (!places.home.empty()) {
    for (const std::string& folder : HotSyncFoldersInHome(places.home)) {
      found.push_back(Candidate({BackupKind::HotSync, folder, ""}, kOriginHome));
    }
  }
  std::string prefix = places.winePrefix;
  if (prefix.empty() && !places.home.empty()) prefix = JoinPath(places.home, ".wine");
  if (!prefix.empty()) {
    const std::string driveC = JoinPath(prefix, "drive_c");
    for (const char* programs : {"Program Files", "Program Files (x86)"}) {
      for (const std::string& folder : HotSyncFoldersIn(JoinPath(driveC, programs))) {
        found.push_back(Candidate({BackupKind::HotSync, folder, ""}, kOriginWine));
      }
    }
  }
#endif
  return found;
}

}  // namespace linkstow
