// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/preview_lists.h"

#include "favorites/bookmark_folders.h"
#include "handheld/handheld_tree.h"

namespace linkstow {
namespace {

std::string Links(std::size_t count) { return std::to_string(count) + (count == 1 ? " link" : " links"); }

std::string Caption(const char* what, std::size_t count) {
  return std::string(what) + " (" + std::to_string(count) + "):";
}

// As the message after a pass names a handheld folder: "Bookmark 03".
std::string NumberedFolderName(int folder) { return "Bookmark " + TwoDigits(folder); }

std::string TitleOrNone(const std::string& title) { return title.empty() ? "(no title)" : title; }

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
  std::string text = kPairedFolder;
  // The Favorites folder goes in first, so a "%2" in the handheld folder's name stays as it is.
  text.replace(text.find("%2"), 2, LinksFolderName(folder));
  text.replace(text.find("%1"), 2, name);
  return text;
}

PreviewLists SynchronizePreview(const SyncPlan& plan, std::string_view duplicateReport,
                                const std::vector<std::string>& folderNames) {
  const auto folderName = [&folderNames](int folder) { return PairedFolderName(folderNames, folder); };
  PreviewLists lists;
  lists.title = "Preview Synchronize";
  if (plan.copies.empty() && plan.skipped.empty()) {
    lists.summary = "Synchronize would copy nothing: every handheld link is in its \"Links\" folder already.";
  } else {
    lists.summary = "Synchronize would copy " + Links(plan.copies.size()) + " to the computer and skip " +
                    std::to_string(plan.skipped.size()) + ".";
  }
  if (!duplicateReport.empty()) {
    lists.summary +=
        "\nSome handheld links share a title: Synchronize will first ask whether to go on. The lists are "
        "what it does when the answer is Yes.";
  }
  lists.summary += "\nNothing has been written.";

  PreviewTable copies{
      Caption("To be copied", plan.copies.size()), {"Folder", "Title", "Address", "File"}, {}};
  for (const PlannedCopy& copy : plan.copies)
    copies.rows.push_back({folderName(copy.folder), TitleOrNone(copy.title), copy.url, copy.file});
  PreviewTable skipped{Caption("Not to be copied", plan.skipped.size()), {"Folder", "Title", "Reason"}, {}};
  for (const SkippedLink& link : plan.skipped)
    skipped.rows.push_back({folderName(link.folder), TitleOrNone(link.title), link.why});
  lists.tables = {std::move(copies), std::move(skipped)};
  return lists;
}

PreviewLists ImportPreview(const ImportOutcome& planned) {
  PreviewLists lists;
  lists.title = "Import Bookmarks";
  lists.summary = Links(planned.imported) + " would be" + " imported into " + planned.destination + ", " +
                  std::to_string(planned.skipped.size()) + " left out.";
  for (const std::string& note : planned.notes) lists.summary += "\n" + note;
  lists.summary +=
      "\nNothing has been imported yet: \"Import\" goes on, \"Cancel\" leaves everything as it is.";

  PreviewTable placed{Caption("To be imported", planned.placed.size()), {"Title", "Address", "Into"}, {}};
  for (const exchange::PlacedBookmark& link : planned.placed)
    placed.rows.push_back({TitleOrNone(link.title), link.address, link.place});
  PreviewTable skipped{
      Caption("Not to be imported", planned.skipped.size()), {"Title", "Address", "Reason"}, {}};
  for (const exchange::SkippedBookmark& link : planned.skipped)
    skipped.rows.push_back({TitleOrNone(link.title), link.address, link.reason});
  lists.tables = {std::move(placed), std::move(skipped)};
  return lists;
}

PreviewLists ImportResultLists(const ImportOutcome& outcome) {
  PreviewLists lists;
  lists.title = "Import Bookmarks";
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
  PreviewTable skipped{Caption("Not imported", outcome.skipped.size()), {"Title", "Address", "Reason"}, {}};
  for (const exchange::SkippedBookmark& link : outcome.skipped)
    skipped.rows.push_back({TitleOrNone(link.title), link.address, link.reason});
  lists.tables = {std::move(skipped)};
  return lists;
}

}  // namespace linkstow
