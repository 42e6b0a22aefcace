// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/preview_lists.h"

#include "favorites/bookmark_folders.h"

namespace linkstow {
namespace {

std::string Links(std::size_t count) { return std::to_string(count) + (count == 1 ? " link" : " links"); }

std::string Caption(const char* what, std::size_t count) {
  return std::string(what) + " (" + std::to_string(count) + "):";
}

// As the message after a pass names a handheld folder: "Bookmark 03".
std::string FolderName(int folder) { return "Bookmark " + TwoDigits(folder); }

std::string TitleOrNone(const std::string& title) { return title.empty() ? "(no title)" : title; }

}  // namespace

PreviewLists SynchronizePreview(const SyncPlan& plan, std::string_view duplicateReport) {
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
    copies.rows.push_back({FolderName(copy.folder), TitleOrNone(copy.title), copy.url, copy.file});
  PreviewTable skipped{Caption("Not to be copied", plan.skipped.size()), {"Folder", "Title", "Reason"}, {}};
  for (const SkippedLink& link : plan.skipped)
    skipped.rows.push_back({FolderName(link.folder), TitleOrNone(link.title), link.why});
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

}  // namespace linkstow
