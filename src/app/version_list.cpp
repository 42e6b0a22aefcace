// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/version_list.h"

#include <ctime>

#include "app/commands.h"
#include "favorites/bookmark_folders.h"
#include "platform/local_time.h"
#include "platform/translation.h"

namespace linkstow {
namespace {

// A handheld folder by its name in the database now; one without a name by its number.
std::string FolderName(const VersionChanges& changes, int folder) {
  // Folders count from 1 and names from 0, so folder 3 reads folderNames[2]. Folder 0 would wrap
  // to a huge index here; the test for `folder >= 1` sends it to the numbered name.
  const auto index = static_cast<std::size_t>(folder - 1);
  if (folder >= 1 && index < changes.folderNames.size() && !changes.folderNames[index].empty())
    return changes.folderNames[index];
  return i18n::Arg(i18n::Tr("Versions", "Bookmark %1", "a handheld folder by its number"),
                   {TwoDigits(folder)});
}

void AddLines(std::string& text, const std::string& heading, const VersionChanges& changes,
              const std::vector<HistoryLink>& links) {
  // Leaving early keeps a heading from standing with no links under it.
  if (links.empty()) return;
  // Line breaks go before a line, not after it, so the finished text neither starts nor ends with
  // one, whichever blocks are present.
  if (!text.empty()) text += "\n";
  text += heading;
  for (const HistoryLink& link : links)
    text += "\n  " + i18n::Arg(i18n::Tr("Restore", "%1: %2 <%3>"),
                               {FolderName(changes, link.folder), link.title, link.url});
}

}  // namespace

std::string LocalTimeText(HistoryClock::time_point time) {
  const std::tm local = LocalTime(HistoryClock::to_time_t(time));
  // The format gives 19 characters for a four-digit year, plus the closing null, so 32 leaves
  // room; strftime leaves the contents unspecified when the result does not fit.
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

std::vector<VersionRow> VersionRows(const std::vector<DatabaseVersion>& versions) {
  std::vector<VersionRow> rows;
  rows.reserve(versions.size());
  for (const DatabaseVersion& version : versions) {
    // The link count starts as "?" and is replaced only when the version carries one, so an
    // unknown count is not mistaken for 0.
    VersionRow row{version.id, LocalTimeText(version.time), "?", {}};
    if (version.links) row.links = std::to_string(*version.links);
    // The order matters: a problem with the copy itself is told first, and only then a missing
    // comparison, since `changes` may be dereferenced only in the last branch. VersionChangesText
    // tests in the same order, so the row and the details agree.
    if (!version.problem.empty()) {
      row.changes = i18n::Tr("Restore", "cannot be read");
    } else if (!version.changes) {
      row.changes = i18n::Tr("Restore", "cannot be compared");
    } else {
      const VersionChanges& changes = *version.changes;
      const std::string added = std::to_string(changes.added.size());
      const std::string removed = std::to_string(changes.removed.size());
      const std::string renamed = std::to_string(changes.renamed.size());
      if (changes.None()) {
        row.changes = i18n::Tr("Restore", "none");
      } else if (changes.renamedFolders.empty()) {
        row.changes =
            i18n::Arg(i18n::Tr("Restore", "%1 added, %2 removed, %3 renamed"), {added, removed, renamed});
      } else {
        const int folders = static_cast<int>(changes.renamedFolders.size());
        // The folder count goes to Tr, which needs the number to choose between the plural and the
        // singular text; the other three are filled in by Arg. Two added, none removed, one
        // renamed and one folder read "2 added, 0 removed, 1 renamed, 1 folder renamed".
        row.changes = i18n::Arg(i18n::Tr("Restore", "%1 added, %2 removed, %3 renamed, %n folders renamed",
                                         "%1 added, %2 removed, %3 renamed, %n folder renamed", folders),
                                {added, removed, renamed});
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string VersionChangesText(const DatabaseVersion& version) {
  if (!version.problem.empty())
    return i18n::Arg(i18n::Tr("Restore", "This version cannot be put back: %1"), {version.problem});
  // Without a comparison the version can still be restored, so this text says so, unlike the one
  // above.
  if (!version.changes) {
    return i18n::Tr(
        "Restore",
        "The database as it is now cannot be read, so this version cannot be compared with it. It can be put "
        "back.");
  }
  const VersionChanges& changes = *version.changes;
  std::string text;
  // This block comes first, so it needs no test for text before it; the later blocks do. The links
  // below are still listed under the folders' present names, even for a folder that is renamed
  // here.
  if (!changes.renamedFolders.empty()) {
    text += i18n::Tr("Restore", "Putting it back renames the folders:");
    for (const RenamedFolder& folder : changes.renamedFolders) {
      text +=
          "\n  " + i18n::Arg(i18n::Tr("Restore", "\"%1\" to \"%2\""), {folder.currentName, folder.keptName});
    }
  }
  AddLines(text, i18n::Tr("Restore", "Putting it back adds:"), changes, changes.added);
  AddLines(text, i18n::Tr("Restore", "Putting it back removes:"), changes, changes.removed);
  // Written out here rather than through AddLines because each line shows two titles, the present
  // one and then the one the version kept.
  if (!changes.renamed.empty()) {
    if (!text.empty()) text += "\n";
    text += i18n::Tr("Restore", "Putting it back renames:");
    for (const RenamedLink& link : changes.renamed) {
      text +=
          "\n  " + i18n::Arg(i18n::Tr("Restore", "%1: \"%2\" to \"%3\" <%4>"),
                             {FolderName(changes, link.folder), link.currentTitle, link.keptTitle, link.url});
    }
  }
  // Empty text means that no block above had anything to list.
  if (text.empty()) text = i18n::Tr("Restore", "This version holds the same links as the database now.");
  return text;
}

std::string NoVersionsMessage(const MainWindowState& state) {
  // Tested first because with the history off the other message, which promises a version at the
  // next replacement, would mislead.
  if (!state.history.On()) {
    return i18n::Tr(
        "Restore",
        "No versions of the Bookmarks database are kept, since the number of versions to keep is 0 (File > "
        "Settings...).");
  }
  return i18n::Arg(i18n::Tr("Restore",
                            "No version of the Bookmarks database \"%1\" has been kept yet. One is kept each "
                            "time the database is "
                            "replaced, as by \"Update Bookmarks\"."),
                   {ChooseDatabasePaths(state).database});
}

int RestoreChosenVersion(MainWindowState& state, Seams& seams, const DatabaseVersion& version) {
  const std::string question = i18n::Arg(
      i18n::Tr("Restore",
               "Put back the version of %1 in place of the Bookmarks database \"%2\"?\r\n\r\nThe database as "
               "it is "
               "now "
               "is kept as a version too, so this can be undone. Changes to the handheld tree that \"Update "
               "Bookmarks\" "
               "has not written are lost."),
      {LocalTimeText(version.time), ChooseDatabasePaths(state).database});
  // Any answer but Yes, a closed box included, leaves the database and the handheld tree
  // untouched. The caller gets the same 0 as for a restore that did not succeed.
  if (seams.messages.Show(question, MessageButtons::YesNo, MessageIcon::Exclamation,
                          i18n::Tr("Restore", "Restore Bookmarks")) != Answer::Yes)
    return 0;
  // Only the id is passed on; the version's time served the question alone.
  return RestoreHandheldBookmarks(state, seams, version.id);
}

}  // namespace linkstow
