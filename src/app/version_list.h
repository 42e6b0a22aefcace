// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "File" > "Restore Bookmarks..." without any widget: the kept versions of the database in
// effect as the window lists them, what putting one back would change, the question before it
// is put back, and what is said when there is none.

#include <optional>
#include <string>
#include <vector>

#include "app/main_window_state.h"
#include "handheld/database_history.h"
#include "platform/ui_seams.h"

namespace linkstow {

struct VersionRow {
  std::string id;
  std::string time;     // local time: "2026-12-21 14:54:18"
  std::string links;    // "12", or "?" for a copy that cannot be read
  std::string changes;  // "2 added, 1 removed, 1 renamed", "none", or why it cannot be compared
};

// The time on this machine's clock, to the second.
std::string LocalTimeText(HistoryClock::time_point time);

// One row for each version, in the order given (ListHandheldVersions: newest first).
std::vector<VersionRow> VersionRows(const std::vector<DatabaseVersion>& versions);

// Every link putting `version` back would add, remove and rename, one line each, in "\n"-separated
// lines; or the reason it cannot be put back or compared.
std::string VersionChangesText(const DatabaseVersion& version);

// Said instead of an empty list: the history is off, or nothing has been kept yet.
std::string NoVersionsMessage(const MainWindowState& state);

// Asks whether to put `version` back and, on Yes, does so (RestoreHandheldBookmarks). 1 when it
// is in place and handed on, else 0.
int RestoreChosenVersion(MainWindowState& state, Seams& seams, const DatabaseVersion& version);

}  // namespace linkstow
