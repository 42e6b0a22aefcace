// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The versions of a bookmark database kept before each write that replaces it, so a wrong
// "Update Bookmarks" (or an import into the wrong folder) can be undone. They lie in the user's
// data folder, never beside the database: the desktop software that syncs the backup folder
// would take a stray file there for a database of the handheld. Each is the old file byte for
// byte, readable by the user alone, named after the database's path and the time it was kept.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/code_page.h"
#include "platform/error.h"

namespace linkstow {

inline constexpr int kDefaultHistoryVersions = 20;

// Where the versions go and how many of each database are kept. No versions at all turns the
// safety net off: nothing is kept, and nothing kept before is removed.
struct DatabaseHistory {
  std::string folder;
  int versions = 0;
  [[nodiscard]] bool On() const { return versions > 0; }
};

// "history" in the user's data folder (UserDataFolder). Raises an Error when no home folder is
// known.
std::string DefaultHistoryFolder();

// The one a database is written with, in words for the user: the database was not written,
// naming the history folder and the reason.
Message HistoryRefusal(const std::string& folder, const std::string& reason);

using HistoryClock = std::chrono::system_clock;

// Copies the file at `database` into the history folder (made, open to the user alone, when it
// is missing) and answers the kept file's path. The version's id is the time to the millisecond,
// with "-2", "-3" … after it when that time is taken already. The copy is written under a
// temporary name and takes its own only when whole, so no version is ever seen cut short, even
// when the program is killed halfway. Raises an Error of the kind HistoryNotWritable, naming the
// folder and why, when the copy cannot be made whole (the write that needed it must not go on);
// nothing is left of it then. Answers the empty text, keeping nothing, when the newest version kept
// is the database as it is (the same bytes but for the modification number, which every write
// raises): updates that change nothing never push the older versions out.
std::string KeepDatabaseVersion(const DatabaseHistory& history, const std::string& database,
                                HistoryClock::time_point now);

// Removes the versions of `database` beyond the newest history.versions. A version that cannot
// be removed stays; nothing is removed when the history is off.
void PruneDatabaseVersions(const DatabaseHistory& history, const std::string& database);

// One link of a database, as a version comparison names it. Texts in UTF-8.
struct HistoryLink {
  int folder = 0;  // 1 … 10
  std::string title;
  std::string url;
  friend bool operator==(const HistoryLink&, const HistoryLink&) = default;
};

struct RenamedLink {
  int folder = 0;
  std::string url;
  std::string currentTitle;  // in the database now
  std::string keptTitle;     // in the version
  friend bool operator==(const RenamedLink&, const RenamedLink&) = default;
};

struct RenamedFolder {
  int folder = 0;  // 1 … 10
  std::string currentName;
  std::string keptName;
  friend bool operator==(const RenamedFolder&, const RenamedFolder&) = default;
};

// What putting a version back would change in the database as it is now: the links it would add
// (the version has them, the current file lacks them), remove (the current file has them, the
// version lacks them) and rename (a link of the same address in the same folder, titled
// otherwise), and the folders it would rename. Links are matched by folder, address and title
// first, then by folder and address. `folderNames` are the ten folders' names now, by which the
// changes name them.
struct VersionChanges {
  std::vector<HistoryLink> added;
  std::vector<HistoryLink> removed;
  std::vector<RenamedLink> renamed;
  std::vector<RenamedFolder> renamedFolders = {};
  std::vector<std::string> folderNames = {};
  [[nodiscard]] bool None() const {
    return added.empty() && removed.empty() && renamed.empty() && renamedFolders.empty();
  }
};

struct DatabaseVersion {
  std::string id;    // "20261221T135418.123Z", maybe with "-2" …
  std::string file;  // the kept file
  HistoryClock::time_point time;
  // The version's links and its changes against the current file; nullopt when the kept file
  // cannot be read as a database (`problem` says why) or the current file cannot (no changes).
  std::optional<int> links;
  std::optional<VersionChanges> changes;
  std::string problem;
};

// The kept versions of `database`, newest first, each compared with the file as it is now (the
// titles read in `codePage`); with
// the history on, no more than its number of versions, whatever a killed write left.
std::vector<DatabaseVersion> ListDatabaseVersions(const DatabaseHistory& history, const std::string& database,
                                                  text::CodePage codePage = text::kDefaultCodePage);

// The kept file of version `id` of `database`; nullopt when there is none.
std::optional<std::string> DatabaseVersionFile(const DatabaseHistory& history, const std::string& database,
                                               const std::string& id);

// The time as the history shows it: "2026-12-21T13:54:18.123Z" (UTC).
std::string HistoryTimeText(HistoryClock::time_point time);

// The setting of how many versions to keep, read from its text: a whole number from 0 on.
// Raises an Error naming the text otherwise.
int HistoryVersionsFromText(const std::string& text);

}  // namespace linkstow
