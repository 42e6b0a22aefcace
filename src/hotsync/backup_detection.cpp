// SPDX-License-Identifier: GPL-3.0-or-later
#include "hotsync/backup_detection.h"

#include <algorithm>
#include <cstdlib>

#include "hotsync/jpilot_folder.h"
#include "hotsync/users_dat.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace linkstow {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// The folders of `folder` that hold a users.dat, in name order.
std::vector<std::string> HotSyncFoldersIn(const std::string& folder) {
  std::vector<std::string> found;
  std::vector<files::FolderEntry> entries;
  try {
    entries = files::ListFolder(files::ResolveExisting(folder));
  } catch (const Error&) {
    return found;
  }
  std::sort(entries.begin(), entries.end(),
            [](const files::FolderEntry& a, const files::FolderEntry& b) { return a.name < b.name; });
  for (const files::FolderEntry& entry : entries) {
    if (entry.kind != files::EntryKind::Folder) continue;
    const std::string candidate = JoinPath(files::ResolveExisting(folder), entry.name);
    if (files::PathExists(JoinPath(candidate, kUsersFileName), "")) found.push_back(candidate);
  }
  return found;
}

}  // namespace

DetectionPlaces DetectionPlacesFromEnvironment() {
  return {Variable("HOME"), Variable("JPILOT_HOME"), Variable("WINEPREFIX")};
}

std::string FindBookmarkDatabase(const BackupChoice& choice) {
  if (choice.kind == BackupKind::None) return {};
  try {
    const std::unique_ptr<BackupLayout> layout = OpenBackupLayout(choice);
    std::vector<std::string> users = layout->Users();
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
  BackupCandidate candidate{choice, std::move(origin), false, FindBookmarkDatabase(choice)};
  candidate.databaseFound = !candidate.database.empty();
  return candidate;
}

std::vector<BackupCandidate> DetectBackups(const DetectionPlaces& places) {
  std::vector<BackupCandidate> found;
  const std::string jpilot = DefaultJPilotFolder(places.jpilotHome, places.home);
  if (!jpilot.empty() && files::IsFolder(jpilot)) {
    found.push_back(Candidate({BackupKind::JPilot, jpilot, ""}, "J-Pilot"));
  }
  std::string prefix = places.winePrefix;
  if (prefix.empty() && !places.home.empty()) prefix = JoinPath(places.home, ".wine");
  if (!prefix.empty()) {
    const std::string driveC = JoinPath(prefix, "drive_c");
    for (const char* programs : {"Program Files", "Program Files (x86)"}) {
      for (const std::string& folder : HotSyncFoldersIn(JoinPath(driveC, programs))) {
        found.push_back(Candidate({BackupKind::HotSync, folder, ""}, "Wine"));
      }
    }
  }
  return found;
}

}  // namespace linkstow
