// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/backup_settings.h"

#include <algorithm>

#include "app/startup.h"
#include "handheld/database_history.h"
#include "hotsync/jpilot_folder.h"

namespace linkstow {
namespace {

std::string Read(Registry& registry, std::string_view value) {
  std::string text;
  ReadRegValue(registry, RootKey::LocalMachine, kSettingsKey, value, text);
  return text;
}

void Write(Registry& registry, std::string_view value, std::string_view text) {
  WriteRegValue(registry, RootKey::LocalMachine, kSettingsKey, kRegSz, value, text);
}

}  // namespace

StoredChoices ReadStoredChoices(Registry& registry) {
  StoredChoices choices;
  choices.layout = BackupKindFromName(Read(registry, kBackupLayoutValue));
  choices.backupFolder = Read(registry, kBackupFolderValue);
  choices.pilotPort = Read(registry, kPilotPortValue);
  choices.favorites = Read(registry, kFavoritesValue);
  choices.databasePath = Read(registry, kDatabasePathValue);
  return choices;
}

void WriteStoredChoices(Registry& registry, const StoredChoices& choices) {
  Write(registry, kBackupLayoutValue, choices.layout ? BackupKindName(*choices.layout) : "");
  Write(registry, kBackupFolderValue, choices.backupFolder);
  Write(registry, kPilotPortValue, choices.pilotPort);
  Write(registry, kFavoritesValue, choices.favorites);
  Write(registry, kDatabasePathValue, choices.databasePath);
}

int ReadHistoryVersions(Registry& registry) {
  const std::string stored = Read(registry, kHistoryVersionsValue);
  return stored.empty() ? kDefaultHistoryVersions : HistoryVersionsFromText(stored);
}

void WriteHistoryVersions(Registry& registry, int versions) {
  WriteRegValue(registry, RootKey::LocalMachine, kSettingsKey, kRegDword, kHistoryVersionsValue,
                std::to_string(versions));
}

std::optional<BackupChoice> StoredBackup(Registry& registry, const DetectionPlaces& places) {
  const StoredChoices stored = ReadStoredChoices(registry);
  if (!stored.layout) return std::nullopt;
  BackupChoice choice{*stored.layout, stored.backupFolder, stored.pilotPort};
  if (choice.folder.empty()) {
    if (choice.kind == BackupKind::HotSync) choice.folder = FindPalmDesktopFolder(registry);
    if (choice.kind == BackupKind::JPilot)
      choice.folder = DefaultJPilotFolder(places.jpilotHome, places.home);
  }
  // A backup folder that names no folder names nothing to load.
  if (choice.kind == BackupKind::Folder && choice.folder.empty()) return std::nullopt;
  return choice;
}

BackupChoice ChooseBackup(Registry& registry, const std::optional<BackupChoice>& forThisRun,
                          const DetectionPlaces& places) {
  if (forThisRun) {
    BackupChoice choice = *forThisRun;
    if (choice.kind == BackupKind::Folder && choice.port.empty())
      choice.port = ReadStoredChoices(registry).pilotPort;
    return choice;
  }
  if (auto stored = StoredBackup(registry, places)) return *stored;
  if (std::string palmDesktop = FindPalmDesktopFolder(registry); !palmDesktop.empty())
    return {BackupKind::HotSync, std::move(palmDesktop), ""};
  const std::vector<BackupCandidate> detected = DetectBackups(places);
  const auto withDatabase = std::find_if(detected.begin(), detected.end(),
                                         [](const BackupCandidate& c) { return c.databaseFound; });
  if (withDatabase != detected.end()) return withDatabase->choice;
  if (!detected.empty()) return detected.front().choice;
  if (!FindDatabasePath(registry).empty()) return {BackupKind::HotSync, "", ""};
  return {BackupKind::None, "", ""};
}

std::vector<BackupCandidate> BackupCandidates(Registry& registry, const DetectionPlaces& places) {
  std::vector<BackupCandidate> candidates;
  std::optional<BackupChoice> current = StoredBackup(registry, places);
  if (!current) {
    if (std::string palmDesktop = FindPalmDesktopFolder(registry); !palmDesktop.empty())
      current = BackupChoice{BackupKind::HotSync, std::move(palmDesktop), ""};
  }
  if (current) candidates.push_back(Candidate(*current, "settings"));
  for (BackupCandidate& found : DetectBackups(places)) {
    if (current && found.choice.kind == current->kind && found.choice.folder == current->folder) continue;
    candidates.push_back(std::move(found));
  }
  return candidates;
}

}  // namespace linkstow
