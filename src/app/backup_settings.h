// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The choices the user makes about where things are, stored under the program's settings key,
// and the backup that start-up takes from them (or finds when nothing is chosen).

#include <optional>
#include <string>
#include <vector>

#include "hotsync/backup_detection.h"
#include "hotsync/backup_layout.h"
#include "platform/registry.h"

namespace linkstow {

// Value names under HKEY_LOCAL_MACHINE\SOFTWARE\Quellby\LSW\1.0 (kSettingsKey).
inline constexpr const char* kBackupLayoutValue = "LSW-BackupLayout";  // "hotsync" | "jpilot" | "folder"
inline constexpr const char* kBackupFolderValue = "LSW-BackupFolder";  // the layout's folder
inline constexpr const char* kPilotPortValue = "LSW-PilotPort";        // pilot-xfer's -p, "usb:" if empty
inline constexpr const char* kFavoritesValue = "LSW-Favorites";        // preferred to the Shell Folders value
inline constexpr const char* kDatabasePathValue = "LSW-DBPATH";        // one database file chosen by hand
// How many versions of each database are kept before a write replaces it (REG_DWORD; 0 keeps
// none; unset, kDefaultHistoryVersions).
inline constexpr const char* kHistoryVersionsValue = "LSW-HistoryVersions";

// What is stored; an empty text is a value not set.
struct StoredChoices {
  // Nullopt when "LSW-BackupLayout" is unset or holds none of the three names.
  std::optional<BackupKind> layout;
  std::string backupFolder;
  std::string pilotPort;
  std::string favorites;
  std::string databasePath;
  friend bool operator==(const StoredChoices&, const StoredChoices&) = default;
};

// Reads the five values. Raises an Error when the settings file is malformed.
StoredChoices ReadStoredChoices(Registry& registry);

// Writes the five values as given; an empty text (and a layout of nullopt) stores an empty
// value, which reads as unset. Raises an Error naming what cannot be stored.
void WriteStoredChoices(Registry& registry, const StoredChoices& choices);

// The number of versions to keep: "LSW-HistoryVersions", kDefaultHistoryVersions when it is unset.
// Raises an Error naming the value when it holds no such number.
int ReadHistoryVersions(Registry& registry);
// Stores it as a REG_DWORD. Raises an Error naming what cannot be stored.
void WriteHistoryVersions(Registry& registry, int versions);

// The backup the stored choices name, or nullopt when they name none. A stored "hotsync"
// without a folder takes the folder the HotSync desktop software's registry values name; a
// stored "jpilot" without a folder takes DefaultJPilotFolder.
std::optional<BackupChoice> StoredBackup(Registry& registry, const DetectionPlaces& places);

// The backup start-up uses: `forThisRun` when given (the console's --jpilot, --backup-folder; a
// backup folder without a port takes the stored one),
// else the stored one, else the HotSync folder the registry names, else the first detected
// backup that holds a bookmark database, else the first detected one; else, when a database was
// chosen by hand, the HotSync folder "" as ever; else BackupKind::None.
BackupChoice ChooseBackup(Registry& registry, const std::optional<BackupChoice>& forThisRun,
                          const DetectionPlaces& places);

// What a window offers to choose from: the backup of the current settings (origin "settings",
// when they name one), then every detected backup that is not that one.
std::vector<BackupCandidate> BackupCandidates(Registry& registry, const DetectionPlaces& places);

}  // namespace linkstow
