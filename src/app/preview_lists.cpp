// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/preview_lists.h"

#include "favorites/bookmark_folders.h"
#include "handheld/handheld_tree.h"
#include "platform/translation.h"

namespace linkstow {
namespace {

// A table's caption, "To be copied (3):", from its heading with %1 where the count goes.
std::string Caption(const std::string& heading, std::size_t count) {
  return i18n::Arg(heading, {std::to_string(count)});
}

// As the message after a pass names a handheld folder: "Bookmark 03".
std::string NumberedFolderName(int folder) {
  return i18n::Arg(i18n::Tr("Previews", "Bookmark %1", "a handheld folder by its number"),
                   {TwoDigits(folder)});
}

std::string TitleOrNone(const std::string& title) {
  return title.empty() ? i18n::Tr("Previews", "(no title)") : title;
}

std::vector<std::string> Columns(std::initializer_list<const char*> names) {
  std::vector<std::string> columns;
  for (const char* name : names) columns.push_back(i18n::Tr("Previews", name));
  return columns;
}

}  // namespace

std::vector<std::string> HandheldFolderNames(const Tree& handheld) {
  std::vector<std::string> names;
  if (!HoldsHandheldFolders(handheld)) return names;
  for (int n = 1; n <= kHandheldFolderCount; ++n) names.push_back(HandheldFolder(handheld, n).Text());
  return names;
}

std::string PairedFolderName(const std::vector<std::string>& folderNames, int folder) {
  const auto index = static_cast<std::size_t>(folder - 1);
  std::string name = folder >= 1 && index < folderNames.size() ? folderNames[index] : std::string();
  if (name.empty()) name = NumberedFolderName(folder);
  std::string text = i18n::Tr("Previews", kPairedFolder);
  // The Favorites folder goes in first, so a "%2" in the handheld folder's name stays as it is.
  text.replace(text.find("%2"), 2, LinksFolderName(folder));
  text.replace(text.find("%1"), 2, name);
  return text;
}

PreviewLists SynchronizePreview(const SyncPlan& plan, std::string_view duplicateReport,
                                const std::vector<std::string>& folderNames) {
  const auto folderName = [&folderNames](int folder) { return PairedFolderName(folderNames, folder); };
  PreviewLists lists;
  lists.title = i18n::Tr("Previews", "Preview Synchronize");
  if (plan.copies.empty() && plan.skipped.empty()) {
    lists.summary =
        i18n::Tr("Previews",
                 "Synchronize would copy nothing: every handheld link is in its \"Links\" folder already.");
  } else {
    lists.summary =
        i18n::Arg(i18n::Tr("Previews", "Synchronize would copy %n links to the computer and skip %1.",
                           "Synchronize would copy %n link to the computer and skip %1.", plan.copies.size()),
                  {std::to_string(plan.skipped.size())});
  }
  if (!duplicateReport.empty()) {
    lists.summary +=
        i18n::Tr("Previews",
                 "\nSome handheld links share a title: Synchronize will first ask whether to go on. The "
                 "lists are what it does when the answer is Yes.");
  }
  lists.summary += i18n::Tr("Previews", "\nNothing has been written.");

  PreviewTable copies{Caption(i18n::Tr("Previews", "To be copied (%1):"), plan.copies.size()),
                      Columns({LSW_TR_NOOP("Previews", "Folder"), LSW_TR_NOOP("Previews", "Title"),
                               LSW_TR_NOOP("Previews", "Address"), LSW_TR_NOOP("Previews", "File")}),
                      {}};
  for (const PlannedCopy& copy : plan.copies)
    copies.rows.push_back({folderName(copy.folder), TitleOrNone(copy.title), copy.url, copy.file});
  PreviewTable skipped{Caption(i18n::Tr("Previews", "Not to be copied (%1):"), plan.skipped.size()),
                       Columns({LSW_TR_NOOP("Previews", "Folder"), LSW_TR_NOOP("Previews", "Title"),
                                LSW_TR_NOOP("Previews", "Reason")}),
                       {}};
  for (const SkippedLink& link : plan.skipped)
    skipped.rows.push_back({folderName(link.folder), TitleOrNone(link.title), link.why});
  lists.tables = {std::move(copies), std::move(skipped)};
  return lists;
}

PreviewLists ImportPreview(const ImportOutcome& planned) {
  PreviewLists lists;
  lists.title = i18n::Tr("Previews", "Import Bookmarks");
  lists.summary = i18n::Arg(i18n::Tr("Previews", "%n links would be imported into %1, %2 left out.",
                                     "%n link would be imported into %1, %2 left out.", planned.imported),
                            {planned.destination, std::to_string(planned.skipped.size())});
  for (const std::string& note : planned.notes) lists.summary += "\n" + note;
  lists.summary +=
      i18n::Tr("Previews",
               "\nNothing has been imported yet: \"Import\" goes on, \"Cancel\" leaves everything as it is.");

  PreviewTable placed{Caption(i18n::Tr("Previews", "To be imported (%1):"), planned.placed.size()),
                      Columns({LSW_TR_NOOP("Previews", "Title"), LSW_TR_NOOP("Previews", "Address"),
                               LSW_TR_NOOP("Previews", "Into")}),
                      {}};
  for (const exchange::PlacedBookmark& link : planned.placed)
    placed.rows.push_back({TitleOrNone(link.title), link.address, link.place});
  PreviewTable skipped{Caption(i18n::Tr("Previews", "Not to be imported (%1):"), planned.skipped.size()),
                       Columns({LSW_TR_NOOP("Previews", "Title"), LSW_TR_NOOP("Previews", "Address"),
                                LSW_TR_NOOP("Previews", "Reason")}),
                       {}};
  for (const exchange::SkippedBookmark& link : planned.skipped)
    skipped.rows.push_back({TitleOrNone(link.title), link.address, link.reason});
  lists.tables = {std::move(placed), std::move(skipped)};
  return lists;
}

PreviewLists ImportResultLists(const ImportOutcome& outcome) {
  PreviewLists lists;
  lists.title = i18n::Tr("Previews", "Import Bookmarks");
  ImportOutcome counted;
  counted.destination = outcome.destination;
  counted.imported = outcome.imported;
  counted.notes = outcome.notes;
  counted.cancelled = outcome.cancelled;
  // The message box's words, with the line breaks a label shows.
  const std::string report = ImportReportText(counted);
  for (std::size_t i = 0; i < report.size(); ++i) {
    if (report[i] == '\r' && i + 1 < report.size() && report[i + 1] == '\n') continue;
    lists.summary += report[i];
  }
  PreviewTable skipped{Caption(i18n::Tr("Previews", "Not imported (%1):"), outcome.skipped.size()),
                       Columns({LSW_TR_NOOP("Previews", "Title"), LSW_TR_NOOP("Previews", "Address"),
                                LSW_TR_NOOP("Previews", "Reason")}),
                       {}};
  for (const exchange::SkippedBookmark& link : outcome.skipped)
    skipped.rows.push_back({TitleOrNone(link.title), link.address, link.reason});
  lists.tables = {std::move(skipped)};
  return lists;
}

}  // namespace linkstow
