// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/version_list.h"

#include <ctime>

#include "app/commands.h"
#include "favorites/bookmark_folders.h"
#include "platform/local_time.h"

namespace linkstow {
namespace {

std::string Count(std::size_t count, const char* what) { return std::to_string(count) + " " + what; }

std::string FolderName(int folder) { return "Bookmark " + TwoDigits(folder); }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

void AddLines(std::string& text, const char* heading, const std::vector<HistoryLink>& links) {
  if (links.empty()) return;
  if (!text.empty()) text += "\n";
  text += heading;
  for (const HistoryLink& link : links)
    text += "\n  " + FolderName(link.folder) + ": " + link.title + " <" + link.url + ">";
}

}  // namespace

std::string LocalTimeText(HistoryClock::time_point time) {
  const std::tm local = LocalTime(HistoryClock::to_time_t(time));
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

std::vector<VersionRow> VersionRows(const std::vector<DatabaseVersion>& versions) {
  std::vector<VersionRow> rows;
  rows.reserve(versions.size());
  for (const DatabaseVersion& version : versions) {
    VersionRow row{version.id, LocalTimeText(version.time), "?", {}};
    if (version.links) row.links = std::to_string(*version.links);
    if (!version.problem.empty()) {
      row.changes = "cannot be read";
    } else if (!version.changes) {
      row.changes = "cannot be compared";
    } else {
      const VersionChanges& changes = *version.changes;
      if (changes.added.empty() && changes.removed.empty() && changes.renamed.empty()) {
        row.changes = "none";
      } else {
        row.changes = Count(changes.added.size(), "added") + ", " + Count(changes.removed.size(), "removed") +
                      ", " + Count(changes.renamed.size(), "renamed");
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string VersionChangesText(const DatabaseVersion& version) {
  if (!version.problem.empty()) return "This version cannot be put back: " + version.problem;
  if (!version.changes) {
    return "The database as it is now cannot be read, so this version cannot be compared with it. It can be "
           "put back.";
  }
  const VersionChanges& changes = *version.changes;
  std::string text;
  AddLines(text, "Putting it back adds:", changes.added);
  AddLines(text, "Putting it back removes:", changes.removed);
  if (!changes.renamed.empty()) {
    if (!text.empty()) text += "\n";
    text += "Putting it back renames:";
    for (const RenamedLink& link : changes.renamed) {
      text += "\n  " + FolderName(link.folder) + ": " + Quoted(link.currentTitle) + " to " +
              Quoted(link.keptTitle) + " <" + link.url + ">";
    }
  }
  if (text.empty()) text = "This version holds the same links as the database now.";
  return text;
}

std::string NoVersionsMessage(const MainWindowState& state) {
  if (!state.history.On()) {
    return "No versions of the Bookmarks database are kept, since the number of versions to keep is 0 (File "
           "> "
           "Settings...).";
  }
  return "No version of the Bookmarks database \"" + ChooseDatabasePaths(state).database +
         "\" has been kept yet. One is kept each time the database is replaced, as by \"Update Bookmarks\".";
}

int RestoreChosenVersion(MainWindowState& state, Seams& seams, const DatabaseVersion& version) {
  const std::string question =
      "Put back the version of " + LocalTimeText(version.time) + " in place of the Bookmarks database \"" +
      ChooseDatabasePaths(state).database +
      "\"?\r\n\r\nThe database as it is now is kept as a version too, so this can be undone. Changes to the "
      "handheld tree that \"Update Bookmarks\" has not written are lost.";
  if (seams.messages.Show(question, MessageButtons::YesNo, MessageIcon::Exclamation, "Restore Bookmarks") !=
      Answer::Yes)
    return 0;
  return RestoreHandheldBookmarks(state, seams, version.id);
}

}  // namespace linkstow
