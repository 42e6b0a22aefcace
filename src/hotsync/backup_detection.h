// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The backups a Linux user's home may hold, found without being told: J-Pilot's folder, a HotSync
// folder copied from a Windows PC, and the HotSync folder of the Windows desktop software
// installed under Wine.

#include <ostream>
#include <string>
#include <vector>

#include "hotsync/backup_layout.h"

namespace linkstow {

// Where to look: the home folder and the environment's JPILOT_HOME and WINEPREFIX (each empty
// when unknown or unset).
struct DetectionPlaces {
  std::string home;
  std::string jpilotHome;
  std::string winePrefix;
};

// The places of this process's environment ($HOME, $JPILOT_HOME, $WINEPREFIX).
DetectionPlaces DetectionPlacesFromEnvironment();

// Where a candidate came from.
inline constexpr const char* kOriginSettings = "settings";  // the backup the settings name now
inline constexpr const char* kOriginJPilot = "J-Pilot";
inline constexpr const char* kOriginHome = "home";  // a HotSync folder copied into the home
inline constexpr const char* kOriginWine = "Wine";

struct BackupCandidate {
  BackupChoice choice;
  // Where it came from, for a list to show: "J-Pilot", "home", "Wine" or "settings".
  std::string origin;
  // Whether a bookmark database was found there (for a HotSync folder: for any of its users),
  // and the first one found.
  bool databaseFound = false;
  std::string database;
  friend bool operator==(const BackupCandidate&, const BackupCandidate&) = default;
  friend std::ostream& operator<<(std::ostream& out, const BackupCandidate& c) {
    return out << "{" << BackupKindName(c.choice.kind) << ", " << c.choice.folder << ", " << c.origin << ", "
               << c.databaseFound << ", " << c.database << "}";
  }
};

// The first bookmark database the backup holds (for a HotSync folder: of its first user that has
// one); empty when none is there or the folder cannot be read.
std::string FindBookmarkDatabase(const BackupChoice& choice);

// The names of the folders directly in `folder`, in name order; none when it cannot be listed
// (a place looked at for backups may be missing or closed).
std::vector<std::string> SubfolderNames(const std::string& folder);

// A candidate for `choice`, with what FindBookmarkDatabase finds there.
BackupCandidate Candidate(const BackupChoice& choice, std::string origin);

// Every backup found: an existing J-Pilot folder ($JPILOT_HOME/.jpilot, else ~/.jpilot); then a
// HotSync folder (one that holds a users.dat) copied into the home folder: ~/Palm or ~/HotSync
// itself, a folder in either, or any folder directly in the home but a hidden one; then each
// folder directly in "Program Files" or "Program Files (x86)" of the Wine prefix's drive_c
// ($WINEPREFIX, else ~/.wine) that holds a users.dat, in name order. On Windows, which has no
// Wine prefixes and no such copies, the J-Pilot folder alone.
std::vector<BackupCandidate> DetectBackups(const DetectionPlaces& places);

}  // namespace linkstow
